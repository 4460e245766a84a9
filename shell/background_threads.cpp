#include "background_threads.h"

#include <QCoreApplication>
#include <QThread>

#include <cerrno>

#include <algorithm>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zentaro {
#ifdef __linux__
namespace {

// A nice value the GUI thread (at 0) clearly wins against, without starving
// the work on a busy machine.
constexpr int kBackgroundNice = 10;

}  // namespace
#endif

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
#ifdef __linux__
    // On Linux a thread has a nice value of its own, set through its thread
    // id; Qt's thread priorities have no effect under the default scheduler.
    const id_t self = static_cast<id_t>(gettid());
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, self);
    if (errno == 0 && now < kBackgroundNice) setpriority(PRIO_PROCESS, self, kBackgroundNice);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

}  // namespace zentaro
