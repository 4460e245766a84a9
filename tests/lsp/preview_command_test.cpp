// zentaro.preview: the lens on a template's first line, and the command that
// starts zentaro-preview for the template's theme and answers with the page's
// address; what the editor is told when it cannot.
#include "lsp_session.h"

#include "lsp/document_uri.h"

namespace zentaro::lsp::testing {
namespace {

const std::filesystem::path kTheme = ZENTARO_LSP_THEME_DIR;

// URIs are built with the server's own `UriFromPath`, so they compare equal to the URIs the server
// puts in lenses.
std::string UriOf(const std::filesystem::path& file) { return UriFromPath(file.string()); }

// The `workspace/executeCommand` params: the command name and a single argument, the template's
// URI.
Json Preview(const std::filesystem::path& file) {
    return {{"command", "zentaro.preview"}, {"arguments", {UriOf(file)}}};
}

// The .htm template gets exactly one lens, and the stylesheet gets an empty array rather than
// null.
TEST(PreviewCommand, IsOfferedAndTemplatesGetALensThatCallsIt) {
    const std::string htm = UriOf(kTheme / "list_article.htm");
    const std::string css = UriOf(kTheme / "style" / "dedecms.css");
    const SessionOutput out = Session()
                                  .Initialize()
                                  .Open(htm, "{dede:list}{/dede:list}")
                                  .Open(css, "body {}")
                                  .Request(1, "textDocument/codeLens", {{"textDocument", {{"uri", htm}}}})
                                  .Request(2, "textDocument/codeLens", {{"textDocument", {{"uri", css}}}})
                                  .End()
                                  .Run();
    const Json capabilities = out.Response("init")["result"]["capabilities"];
    EXPECT_EQ(capabilities["executeCommandProvider"]["commands"], Json::array({"zentaro.preview"}));
    EXPECT_TRUE(capabilities.contains("codeLensProvider"));
    const Json lenses = out.Response(1)["result"];
    ASSERT_EQ(lenses.size(), 1u);
    EXPECT_EQ(lenses[0]["range"], Range(0, 0, 0, 0));
    EXPECT_EQ(lenses[0]["command"]["title"], "预览此模板");
    EXPECT_EQ(lenses[0]["command"]["command"], "zentaro.preview");
    // The lens passes the template's own URI back, which is the argument that `zentaro.preview`
    // takes.
    EXPECT_EQ(lenses[0]["command"]["arguments"], Json::array({htm}));
    EXPECT_EQ(out.Response(2)["result"], Json::array());
}

// One preview serves the theme's templates; the page's address is on it.
TEST(PreviewCommand, AnswersWithTheAddressOfThePageOnOnePreview) {
    // All three requests go to one server, so `head.htm` getting the same address as `index.htm`
    // shows that one preview process serves both.
    const SessionOutput out = Session()
                                  .PreviewProgram(ZENTARO_PREVIEW_PROGRAM)
                                  .Initialize()
                                  .Request(1, "workspace/executeCommand", Preview(kTheme / "index.htm"))
                                  .Request(2, "workspace/executeCommand", Preview(kTheme / "head.htm"))
                                  .Request(3, "workspace/executeCommand", Preview(kTheme / "search.htm"))
                                  .End()
                                  .Run();
    const Json home = out.Response(1)["result"];
    // ASSERT stops the test before `address` is read from a missing field; on failure it prints
    // the response and the server's log.
    ASSERT_TRUE(home.value("found", false)) << out.Response(1).dump() << out.log;
    const std::string address = home["address"];
    // Only the loopback host and the trailing slash are fixed; the port can change from run to
    // run.
    EXPECT_TRUE(address.starts_with("http://127.0.0.1:") && address.ends_with("/")) << address;
    EXPECT_EQ(home["path"], "/");
    const Json piece = out.Response(2)["result"];
    EXPECT_EQ(piece["address"], address);
    EXPECT_EQ(piece["included"], true);
    // `search.htm` exists but no page uses it, so the answer is a result with `found` false, not
    // an error.
    const Json unused = out.Response(3)["result"];
    EXPECT_EQ(unused["found"], false);
    EXPECT_EQ(unused["message"], "站点里没有页面用到这个模板");
}

// A program path that does not exist makes the start fail (RequestFailed). A missing template, an
// empty argument list and an unknown command are each the caller's fault (InvalidParams).
TEST(PreviewCommand, SaysWhyWhenItCannot) {
    const std::filesystem::path missing = kTheme / "no_such.htm";
    const SessionOutput out =
        Session()
            .PreviewProgram(kTheme / "no-such-program")
            .Initialize()
            .Request(1, "workspace/executeCommand", Preview(kTheme / "index.htm"))
            .Request(2, "workspace/executeCommand", Preview(missing))
            .Request(3, "workspace/executeCommand", {{"command", "zentaro.preview"}, {"arguments", Json::array()}})
            .Request(4, "workspace/executeCommand", {{"command", "zentaro.other"}})
            .End()
            .Run();
    const struct {
        int id;
        ErrorCode code;
        std::string message;
    } cases[] = {
        {1, ErrorCode::RequestFailed, "无法启动预览服务器"},
        {2, ErrorCode::InvalidParams, "模板文件不在磁盘上"},
        {3, ErrorCode::InvalidParams, "要一个模板文件的 URI"},
        {4, ErrorCode::InvalidParams, "不认识的命令"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Json error = out.Response(c.id)["error"];
        EXPECT_EQ(error["code"], static_cast<int>(c.code));
        // Messages are matched as substrings, so the server may add detail such as a path around
        // them.
        EXPECT_NE(error["message"].get<std::string>().find(c.message), std::string::npos) << error.dump();
    }
}

}  // namespace
}  // namespace zentaro::lsp::testing
