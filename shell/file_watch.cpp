#include "file_watch.h"
#include "qt_text.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace zentaro {
namespace {

// How long a file is left to settle after a change before it is read again:
// editors save in several steps (write, rename, change attributes).
constexpr int kSettleMs = 200;
// Paths per watcher: few enough that Qt's lists stay short, many enough that
// a large site needs few of the system's watch instances (often 128 a user).
constexpr int kPathsPerShard = 512;

// A path as the file system has it, when Qt's name for it reads back the same.
std::optional<QString> WatchableName(const std::string& path) {
    const QString name = PathFromText(path);
    if (PathText(name) != path) return std::nullopt;
    return name;
}

}  // namespace

FileWatch::FileWatch(std::function<void()> changed, QObject* parent) : QObject(parent), onChanged_(std::move(changed)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (!changed_.empty() && onChanged_) onChanged_();
    });
    drain_.setInterval(0);
    connect(&drain_, &QTimer::timeout, this, [this] { DrainOne(); });
}

FileWatch::~FileWatch() {
    // Emptied first, so that closing them does not wait in the kernel.
    for (auto* list : {&shards_, &draining_}) {
        for (std::unique_ptr<QFileSystemWatcher>& shard : *list) {
            disconnect(shard.get(), nullptr, this, nullptr);
            const QStringList paths = shard->files() + shard->directories();
            if (!paths.isEmpty()) shard->removePaths(paths);
        }
    }
}

QFileSystemWatcher* FileWatch::ShardWithRoom() {
    if (shards_.empty() || shardSizes_.value(shards_.back().get()) >= kPathsPerShard) {
        std::unique_ptr<QFileSystemWatcher> shard;
        if (idle_.empty()) {
            shard = std::make_unique<QFileSystemWatcher>();
        } else {
            shard = std::move(idle_.back());
            idle_.pop_back();
        }
        QFileSystemWatcher* raw = shard.get();
        shardSizes_[raw] = 0;
        connect(raw, &QFileSystemWatcher::fileChanged, this, [this, raw](const QString& name) { FileChanged(raw, name); });
        connect(raw, &QFileSystemWatcher::directoryChanged, this,
                [this](const QString& folder) { FolderChanged(folder); });
        shards_.push_back(std::move(shard));
    }
    return shards_.back().get();
}

void FileWatch::Watch(const std::vector<CheckedFile>& files) {
    QStringList add;
    for (const CheckedFile& file : files) {
        if (file.origin != CheckedFile::Origin::File) continue;
        const std::optional<QString> name = WatchableName(file.path);
        if (!name) continue;
        paths_.insert(*name, file.path);
        const QString folder = QFileInfo(*name).absolutePath();
        auto known = folders_.find(folder);
        if (known == folders_.end()) {
            known = folders_.insert(folder, {});
            add << folder;
        }
        known->insert(*name);
        if (file.readable && !files_.contains(*name)) {
            files_.insert(*name);
            add << *name;
        }
    }
    while (!add.isEmpty()) {
        QFileSystemWatcher* shard = ShardWithRoom();
        const int room = kPathsPerShard - shardSizes_.value(shard);
        const QStringList some = add.mid(0, room);
        add = add.mid(some.size());
        const QStringList failed = shard->addPaths(some);
        shardSizes_[shard] += static_cast<int>(some.size() - failed.size());
        // A file gone already cannot be watched; its folder tells when it is back.
        for (const QString& name : failed) files_.remove(name);
    }
}

void FileWatch::ForgetAll() {
    // Their signals are not wanted now; they are emptied a watcher per event.
    for (std::unique_ptr<QFileSystemWatcher>& shard : shards_) {
        disconnect(shard.get(), nullptr, this, nullptr);
        draining_.push_back(std::move(shard));
    }
    shards_.clear();
    shardSizes_.clear();
    files_.clear();
    folders_.clear();
    paths_.clear();
    changed_.clear();
    settle_.stop();
    if (!draining_.empty()) drain_.start();
}

void FileWatch::DrainOne() {
    if (draining_.empty()) {
        drain_.stop();
        return;
    }
    std::unique_ptr<QFileSystemWatcher> shard = std::move(draining_.back());
    draining_.pop_back();
    const QStringList paths = shard->files() + shard->directories();
    if (!paths.isEmpty()) shard->removePaths(paths);
    idle_.push_back(std::move(shard));
}

void FileWatch::MarkChanged(const std::string& path) {
    changed_.insert(path);
    settle_.start();
}

std::set<std::string> FileWatch::TakeChanged() { return std::exchange(changed_, {}); }

void FileWatch::FileChanged(QFileSystemWatcher* shard, const QString& name) {
    const auto path = paths_.constFind(name);
    if (path == paths_.cend()) return;
    // Deleted or replaced: the watch went with the old file.
    if (!shard->files().contains(name)) {
        files_.remove(name);
        --shardSizes_[shard];
    }
    MarkChanged(*path);
}

void FileWatch::FolderChanged(const QString& folder) {
    const auto tracked = folders_.constFind(folder);
    if (tracked == folders_.cend()) return;
    // A file not watched that is there now: one that came back, or one that
    // replaced the file watched.
    for (const QString& name : *tracked) {
        if (!files_.contains(name) && QFileInfo::exists(name)) MarkChanged(paths_.value(name));
    }
}

}  // namespace zentaro
