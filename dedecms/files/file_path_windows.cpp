// Windows: names are UTF-16. The system's converters replace what is not a
// character with U+FFFD instead of throwing, as std::filesystem does. A folder
// is known by its volume and file index, which a junction, unlike a path,
// cannot disguise.
#include <windows.h>

#include <algorithm>

#include "dedecms/files/file_path.h"

namespace zentaro::dedecms {

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int length = static_cast<int>(utf8.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
    return std::filesystem::path(std::move(wide));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    if (wide.empty()) return {};
    const int length = static_cast<int>(wide.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::string GenericUtf8FromPath(const std::filesystem::path& path) {
    std::string text = Utf8FromPath(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::string SlashedPathText(std::string_view path) {
    std::string text(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

bool IsAbsolutePathText(std::string_view path) {
    const auto separator = [](char c) { return c == '/' || c == '\\'; };
    const bool drive = path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                       path[1] == ':' && separator(path[2]);
    return drive || (!path.empty() && separator(path[0]));
}

std::string FolderIdentity(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    // Opening a folder needs FILE_FLAG_BACKUP_SEMANTICS; no access is asked,
    // only its information read. The reparse point (link, junction) is
    // followed to the folder it names.
    const HANDLE handle = CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = {static_cast<int>(GetLastError()), std::system_category()};
        return {};
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = GetFileInformationByHandle(handle, &info) != 0;
    if (!ok) error = {static_cast<int>(GetLastError()), std::system_category()};
    CloseHandle(handle);
    if (!ok) return {};
    return std::to_string(info.dwVolumeSerialNumber) + ':' +
           std::to_string((static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
}

}  // namespace zentaro::dedecms
