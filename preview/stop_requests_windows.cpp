#include "preview/stop_requests.h"

#include <windows.h>

#include <cstdlib>
#include <thread>

namespace zentaro::preview {
namespace {

// The console calls its handler on a thread it creates for each event, and
// that thread's end takes the loader lock. Were the handler to stop the
// server itself (locks, joins), the server's threads ending at the same
// moment could wait for that lock while it waits for them: under Wine this
// hung one Ctrl+C in three. So the handler only sets an event; a thread of
// our own, as on POSIX, does the stopping. There is one handler per process.
HANDLE requested = nullptr;  // set by the console's handler
LONG requests = 0;

BOOL WINAPI OnConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
    if (InterlockedIncrement(&requests) > 1) {
        static constexpr char kForced[] = "\n再次收到停止请求：立即退出\n";
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), kForced, sizeof kForced - 1, &written, nullptr);
        TerminateProcess(GetCurrentProcess(), 130);  // at once: no DLL's goodbye can hold it
    }
    SetEvent(requested);
    return TRUE;
}

}  // namespace

struct StopRequests::State {
    HANDLE ending = nullptr;
    std::function<void()> stop;
    std::thread waiter;
};

StopRequests::StopRequests(std::function<void()> stop) : state_(std::make_unique<State>()) {
    state_->stop = std::move(stop);
    requests = 0;
    if (requested == nullptr) requested = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ResetEvent(requested);
    state_->ending = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    State* state = state_.get();
    state_->waiter = std::thread([state] {
        const HANDLE events[] = {requested, state->ending};
        if (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0) state->stop();
    });
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

StopRequests::~StopRequests() {
    SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
    SetEvent(state_->ending);
    state_->waiter.join();
    CloseHandle(state_->ending);
    // A console event that came before the handler was removed may still
    // be setting it: the event stays, as the handler's own.
}

}  // namespace zentaro::preview
