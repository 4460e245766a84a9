// ReplaceFileSystem on POSIX systems: a temporary file made with mkostemp
// (O_EXCL, so never someone else's file), fsync, then rename() over the
// original, which replaces it in one step within a folder.
#include "dedecms/fixes/replace_file_system.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace zentaro::dedecms {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

// Longest part of the original's name kept in the temporary one, so that the
// temporary name stays under the usual 255-byte limit for any original.
constexpr std::size_t kNameKept = 64;

class PosixReplaceFileSystem final : public ReplaceFileSystem {
public:
    std::error_code Inspect(const fs::path& path, ReplaceTarget& target) override {
        std::error_code error;
        target.file = fs::canonical(path, error);
        if (error) return error;
        struct stat st;
        if (stat(target.file.c_str(), &st) != 0) return LastError();
        target.regular = S_ISREG(st.st_mode);
        target.links = static_cast<std::uint64_t>(st.st_nlink);
        // Without any write bit the file is read-only, also to root, who could
        // write it anyway: that is what whoever marked it meant.
        target.readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                          faccessat(AT_FDCWD, target.file.c_str(), W_OK, AT_EACCESS) != 0;
        return {};
    }

    std::error_code CreateTemporary(const ReplaceTarget& target, TemporaryFile& temporary) override {
        struct stat st;
        if (stat(target.file.c_str(), &st) != 0) return LastError();
        // Hidden, and not named like a template, so that no walk picks it up.
        std::string hiddenName(1, '.');
        hiddenName.append(target.file.filename().string(), 0, kNameKept).append(".zentaro-XXXXXX");
        std::string name = (target.file.parent_path() / hiddenName).string();
        const int fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return LastError();
        temporary = {name, fd};
        // The owner first: changing it clears the set-user-ID and set-group-ID
        // bits, which fchmod then sets again. Only root can give a file away;
        // others keep the original's group when they belong to it.
        if (st.st_uid != geteuid() || st.st_gid != getegid()) {
            const uid_t owner = geteuid() == 0 ? st.st_uid : static_cast<uid_t>(-1);
            if (fchown(fd, owner, st.st_gid) != 0) {
                // Not an error: the fixed file then belongs to whoever runs the fix.
            }
        }
        if (fchmod(fd, st.st_mode & 07777) != 0) {
            const std::error_code error = LastError();
            Discard(temporary);
            return error;
        }
        return {};
    }

    std::error_code Write(TemporaryFile& temporary, std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = write(static_cast<int>(temporary.handle), bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return LastError();
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    }

    std::error_code FlushAndClose(TemporaryFile& temporary) override {
        std::error_code error;
        if (fsync(static_cast<int>(temporary.handle)) != 0) error = LastError();
        // close() can report a delayed write error (NFS): it counts too.
        if (close(static_cast<int>(temporary.handle)) != 0 && !error) error = LastError();
        temporary.handle = -1;
        return error;
    }

    std::error_code Replace(TemporaryFile& temporary, const ReplaceTarget& target) override {
        if (rename(temporary.path.c_str(), target.file.c_str()) != 0) return LastError();
        // The rename is done; syncing the folder only makes it survive a power
        // cut sooner, so a failure here is not the fix's failure.
        const int folder = open(target.file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            fsync(folder);
            close(folder);
        }
        return {};
    }

    void Discard(TemporaryFile& temporary) override {
        if (temporary.handle >= 0) close(static_cast<int>(temporary.handle));
        temporary.handle = -1;
        if (!temporary.path.empty()) unlink(temporary.path.c_str());
    }
};

}  // namespace

ReplaceFileSystem& SystemReplaceFileSystem() {
    static PosixReplaceFileSystem system;
    return system;
}

}  // namespace zentaro::dedecms
