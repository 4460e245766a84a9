/*
 * Finds template files under given paths and reads them, recording each failure as a Chinese
 * sentence instead of stopping. CollectTemplateFiles takes a named regular file whatever its name,
 * and walks a folder recursively, keeping only names that IsTemplateName accepts, in sorted order.
 * Problems are gathered beside the file list. ReadTemplateFile then loads one path under a size
 * cap, checking the file again after opening it. ErrorText and the other text helpers turn errno
 * values and file types into the reasons that both report.
 */
#include "template_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <utility>

namespace zentaro::dedecms {
namespace {

using FolderId = std::pair<dev_t, ino_t>;

std::string ErrorText(int error, const std::string& path) {
    switch (error) {
        case ENOENT: {
            struct stat link;
            // stat follows links, so ENOENT may come from a link whose target is missing; lstat on
            // the link itself tells the two cases apart.
            if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return "符号链接指向的路径不存在";
            return "路径不存在";
        }
        case EACCES:
        case EPERM: return "没有读取权限";
        case ELOOP: return "符号链接层数太多（可能互相指向）";
        case ENOTDIR: return "路径中间有一段不是文件夹";
        case ENAMETOOLONG: return "路径太长";
        case EIO: return "读取时出了输入输出错误";
        case EMFILE:
        case ENFILE: return "打开的文件太多";
        case ENOMEM: return "内存不足";
        // Other errors fall back to the C library's text, which is not translated.
        default: return std::strerror(error);
    }
}

std::string KindText(mode_t mode) {
    if (S_ISFIFO(mode)) return "命名管道（FIFO）";
    if (S_ISCHR(mode)) return "字符设备";
    if (S_ISBLK(mode)) return "块设备";
    if (S_ISSOCK(mode)) return "套接字";
    return "特殊文件";
}

std::string NotRegularText(mode_t mode) { return "不是普通文件，而是" + KindText(mode) + "，不打开它"; }

std::string TooLargeText(std::uint64_t size) {
    char megabytes[32];
    // Size in MiB with one decimal; the limit figure in the message is fixed text.
    std::snprintf(megabytes, sizeof megabytes, "%.1f", static_cast<double>(size) / (1024.0 * 1024.0));
    return std::string("文件有 ") + megabytes + " MB，超过 256 MB，不会是模板，已跳过";
}

std::string Join(const std::string& folder, const std::string& name) {
    // Avoids a doubled slash when the folder was given with a trailing one: "site/" and "a.htm"
    // give "site/a.htm".
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

void Walk(const std::string& folder, std::set<FolderId>& visited, std::vector<std::string>& files,
          std::vector<PathProblem>& problems) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        const int error = errno;
        problems.push_back({folder, "无法打开文件夹：" + ErrorText(error, folder)});
        return;
    }
    std::vector<std::string> names;
    // readdir returns null both at the end and on error; errno is cleared before each call so a
    // non-zero value afterwards means an error.
    errno = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
        errno = 0;
    }
    const int readError = errno;
    closedir(dir);
    // Names read before the error are still walked.
    if (readError != 0) problems.push_back({folder, "读取文件夹时出错：" + ErrorText(readError, folder)});
    // Sorting gives the same file list and problem order on every run, whatever order the file
    // system returns.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = Join(folder, name);
        struct stat st;
        // stat follows symbolic links, so linked files and folders are treated as their targets.
        if (stat(path.c_str(), &st) != 0) {
            const int error = errno;
            // A broken entry is reported only if its name looks like a template; others are
            // silently skipped.
            if (IsTemplateName(name)) problems.push_back({path, ErrorText(error, path)});
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            // A folder is entered only the first time its device and inode are seen, so links that
            // loop back or reach one folder twice neither repeat it nor recurse forever.
            if (visited.insert({st.st_dev, st.st_ino}).second) Walk(path, visited, files, problems);
        } else if (IsTemplateName(name)) {
            if (S_ISREG(st.st_mode)) {
                files.push_back(path);
            } else {
                problems.push_back({path, NotRegularText(st.st_mode)});
            }
        }
    }
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    text = text.substr(text.size() - suffix.size());
    return std::equal(text.begin(), text.end(), suffix.begin(), [](char a, char b) {
        // Only text is lowered, so suffix must be given in lower case: "INDEX.HTM" matches ".htm".
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

}  // namespace

bool IsTemplateName(std::string_view name) {
    // ".html" needs its own test because ".htm" is not a suffix of it.
    return EndsWithNoCase(name, ".htm") || EndsWithNoCase(name, ".html") || EndsWithNoCase(name, ".tpl");
}

void CollectTemplateFiles(const std::string& path, std::vector<std::string>& files, std::vector<PathProblem>& problems) {
    struct stat st;
    if (path.empty()) {
        problems.push_back({path, "路径是空的"});
        return;
    }
    if (stat(path.c_str(), &st) != 0) {
        const int error = errno;
        problems.push_back({path, ErrorText(error, path)});
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        // The starting folder is marked visited so a link inside it pointing back is not entered
        // again.
        std::set<FolderId> visited{{st.st_dev, st.st_ino}};
        Walk(path, visited, files, problems);
    } else if (S_ISREG(st.st_mode)) {
        files.push_back(path);
    } else {
        problems.push_back({path, NotRegularText(st.st_mode)});
    }
}

bool ReadTemplateFile(const std::string& path, std::string& bytes, std::string& reason) {
    bytes.clear();
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        const int error = errno;
        reason = ErrorText(error, path);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        reason = "这是文件夹，不是文件";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = NotRegularText(st.st_mode);
        return false;
    }
    // Checked before opening, so an oversize file is never read.
    if (static_cast<std::uint64_t>(st.st_size) > kMaxTemplateBytes) {
        reason = TooLargeText(static_cast<std::uint64_t>(st.st_size));
        return false;
    }
    // O_NONBLOCK: should the path have become a FIFO since, opening does not wait.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        reason = ErrorText(error, path);
        return false;
    }
    // The file is checked again through the descriptor, since the path may have changed between
    // stat and open.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) {
        reason = "打开后发现它不是普通文件";
    } else if (static_cast<std::uint64_t>(st.st_size) > kMaxTemplateBytes) {
        reason = TooLargeText(static_cast<std::uint64_t>(st.st_size));
        ok = false;
    } else {
        // Reserving the reported size avoids repeated growth when the file does not change while
        // being read.
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            // An interrupted read is retried, not treated as an error.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                const int error = errno;
                reason = "读取时出错：" + ErrorText(error, path);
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
    close(fd);
    // On any failure the caller gets an empty string with its memory released, never a partial
    // read.
    if (!ok) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    return ok;
}

}  // namespace zentaro::dedecms
