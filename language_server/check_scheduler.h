// Checks documents on a thread of their own, so that reading and answering
// messages never waits for a check (a 10 MB template takes a while). Only the
// newest version of a document is checked: a change that arrives while an
// older one waits replaces it, and the result of a check overtaken by a
// change is dropped rather than published. A change is checked at once when
// the thread is idle; only changes that come while it is busy or has a check
// waiting wait the delay (a burst of keys is checked once, after it).
#pragma once

#include "language_server/template_checks.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace zentaro::lsp {

class CheckScheduler {
public:
    // `publish` is called on the checking thread with each result that is
    // still the newest version of its document.
    using Publish = std::function<void(const CheckedDocument&)>;
    CheckScheduler(std::chrono::milliseconds delay, Publish publish);
    ~CheckScheduler();  // stops after the check under way, dropping those waiting
    CheckScheduler(const CheckScheduler&) = delete;
    CheckScheduler& operator=(const CheckScheduler&) = delete;

    void Schedule(const std::string& uri, long long version, std::string text, DocumentSetup setup);
    // The document was closed: nothing of it is checked or published any more.
    void Forget(const std::string& uri);
    // Waits until every check asked for is done.
    void Drain();
    // The last result for the document, if it is of that version.
    std::shared_ptr<const CheckedDocument> ResultFor(const std::string& uri, long long version);
    // The last result for the document, of whichever version, if any.
    std::shared_ptr<const CheckedDocument> LastResult(const std::string& uri);

private:
    struct Job {
        long long version = 0;
        std::string text;
        DocumentSetup setup;
        std::chrono::steady_clock::time_point due;
    };

    void Run();

    std::chrono::milliseconds delay_;
    Publish publish_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Job> waiting_;
    std::map<std::string, long long> newest_;  // the version each open document is at
    std::map<std::string, std::shared_ptr<const CheckedDocument>> results_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: started once everything above is ready
};

}  // namespace zentaro::lsp
