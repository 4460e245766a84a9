// Systems without a watcher yet: pages are served, but a save does not
// reload them.
#include "preview/file_watcher.h"

namespace zentaro::preview {

std::unique_ptr<FileWatcher> StartFileWatcher(FileWatcher::Changed, WatchOptions, std::string& error) {
    error = "这个系统上还没有文件监视";
    return nullptr;
}

}  // namespace zentaro::preview
