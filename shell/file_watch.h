// Tells which of the files the check window shows changed on disk, so that
// they are checked again. Files are watched themselves (a change in place)
// and through their folders (an editor that saves by renaming a new file
// over the old one leaves the old file's watch behind; a file that could not
// be read may appear). Changes are reported once they have settled.
#pragma once

#include "check_results.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zentaro {

class FileWatch : public QObject {
public:
    // `changed` is called when changed files are waiting (see TakeChanged).
    explicit FileWatch(std::function<void()> changed, QObject* parent = nullptr);
    ~FileWatch() override;

    // Watches these files (those read from disk) from now on.
    void Watch(const std::vector<CheckedFile>& files);
    // Stops watching every file.
    void ForgetAll();
    // A file found to differ from what was checked.
    void MarkChanged(const std::string& path);
    std::set<std::string> TakeChanged();
    bool HasChanged() const { return !changed_.empty(); }

private:
    QFileSystemWatcher* ShardWithRoom();
    void DrainOne();
    void FileChanged(QFileSystemWatcher* shard, const QString& name);
    void FolderChanged(const QString& folder);

    std::function<void()> onChanged_;
    // Qt's watcher keeps its paths in a list and looks each new or removed
    // one up in it: thousands of paths in one watcher cost time growing with
    // the square of their number. So paths are spread over watchers of a few
    // hundred each. Forgotten watchers are emptied one per event and kept for
    // reuse: deleting one closes its inotify instance, which waits in the
    // kernel for a grace period, tens of milliseconds with the thread asleep.
    std::vector<std::unique_ptr<QFileSystemWatcher>> shards_;    // in use
    std::vector<std::unique_ptr<QFileSystemWatcher>> draining_;  // forgotten, still watching
    std::vector<std::unique_ptr<QFileSystemWatcher>> idle_;      // empty, for reuse
    QHash<QFileSystemWatcher*, int> shardSizes_;
    QTimer drain_;
    QSet<QString> files_;                    // files watched
    QHash<QString, QSet<QString>> folders_;  // folders watched, with the files of theirs that are tracked
    QHash<QString, std::string> paths_;      // a tracked file's name and its path as bytes
    QTimer settle_;
    std::set<std::string> changed_;
};

}  // namespace zentaro
