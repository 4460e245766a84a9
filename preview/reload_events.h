// The count of changes the watcher has seen, which every open page's events
// stream waits on: a page made at change N reloads once the count passes N.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace zentaro::preview {

class ReloadEvents {
public:
    std::uint64_t Generation() const;
    // A change was seen: every waiting stream wakes.
    void Changed();
    // Waits until the count passes `seen`, `timeout` passes or Close();
    // the count then, nullopt once closed.
    std::optional<std::uint64_t> WaitBeyond(std::uint64_t seen, std::chrono::milliseconds timeout);
    // The server stops: every stream ends, now and from now on.
    void Close();

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t generation_ = 0;
    bool closed_ = false;
};

}  // namespace zentaro::preview
