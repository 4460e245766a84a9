// The Content-Type a static file is sent with, by its extension.
#pragma once

#include <filesystem>
#include <string_view>

namespace zentaro::preview {

// "application/octet-stream" for an extension not known.
std::string_view ContentTypeOf(const std::filesystem::path& file);

}  // namespace zentaro::preview
