// zentaro-check --lsp as an editor runs it: a child process spoken to through
// pipes, one framed JSON-RPC message at a time.
#pragma once

#include "lsp/json_rpc.h"

#include <ext/stdio_filebuf.h>
#include <sys/types.h>

#include <chrono>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

namespace zentaro::bench {

using lsp::Json;
using Clock = std::chrono::steady_clock;

class LspClient {
public:
    // Starts `program --lsp` and initializes it (UTF-16 positions, as most
    // editors ask). Exits the benchmark with a message when it cannot.
    explicit LspClient(const std::string& program);
    // Shuts the server down and waits for it.
    ~LspClient();
    LspClient(const LspClient&) = delete;
    LspClient& operator=(const LspClient&) = delete;

    void Notify(const std::string& method, Json params);
    // Sends a request and returns its id.
    long long Request(const std::string& method, Json params);
    // The next message from the server (exits the benchmark if it ended).
    Json Next();
    // Reads until the response to `id`, returning its result.
    Json ResultOf(long long id);
    // Reads until the diagnostics of `uri` at `version` arrive.
    void WaitForDiagnostics(const std::string& uri, long long version);

    // Resident memory now (VmRSS) and at its peak (VmHWM), in KiB.
    long ResidentKiB() const;
    long PeakResidentKiB() const;

private:
    void Send(const Json& message);
    long StatusKiB(const char* field) const;

    pid_t pid_ = -1;
    long long nextId_ = 1;
    std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> toServerBuffer_, fromServerBuffer_;
    std::unique_ptr<std::ostream> toServer_;
    std::unique_ptr<std::istream> fromServer_;
};

}  // namespace zentaro::bench
