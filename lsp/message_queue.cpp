#include "lsp/message_queue.h"

namespace zentaro::lsp {
namespace {

// More cancellations than requests ever in flight: those of requests already
// answered are dropped beyond it.
constexpr std::size_t kMaxCancelled = 1024;

}  // namespace

void MessageQueue::Push(Incoming incoming) {
    {
        std::lock_guard lock(mutex_);
        messages_.push_back(std::move(incoming));
    }
    ready_.notify_one();
}

Incoming MessageQueue::Pop() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return !messages_.empty(); });
    Incoming incoming = std::move(messages_.front());
    messages_.pop_front();
    return incoming;
}

void MessageQueue::Cancel(const Json& id) {
    std::lock_guard lock(mutex_);
    if (cancelled_.size() >= kMaxCancelled) cancelled_.clear();
    cancelled_.insert(id.dump());
}

bool MessageQueue::TakeCancelled(const Json& id) {
    std::lock_guard lock(mutex_);
    return cancelled_.erase(id.dump()) > 0;
}

}  // namespace zentaro::lsp
