// Paths are UTF-8 strings throughout the library and the command. Converting
// them to std::filesystem::path and back differs between systems
// (file_path_posix.cpp, file_path_windows.cpp): on Windows a plain
// std::string would be read in the system's code page, where Chinese file
// names turn into other characters, and the standard library throws on bytes
// that are not UTF-8, which a document's address can hold.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace zentaro::dedecms {

// On Windows bytes that are not UTF-8 become U+FFFD; POSIX names are bytes
// and stay as they are. Never throws.
std::filesystem::path PathFromUtf8(std::string_view utf8);
// On Windows a name that is not UTF-16 (a lone surrogate) gets U+FFFD.
std::string Utf8FromPath(const std::filesystem::path& path);
// With '/' between the names on every system.
std::string GenericUtf8FromPath(const std::filesystem::path& path);

// Paths as text, the way the system writes them. On Windows '\\' separates
// names as '/' does, and "C:/" starts an absolute path; on POSIX '\\' is a
// character of a name.
std::string SlashedPathText(std::string_view path);  // '/' between names
bool IsAbsolutePathText(std::string_view path);

// The same text for every way to reach the same folder (symbolic links, and
// junctions on Windows), so that a walk sees each folder once.
std::string FolderIdentity(const std::filesystem::path& folder, std::error_code& error);

}  // namespace zentaro::dedecms
