// The base protocol of the Language Server Protocol: each message is a header
// ("Content-Length: N", other fields ignored), an empty line and N bytes of
// JSON. A header that cannot be understood is reported and skipped, so that
// one bad message never ends the session.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace zentaro::lsp {

// Larger than any message a client sends for a template (a 256 MiB file
// escaped as JSON stays below it).
inline constexpr std::size_t kMaxMessageBytes = 1024ull * 1024 * 1024;

struct IncomingMessage {
    enum class Status : unsigned char {
        Body,       // `body` holds the message
        BadHeader,  // the header was skipped; `error` says why
        End,        // the input ended (also in the middle of a message)
    };
    Status status = Status::End;
    std::string body;
    std::string error;
};

// Reads the next message. After BadHeader the input stands after the header's
// empty line (or the line that was too long), ready for the next message.
IncomingMessage ReadMessage(std::istream& in);

// Writes one message with its header and flushes it.
void WriteMessage(std::ostream& out, std::string_view body);

}  // namespace zentaro::lsp
