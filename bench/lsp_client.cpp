/*
 * Runs the language server as a child process on two pipes and speaks framed JSON-RPC to it, one
 * message at a time. The constructor forks, wires the child's standard input and output to the
 * pipes, throws its error output away, execs `program --lsp` and then completes the initialize
 * handshake. Next reads one message and ends the benchmark on end of stream, bad framing or text
 * that is not JSON. ResultOf and WaitForDiagnostics loop over Next and drop every message that
 * does not match, so nothing they skip is seen by a later call. Memory figures come from the
 * child's /proc status file.
 */
#include "lsp_client.h"

#include "lsp/message_framing.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zentaro::bench {

LspClient::LspClient(const std::string& program) {
    // In each pair index 0 is the read end and 1 the write end: the server reads toServer[0] and
    // writes fromServer[1].
    int toServer[2], fromServer[2];
    if (pipe(toServer) != 0 || pipe(fromServer) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    // A server that dies must not kill the benchmark with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    pid_ = fork();
    if (pid_ < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (pid_ == 0) {
        dup2(toServer[0], STDIN_FILENO);
        dup2(fromServer[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        // The child closes every original descriptor after dup2; if it kept toServer[1], the
        // server's input would never end when the parent closes its copy.
        close(toServer[0]), close(toServer[1]), close(fromServer[0]), close(fromServer[1]), close(null);
        execl(program.c_str(), program.c_str(), "--lsp", static_cast<char*>(nullptr));
        // Reached only if execl fails; the parent then sees the stream end on its first read and
        // exits.
        _exit(127);
    }
    // Without closing fromServer[1] here, a server that dies would never give this process end of
    // file.
    close(toServer[0]);
    close(fromServer[1]);
    toServerBuffer_ = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(toServer[1], std::ios::out);
    fromServerBuffer_ = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fromServer[0], std::ios::in);
    toServer_ = std::make_unique<std::ostream>(toServerBuffer_.get());
    fromServer_ = std::make_unique<std::istream>(fromServerBuffer_.get());

    // Blocks until initialize is answered, before any other message is sent; only utf-16 is
    // offered as position encoding.
    ResultOf(Request("initialize", {{"processId", getpid()},
                                    {"rootUri", nullptr},
                                    {"capabilities", {{"general", {{"positionEncodings", {"utf-16"}}}}}}}));
    Notify("initialized", Json::object());
}

LspClient::~LspClient() {
    ResultOf(Request("shutdown", nullptr));
    Notify("exit", nullptr);
    // The stream goes before the buffer it points to.
    toServer_.reset();
    toServerBuffer_.reset();  // closes the pipe: the server's input ends
    int status = 0;
    waitpid(pid_, &status, 0);
}

void LspClient::Send(const Json& message) { lsp::WriteMessage(*toServer_, lsp::Serialize(message)); }

void LspClient::Notify(const std::string& method, Json params) {
    Send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

long long LspClient::Request(const std::string& method, Json params) {
    const long long id = nextId_++;
    Send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}});
    return id;
}

Json LspClient::Next() {
    lsp::IncomingMessage message = lsp::ReadMessage(*fromServer_);
    if (message.status != lsp::IncomingMessage::Status::Body) {
        std::fprintf(stderr, "lsp_bench: the server ended or wrote a bad message (%s)\n", message.error.c_str());
        std::exit(2);
    }
    Json parsed = Json::parse(message.body, nullptr, false);
    if (parsed.is_discarded()) {
        std::fprintf(stderr, "lsp_bench: the server wrote a message that is not JSON: %.200s\n", message.body.c_str());
        std::exit(2);
    }
    return parsed;
}

Json LspClient::ResultOf(long long id) {
    while (true) {
        Json message = Next();
        // Skips the server's own notifications and requests, and responses to other ids.
        if (message.contains("method") || message.value("id", Json()) != id) continue;
        if (message.contains("error")) {
            std::fprintf(stderr, "lsp_bench: request %lld failed: %s\n", id, message["error"].dump().c_str());
            std::exit(2);
        }
        return std::move(message["result"]);
    }
}

void LspClient::WaitForDiagnostics(const std::string& uri, long long version) {
    while (true) {
        const Json message = Next();
        if (message.value("method", "") != "textDocument/publishDiagnostics") continue;
        const Json& params = message["params"];
        // A message without a version reads as -1, so it never matches the versions 1 and up that
        // callers wait for.
        if (params["uri"] == uri && params.value("version", -1LL) == version) return;
    }
}

long LspClient::StatusKiB(const char* field) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // A line such as "VmRSS:  12345 kB" gives 12345, since strtol skips the spaces; a missing
        // field or unreadable file gives -1.
        if (line.starts_with(field)) return std::strtol(line.c_str() + std::string_view(field).size(), nullptr, 10);
    }
    return -1;
}

long LspClient::ResidentKiB() const { return StatusKiB("VmRSS:"); }
long LspClient::PeakResidentKiB() const { return StatusKiB("VmHWM:"); }

}  // namespace zentaro::bench
