// The file watcher on Windows: ReadDirectoryChangesW on each watched folder
// (the system itself follows a folder's subfolders, also new ones), all
// completed on one I/O completion port that a thread of its own waits on.
#include "preview/file_watcher.h"

#include <windows.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace zentaro::preview {
namespace {

// A file counts once it is whole: written and closed, or renamed into
// place. Windows tells of writes, not of closes, so a written file waits
// until no one holds it open for writing any more (FileIsBeingWritten).
constexpr DWORD kFilter = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE |
                          FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_ATTRIBUTES;
// Completion keys other than a folder's: wake the thread to stop, or to
// start watching the folders asked for.
constexpr ULONG_PTR kStopKey = 1;
constexpr ULONG_PTR kWatchKey = 2;
constexpr ULONG_PTR kFirstFolderKey = 16;

bool FileIsBeingWritten(const std::filesystem::path& file) {
    // Opening it without sharing writes fails while another handle may write.
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(handle);
    return false;
}

class DirectoryChangesWatcher final : public FileWatcher {
public:
    DirectoryChangesWatcher(HANDLE port, Changed changed, WatchOptions options)
        : port_(port), changed_(std::move(changed)), options_(options), thread_([this] { Loop(); }) {}

    ~DirectoryChangesWatcher() override {
        Stop();
        CloseHandle(port_);
    }

    void Watch(const std::filesystem::path& folder, bool subfolders) override {
        std::unique_lock lock(mutex_);
        if (stopped_) return;
        const std::uint64_t ticket = ++asked_;
        requests_.push_back({folder, subfolders});
        PostQueuedCompletionStatus(port_, 0, kWatchKey, nullptr);
        // Watching has begun when this returns: a save right after it is seen.
        done_.wait(lock, [&] { return answered_ >= ticket || stopped_; });
    }

    // Also lets go of the folders: a folder held open cannot be removed.
    void Stop() override {
        {
            const std::lock_guard lock(mutex_);
            if (stopped_) return;
        }
        PostQueuedCompletionStatus(port_, 0, kStopKey, nullptr);
        thread_.join();
        for (auto& [key, folder] : folders_) Close(*folder);
        folders_.clear();
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Folder {
        std::filesystem::path path;
        bool subfolders = false;
        HANDLE handle = INVALID_HANDLE_VALUE;
        OVERLAPPED overlapped{};
        bool reading = false;
        // DWORD-aligned, as ReadDirectoryChangesW needs; 64 KiB is the most
        // it fills for a folder on a network share.
        alignas(DWORD) std::byte buffer[64 * 1024];
    };

    struct Request {
        std::filesystem::path folder;
        bool subfolders = false;
    };

    // The folder's I/O is issued on this thread, which lives as long as the
    // watcher, so that no thread's end cancels it.
    void Open(const Request& request) {
        if (folders_.size() >= options_.maxFolders) return;
        for (const auto& [key, folder] : folders_) {
            if (folder->path == request.folder && (folder->subfolders || !request.subfolders)) return;
        }
        auto folder = std::make_unique<Folder>();
        folder->path = request.folder;
        folder->subfolders = request.subfolders;
        folder->handle = CreateFileW(request.folder.c_str(), FILE_LIST_DIRECTORY,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
        if (folder->handle == INVALID_HANDLE_VALUE) return;  // gone or not a folder: nothing to watch there
        const ULONG_PTR key = nextKey_++;
        if (CreateIoCompletionPort(folder->handle, port_, key, 0) == nullptr || !Read(*folder)) {
            CloseHandle(folder->handle);
            return;
        }
        folders_.emplace(key, std::move(folder));
    }

    static bool Read(Folder& folder) {
        folder.overlapped = OVERLAPPED{};
        folder.reading = ReadDirectoryChangesW(folder.handle, folder.buffer, sizeof folder.buffer, folder.subfolders,
                                               kFilter, nullptr, &folder.overlapped, nullptr) != 0;
        return folder.reading;
    }

    // Cancels a folder's read and waits for it to end, so that the system no
    // longer writes to its buffer.
    static void Close(Folder& folder) {
        if (folder.reading) {
            CancelIoEx(folder.handle, &folder.overlapped);
            DWORD bytes = 0;
            GetOverlappedResult(folder.handle, &folder.overlapped, &bytes, TRUE);
        }
        CloseHandle(folder.handle);
    }

    void TakeRequests() {
        std::deque<Request> requests;
        std::uint64_t asked = 0;
        {
            const std::lock_guard lock(mutex_);
            requests.swap(requests_);
            asked = asked_;
        }
        for (const Request& request : requests) Open(request);
        {
            const std::lock_guard lock(mutex_);
            answered_ = asked;
        }
        done_.notify_all();
    }

    void Loop() {
        // Changed files not reported yet; those still open for writing wait
        // in `writing` until they are closed.
        std::set<std::filesystem::path> pending, writing;
        Clock::time_point first{}, last{};
        while (true) {
            DWORD timeout = INFINITE;
            if (!pending.empty() || !writing.empty()) {
                const auto now = Clock::now();
                auto due = now + options_.quiet;
                if (!pending.empty()) due = std::min(last + options_.quiet, first + options_.longest);
                timeout = due <= now ? 0 : static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(due - now).count());
            }
            DWORD bytes = 0;
            ULONG_PTR key = 0;
            OVERLAPPED* overlapped = nullptr;
            const BOOL ok = GetQueuedCompletionStatus(port_, &bytes, &key, &overlapped, timeout);
            if (key == kStopKey) break;
            if (key == kWatchKey) {
                TakeRequests();
            } else if (overlapped != nullptr) {
                const auto folder = folders_.find(key);
                if (folder != folders_.end()) {
                    folder->second->reading = false;
                    if (Take(*folder->second, ok, bytes, pending, writing)) {
                        last = Clock::now();
                        if (first == Clock::time_point{}) first = last;
                    }
                    // A folder that can be read no more (removed) is dropped.
                    if (!Read(*folder->second)) {
                        Close(*folder->second);
                        folders_.erase(folder);
                    }
                }
            }
            // Files closed since are a change like any other.
            for (auto it = writing.begin(); it != writing.end();) {
                if (FileIsBeingWritten(*it)) {
                    ++it;
                    continue;
                }
                pending.insert(*it);
                it = writing.erase(it);
                last = Clock::now();
                if (first == Clock::time_point{}) first = last;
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
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        done_.notify_all();
    }

    // Records one read's changes; whether any was a change to report.
    bool Take(const Folder& folder, BOOL ok, DWORD bytes, std::set<std::filesystem::path>& pending,
              std::set<std::filesystem::path>& writing) {
        if (!ok) return false;  // the folder's read ended (removed, cancelled)
        if (bytes == 0) {
            // More changes than the buffer holds: something changed, what is unknown.
            pending.insert({});
            return true;
        }
        bool any = false;
        for (DWORD at = 0; at + sizeof(FILE_NOTIFY_INFORMATION) <= bytes;) {
            const auto* event = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(folder.buffer + at);
            const std::wstring name(event->FileName, event->FileNameLength / sizeof(wchar_t));
            const std::filesystem::path file = folder.path / name;
            std::error_code error;
            const bool isFolder = std::filesystem::is_directory(std::filesystem::symlink_status(file, error));
            switch (event->Action) {
                case FILE_ACTION_MODIFIED:
                    // A folder is modified by every change inside it.
                    if (isFolder) break;
                    [[fallthrough]];
                case FILE_ACTION_ADDED:
                    // A file made here counts once it is closed; one moved in
                    // from another folder (a save by rename across folders
                    // is told as added) is whole already.
                    if (IsEditorScratchFile(file)) break;
                    if (!isFolder && FileIsBeingWritten(file)) {
                        writing.insert(file);
                    } else {
                        pending.insert(file);
                        any = true;
                    }
                    break;
                case FILE_ACTION_REMOVED:
                case FILE_ACTION_RENAMED_OLD_NAME:
                case FILE_ACTION_RENAMED_NEW_NAME:
                    if (IsEditorScratchFile(file)) break;
                    writing.erase(file);
                    pending.insert(file);
                    any = true;
                    break;
                default:
                    break;
            }
            if (event->NextEntryOffset == 0) break;
            at += event->NextEntryOffset;
        }
        return any;
    }

    const HANDLE port_;
    const Changed changed_;
    const WatchOptions options_;
    // Only the watcher's thread touches the folders (and Stop, after it
    // ended).
    std::map<ULONG_PTR, std::unique_ptr<Folder>> folders_;
    ULONG_PTR nextKey_ = kFirstFolderKey;
    std::mutex mutex_;
    std::condition_variable done_;
    std::deque<Request> requests_;
    std::uint64_t asked_ = 0, answered_ = 0;
    bool stopped_ = false;
    std::thread thread_;  // last: it starts once everything above is made
};

}  // namespace

std::unique_ptr<FileWatcher> StartFileWatcher(FileWatcher::Changed changed, WatchOptions options, std::string& error) {
    const HANDLE port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
    if (port == nullptr) {
        error = "CreateIoCompletionPort: error " + std::to_string(GetLastError());
        return nullptr;
    }
    return std::make_unique<DirectoryChangesWatcher>(port, std::move(changed), options);
}

}  // namespace zentaro::preview
