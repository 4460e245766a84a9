/*
 * Turns SIGINT, SIGTERM and SIGHUP into calls on a thread of its own. The constructor blocks them
 * in the calling thread, so threads started later inherit the mask, and the waiter collects them
 * with sigwait. The first signal calls stop; the second exits at once with 130. The destructor
 * sets `ending` and then sends SIGTERM to wake the waiter.
 */
#include "preview/stop_requests.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace zentaro::preview {

struct StopRequests::State {
    sigset_t signals{};
    sigset_t previous{};
    std::atomic<bool> ending{false};
    std::function<void()> stop;
    std::thread waiter;
};

StopRequests::StopRequests(std::function<void()> stop) : state_(std::make_unique<State>()) {
    state_->stop = std::move(stop);
    sigemptyset(&state_->signals);
    sigaddset(&state_->signals, SIGINT);
    sigaddset(&state_->signals, SIGTERM);
    sigaddset(&state_->signals, SIGHUP);
    // The old mask is kept so that the destructor can restore it.
    pthread_sigmask(SIG_BLOCK, &state_->signals, &state_->previous);
    State* state = state_.get();
    state_->waiter = std::thread([state] {
        bool stopping = false;
        while (true) {
            int signal = 0;
            // A failed wait delivers no signal, so it is simply tried again.
            if (sigwait(&state->signals, &signal) != 0) continue;
            if (state->ending) return;
            if (stopping) {
                static constexpr char kForced[] = "\n再次收到停止请求：立即退出\n";
                // write() rather than a stream, since _Exit flushes no buffers.
                [[maybe_unused]] const auto written = write(STDERR_FILENO, kForced, sizeof kForced - 1);
                std::_Exit(130);
            }
            stopping = true;
            state->stop();
        }
    });
}

StopRequests::~StopRequests() {
    state_->ending = true;
    // Sent to the waiter alone; blocked there, it is taken by sigwait, which then sees `ending`.
    pthread_kill(state_->waiter.native_handle(), SIGTERM);
    state_->waiter.join();
    pthread_sigmask(SIG_SETMASK, &state_->previous, nullptr);
}

}  // namespace zentaro::preview
