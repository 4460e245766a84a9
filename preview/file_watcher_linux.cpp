// The file watcher on Linux: inotify, read on a thread of its own, which a
// pipe wakes to stop.
#include "preview/file_watcher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace zentaro::preview {
namespace {

// A file counts once it is whole: closed after writing, or renamed into
// place. Its creation and each write before the close are not reports of
// their own (a large file written slowly would reload a half page).
// IN_CREATE is for new folders, watched in turn; IN_ATTRIB is `touch`.
constexpr std::uint32_t kMask = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE | IN_ATTRIB |
                                IN_ONLYDIR;

class InotifyWatcher final : public FileWatcher {
public:
    InotifyWatcher(int inotify, int wakeRead, int wakeWrite, Changed changed, WatchOptions options)
        : inotify_(inotify), wakeRead_(wakeRead), wakeWrite_(wakeWrite), changed_(std::move(changed)),
          options_(options), thread_([this] { Loop(); }) {}

    ~InotifyWatcher() override {
        Stop();
        close(inotify_);
        close(wakeRead_);
        close(wakeWrite_);
    }

    void Watch(const std::filesystem::path& folder, bool subfolders) override {
        const std::lock_guard lock(mutex_);
        AddLocked(folder, subfolders);
    }

    void Stop() override {
        if (!thread_.joinable()) return;
        const char byte = 0;
        while (write(wakeWrite_, &byte, 1) < 0 && errno == EINTR) {
        }
        thread_.join();
    }

private:
    using Clock = std::chrono::steady_clock;

    void AddLocked(const std::filesystem::path& folder, bool subfolders) {
        if (folders_.size() >= options_.maxFolders) return;
        const int watch = inotify_add_watch(inotify_, folder.c_str(), kMask);
        if (watch < 0) return;  // gone or not a folder: nothing to watch there
        const bool known = folders_.contains(watch);
        Folder& entry = folders_[watch];
        entry.path = folder;
        const bool deeper = subfolders && !entry.subfolders;
        entry.subfolders = entry.subfolders || subfolders;
        if (known && !deeper) return;
        if (!subfolders) return;
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            // Links are not followed: a link to a large tree would watch it all.
            if (it->is_directory(error) && !it->is_symlink(error)) AddLocked(it->path(), true);
        }
    }

    void Loop() {
        std::set<std::filesystem::path> pending;
        Clock::time_point first{}, last{};
        alignas(inotify_event) char buffer[16 * 1024];
        while (true) {
            int timeout = -1;
            if (!pending.empty()) {
                const auto now = Clock::now();
                const auto quietEnd = last + options_.quiet;
                const auto longestEnd = first + options_.longest;
                const auto due = std::min(quietEnd, longestEnd);
                timeout = due <= now ? 0 : static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(due - now).count());
            }
            pollfd fds[2] = {{inotify_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
            const int ready = poll(fds, 2, timeout);
            if (ready < 0 && errno != EINTR) return;
            if (fds[1].revents != 0) return;
            if (ready > 0 && (fds[0].revents & POLLIN) != 0) {
                const ssize_t length = read(inotify_, buffer, sizeof buffer);
                if (length > 0 && Take(buffer, static_cast<std::size_t>(length), pending)) {
                    last = Clock::now();
                    if (first == Clock::time_point{} ) first = last;
                }
            }
            if (pending.empty()) continue;
            const auto now = Clock::now();
            if (now - last >= options_.quiet || now - first >= options_.longest) {
                const std::vector<std::filesystem::path> files(pending.begin(), pending.end());
                pending.clear();
                first = Clock::time_point{};
                changed_(files);
            }
        }
    }

    // Records the events in `buffer`; whether any was a change to report.
    bool Take(const char* buffer, std::size_t length, std::set<std::filesystem::path>& pending) {
        bool any = false;
        const std::lock_guard lock(mutex_);
        for (std::size_t at = 0; at + sizeof(inotify_event) <= length;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof(inotify_event);
            at += sizeof(inotify_event) + event.len;
            if ((event.mask & IN_Q_OVERFLOW) != 0) {
                // Events were lost: something changed, what is unknown.
                pending.insert({});
                any = true;
                continue;
            }
            const auto folder = folders_.find(event.wd);
            if (folder == folders_.end()) continue;
            if ((event.mask & IN_IGNORED) != 0) {
                folders_.erase(folder);
                continue;
            }
            const std::filesystem::path file =
                event.len > 0 ? folder->second.path / std::string(name, strnlen(name, event.len)) : folder->second.path;
            if ((event.mask & IN_ISDIR) != 0) {
                if ((event.mask & (IN_CREATE | IN_MOVED_TO)) != 0 && folder->second.subfolders) AddLocked(file, true);
                if ((event.mask & IN_ATTRIB) != 0) continue;
            } else if ((event.mask & IN_CREATE) != 0 || IsEditorScratchFile(file)) {
                continue;
            }
            pending.insert(file);
            any = true;
        }
        return any;
    }

    struct Folder {
        std::filesystem::path path;
        bool subfolders = false;
    };

    const int inotify_;
    const int wakeRead_;
    const int wakeWrite_;
    const Changed changed_;
    const WatchOptions options_;
    std::mutex mutex_;
    std::map<int, Folder> folders_;
    std::thread thread_;  // last: it starts once everything above is made
};

}  // namespace

std::unique_ptr<FileWatcher> StartFileWatcher(FileWatcher::Changed changed, WatchOptions options, std::string& error) {
    const int inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify < 0) {
        error = std::string("inotify: ") + std::strerror(errno);
        return nullptr;
    }
    int wake[2];
    if (pipe2(wake, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        close(inotify);
        return nullptr;
    }
    return std::make_unique<InotifyWatcher>(inotify, wake[0], wake[1], std::move(changed), options);
}

}  // namespace zentaro::preview
