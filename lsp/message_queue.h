// The messages read from the input, handed from the thread that reads them
// to the thread that answers them. The reader parses each message, so that
// a $/cancelRequest is seen at once, even while a request ahead of it waits.
#pragma once

#include "lsp/json_rpc.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>

namespace zentaro::lsp {

struct Incoming {
    enum class Kind : unsigned char {
        Message,    // `message` is the parsed JSON
        BadHeader,  // `error` says what was wrong with the header
        BadJson,    // `error` says what was wrong with the body
        End,        // the input ended
    };
    Kind kind = Kind::End;
    Json message;
    std::string error;
};

class MessageQueue {
public:
    void Push(Incoming incoming);
    Incoming Pop();  // waits for one

    // Requests the client cancelled, by their id as JSON text.
    void Cancel(const Json& id);
    // True once for a cancelled request (it is then forgotten).
    bool TakeCancelled(const Json& id);

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Incoming> messages_;
    std::set<std::string> cancelled_;
};

}  // namespace zentaro::lsp
