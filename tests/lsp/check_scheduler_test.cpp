// When the checking thread checks a change: at once while it is idle, the
// newest version only.
#include "language_server/check_scheduler.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace zentaro::lsp {
namespace {

using namespace std::chrono_literals;

// The versions published, and a wait for the next one.
class Published {
public:
    CheckScheduler::Publish Callback() {
        return [this](const CheckedDocument& document) {
            std::lock_guard lock(mutex_);
            versions_.push_back(document.version);
            changed_.notify_all();
        };
    }
    // Whether `count` results came within `limit` (generous: a failure to
    // publish, not the speed of the check, is what this catches).
    bool WaitFor(std::size_t count, std::chrono::seconds limit = 60s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return versions_.size() >= count; });
    }
    std::vector<long long> versions() {
        std::lock_guard lock(mutex_);
        return versions_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<long long> versions_;
};

DocumentSetup PlainSetup() {
    DocumentSetup setup;
    setup.settings.emplace();
    return setup;
}

// With an hour's delay, a change to an idle checker is still checked: the
// delay is for bursts, not for the first key after a pause.
TEST(CheckScheduler, AChangeWhileIdleIsCheckedWithoutTheDelay) {
    Published published;
    CheckScheduler scheduler(1h, published.Callback());
    scheduler.Schedule("file:///a.htm", 1, "{dede:arclsit/}", PlainSetup());
    ASSERT_TRUE(published.WaitFor(1));
    // Idle again once it is published: the next change too.
    scheduler.Drain();
    scheduler.Schedule("file:///a.htm", 2, "{dede:arclist/}", PlainSetup());
    ASSERT_TRUE(published.WaitFor(2));
    EXPECT_EQ(published.versions(), (std::vector<long long>{1, 2}));
    EXPECT_NE(scheduler.ResultFor("file:///a.htm", 2), nullptr);
}

}  // namespace
}  // namespace zentaro::lsp
