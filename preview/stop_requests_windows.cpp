#include "preview/stop_requests.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace zentaro::preview {
namespace {

// The console calls its handler on a thread of its own; there is one
// handler per process.
std::mutex handlerMutex;
std::function<void()>* handlerStop = nullptr;
std::atomic<bool> stopping{false};

BOOL WINAPI OnConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
    if (stopping.exchange(true)) std::_Exit(130);
    const std::lock_guard lock(handlerMutex);
    if (handlerStop) (*handlerStop)();
    return TRUE;
}

}  // namespace

struct StopRequests::State {
    std::function<void()> stop;
};

StopRequests::StopRequests(std::function<void()> stop) : state_(std::make_unique<State>()) {
    state_->stop = std::move(stop);
    {
        const std::lock_guard lock(handlerMutex);
        handlerStop = &state_->stop;
    }
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

StopRequests::~StopRequests() {
    SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
    const std::lock_guard lock(handlerMutex);
    handlerStop = nullptr;
}

}  // namespace zentaro::preview
