// The protocol's plumbing: framing, the lifecycle, errors and cancellation.
#include "lsp_session.h"

#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace zentaro::lsp::testing {
namespace {

// Without offered encodings the server uses utf-16; `change` 2 is incremental sync, and shutdown
// answers with a null result.
TEST(Lifecycle, InitializeAnswersWithTheCapabilities) {
    const SessionOutput out = Session().Initialize().End().Run();
    const Json result = out.Response("init")["result"];
    EXPECT_EQ(result["capabilities"]["positionEncoding"], "utf-16");
    EXPECT_EQ(result["capabilities"]["textDocumentSync"]["change"], 2);
    EXPECT_EQ(result["capabilities"]["codeActionProvider"]["codeActionKinds"],
              Json::array({"quickfix", "source.fixAll.zentaro"}));
    EXPECT_TRUE(result["capabilities"]["hoverProvider"]);
    EXPECT_EQ(result["serverInfo"]["name"], "zentaro-check");
    EXPECT_EQ(out.Response("bye")["result"], nullptr);
    EXPECT_EQ(out.status, 0);
}

TEST(Lifecycle, Utf8PositionsWhenTheClientOffersThem) {
    // The client lists utf-16 first, yet utf-8 is chosen, so the server's preference decides, not
    // the order of the list.
    const Json offered = {{"general", {{"positionEncodings", {"utf-16", "utf-8"}}}}};
    const SessionOutput out = Session().Initialize(offered).End().Run();
    EXPECT_EQ(out.Response("init")["result"]["capabilities"]["positionEncoding"], "utf-8");
}

TEST(Lifecycle, ExitStatus) {
    struct Case {
        const char* name;
        Session session;
        int status;
    };
    // Status 0 only where shutdown was received before exit or before the input ended; an exit or
    // end of input without it, even before initialize, gives 1.
    const std::vector<Case> cases = {
        {"shutdown_then_exit", Session().Initialize().End(), 0},
        {"exit_without_shutdown", Session().Initialize().Notify("exit"), 1},
        {"input_ends_without_shutdown", Session().Initialize(), 1},
        {"input_ends_after_shutdown", Session().Initialize().Request(9, "shutdown"), 0},
        {"exit_before_initialize", Session().Notify("exit"), 1},
    };
    // Each copied session is run on its own, which works because `Run` is const and reads `input_`
    // afresh.
    for (const Case& c : cases) EXPECT_EQ(c.session.Run().status, c.status) << c.name;
}

TEST(Errors, EachBadMessageGetsItsErrorAndTheSessionGoesOn) {
    struct Case {
        const char* name;
        std::string input;  // sent after initialize
        Json id;            // of the error response
        ErrorCode code;
    };
    // The id is null wherever the server cannot take one from the message: broken framing,
    // unparsable JSON, a non-object, or an id that is an object. `no_method` still has a readable
    // id 5.
    const std::vector<Case> cases = {
        {"no_content_length", "Content-Type: x\r\n\r\n", nullptr, ErrorCode::ParseError},
        {"length_not_a_number", "Content-Length: ten\r\n\r\n{}", nullptr, ErrorCode::ParseError},
        {"header_line_without_colon", "Content-Length: 2\r\ngarbage\r\n\r\n{}", nullptr, ErrorCode::ParseError},
        {"bad_json", Framed("{\"jsonrpc\":\"2.0\",\"id\":4,"), nullptr, ErrorCode::ParseError},
        {"not_an_object", Framed("[1,2]"), nullptr, ErrorCode::InvalidRequest},
        {"no_method", Framed(R"({"jsonrpc":"2.0","id":5})"), 5, ErrorCode::InvalidRequest},
        {"id_of_another_type", Framed(R"({"jsonrpc":"2.0","id":{"a":1},"method":"shutdown"})"), nullptr,
         ErrorCode::InvalidRequest},
        {"unknown_method", Framed(R"({"jsonrpc":"2.0","id":6,"method":"textDocument/rename","params":{}})"), 6,
         ErrorCode::MethodNotFound},
        {"params_of_the_wrong_shape", Framed(R"({"jsonrpc":"2.0","id":7,"method":"textDocument/hover","params":{"textDocument":3}})"),
         7, ErrorCode::InvalidParams},
        {"document_not_open",
         Framed(R"({"jsonrpc":"2.0","id":8,"method":"textDocument/hover","params":{"textDocument":{"uri":"file:///none.htm"},"position":{"line":0,"character":0}}})"),
         8, ErrorCode::InvalidParams},
    };
    for (const Case& c : cases) {
        // The same "after" shutdown and exit follow each case, so the only error expected is the
        // case's own.
        const SessionOutput out = Session().Initialize().Raw(c.input).Request("after", "shutdown").Notify("exit").Run();
        const std::vector<Json>& m = out.messages;
        // The first message with an error is taken, because initialize is answered without one.
        const auto error = std::find_if(m.begin(), m.end(), [](const Json& j) { return j.contains("error"); });
        ASSERT_NE(error, m.end()) << c.name;
        EXPECT_EQ((*error)["id"], c.id) << c.name;
        EXPECT_EQ((*error)["error"]["code"], static_cast<int>(c.code)) << c.name;
        // The next message is still read and answered.
        EXPECT_EQ(out.Response("after")["result"], nullptr) << c.name;
        EXPECT_EQ(out.status, 0) << c.name;
    }
}

TEST(Errors, UnknownNotificationsAreIgnored) {
    // Notifications are never answered, not even with an error, whether they start with "$/" or
    // not.
    const SessionOutput out =
        Session().Initialize().Notify("$/setTrace", {{"value", "off"}}).Notify("custom/thing").End().Run();
    for (const Json& m : out.messages) EXPECT_FALSE(m.contains("error")) << m.dump();
    EXPECT_EQ(out.status, 0);
}

TEST(Errors, RequestsBeforeInitializeAndAfterShutdown) {
    // Before initialize a request gets ServerNotInitialized; after shutdown it gets
    // InvalidRequest. Status is 0 because shutdown came before exit.
    const SessionOutput out = Session()
                                  .Request(1, "textDocument/hover")
                                  .Initialize()
                                  .Request(2, "shutdown")
                                  .Request(3, "textDocument/hover")
                                  .Notify("exit")
                                  .Run();
    EXPECT_EQ(out.Response(1)["error"]["code"], static_cast<int>(ErrorCode::ServerNotInitialized));
    EXPECT_EQ(out.Response(3)["error"]["code"], static_cast<int>(ErrorCode::InvalidRequest));
    EXPECT_EQ(out.status, 0);
}

TEST(Errors, SecondInitializeIsRefused) {
    // The session was already initialized, so a second `initialize` is refused with
    // InvalidRequest.
    const SessionOutput out = Session().Initialize().Request(2, "initialize", {{"capabilities", Json::object()}}).End().Run();
    EXPECT_EQ(out.Response(2)["error"]["code"], static_cast<int>(ErrorCode::InvalidRequest));
}

TEST(Cancellation, ACancelledRequestIsAnsweredAsCancelled) {
    const Json hover = {{"textDocument", {{"uri", "file:///tmp/cancel.htm"}}}, {"position", Pos(0, 7)}};
    // The cancel for "h1" arrives before "h1" itself, yet "h1" is answered as cancelled; "h2", the
    // same hover, is answered normally.
    const SessionOutput out = Session()
                                  .Initialize()
                                  .Open("file:///tmp/cancel.htm", "{dede:arclist/}")
                                  .Notify("$/cancelRequest", {{"id", "h1"}})
                                  .Request("h1", "textDocument/hover", hover)
                                  .Request("h2", "textDocument/hover", hover)
                                  .End()
                                  .Run();
    EXPECT_EQ(out.Response("h1")["error"]["code"], static_cast<int>(ErrorCode::RequestCancelled));
    EXPECT_FALSE(out.Response("h2").contains("error"));
}

TEST(Framing, HeadersInAnyCaseWithOtherFieldsAndBareLineFeeds) {
    const std::string body = R"({"jsonrpc":"2.0","id":1,"method":"shutdown"})";
    const SessionOutput out =
        Session()
            .Initialize()
            .Raw("content-length: " + std::to_string(body.size()) + "\nContent-Type: application/vscode-jsonrpc; charset=utf-8\n\n" + body)
            .Notify("exit")
            .Run();
    EXPECT_EQ(out.Response(1)["result"], nullptr);
    EXPECT_EQ(out.status, 0);
}

TEST(Framing, InputEndingInsideABodyEndsTheSession) {
    // The header promises 100 bytes, but the input ends after a few; no shutdown came first, so
    // the status is 1.
    const SessionOutput out = Session().Initialize().Raw("Content-Length: 100\r\n\r\n{\"jsonrpc\"").Run();
    EXPECT_EQ(out.status, 1);
}

// A stream buffer that notes the threads that use it.
class ThreadNotingBuffer : public std::stringbuf {
public:
    using std::stringbuf::stringbuf;
    // Returns a copy under the lock, because the reading and writing threads may add to the set at
    // the same time.
    std::set<std::thread::id> threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }

protected:
    // Each override notes the calling thread and then does the base class's work; the comma
    // operator discards `Note`'s void.
    int sync() override { return Note(), std::stringbuf::sync(); }
    std::streamsize xsputn(const char* s, std::streamsize n) override { return Note(), std::stringbuf::xsputn(s, n); }
    int_type overflow(int_type c) override { return Note(), std::stringbuf::overflow(c); }
    int_type underflow() override { return Note(), std::stringbuf::underflow(); }
    std::streamsize xsgetn(char* s, std::streamsize n) override { return Note(), std::stringbuf::xsgetn(s, n); }

private:
    void Note() {
        std::lock_guard lock(mutex_);
        threads_.insert(std::this_thread::get_id());
    }
    // Guards `threads_`, since `Note` can run on several threads at once.
    std::mutex mutex_;
    std::set<std::thread::id> threads_;
};

// Standard input is tied to standard output: every read would flush the
// output first, from the reading thread, racing the thread that publishes
// diagnostics (duplicated and lost bytes on the wire). Only the threads that
// write may touch the output.
TEST(Framing, ReadingNeverTouchesTheOutputTiedToTheInput) {
    const std::string uri = "file:///nowhere/index.htm";
    Session session;
    session.Initialize().Open(uri, "{dede:arclsit/}").End();
    // The input buffer holds the script as the session built it, and the output buffer starts
    // empty.
    ThreadNotingBuffer inBuffer(session.input(), std::ios::in);
    ThreadNotingBuffer outBuffer(std::ios::out);
    std::istream in(&inBuffer);
    std::ostream out(&outBuffer);
    std::ostringstream log;
    // Ties the input to the output as standard input is tied to standard output.
    in.tie(&out);
    LanguageServerOptions options;
    options.checkDelay = std::chrono::milliseconds(0);
    options.joinReader = true;
    // The script ends with shutdown and exit, so 0 is expected.
    EXPECT_EQ(RunLanguageServer(in, out, log, options), 0);
    // The opened document leads to a diagnostics notification, so the output must show it.
    EXPECT_NE(outBuffer.str().find("publishDiagnostics"), std::string::npos);
    // The input no longer flushes the output on each read. (Which threads
    // touch which stream depends on timing; the tie does not.)
    EXPECT_EQ(in.tie(), nullptr);
}

}  // namespace
}  // namespace zentaro::lsp::testing
