// Paths are UTF-8 strings throughout the library and the command. Converting
// them to std::filesystem::path and back goes through char8_t: a plain
// std::string would be read in the system's code page on Windows, where
// Chinese file names then turn into other characters.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zentaro::dedecms {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// With '/' between the names on every system.
inline std::string GenericUtf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace zentaro::dedecms
