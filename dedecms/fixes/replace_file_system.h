// The few operations of the operating system that writing a fixed file needs,
// behind one small interface: replace_file_posix.cpp implements them with
// open/fsync/rename, replace_file_windows.cpp with CreateFileW/MoveFileExW. Tests
// wrap the system's to make one step fail.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zentaro::dedecms {

// What the path to be replaced leads to.
struct ReplaceTarget {
    std::filesystem::path file;  // the path with every symbolic link followed: what gets replaced
    bool regular = false;        // a regular file (not a folder, FIFO, device, ...)
    bool readOnly = false;       // marked read-only (no write permission), or not writable to us
    std::uint64_t links = 1;     // hard links to it
};

// A new file beside the target, being written.
struct TemporaryFile {
    std::filesystem::path path;
    std::intptr_t handle = -1;  // the open file (a descriptor, a HANDLE), -1 once closed
};

class ReplaceFileSystem {
public:
    virtual ~ReplaceFileSystem() = default;

    // Follows `path`'s symbolic links to the file and says what it is.
    virtual std::error_code Inspect(const std::filesystem::path& path, ReplaceTarget& target) = 0;
    // Creates a new file with a name no one else has, in `target.file`'s
    // folder, with its permissions (and, where allowed, its owner), opened
    // for writing.
    virtual std::error_code CreateTemporary(const ReplaceTarget& target, TemporaryFile& temporary) = 0;
    // Writes all of `bytes` to the temporary file.
    virtual std::error_code Write(TemporaryFile& temporary, std::string_view bytes) = 0;
    // Makes sure the bytes are on the disk, then closes the file.
    virtual std::error_code FlushAndClose(TemporaryFile& temporary) = 0;
    // Puts the closed temporary file in place of `target.file` in one step:
    // at any time the file's path holds either all the old or all the new
    // bytes.
    virtual std::error_code Replace(TemporaryFile& temporary, const ReplaceTarget& target) = 0;
    // After a failure: closes the temporary file if open, and removes it.
    virtual void Discard(TemporaryFile& temporary) = 0;
};

// The operating system's.
ReplaceFileSystem& SystemReplaceFileSystem();

}  // namespace zentaro::dedecms
