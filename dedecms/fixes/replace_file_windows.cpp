// ReplaceFileSystem on Windows: a new file created beside the original
// (CREATE_NEW, so never someone else's file), FlushFileBuffers, then
// MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH, which
// replaces the original in one step within a folder. A file another program
// holds open without sharing it for deletion cannot be replaced: the move
// fails, and the original stays as it was.
#include <windows.h>

#include <random>
#include <string>

#include "dedecms/fixes/replace_file_system.h"

namespace zentaro::dedecms {
namespace {

namespace fs = std::filesystem;

// The errors the report words in Chinese, as the portable codes; any other
// keeps Windows' own code and message.
std::error_code ErrorOf(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED: return std::make_error_code(std::errc::permission_denied);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE: return std::make_error_code(std::errc::device_or_resource_busy);
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return std::make_error_code(std::errc::no_such_file_or_directory);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return std::make_error_code(std::errc::no_space_on_device);
        case ERROR_WRITE_PROTECT: return std::make_error_code(std::errc::read_only_file_system);
        case ERROR_FILENAME_EXCED_RANGE: return std::make_error_code(std::errc::filename_too_long);
        default: return {static_cast<int>(error), std::system_category()};
    }
}

std::error_code LastError() { return ErrorOf(GetLastError()); }

HANDLE HandleOf(const TemporaryFile& temporary) { return reinterpret_cast<HANDLE>(temporary.handle); }

// Longest part of the original's name kept in the temporary one.
constexpr std::size_t kNameKept = 64;

class WindowsReplaceFileSystem final : public ReplaceFileSystem {
public:
    std::error_code Inspect(const fs::path& path, ReplaceTarget& target) override {
        std::error_code error;
        target.file = fs::canonical(path, error);
        if (error) return error;
        // No access asked: only the file's information is read, which works
        // also while another program has it open.
        const HANDLE file = CreateFileW(target.file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE) return LastError();
        BY_HANDLE_FILE_INFORMATION info;
        const bool ok = GetFileInformationByHandle(file, &info) != 0;
        const DWORD type = GetFileType(file);
        const std::error_code failure = ok ? std::error_code() : LastError();
        CloseHandle(file);
        if (!ok) return failure;
        target.regular = type == FILE_TYPE_DISK && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        target.readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
        target.links = info.nNumberOfLinks;
        return {};
    }

    std::error_code CreateTemporary(const ReplaceTarget& target, TemporaryFile& temporary) override {
        // Hidden, and not named like a template, so that no walk picks it up.
        std::wstring hiddenName = L".";
        hiddenName.append(target.file.filename().wstring(), 0, kNameKept).append(L".zentaro-");
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path name = target.file.parent_path() / (hiddenName + std::to_wstring(random() % 1000000));
            const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_HIDDEN, nullptr);
            if (file == INVALID_HANDLE_VALUE) {
                if (GetLastError() == ERROR_FILE_EXISTS) continue;
                return LastError();
            }
            temporary = {name, reinterpret_cast<std::intptr_t>(file)};
            return {};
        }
        return std::make_error_code(std::errc::file_exists);
    }

    std::error_code Write(TemporaryFile& temporary, std::string_view bytes) override {
        while (!bytes.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!WriteFile(HandleOf(temporary), bytes.data(), chunk, &written, nullptr)) return LastError();
            bytes.remove_prefix(written);
        }
        return {};
    }

    std::error_code FlushAndClose(TemporaryFile& temporary) override {
        std::error_code error;
        if (!FlushFileBuffers(HandleOf(temporary))) error = LastError();
        if (!CloseHandle(HandleOf(temporary)) && !error) error = LastError();
        temporary.handle = -1;
        return error;
    }

    std::error_code Replace(TemporaryFile& temporary, const ReplaceTarget& target) override {
        // The original's attributes go with the new bytes, less the hidden
        // mark the temporary file had.
        const DWORD attributes = GetFileAttributesW(target.file.c_str());
        if (!MoveFileExW(temporary.path.c_str(), target.file.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return LastError();
        }
        temporary.path.clear();  // it is the file now
        SetFileAttributesW(target.file.c_str(),
                           attributes == INVALID_FILE_ATTRIBUTES ? FILE_ATTRIBUTE_NORMAL : attributes);
        return {};
    }

    void Discard(TemporaryFile& temporary) override {
        if (temporary.handle != -1) CloseHandle(HandleOf(temporary));
        temporary.handle = -1;
        if (!temporary.path.empty()) DeleteFileW(temporary.path.c_str());
    }
};

}  // namespace

ReplaceFileSystem& SystemReplaceFileSystem() {
    static WindowsReplaceFileSystem system;
    return system;
}

}  // namespace zentaro::dedecms
