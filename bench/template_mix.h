// Generated DedeCMS template mixes for the reader and checker benchmarks:
// home, list and article pages as a site's designer writes them (navigation,
// {dede:arclist} blocks with [field:...] inner tags, {dede:list} with its
// {dede:pagelist/}, the article body, scripts, Chinese text in UTF-8), with a
// few real faults sprinkled in. The same seed and size always give the same
// bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zentaro::bench {

// A mix of exactly `bytes` bytes of valid UTF-8: whole pages while they fit,
// then plain ASCII markup up to the size.
std::string GenerateTemplateMix(std::size_t bytes, std::uint32_t seed = 20240611);

}  // namespace zentaro::bench
