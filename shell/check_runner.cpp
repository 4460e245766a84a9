#include "check_runner.h"

#include "dedecms/files/template_files.h"

#include "background_threads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <iterator>
#include <mutex>
#include <unordered_set>
#include <utility>

namespace zentaro {

// What a run and the GUI thread share. The worker owns nothing of the
// window: it only fills `ready` and posts a hand-over to `owner`'s context,
// and the owner lets go of the run (under the mutex) before it goes away.
struct CheckRunner::Run {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    CheckRunner* owner = nullptr;  // null once the run is superseded or the runner is gone
    std::vector<CheckedFile> ready;
    CheckProgress progress;
    bool finished = false;
    bool stoppedEarly = false;
    bool handOverPosted = false;
};

namespace {

using Clock = std::chrono::steady_clock;

// Results are handed over at most this often: adding rows and repainting
// the table then take the GUI thread a small part of each second, and the
// table and progress bar still move smoothly.
constexpr auto kHandOverInterval = std::chrono::milliseconds(100);
// ... and in batches of at most this many files, however fast they are
// checked: the GUI thread takes a batch in one go, a few milliseconds.
constexpr std::size_t kMostFilesHandedOver = 200;

struct PendingFile {
    std::string path;
    QString shownPath;
};

CheckedFile CheckSafely(const PendingFile& file, dedecms::FileSettingsSource& settings) {
    try {
        return CheckFileAt(file.path, file.shownPath, settings);
    } catch (const std::exception& e) {  // e.g. no memory for a large file
        return UnreadablePath(file.path, file.shownPath, std::string("读取或检查时出错：") + e.what());
    }
}

}  // namespace

CheckRunner::CheckRunner(Handlers handlers) : handlers_(std::move(handlers)) {}

CheckRunner::~CheckRunner() {
    if (!running_) return;
    running_->cancelled = true;
    const std::lock_guard lock(running_->mutex);
    running_->owner = nullptr;
}

void CheckRunner::Cancel() {
    if (running_) running_->cancelled = true;
}

void CheckRunner::Start(std::vector<CheckSource> sources) {
    if (running_) {
        running_->cancelled = true;
        const std::lock_guard lock(running_->mutex);
        running_->owner = nullptr;
    }
    auto run = std::make_shared<Run>();
    run->owner = this;
    running_ = run;

    // The run reports its end through the hand-over, so its future is not kept.
    static_cast<void>(RunInBackground([run, sources = std::move(sources)] {
        std::vector<CheckedFile> batch;
        CheckProgress progress;
        Clock::time_point lastHandOver = Clock::now();
        const auto handOver = [&](bool final) {
            const std::lock_guard lock(run->mutex);
            for (CheckedFile& file : batch) run->ready.push_back(std::move(file));
            batch.clear();
            run->progress = progress;
            run->finished = final;
            if (run->owner && !run->handOverPosted) {
                run->handOverPosted = true;
                CheckRunner* owner = run->owner;
                QMetaObject::invokeMethod(&owner->context_, [owner, run] { owner->Drain(run); }, Qt::QueuedConnection);
            }
            lastHandOver = Clock::now();
        };

        std::unordered_set<std::string> seen;
        // Paths below the one folder opened; with several, each under its root's name.
        const bool severalRoots = std::count_if(sources.begin(), sources.end(), [](const CheckSource& source) {
                                      return source.kind == CheckSource::Kind::Walk;
                                  }) > 1;
        std::vector<PendingFile> files;
        try {
            for (const CheckSource& source : sources) {
                if (run->cancelled) break;
                switch (source.kind) {
                    case CheckSource::Kind::Text:
                        batch.push_back(CheckPiece(source.text, source.title));
                        break;
                    case CheckSource::Kind::File:
                        if (seen.insert(source.path).second) files.push_back({source.path, source.shownPath});
                        break;
                    case CheckSource::Kind::Walk: {
                        std::vector<std::string> found;
                        std::vector<dedecms::PathProblem> problems;
                        dedecms::CollectTemplateFiles(source.path, found, problems);
                        if (found.empty() && problems.empty()) progress.emptyRoots.push_back(source.path);
                        for (const dedecms::PathProblem& problem : problems) {
                            if (!seen.insert(problem.path).second) continue;
                            batch.push_back(UnreadablePath(problem.path, ShownPath(source.path, problem.path, severalRoots), problem.reason));
                        }
                        for (std::string& file : found) {
                            if (seen.insert(file).second) files.push_back({file, ShownPath(source.path, file, severalRoots)});
                        }
                        break;
                    }
                }
            }
            progress.done = batch.size();
            progress.total = batch.size() + files.size();
            progress.totalKnown = true;
            dedecms::FileSettingsSource settings;  // each configuration file read once per run
            for (const PendingFile& file : files) {
                if (run->cancelled) break;
                CheckedFile checked = CheckSafely(file, settings);
                // A file its configuration leaves out is not listed, as the command line does not report it.
                if (!checked.skipped) batch.push_back(std::move(checked));
                ++progress.done;
                if (batch.size() >= kMostFilesHandedOver || Clock::now() - lastHandOver >= kHandOverInterval) handOver(false);
            }
        } catch (const std::exception&) {
            // Walking ran out of memory or the like: end the run with what it has.
        }
        run->stoppedEarly = progress.done < progress.total || !progress.totalKnown;
        handOver(true);
    }));
}

void CheckRunner::Drain(const std::shared_ptr<Run>& run) {
    std::vector<CheckedFile> files;
    CheckProgress progress;
    bool finished = false;
    bool more = false;
    {
        const std::lock_guard lock(run->mutex);
        // A batch at a time, even when the GUI thread fell behind: the rest
        // follows in an event of its own.
        if (run->ready.size() <= kMostFilesHandedOver) {
            files.swap(run->ready);
        } else {
            const auto end = run->ready.begin() + static_cast<std::ptrdiff_t>(kMostFilesHandedOver);
            files.assign(std::make_move_iterator(run->ready.begin()), std::make_move_iterator(end));
            run->ready.erase(run->ready.begin(), end);
            more = true;
        }
        progress = run->progress;
        finished = run->finished && !more;
        run->handOverPosted = more;
    }
    if (run != running_) return;
    if (more) QMetaObject::invokeMethod(&context_, [this, run] { Drain(run); }, Qt::QueuedConnection);
    if (!files.empty() && handlers_.batch) handlers_.batch(std::move(files));
    if (run != running_) return;  // the handler started another run
    if (handlers_.progress) handlers_.progress(progress);
    if (finished && run == running_) {
        running_.reset();
        if (handlers_.finished) handlers_.finished(run->stoppedEarly);
    }
}

}  // namespace zentaro
