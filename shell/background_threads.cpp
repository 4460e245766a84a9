#include "background_threads.h"

#include <QCoreApplication>
#include <QThread>

#include <cerrno>

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

namespace zentaro {
namespace {

// A nice value the GUI thread (at 0) clearly wins against, without starving
// the work on a busy machine.
constexpr int kBackgroundNice = 10;

}  // namespace

QThreadPool* BackgroundThreads() {
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool;  // lives as long as the program: tasks may outlive any window
        threads->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
        // The program's end waits for work still running (cancelled by its
        // window, it stops after the file in hand), before anything it uses
        // is torn down.
        qAddPostRoutine([] { BackgroundThreads()->waitForDone(); });
        return threads;
    }();
    return pool;
}

void LowerThisThreadsPriority() {
    thread_local bool lowered = false;
    if (lowered) return;
    lowered = true;
    // On Linux a thread has a nice value of its own, set through its thread id.
    const id_t self = static_cast<id_t>(gettid());
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, self);
    if (errno == 0 && now < kBackgroundNice) setpriority(PRIO_PROCESS, self, kBackgroundNice);
}

}  // namespace zentaro
