// The message loop of a language server, whatever its language: messages
// read on a thread of their own, the shape of JSON-RPC checked, cancelled
// requests answered as such, and a request's failure turned into its error
// response. What the requests and notifications mean is the handler's.
#pragma once

#include "lsp/json_rpc.h"

#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>

namespace zentaro::lsp {

// A request the handler cannot answer, with the JSON-RPC error to send.
struct RequestError {
    ErrorCode code;
    std::string message;
};

// Writes whole messages to the client, from any thread.
class Outgoing {
public:
    explicit Outgoing(std::ostream& out) : out_(out) {}
    void Send(const Json& message);

private:
    std::ostream& out_;
    std::mutex mutex_;
};

class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    // The result of a request; throws RequestError, or Json::exception for
    // parameters that are not as the method wants them.
    virtual Json Request(const std::string& method, const Json& params) = 0;
    // A notification; the exit status once the server should end.
    virtual std::optional<int> Notify(const std::string& method, const Json& params) = 0;
    // The input ended: the exit status.
    virtual int InputEnded() = 0;
};

struct ServerLoopOptions {
    std::string name;  // what the log's lines start with
    // Wait, after the end, for the reader to reach the input's end: for
    // input that ends (tests). Standard input may stay open after `exit`, so
    // the program leaves its reader behind.
    bool joinReader = false;
};

// Runs until the handler gives an exit status. `makeHandler` is called once,
// with where to send messages; the handler is gone before this returns.
// `log` gets what a person may want to read, never the protocol's output.
int RunServerLoop(std::istream& in, std::ostream& out, std::ostream& log, const ServerLoopOptions& options,
                  const std::function<std::unique_ptr<MessageHandler>(Outgoing&)>& makeHandler);

}  // namespace zentaro::lsp
