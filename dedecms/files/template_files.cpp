/*
 * Finds template files under given paths and reads them with limits on what gets opened.
 * CollectTemplateFiles checks the starting path's status, then Walk lists each folder's names in
 * sorted order. Walk recurses into each folder whose identity is new to a shared visited set and
 * gathers regular files with a template name. ReadTemplateFile checks status and size from the
 * path before ReadOpened reads. The POSIX ReadOpened checks the opened descriptor again, and both
 * versions stop once the bytes read pass kMaxTemplateBytes. Problems and reasons are short Chinese
 * texts.
 */
#include "dedecms/files/template_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "dedecms/files/file_path.h"

// Reading a file: on POSIX systems through open() with O_NONBLOCK and fstat()
// on the open descriptor, so that a path that turns into a FIFO between the
// check and the open never blocks. Elsewhere (Windows has no FIFOs at file
// paths) through the standard library.
#if __has_include(<unistd.h>) && !defined(_WIN32)
#define ZENTARO_POSIX_READ 1
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#else
// Without the POSIX headers, ReadOpened opens with std::ifstream and relies on the status check
// made just before it.
#define ZENTARO_POSIX_READ 0
#include <fstream>
#endif

namespace zentaro::dedecms {
namespace {

namespace fs = std::filesystem;

// Maps common error conditions to fixed texts and falls back to the system's message. For a
// missing path, symlink_status, which does not follow links, tells whether the path itself is a
// link whose target is gone.
std::string ErrorText(const std::error_code& error, const std::string& path) {
    if (error == std::errc::no_such_file_or_directory) {
        std::error_code ignored;
        if (fs::is_symlink(fs::symlink_status(PathFromUtf8(path), ignored))) return "符号链接指向的路径不存在";
        return "路径不存在";
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) return "没有读取权限";
    if (error == std::errc::too_many_symbolic_link_levels) return "符号链接层数太多（可能互相指向）";
    if (error == std::errc::not_a_directory) return "路径中间有一段不是文件夹";
    if (error == std::errc::filename_too_long) return "路径太长";
    if (error == std::errc::io_error) return "读取时出了输入输出错误";
    if (error == std::errc::too_many_files_open || error == std::errc::too_many_files_open_in_system)
        return "打开的文件太多";
    if (error == std::errc::not_enough_memory) return "内存不足";
    return error.message();
}

std::string KindText(fs::file_type type) {
    switch (type) {
        case fs::file_type::fifo: return "命名管道（FIFO）";
        case fs::file_type::character: return "字符设备";
        case fs::file_type::block: return "块设备";
        case fs::file_type::socket: return "套接字";
        default: return "特殊文件";
    }
}

std::string NotRegularText(fs::file_type type) { return "不是普通文件，而是" + KindText(type) + "，不打开它"; }

// Size in MiB with one decimal: 300000000 bytes is 300000000 / 1048576 = 286.10, printed as 286.1.
std::string TooLargeText(std::uint64_t size) {
    char megabytes[32];
    std::snprintf(megabytes, sizeof megabytes, "%.1f", static_cast<double>(size) / (1024.0 * 1024.0));
    return std::string("文件有 ") + megabytes + " MB，超过 256 MB，不会是模板，已跳过";
}

// For example, "site" with "a.htm" gives "site/a.htm", and "site/" gives the same without a
// doubled separator.
std::string Join(const std::string& folder, const std::string& name) {
    // A folder given as C:\site\ on Windows ends in a separator already.
    if (!folder.empty() && (folder.back() == '/' || folder.back() == fs::path::preferred_separator)) return folder + name;
    return folder + "/" + name;
}

// A folder by its identity (file_path.h), so that a folder reached again
// through a loop of symbolic links or junctions is not walked again.
using FolderId = std::string;

FolderId IdOf(const std::string& folder, std::error_code& error) { return FolderIdentity(PathFromUtf8(folder), error); }

// Names are gathered first and sorted bytewise, so files come out in the same order whatever order
// the listing gives. An error partway through the listing is reported, but the names already read
// are still walked.
void Walk(const std::string& folder, std::set<FolderId>& visited, std::vector<std::string>& files,
          std::vector<PathProblem>& problems) {
    std::error_code error;
    fs::directory_iterator entries(PathFromUtf8(folder), error);
    if (error) {
        problems.push_back({folder, "无法打开文件夹：" + ErrorText(error, folder)});
        return;
    }
    std::vector<std::string> names;
    for (const fs::directory_iterator end; entries != end; entries.increment(error)) {
        names.push_back(Utf8FromPath(entries->path().filename()));
    }
    if (error) problems.push_back({folder, "读取文件夹时出错：" + ErrorText(error, folder)});
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = Join(folder, name);
        // error is reused for each name; status() sets it afresh, and it follows links, so a
        // dangling link fails here.
        const fs::file_status status = fs::status(PathFromUtf8(path), error);  // follows symlinks, as stat() does
        if (error) {
            // A failing entry is reported only when its name is a template's; any other failing
            // entry is passed over without a word.
            if (IsTemplateName(name)) problems.push_back({path, ErrorText(error, path)});
            continue;
        }
        if (fs::is_directory(status)) {
            // The insert both tests and records the identity, so a link back to an ancestor or to
            // a folder already walked ends the recursion there.
            FolderId id = IdOf(path, error);
            if (error) {
                problems.push_back({path, "无法打开文件夹：" + ErrorText(error, path)});
            } else if (visited.insert(std::move(id)).second) {
                Walk(path, visited, files, problems);
            }
        } else if (IsTemplateName(name)) {
            if (fs::is_regular_file(status)) {
                files.push_back(path);
            } else {
                problems.push_back({path, NotRegularText(status.type())});
            }
        }
    }
}

// Only the text side is folded to lower case, so a suffix must be written in lower case;
// "INDEX.HTM" matches ".htm".
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    text = text.substr(text.size() - suffix.size());
    return std::equal(text.begin(), text.end(), suffix.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

}  // namespace

bool IsTemplateName(std::string_view name) {
    return EndsWithNoCase(name, ".htm") || EndsWithNoCase(name, ".html") || EndsWithNoCase(name, ".tpl");
}

// The starting folder's identity seeds visited, so a link inside it back to itself is not walked
// again. A path given directly is taken whatever its name.
void CollectTemplateFiles(const std::string& path, std::vector<std::string>& files, std::vector<PathProblem>& problems) {
    if (path.empty()) {
        problems.push_back({path, "路径是空的"});
        return;
    }
    std::error_code error;
    const fs::file_status status = fs::status(PathFromUtf8(path), error);
    if (error) {
        problems.push_back({path, ErrorText(error, path)});
        return;
    }
    if (fs::is_directory(status)) {
        FolderId id = IdOf(path, error);
        if (error) {
            problems.push_back({path, "无法打开文件夹：" + ErrorText(error, path)});
            return;
        }
        std::set<FolderId> visited{std::move(id)};
        Walk(path, visited, files, problems);
    } else if (fs::is_regular_file(status)) {
        files.push_back(path);
    } else {
        problems.push_back({path, NotRegularText(status.type())});
    }
}

namespace {

// Reads an opened regular file of `size` bytes; false with `reason` on failure.
#if ZENTARO_POSIX_READ
bool ReadOpened(const std::string& path, std::string& bytes, std::string& reason) {
    // O_NONBLOCK: should the path have become a FIFO since, opening does not wait.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A failed open is explained from errno, the same way as a failed status.
    if (fd < 0) {
        reason = ErrorText(std::error_code(errno, std::generic_category()), path);
        return false;
    }
    struct stat st;
    // fstat on the descriptor judges the file actually opened, not the path checked earlier, so a
    // swap after the check is caught.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) {
        reason = "打开后发现它不是普通文件";
    } else if (static_cast<std::uint64_t>(st.st_size) > kMaxTemplateBytes) {
        reason = TooLargeText(static_cast<std::uint64_t>(st.st_size));
        ok = false;
    } else {
        // With room for what fixes insert ("/}" and the like), so that
        // verifying them in the text itself never needs a copy of the file.
        const auto size = static_cast<std::size_t>(st.st_size);
        // For example, a 1048576-byte file reserves 1048576 + 1024 + 256 bytes.
        bytes.reserve(size + size / 1024 + 256);
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            // A read interrupted by a signal is retried, not reported.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                reason = "读取时出错：" + ErrorText(std::error_code(errno, std::generic_category()), path);
                ok = false;
                break;
            }
            if (n == 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
            if (bytes.size() > kMaxTemplateBytes) {  // grew while being read
                reason = TooLargeText(bytes.size());
                ok = false;
                break;
            }
        }
    }
    // The descriptor is closed on every outcome once it was opened.
    close(fd);
    return ok;
}
#else
// Reads in 64 KiB chunks. The last short read sets failbit, but gcount() > 0 keeps the loop going
// once more so those bytes are appended.
bool ReadOpened(const std::string& path, std::string& bytes, std::string& reason) {
    std::ifstream file(PathFromUtf8(path), std::ios::binary);
    if (!file) {
        reason = "无法打开文件";
        return false;
    }
    char buffer[64 * 1024];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (bytes.size() > kMaxTemplateBytes) {  // grew while being read
            reason = TooLargeText(bytes.size());
            return false;
        }
    }
    // bad() and not fail(): failbit is set by the normal end of file as well.
    if (file.bad()) {
        reason = "读取时出错";
        return false;
    }
    return true;
}
#endif

}  // namespace

// Cheap facts from the path come first, so folders, special files and files already known to be
// too large are refused without opening them. A file_size error is ignored here, since the size is
// checked again while reading.
bool ReadTemplateFile(const std::string& path, std::string& bytes, std::string& reason) {
    bytes.clear();
    std::error_code error;
    const fs::file_status status = fs::status(PathFromUtf8(path), error);
    if (error) {
        reason = ErrorText(error, path);
        return false;
    }
    if (fs::is_directory(status)) {
        reason = "这是文件夹，不是文件";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        reason = NotRegularText(status.type());
        return false;
    }
    const std::uintmax_t size = fs::file_size(PathFromUtf8(path), error);
    if (!error && size > kMaxTemplateBytes) {
        reason = TooLargeText(size);
        return false;
    }
    const bool ok = ReadOpened(path, bytes, reason);
    // On failure bytes is emptied and its memory released, so a partial read of a large file is
    // not kept.
    if (!ok) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    return ok;
}

}  // namespace zentaro::dedecms
