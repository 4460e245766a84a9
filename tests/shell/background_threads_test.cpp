// The check window's background threads run below the window's thread, on
// each system by its own means (a nice value per thread on Linux, a thread
// priority on Windows), and the window's thread keeps its own.
#include "background_threads.h"

#include <QtTest>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace zentaro;

namespace {

// The calling thread's priority in the system's own terms.
int ThisThreadsPriority() {
#ifdef _WIN32
    return GetThreadPriority(GetCurrentThread());
#else
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
#endif
}

#ifdef _WIN32
constexpr int kBelowTheWindow = THREAD_PRIORITY_BELOW_NORMAL;
#else
constexpr int kBelowTheWindow = 10;  // the nice value
#endif

}  // namespace

class BackgroundThreadsTest : public QObject {
    Q_OBJECT

private slots:
    void workRunsBelowTheWindowsThread() {
        const int window = ThisThreadsPriority();
        // More tasks than threads: a thread taken again keeps its priority.
        QList<QFuture<int>> runs;
        for (int i = 0; i < 3 * BackgroundThreads()->maxThreadCount(); ++i)
            runs.append(RunInBackground([] { return ThisThreadsPriority(); }));
        for (QFuture<int>& run : runs) QCOMPARE(run.result(), kBelowTheWindow);
        QCOMPARE(ThisThreadsPriority(), window);
    }
};

QTEST_GUILESS_MAIN(BackgroundThreadsTest)
#include "background_threads_test.moc"
