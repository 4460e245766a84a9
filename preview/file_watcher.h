// Watches folders for saved files and reports each burst of changes once.
// An editor's save may be several steps (a temporary file written, then
// renamed over the old one; a backup made first): they arrive within
// milliseconds and make one report, once the folders have been quiet for
// the debounce time. A file counts once it is closed or renamed into place. One implementation per system: file_watcher_linux.cpp
// (inotify); other systems have none yet, and Start says so.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zentaro::preview {

struct WatchOptions {
    // A burst ends after this long without a change: an editor's steps of
    // one save come within a millisecond or two of each other.
    std::chrono::milliseconds quiet{10};
    std::chrono::milliseconds longest{250};  // a burst that goes on is reported after this long
    std::size_t maxFolders = 4096;           // folders watched at most (subfolders included)
};

class FileWatcher {
public:
    // `changed` runs on the watcher's thread with the files of one burst.
    using Changed = std::function<void(const std::vector<std::filesystem::path>& files)>;

    virtual ~FileWatcher() = default;
    // Watches `folder` (and, with `subfolders`, the folders below it, also
    // those made later). A folder watched already is not added twice.
    virtual void Watch(const std::filesystem::path& folder, bool subfolders) = 0;
    // Ends the thread; no report runs after it returns.
    virtual void Stop() = 0;
};

// nullptr with `error` set when this system has no watcher or it could not
// be made.
std::unique_ptr<FileWatcher> StartFileWatcher(FileWatcher::Changed changed, WatchOptions options, std::string& error);

// Files an editor writes beside the one being edited (swap files, backups,
// lock files): a change to them alone is not a save.
bool IsEditorScratchFile(const std::filesystem::path& file);

}  // namespace zentaro::preview
