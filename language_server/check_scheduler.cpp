#include "language_server/check_scheduler.h"

#include <exception>
#include <iostream>

namespace zentaro::lsp {

CheckScheduler::CheckScheduler(std::chrono::milliseconds delay, Publish publish)
    : delay_(delay), publish_(std::move(publish)), thread_([this] { Run(); }) {}

CheckScheduler::~CheckScheduler() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void CheckScheduler::Schedule(const std::string& uri, long long version, std::string text, DocumentSetup setup) {
    {
        std::lock_guard lock(mutex_);
        newest_[uri] = version;
        // A change while nothing is checked or waiting is checked at once: a
        // keystroke's findings come as soon as the check allows. One that
        // comes while a check runs or waits is part of a burst (typing, a
        // paste in pieces): it waits the delay for the next, so that a long
        // check is not started for every key of it.
        const bool burst = busy_ || !waiting_.empty();
        const auto due = std::chrono::steady_clock::now() + (burst ? delay_ : std::chrono::milliseconds(0));
        // A whole check asked for and not yet made is still owed by the
        // change that replaces it.
        if (const auto waiting = waiting_.find(uri); waiting != waiting_.end() && waiting->second.setup.whole) {
            setup.whole = true;
        }
        waiting_[uri] = Job{version, std::move(text), std::move(setup), due};
    }
    changed_.notify_all();
}

void CheckScheduler::Forget(const std::string& uri) {
    std::lock_guard lock(mutex_);
    newest_.erase(uri);
    waiting_.erase(uri);
    results_.erase(uri);
}

void CheckScheduler::Drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.empty() && !busy_; });
}

std::shared_ptr<const CheckedDocument> CheckScheduler::ResultFor(const std::string& uri, long long version) {
    std::lock_guard lock(mutex_);
    const auto it = results_.find(uri);
    if (it == results_.end() || it->second->version != version) return nullptr;
    return it->second;
}

std::shared_ptr<const CheckedDocument> CheckScheduler::LastResult(const std::string& uri) {
    std::lock_guard lock(mutex_);
    const auto it = results_.find(uri);
    return it == results_.end() ? nullptr : it->second;
}

void CheckScheduler::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        // The job due first; wait for it unless a change moves it.
        auto next = waiting_.begin();
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (it->second.due < next->second.due) next = it;
        }
        const auto due = next->second.due;
        if (std::chrono::steady_clock::now() < due) {
            changed_.wait_until(lock, due);
            continue;  // look again: the job may have been replaced or dropped
        }
        const std::string uri = next->first;
        Job job = std::move(next->second);
        waiting_.erase(next);
        busy_ = true;
        // The last result, whatever its version: an edit since then that is
        // plain moves its findings (CheckDocument).
        const auto last = results_.find(uri);
        const std::shared_ptr<const CheckedDocument> previous = last == results_.end() ? nullptr : last->second;
        lock.unlock();
        std::shared_ptr<const CheckedDocument> result;
        try {
            result = CheckDocument(uri, job.version, std::move(job.text), job.setup, previous.get());
        } catch (const std::exception& e) {
            std::clog << "zentaro-check: 检查 " << uri << " 时出错：" << e.what() << '\n';
        }
        lock.lock();
        const auto newest = newest_.find(uri);
        const bool current = result && newest != newest_.end() && newest->second == job.version;
        if (current) {
            results_[uri] = result;
            // Under the lock, so that a document closed meanwhile (Forget,
            // then its diagnostics cleared) never gets stale ones after.
            publish_(*result);
        }
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace zentaro::lsp
