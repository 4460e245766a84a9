/*
 * A mutex guards the change count and the closed flag, and a condition variable wakes every waiter
 * when either one changes.
 */
#include "preview/reload_events.h"

namespace zentaro::preview {

std::uint64_t ReloadEvents::Generation() const {
    const std::lock_guard lock(mutex_);
    return generation_;
}

void ReloadEvents::Changed() {
    {
        const std::lock_guard lock(mutex_);
        ++generation_;
    }
    changed_.notify_all();
}

std::optional<std::uint64_t> ReloadEvents::WaitBeyond(std::uint64_t seen, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The predicate is checked again after spurious wakeups. If the timeout passes with no change,
    // the unchanged count is returned, and callers treat that as nothing new.
    changed_.wait_for(lock, timeout, [&] { return closed_ || generation_ > seen; });
    if (closed_) return std::nullopt;
    return generation_;
}

void ReloadEvents::Close() {
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    changed_.notify_all();
}

}  // namespace zentaro::preview
