// POSIX: names are bytes, kept as they are; a folder is known by its real path.
#include "dedecms/files/file_path.h"

namespace zentaro::dedecms {

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string GenericUtf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

std::string SlashedPathText(std::string_view path) { return std::string(path); }

bool IsAbsolutePathText(std::string_view path) { return path.starts_with('/'); }

std::string FolderIdentity(const std::filesystem::path& folder, std::error_code& error) {
    return std::filesystem::canonical(folder, error).native();
}

}  // namespace zentaro::dedecms
