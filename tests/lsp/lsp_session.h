// One run of the language server on a script of messages, and what it wrote.
#pragma once

#include "lsp/json_rpc.h"
#include "language_server/language_server.h"
#include "lsp/message_framing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace zentaro::lsp::testing {

// Wraps a body in the only header the server needs; the length is `body.size()` in bytes, so "{}"
// gives "Content-Length: 2\r\n\r\n{}" and each "中" counts three.
inline std::string Framed(std::string_view body) {
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

struct SessionOutput {
    // Stays -1 until `Session::Run` stores the server's return value; `messages` keeps the order
    // in which the server wrote them.
    int status = -1;
    std::vector<Json> messages;
    std::string log;

    // The response to the request `id` (null JSON when there is none).
    Json Response(const Json& id) const {
        for (const Json& m : messages) {
            // A response carries an id but no method, so a message from the server that has both
            // an id and a method is skipped even when its id matches.
            if (m.contains("id") && m["id"] == id && !m.contains("method")) return m;
        }
        return nullptr;
    }
    std::vector<Json> Notifications(std::string_view method) const {
        std::vector<Json> found;
        for (const Json& m : messages) {
            // `value("method", "")` gives an empty string for responses, so they never match a
            // named method, and only the params of each match are kept.
            if (m.value("method", "") == method && !m.contains("id")) found.push_back(m["params"]);
        }
        return found;
    }
    // The last diagnostics published for the document.
    Json LastDiagnostics(std::string_view uri) const {
        // Starts as null JSON and stays null when nothing was published for `uri`; each later
        // match overwrites it, so the last one wins.
        Json last;
        for (const Json& p : Notifications("textDocument/publishDiagnostics")) {
            if (p["uri"] == uri) last = p;
        }
        return last;
    }
};

class Session {
public:
    // Appends the bytes unframed, which lets tests send broken headers; every other builder ends
    // up here, so messages reach the server in call order.
    Session& Raw(std::string_view bytes) {
        input_ += bytes;
        return *this;
    }
    Session& Notify(std::string_view method, Json params = Json::object()) {
        return Raw(Framed(Serialize({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}})));
    }
    Session& Request(const Json& id, std::string_view method, Json params = Json::object()) {
        return Raw(Framed(Serialize({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}})));
    }
    // The request id "init" is what tests pass to `Response` to find the capabilities; the
    // `initialized` notification follows it straight away.
    Session& Initialize(Json capabilities = Json::object()) {
        Request("init", "initialize", {{"processId", nullptr}, {"rootUri", nullptr}, {"capabilities", capabilities}});
        return Notify("initialized");
    }
    Session& Open(std::string_view uri, std::string_view text, int version = 1) {
        return Notify("textDocument/didOpen",
                      {{"textDocument", {{"uri", uri}, {"languageId", "html"}, {"version", version}, {"text", text}}}});
    }
    Session& End() {
        // The "bye" id lets tests find the shutdown answer; shutdown followed by exit is the
        // sequence that the lifecycle tests expect to end with status 0.
        Request("bye", "shutdown");
        return Notify("exit");
    }

    // The messages as the server reads them.
    const std::string& input() const { return input_; }

    // The zentaro-preview the server starts (default: the one it finds).
    Session& PreviewProgram(std::filesystem::path program) {
        previewProgram_ = std::move(program);
        return *this;
    }

    // Run is const and builds fresh streams each time, so one `Session` can be run again. The
    // whole script is read from a string, so the server meets end of input just after the last
    // message.
    SessionOutput Run() const {
        std::istringstream in(input_);
        std::ostringstream out, log;
        LanguageServerOptions options;
        options.checkDelay = std::chrono::milliseconds(0);
        options.joinReader = true;
        options.previewProgram = previewProgram_;
        SessionOutput result;
        result.status = RunLanguageServer(in, out, log, options);
        result.log = log.str();
        std::istringstream written(out.str());
        // Reads frames back with the same reader the server uses and stops at the first result
        // that is not a body, such as the end of the output; `Json::parse` throws on a body that
        // is not JSON.
        while (true) {
            IncomingMessage m = ReadMessage(written);
            if (m.status != IncomingMessage::Status::Body) break;
            result.messages.push_back(Json::parse(m.body));
        }
        return result;
    }

private:
    std::string input_;
    std::filesystem::path previewProgram_;
};

inline Json Pos(std::size_t line, std::size_t character) { return {{"line", line}, {"character", character}}; }
inline Json Range(std::size_t l1, std::size_t c1, std::size_t l2, std::size_t c2) {
    return {{"start", Pos(l1, c1)}, {"end", Pos(l2, c2)}};
}

}  // namespace zentaro::lsp::testing
