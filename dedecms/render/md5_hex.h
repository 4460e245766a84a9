// PHP's md5(): the digest of bytes as 32 lower-case hex digits. DedeCMS keys
// download links and paged arclists' ids with it. Where the build has no
// OpenSSL (the Windows cross build), there is none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentaro::dedecms::render {

std::optional<std::string> Md5Hex(std::string_view bytes);

}  // namespace zentaro::dedecms::render
