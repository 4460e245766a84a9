// Hover, completion, document links and definition: the tag knowledge at
// the caret.
#include "lsp_session.h"

#include "lsp/document_uri.h"
#include "lsp/text_document.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace zentaro::lsp::testing {
namespace {

// The document's text reaches the server through Open, so nothing is read from this path.
constexpr std::string_view kUri = "file:///nowhere/index.htm";

// Answers `method` at the place of the '|' in `text` (the '|' removed).
Json AskAt(std::string_view method, std::string text) {
    // The text must hold a '|': without one, find gives npos and erase throws std::out_of_range.
    const std::size_t caret = text.find('|');
    text.erase(caret, 1);
    const TextDocument document(std::string(kUri), text, 1);
    // caret is a byte offset into the UTF-8 text, turned into a line and UTF-16 column, which is
    // the encoding a session uses when Initialize offers none. For "中😀{dede:arc|list", 3 + 4 + 9
    // bytes give caret 16, which becomes column 1 + 2 + 9 = 12.
    const Position at = document.PositionAt(caret, PositionEncoding::Utf16);
    // Each question gets a fresh session that initializes, opens the text, asks once under the id
    // "q" and ends, so no state is carried between cases.
    const SessionOutput out = Session()
                                  .Initialize()
                                  .Open(kUri, text)
                                  .Request("q", method, {{"textDocument", {{"uri", kUri}}}, {"position", Pos(at.line, at.character)}})
                                  .End()
                                  .Run();
    // When the server has nothing to say, this is null, as the plain-HTML hover below expects.
    return out.Response("q")["result"];
}

TEST(Hover, WordsForTagsAttributesValuesAndFields) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> expected;  // each somewhere in the Markdown
    };
    // The caret sits inside a tag name, an attribute name, an attribute value, a field name or a
    // closing tag. The first case puts a one-unit CJK character and a two-unit surrogate pair
    // before the tag.
    const std::vector<Case> cases = {
        {"tag_name", "中😀{dede:arc|list row='5'/}", {"**{dede:arclist}**", "适用于：", "写法：", "- `row`（默认 `10`）"}},
        {"attribute", "{dede:arclist r|ow='5'/}", {"**row**（{dede:arclist} 的属性）", "默认：`10`"}},
        {"accepted_value", "{dede:arclist orderby='pub|date'/}", {"**orderby**", "可选值：", "`pubdate` 是它接受的值"}},
        {"value_not_accepted", "{dede:arclist orderby='dat|e'/}", {"DedeCMS 不接受 `date` 这个值"}},
        {"field_of_the_block", "{dede:arclist}<a>[field:ti|tle/]</a>{/dede:arclist}", {"**[field:title/]**（{dede:arclist} 的字段）"}},
        {"closing_tag", "{dede:arclist}x{/dede:arc|list}", {"**{dede:arclist}**"}},
    };
    for (const Case& c : cases) {
        const Json result = AskAt("textDocument/hover", c.text);
        ASSERT_TRUE(result.is_object()) << c.name;
        const std::string markdown = result["contents"]["value"];
        // Each fragment only has to occur somewhere in the Markdown, so the order and any wording
        // around it are free.
        for (const std::string& e : c.expected) EXPECT_NE(markdown.find(e), std::string::npos) << c.name << ": " << e;
    }
    // The range is the word, in UTF-16 units after the CJK and the surrogate pair.
    EXPECT_EQ(AskAt("textDocument/hover", "中😀{dede:arc|list row='5'/}")["range"], Range(0, 9, 0, 16));
    // Text with no DedeCMS tag yields a null result, not an empty hover.
    EXPECT_EQ(AskAt("textDocument/hover", "<p>plain te|xt</p>"), nullptr);
}

// The result is read as a list object with "items", not as a bare array of items.
std::vector<std::string> Labels(const Json& result) {
    std::vector<std::string> labels;
    for (const Json& item : result["items"]) labels.push_back(item["label"]);
    return labels;
}

bool Has(const std::vector<std::string>& labels, std::string_view label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

TEST(Completion, WhatFitsWhereTheCaretIs) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"tag_names", "<ul>{dede:arc|", {"arclist", "channel", "field"}, {}},
        {"closing_innermost_block", "{dede:channel}{dede:arclist}<li>{/dede:|", {"arclist"}, {"channel"}},
        {"closing_after_inner_closed", "{dede:channel}{dede:arclist}x{/dede:arclist}{/dede:|", {"channel"}, {"arclist"}},
        {"attributes_not_yet_written", "{dede:arclist row='5' |/}", {"titlelen", "orderby"}, {"row"}},
        {"accepted_values", "{dede:arclist orderby='|'/}", {"pubdate", "click"}, {}},
        {"fields_and_addfields", "{dede:arclist addfields='price,brand'}[field:|/]{/dede:arclist}", {"title", "arcurl", "price", "brand"}, {}},
        {"page_fields", "<title>{dede:field.|/}", {"title"}, {}},
        {"globals", "{dede:global.|/}", {"cfg_webname"}, {}},
        {"nothing_in_html", "<p cla|ss='x'>", {}, {"arclist"}},
    };
    // The absent labels pin what must not be offered. For example, a closing tag only offers the
    // innermost block that is still open.
    for (const Case& c : cases) {
        const std::vector<std::string> labels = Labels(AskAt("textDocument/completion", c.text));
        for (const std::string& p : c.present) EXPECT_TRUE(Has(labels, p)) << c.name << ": " << p;
        for (const std::string& a : c.absent) EXPECT_FALSE(Has(labels, a)) << c.name << ": " << a;
    }
}

TEST(Completion, BlockTagsComeWithTheirClosingTag) {
    const Json result = AskAt("textDocument/completion", "中{dede:chan|");
    for (const Json& item : result["items"]) {
        if (item["label"] != "channel") continue;
        // $1 leaves the cursor inside the opening tag for attributes, and $0 puts it between the
        // two tags. insertTextFormat 2 is the protocol's snippet format.
        EXPECT_EQ(item["textEdit"]["newText"], "channel $1}$0{/dede:channel}");
        // 中 is one UTF-16 unit and "{dede:" is six, so "chan" spans columns 7 to 11.
        EXPECT_EQ(item["textEdit"]["range"], Range(0, 7, 0, 11));  // replaces "chan"
        EXPECT_EQ(item["insertTextFormat"], 2);
        EXPECT_TRUE(item.contains("documentation"));
        return;
    }
    ADD_FAILURE() << "no channel";
}

// Each engine's rule (dedecms/reading/include_target.h): `file` unless empty,
// then `filename`, wherever either is written; the page engine looks in
// templets/ and the style folder, the member engine beside the template and
// one folder up. For a member template the link is there exactly when D109
// is silent.
TEST(Links, TheIncludeTargetIsOne) {
    namespace fs = std::filesystem;
    // A random suffix keeps runs that happen at the same time out of each other's files.
    const fs::path root = fs::temp_directory_path() / ("zentaro-lsp-links-" + std::to_string(std::random_device()()));
    for (const char* file : {"templets/default/head.htm", "templets/shared.htm", "templets/other/foot.htm",
                             "templets/default/sub/near.htm", "member/templets/head.htm", "member/templets/foot.htm",
                             "member/up.htm"}) {
        fs::create_directories((root / file).parent_path());
        // Each file holds one byte, because only its existence matters to the lookup.
        std::ofstream(root / file) << "x";
    }
    struct Case {
        const char* name;
        const char* document;  // under root
        std::string text;
        const char* target;  // under root; empty: no link
    };
    const std::vector<Case> cases = {
        {"page_filename_in_the_style", "templets/default/index.htm", "{dede:include filename='head.htm'/}",
         "templets/default/head.htm"},
        {"page_file_wins_written_second", "templets/default/index.htm",
         "{dede:include filename='head.htm' file='shared.htm'/}", "templets/shared.htm"},
        {"page_empty_file_gives_way", "templets/default/index.htm", "{dede:include file='' filename='head.htm'/}",
         "templets/default/head.htm"},
        // The page engine never looks in another style, nor beside a template in a subfolder.
        {"page_other_style_not_looked_in", "templets/default/index.htm", "{dede:include filename='foot.htm'/}", ""},
        {"page_not_beside_the_template", "templets/default/sub/list.htm", "{dede:include filename='near.htm'/}", ""},
        {"member_file_first", "member/templets/index.htm", "{dede:include file='head.htm' filename='foot.htm'/}",
         "member/templets/head.htm"},
        {"member_file_wins_written_second", "member/templets/index.htm",
         "{dede:include filename='foot.htm' file='head.htm'/}", "member/templets/head.htm"},
        {"member_empty_file_gives_way", "member/templets/index.htm", "{dede:include file='' filename='foot.htm'/}",
         "member/templets/foot.htm"},
        {"member_folder_above", "member/templets/index.htm", "{dede:include file='up.htm'/}", "member/up.htm"},
        {"member_missing_file_not_replaced_by_filename", "member/templets/index.htm",
         "{dede:include file='gone.htm' filename='foot.htm'/}", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string uri = UriFromPath((root / c.document).string());
        // On the used value when there is a link, else on the first value.
        const std::string used = *c.target ? fs::path(c.target).filename().string() : "";
        // at is the offset of the value's first character. Every case's text is ASCII, so bytes
        // and UTF-16 columns agree. For "{dede:include filename='head.htm'/}", used is "head.htm",
        // found at 24. With no target, at is just past the first quote. Definition is asked at at
        // + 1, one character inside the value.
        const std::size_t at = used.empty() ? c.text.find('\'') + 1 : c.text.find(used);
        const SessionOutput out =
            Session()
                .Initialize()
                .Open(uri, c.text)
                .Request("links", "textDocument/documentLink", {{"textDocument", {{"uri", uri}}}})
                .Request("def", "textDocument/definition", {{"textDocument", {{"uri", uri}}}, {"position", Pos(0, at + 1)}})
                .End()
                .Run();
        const Json links = out.Response("links")["result"];
        // The server's URI is compared as a string, so the expected one is built from the
        // normalized path.
        const std::string target = *c.target ? UriFromPath((root / c.target).lexically_normal().string()) : "";
        if (target.empty()) {
            // No link still gives an empty array, not null, while definition gives null.
            EXPECT_EQ(links, Json::array());
            EXPECT_EQ(out.Response("def")["result"], nullptr);
        } else {
            // Exactly one link is allowed: the value that is not used gets none.
            ASSERT_EQ(links.size(), 1u);
            EXPECT_EQ(links[0]["target"], target);
            EXPECT_EQ(out.Response("def")["result"]["uri"], target);
            // The range is the used value, inside its quotes.
            EXPECT_EQ(links[0]["range"], Range(0, at, 0, at + used.size()));
        }
        // D109 is looked at only for member templates, where the rule is that the link and D109
        // never come together and one of them is always there.
        if (std::string_view(c.document).starts_with("member/")) {
            const Json published = out.LastDiagnostics(uri);
            bool d109 = false;
            // Any diagnostic with code D109 among the last ones published counts.
            for (const Json& d : published["diagnostics"]) d109 = d109 || d["code"] == "D109";
            EXPECT_EQ(d109, target.empty());
        }
    }
    // Each created file lives under root, so removing root removes them all.
    fs::remove_all(root);
}

}  // namespace
}  // namespace zentaro::lsp::testing
