// A user's request to stop the process (Ctrl+C, SIGTERM; on Windows also
// closing the console), turned into one call of `stop` on a thread that may
// do anything, unlike a signal handler. A second request while stopping
// ends the process at once. One implementation per system:
// stop_requests_posix.cpp, stop_requests_windows.cpp.
#pragma once

#include <functional>
#include <memory>

namespace zentaro::preview {

class StopRequests {
public:
    // Make it before any other thread starts: on POSIX systems the signals
    // are blocked in every thread started after it, and one thread of its
    // own waits for them.
    explicit StopRequests(std::function<void()> stop);
    ~StopRequests();
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zentaro::preview
