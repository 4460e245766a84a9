// Diagnostics and code actions of open documents: the command line's checks,
// in the editor's positions, for UTF-8 and GBK files and their configuration.
#include "lsp_session.h"

#include "lsp/document_uri.h"
#include "language_server/template_checks.h"
#include "language_server/request_handlers.h"
#include "lsp/text_document.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <tuple>

namespace zentaro::lsp::testing {
namespace {

namespace fs = std::filesystem;

// A folder of its own under the temporary folder, removed afterwards.
class Folder {
public:
    Folder() {
        path_ = fs::temp_directory_path() / ("zentaro-lsp-" + std::to_string(std::random_device()()));
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    std::string Write(const std::string& name, std::string_view bytes) const {
        const fs::path file = path_ / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return UriFromPath(file.string());
    }

private:
    fs::path path_;
};

Json Diagnostic(const Json& published, std::string_view code) {
    for (const Json& d : published["diagnostics"]) {
        if (d["code"] == code) return d;
    }
    return nullptr;
}

constexpr std::string_view kUri = "file:///nowhere/index.htm";

TEST(Diagnostics, RangesInUtf16UnitsOrUtf8Bytes) {
    const std::string text = "中文😀{dede:arclsit row='5'/}";
    const SessionOutput utf16 = Session().Initialize().Open(kUri, text).End().Run();
    const Json d = Diagnostic(utf16.LastDiagnostics(kUri), "D101");
    EXPECT_EQ(d["range"], Range(0, 10, 0, 17));
    EXPECT_EQ(d["source"], "zentaro");
    EXPECT_EQ(d["severity"], 2);
    EXPECT_EQ(utf16.LastDiagnostics(kUri)["version"], 1);

    const Json offered = {{"general", {{"positionEncodings", {"utf-8"}}}}};
    const SessionOutput utf8 = Session().Initialize(offered).Open(kUri, text).End().Run();
    EXPECT_EQ(Diagnostic(utf8.LastDiagnostics(kUri), "D101")["range"], Range(0, 16, 0, 23));
}

TEST(Diagnostics, TheNewestVersionAfterEditsAcrossCjkAndSurrogatePairs) {
    const Json change = {{"textDocument", {{"uri", kUri}, {"version", 3}}},
                         {"contentChanges",
                          {{{"range", Range(0, 0, 0, 3)}, {"text", "x"}},         // 😀中 -> x
                           {{"range", Range(1, 2, 1, 2)}, {"text", "{dede:arclsit/}"}}}}};
    const SessionOutput out =
        Session().Initialize().Open(kUri, "😀中{dede:arclsit/}\n😀").Notify("textDocument/didChange", change).End().Run();
    const Json last = out.LastDiagnostics(kUri);
    EXPECT_EQ(last["version"], 3);
    std::vector<Json> ranges;
    for (const Json& d : last["diagnostics"]) ranges.push_back(d["range"]);
    // x{dede:arclsit/} and 😀{dede:arclsit/}: the name after one unit, then after two.
    EXPECT_EQ(ranges, (std::vector<Json>{Range(0, 7, 0, 14), Range(1, 8, 1, 15)}));
}

// A keystroke in plain text moves the last findings instead of checking
// again; a whole check is made when asked for, or when the edit or the
// settings leave doubt. The previous result is given a finding of its own
// here, so that whether it was moved or the text checked again shows.
TEST(Diagnostics, APlainKeystrokeMovesTheLastFindings) {
    const std::string page = "<html><body>\n<p>hello</p>{dede:arclsit/}\n<p>the end of the page</p>\n</body></html>\n";
    DocumentSetup setup;
    setup.settings.emplace();
    auto previous = std::const_pointer_cast<CheckedDocument>(CheckDocument(std::string(kUri), 1, page, setup));
    ASSERT_EQ(previous->findings.size(), 1u);
    previous->findings[0].message = "the previous check's";

    std::string typed = page;
    typed.insert(typed.find("hello"), "x");
    const auto moved = [&](std::string text, const DocumentSetup& s) {
        const auto document = CheckDocument(std::string(kUri), 2, std::move(text), s, previous.get());
        EXPECT_EQ(document->findings.size(), 1u);
        return document->findings.empty() ? std::string() : document->findings[0].message;
    };
    DocumentSetup edit = setup;
    edit.whole = false;
    EXPECT_EQ(moved(typed, edit), "the previous check's");
    const auto document = CheckDocument(std::string(kUri), 2, typed, edit, previous.get());
    EXPECT_EQ(DiagnosticsOf(*document, PositionEncoding::Utf16)["diagnostics"][0]["range"], Range(1, 19, 1, 26));

    EXPECT_NE(moved(typed, setup), "the previous check's");  // asked for a whole check
    std::string inTag = page;
    inTag.insert(inTag.find("arclsit"), "x");
    EXPECT_NE(moved(inTag, edit), "the previous check's");  // not plain
    DocumentSetup otherOptions = edit;
    otherOptions.settings->check.engine = dedecms::TemplateEngine::Page;
    EXPECT_NE(moved(typed, otherOptions), "the previous check's");
    DocumentSetup otherEncoding = edit;
    otherEncoding.encoding = text::Encoding::Gbk;
    EXPECT_NE(moved(typed, otherEncoding), "the previous check's");
}

TEST(Diagnostics, ClosingClearsThem) {
    const SessionOutput out = Session()
                                  .Initialize()
                                  .Open(kUri, "{dede:arclsit/}")
                                  .Notify("textDocument/didClose", {{"textDocument", {{"uri", kUri}}}})
                                  .End()
                                  .Run();
    EXPECT_EQ(out.LastDiagnostics(kUri)["diagnostics"], Json::array());
}

// An editor sends every HTML file it opens. Findings any page can have (a
// byte-order mark, a stray closing tag) are shown only for documents with a
// DedeCMS tag in them, in every editor alike, and nothing hidden is offered
// to be fixed.
TEST(Diagnostics, OnlyTemplatesShowFindings) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::vector<std::tuple<const char*, std::string, bool>> documents = {
        {"a page tag", bom + "<title>{dede:field.title/}</title>", true},
        {"a field tag alone, as in a part of a list", bom + "<li>[field:title/]</li>", true},
        {"plain HTML", bom + "<p>{{ price }} [1] {/}</p>", false},
        {"a stray closing tag and nothing else", bom + "<p>{/dede:arclist}</p>", false},
        {"a start mark in other letters, which DedeCMS does not read", bom + "{DEDE:arclist}", false},
    };
    for (const auto& [name, text, shown] : documents) {
        SCOPED_TRACE(name);
        const SessionOutput out =
            Session()
                .Initialize()
                .Open(kUri, text)
                .Request("ca", "textDocument/codeAction",
                         {{"textDocument", {{"uri", kUri}}},
                          {"range", Range(0, 0, 0, 0)},
                          {"context", {{"diagnostics", Json::array()}}}})
                .End()
                .Run();
        EXPECT_EQ(out.LastDiagnostics(kUri)["diagnostics"].empty(), !shown);
        EXPECT_EQ(out.Response("ca")["result"].empty(), !shown);
    }
    // Deleting the last tag clears what was shown.
    const SessionOutput out =
        Session()
            .Initialize()
            .Open(kUri, bom + "{dede:field.title/}")
            .Notify("textDocument/didChange", {{"textDocument", {{"uri", kUri}, {"version", 2}}},
                                               {"contentChanges", {{{"text", bom + "<p>x</p>"}}}}})
            .End()
            .Run();
    EXPECT_EQ(out.LastDiagnostics(kUri)["diagnostics"], Json::array());
    EXPECT_EQ(out.LastDiagnostics(kUri)["version"], 2);
}

// The file is GBK on disk; the editor sends it decoded. 憑 is 0x91 0x7B in
// GBK: its second byte is a '{' to DedeCMS, which reads "憑dede:" as a tag.
TEST(Diagnostics, GbkFileIsCheckedAsItsGbkBytes) {
    const Folder folder;
    const std::string text = "<p>中😀</p>\n<b>憑dede:field.title/}</b>\n";
    const std::string gbk = "<p>\xD6\xD0\x94\x39\xFC\x36</p>\n<b>\x91{dede:field.title/}</b>\n";
    const std::string gbkUri = folder.Write("templets/default/gbk.htm", gbk);
    const std::string utf8Uri = folder.Write("templets/default/utf8.htm", text);
    const SessionOutput out = Session().Initialize().Open(gbkUri, text).Open(utf8Uri, text).End().Run();
    EXPECT_EQ(Diagnostic(out.LastDiagnostics(gbkUri), "D008")["range"], Range(1, 3, 1, 4));
    EXPECT_EQ(Diagnostic(out.LastDiagnostics(utf8Uri), "D008"), nullptr);
}

TEST(Diagnostics, TheNearestConfigurationIsReadAgainWhenItChanges) {
    const Folder folder;
    const std::string config = folder.Write("site/.zentaro-check.toml", "[checks.D101]\nenabled = false\n");
    const std::string path = PathFromUri(folder.Write("site/templets/default/index.htm", "{dede:arclsit/}"));
    DocumentSettings settings({});
    EXPECT_TRUE(settings.For(path, std::nullopt).settings->check.ignored.contains("D101"));
    folder.Write("site/.zentaro-check.toml", "[checks.D102]\nenabled = false\n");
    EXPECT_TRUE(settings.For(path, std::nullopt).settings->check.ignored.contains("D101"));  // read once ...
    settings.Reload();
    EXPECT_FALSE(settings.For(path, std::nullopt).settings->check.ignored.contains("D101"));  // ... until it changes

    // A change of the file, watched or saved, checks the open documents again
    // with the file as it now is. (How many times they are published depends
    // on how the checks of one version merge: only the last one is sure.)
    const std::string uri = UriFromPath(path);
    const SessionOutput out = Session()
                                  .Initialize()
                                  .Open(uri, "{dede:arclsit/}")
                                  .Notify("workspace/didChangeWatchedFiles", {{"changes", {{{"uri", config}, {"type", 2}}}}})
                                  .Notify("textDocument/didSave", {{"textDocument", {{"uri", config}}}})
                                  .End()
                                  .Run();
    ASSERT_FALSE(out.Notifications("textDocument/publishDiagnostics").empty());
    const Json diagnostics = out.LastDiagnostics(uri)["diagnostics"];
    ASSERT_EQ(diagnostics.size(), 1u) << diagnostics;
    EXPECT_EQ(diagnostics[0]["code"], "D101");  // the file turns D102 off now, no longer D101
}

TEST(Diagnostics, ABadConfigurationIsShownInsteadOfFindings) {
    const Folder folder;
    folder.Write("site/.zentaro-check.toml", "fail-level = warning\n");
    const std::string uri = folder.Write("site/index.htm", "{dede:arclsit/}");
    const SessionOutput out = Session().Initialize().Open(uri, "{dede:arclsit/}").End().Run();
    const Json diagnostics = out.LastDiagnostics(uri)["diagnostics"];
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0]["code"], "config");
    EXPECT_NE(diagnostics[0]["message"].get<std::string>().find("TOML"), std::string::npos);
}

Json CodeActions(const std::string& text, const Json& range, const Json& only = nullptr) {
    Json context = {{"diagnostics", Json::array()}};
    if (!only.is_null()) context["only"] = only;
    const SessionOutput out =
        Session()
            .Initialize()
            .Open(kUri, text)
            .Request("ca", "textDocument/codeAction",
                     {{"textDocument", {{"uri", kUri}}}, {"range", range}, {"context", context}})
            .End()
            .Run();
    return out.Response("ca")["result"];
}

Json EditsOf(const Json& action) { return action["edit"]["changes"][std::string(kUri)]; }

TEST(CodeActions, SafeFixSuggestionAndDisableComment) {
    // The repeated row: a safe fix. After CJK text and a surrogate pair.
    const Json actions = CodeActions("  中😀{dede:arclist row='5' titlelen='20' row='8'/}\r\n", Range(0, 42, 0, 42));
    ASSERT_EQ(actions.size(), 3u);  // the fix, the comment, fixing all
    EXPECT_EQ(actions[0]["kind"], "quickfix");
    EXPECT_TRUE(actions[0]["isPreferred"]);
    EXPECT_EQ(actions[0]["diagnostics"][0]["code"], "D103");
    EXPECT_EQ(EditsOf(actions[0]), Json::array({{{"range", Range(0, 18, 0, 26)}, {"newText", ""}}}));
    EXPECT_EQ(actions[2]["kind"], "source.fixAll.zentaro");
    const Json& disable = actions[1];
    EXPECT_EQ(EditsOf(disable),
              Json::array({{{"range", Range(0, 0, 0, 0)},
                            {"newText", "  <!-- zentaro-check-disable-next-line D103 -->\r\n"}}}));
}

TEST(CodeActions, OnlyTheFindingsInTheRange) {
    const std::string text = "{dede:arclsit/}\n{dede:arclist titel='5'/}";
    std::vector<std::string> codes;
    for (const Json& a : CodeActions(text, Range(1, 15, 1, 15))) codes.push_back(a["diagnostics"][0]["code"]);
    EXPECT_EQ(codes, std::vector<std::string>{"D102"});
}

TEST(CodeActions, FixAllAppliesEverySafeFix) {
    const std::string text = "中{dede:arclist row='5' row='8'}[field:title/]{/DEDE:arclist}😀{dede:field.title/}";
    const Json actions = CodeActions(text, Range(0, 0, 0, 0), Json::array({"source.fixAll"}));
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]["kind"], "source.fixAll.zentaro");
    // Applied by hand, the edits give the command line's --fix.
    std::string fixed = text;
    const Json edits = EditsOf(actions[0]);
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) {
        TextDocument document(std::string(kUri), fixed, 1);
        document.Replace(PositionOf((*it)["range"]["start"]), PositionOf((*it)["range"]["end"]),
                         (*it)["newText"].get<std::string>(), PositionEncoding::Utf16);
        fixed = document.text();
    }
    EXPECT_EQ(fixed, "中{dede:arclist row='8'}[field:title/]{/dede:arclist}😀{dede:field.title/}");
}

}  // namespace
}  // namespace zentaro::lsp::testing
