// The threads that check and load templates for the check window: a pool of
// their own whose threads run at a lower priority than the GUI thread, so that
// checking a large folder never competes with the window for the processor.
#pragma once

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace zentaro {

QThreadPool* BackgroundThreads();

// Lowers the calling thread's scheduling priority, once per thread.
void LowerThisThreadsPriority();

// Runs `work` on a background thread; its future holds the result.
template <typename Work>
auto RunInBackground(Work&& work) {
    return QtConcurrent::run(BackgroundThreads(), [work = std::forward<Work>(work)]() mutable {
        LowerThisThreadsPriority();
        return work();
    });
}

}  // namespace zentaro
