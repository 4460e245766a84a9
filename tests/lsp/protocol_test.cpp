// The protocol's plumbing: framing, the lifecycle, errors and cancellation.
#include "lsp_session.h"

namespace zentaro::lsp::testing {
namespace {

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
    const std::vector<Case> cases = {
        {"shutdown_then_exit", Session().Initialize().End(), 0},
        {"exit_without_shutdown", Session().Initialize().Notify("exit"), 1},
        {"input_ends_without_shutdown", Session().Initialize(), 1},
        {"input_ends_after_shutdown", Session().Initialize().Request(9, "shutdown"), 0},
        {"exit_before_initialize", Session().Notify("exit"), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.session.Run().status, c.status) << c.name;
}

TEST(Errors, EachBadMessageGetsItsErrorAndTheSessionGoesOn) {
    struct Case {
        const char* name;
        std::string input;  // sent after initialize
        Json id;            // of the error response
        ErrorCode code;
    };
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
        const SessionOutput out = Session().Initialize().Raw(c.input).Request("after", "shutdown").Notify("exit").Run();
        const std::vector<Json>& m = out.messages;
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
    const SessionOutput out =
        Session().Initialize().Notify("$/setTrace", {{"value", "off"}}).Notify("custom/thing").End().Run();
    for (const Json& m : out.messages) EXPECT_FALSE(m.contains("error")) << m.dump();
    EXPECT_EQ(out.status, 0);
}

TEST(Errors, RequestsBeforeInitializeAndAfterShutdown) {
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
    const SessionOutput out = Session().Initialize().Request(2, "initialize", {{"capabilities", Json::object()}}).End().Run();
    EXPECT_EQ(out.Response(2)["error"]["code"], static_cast<int>(ErrorCode::InvalidRequest));
}

TEST(Cancellation, ACancelledRequestIsAnsweredAsCancelled) {
    const Json hover = {{"textDocument", {{"uri", "file:///tmp/cancel.htm"}}}, {"position", Pos(0, 7)}};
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
    const SessionOutput out = Session().Initialize().Raw("Content-Length: 100\r\n\r\n{\"jsonrpc\"").Run();
    EXPECT_EQ(out.status, 1);
}

}  // namespace
}  // namespace zentaro::lsp::testing
