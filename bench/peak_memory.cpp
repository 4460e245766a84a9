/*
 * Runs a program once in a fresh process with its output sent to /dev/null and reaps it with
 * wait4, which yields both its peak resident size and its wall-clock time. The two public
 * functions each make their own run and keep one of the two figures, -1 when the run failed.
 */
#include "peak_memory.h"

#include <chrono>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zentaro::bench {

namespace {

struct ChildRun {
    bool ok = false;
    long peakKiB = 0;
    double seconds = 0;
};

ChildRun RunChild(const std::vector<std::string>& argv, int highestGoodExit) {
    std::vector<char*> args;
    // execv takes non-const char pointers; the strings stay owned by the caller's vector.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // A failed exec shows up as exit status 127, which counts as failure unless
        // highestGoodExit is 127 or more.
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // A child ended by a signal is not WIFEXITED and so counts as failure.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) return {};
    if (WEXITSTATUS(status) > highestGoodExit) return {};
    return {true, usage.ru_maxrss /* KiB on Linux */,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

}  // namespace

long PeakOfProcessKiB(const std::vector<std::string>& argv, int highestGoodExit) {
    const ChildRun run = RunChild(argv, highestGoodExit);
    return run.ok ? run.peakKiB : -1;
}

double SecondsOfProcess(const std::vector<std::string>& argv, int highestGoodExit) {
    const ChildRun run = RunChild(argv, highestGoodExit);
    return run.ok ? run.seconds : -1;
}

}  // namespace zentaro::bench
