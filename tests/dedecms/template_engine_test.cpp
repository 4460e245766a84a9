// Which engine reads a template: the place decides, the text only where the
// place says nothing, and then only forms of the member engine outside HTML
// comments, more than one.
#include "dedecms/checks/checker.h"
#include "dedecms/reading/byte_pairs.h"
#include "dedecms/reading/html_comments.h"
#include "dedecms/reading/template_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zentaro::dedecms {
namespace {

// One row of the table: the path and text given to ChooseEngine, and the engine, reason and dialog
// flag it must return. The dialog flag defaults to false, so only the win_templet row sets it.
struct EngineCase {
    const char* name;
    std::string_view path;
    std::string_view text;
    TemplateEngine engine;
    EngineReason reason;
    bool dialog = false;
};

// A data list with a field inside it. It serves as the text both where the place decides Page, as
// for index.htm, and where the place says nothing, as for list.htm, which then gives Member by
// Forms.
constexpr std::string_view kDataList = "<ul>{dede:datalist}<li>{dede:field.title/}</li>{/dede:datalist}</ul>";

// Each name becomes the test's name through the lambda at instantiation. Googletest requires those
// names to be unique and made only of letters, digits and underscores.
const EngineCase kCases[] = {
    // The place decides, whatever the text holds.
    {"member_templets", "/site/member/templets/index.htm", "<p>hi</p>", TemplateEngine::Member, EngineReason::Place},
    {"member_space", "/site/member/space/person/index.htm", "", TemplateEngine::Member, EngineReason::Place},
    {"renamed_member_space", "D:\\www\\home\\space\\person\\blog.htm", "", TemplateEngine::Member, EngineReason::Place},
    {"plus_feedback", "/site/templets/plus/feedback_templet.htm", "", TemplateEngine::Member, EngineReason::Place},
    {"advanced_search_anywhere", "/site/templets/default/advancedsearch.htm", "", TemplateEngine::Member,
     EngineReason::Place},
    {"page_template_with_a_data_list", "/site/templets/default/index.htm", kDataList, TemplateEngine::Page,
     EngineReason::Place},
    {"plus_rss_is_a_page", "/site/templets/plus/rss.htm", "", TemplateEngine::Page, EngineReason::Place},
    {"dialog_template", "/site/templets/plus/win_templet.htm", "", TemplateEngine::Page, EngineReason::Place, true},
    {"space_inside_a_theme_is_a_page", "/site/templets/default/space/a/x.htm", "", TemplateEngine::Page,
     EngineReason::Place},
    // Where the place says nothing, the text: two forms or more, outside comments.
    {"admin_data_list", "/site/dede/templets/ad_main.htm", kDataList, TemplateEngine::Member, EngineReason::Forms},
    {"admin_php_page", "/site/dede/templets/index_body.htm", "<?php echo 1; ?>{dede:field.title/}",
     TemplateEngine::None, EngineReason::Forms},
    {"php_after_other_processing_instructions", "page.htm", "<?xml version='1.0'?><p>{dede:field.title/}</p><?php ?>",
     TemplateEngine::None, EngineReason::Forms},
    {"xml_declaration_is_no_php", "page.htm", "<?xml version='1.0'?><p>{dede:field.title/}</p>", TemplateEngine::Page,
     EngineReason::Default},
    {"admin_page_without_php", "/site/dede/templets/co_trimrule.html", "{dede:trim replace=''}x{/dede:trim}",
     TemplateEngine::None, EngineReason::Forms},
    {"table_editor_in_a_theme", "/site/templets/default/lurd/lurd-list.htm", kDataList, TemplateEngine::None,
     EngineReason::Place},
    {"cart_copied_into_a_theme", "/site/templets/shop/car.htm", "{dede:array.items}x{/dede:array}",
     TemplateEngine::Member, EngineReason::Forms},
    {"one_form_is_no_evidence", "page.htm", "{dede:datalist/}{dede:field.title/}", TemplateEngine::Page,
     EngineReason::Default},
    {"forms_in_a_comment_are_no_evidence", "page.htm", "<!-- {dede:datalist}x{/dede:datalist} -->",
     TemplateEngine::Page, EngineReason::Default},
    {"two_forms_without_a_place", "list.htm", kDataList, TemplateEngine::Member, EngineReason::Forms},
    {"no_path", "", "<p>{dede:field.title/}</p>", TemplateEngine::Page, EngineReason::Default},
};

class Engines : public ::testing::TestWithParam<EngineCase> {};

TEST_P(Engines, AreChosenByPlaceThenForms) {
    const EngineCase& c = GetParam();
    // ChooseEngine sees only the path and the text, so nothing a user names can enter here.
    // EngineFor below takes the options.
    const EngineChoice choice = ChooseEngine(c.path, c.text);
    // The engines are compared through EngineName, and the reasons as ints. A failure therefore
    // prints a name or a number rather than raw enum bytes.
    EXPECT_EQ(EngineName(choice.engine), EngineName(c.engine));
    EXPECT_EQ(static_cast<int>(choice.reason), static_cast<int>(c.reason));
    EXPECT_EQ(choice.dialog, c.dialog);
}

INSTANTIATE_TEST_SUITE_P(Places, Engines, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The codes come back in the order CheckTemplate returns the findings, and repeats are kept. The
// dialog test relies on this when it expects D101 three times.
std::vector<std::string> Codes(std::string_view text, const CheckOptions& options) {
    std::vector<std::string> codes;
    for (const Finding& f : CheckTemplate(text, text::Encoding::Utf8, options)) codes.emplace_back(f.check->code);
    return codes;
}

TEST(EngineChecks, PageErrorsStayOnEveryPageTemplate) {
    // One data list, even outside a comment, turns no check off.
    CheckOptions options;
    options.path = "/site/templets/default/list.htm";
    // The only data list sits inside a comment, so it cannot count as a form. The text also holds
    // a field without its closing slash and a stray closing list tag.
    const auto codes = Codes("<!-- {dede:datalist} --><p>{dede:field.description}</p><h1>{dede:field.title/}</h1>"
                             "{/dede:list }",
                             options);
    // Only D003 and D004 are counted, each exactly once. Any other codes may appear without
    // failing the test.
    EXPECT_TRUE(std::ranges::count(codes, "D003") == 1 && std::ranges::count(codes, "D004") == 1);
}

TEST(EngineChecks, DialogTagsAreFilledFromGlobals) {
    CheckOptions options;
    constexpr std::string_view kDialog = "<title>{dede:wintitle/}</title>{dede:wecome_info/}{dede:winform/}";
    options.path = "/site/templets/plus/win_templet.htm";
    // On the dialog template's place, the three tags yield no finding.
    EXPECT_EQ(Codes(kDialog, options), std::vector<std::string>{});
    options.path = "/site/templets/default/index.htm";
    // On an ordinary page template, each of the three dialog tags gives one D101, in the order the
    // tags stand.
    EXPECT_EQ(Codes(kDialog, options), (std::vector<std::string>{"D101", "D101", "D101"}));
}

TEST(EngineChecks, TheEngineNamedByTheUserWins) {
    CheckOptions options;
    options.path = "/site/member/templets/x.htm";
    // The place alone would give Member, as the member_templets row shows. The engine set in the
    // options overrides it.
    options.engine = TemplateEngine::Page;
    EXPECT_EQ(EngineFor("", options).engine, TemplateEngine::Page);
    // Given is the reason reported whenever the options name the engine.
    EXPECT_EQ(EngineFor("", options).reason, EngineReason::Given);
}

TEST(EngineChecks, AChoiceByTheTextAloneIsNoted) {
    CheckOptions options;
    options.path = "list.htm";
    // With no telling place, Member is chosen from the forms and the choice is reported as D201.
    EXPECT_EQ(Codes(kDataList, options), std::vector<std::string>{"D201"});
    options.path = "/site/dede/templets/list.htm";  // the rule there: no note
    // The admin_data_list row shows that this place also gives Member by Forms. So whether D201
    // appears depends on the path, not on the reason alone.
    EXPECT_EQ(Codes(kDataList, options), std::vector<std::string>{});
}

TEST(HtmlComments, ScriptHidingIsNoComment) {
    // Each digit appears once in this text. Comment 2 hides script and comment 4 lies inside
    // style, so neither counts. In comment 3 the "<style>" opens no element. Tag names match in
    // any case, and the unclosed comment 5 runs to the end.
    constexpr std::string_view kText =
        "<!-- 1 --><SCRIPT><!-- 2 //--></script><!-- 3 <style>--><style><!--4--></Style><!-- 5";
    HtmlComments comments(kText);
    std::vector<char> inside;
    for (const char letter : std::string_view("12345")) {
        if (comments.Holds(kText.find(letter))) inside.push_back(letter);
    }
    EXPECT_EQ(inside, (std::vector<char>{'1', '3', '5'}));
}

TEST(BytePairs, FoundAtEveryOffsetOfASixteenByteStep) {
    // The pair at each offset, a first byte at the end, a lone second byte
    // before it and a first byte followed by neither.
    for (std::size_t at = 0; at < 50; ++at) {
        for (const std::string_view pair : {"{d", "{/"}) {
            // For at = 0 and "{d", the text is "{x/{d{". The first '{' is followed by 'x', and the
            // '/' has no '{' before it, so the pair at 3 is the first match. Running at up to 49
            // moves that pair across the 16-byte steps at 16, 32 and 48.
            const std::string text = std::string(at, 'd') + "{x/" + std::string(pair) + "{";
            EXPECT_EQ(FindBytePair(text, 0, '{', 'd', '/'), at + 3) << at << pair;
            // The search starts on the pair's second byte, which now stands alone. The trailing
            // '{' has no byte after it, so there is no match.
            EXPECT_EQ(FindBytePair(text, at + 4, '{', 'd', '/'), std::string_view::npos) << at << pair;
        }
    }
    EXPECT_EQ(FindBytePair("", 0, '{', 'd', '/'), std::string_view::npos);
    EXPECT_EQ(FindBytePair("{", 0, '{', 'd', '/'), std::string_view::npos);
}

TEST(BytePairs, AnyOfThreeBytesAtEveryOffsetOfASixteenByteStep) {
    for (std::size_t at = 0; at < 50; ++at) {
        for (const char c : {'<', '{', '['}) {
            // The wanted byte stands at at, and only plain letters follow it.
            const std::string text = std::string(at, 'a') + c + "bc";
            EXPECT_EQ(FindAnyOf(text, 0, '<', '{', '['), at) << at << c;
            EXPECT_EQ(FindAnyOf(text, at + 1, '<', '{', '['), std::string_view::npos) << at << c;
            // Not past the text given, though the bytes go on.
            EXPECT_EQ(FindAnyOf(std::string_view(text).substr(0, at), 0, '<', '{', '['), std::string_view::npos) << at;
        }
    }
    EXPECT_EQ(FindAnyOf("", 0, '<', '{', '['), std::string_view::npos);
}

TEST(HtmlComments, ScriptsAreFoundWhereverTheyStand) {
    // Elements are looked for 16 bytes a step: a "<script" or "<Style" at
    // every offset of those steps, the '<' and the 's' on either side of
    // one, and a "<s" that starts no element just before the real one.
    for (std::size_t pad = 0; pad < 40; ++pad) {
        for (const std::string_view open : {"<script>", "<SCRIPT>", "<Style>"}) {
            // The "<span>" and the "<s>" both begin with "<s" but open no script or style. Padding
            // moves the real opening tag through every offset of a 16-byte step.
            const std::string text = std::string(pad, 'x') + "<span><s>" + std::string(open) +
                                     "<!-- a --></script></style><!-- b -->";
            HtmlComments comments(text);
            EXPECT_FALSE(comments.Holds(text.find('a'))) << pad << open;
            // The comment after both closing tags must be held. This shows the element was found,
            // and left, wherever it stood.
            EXPECT_TRUE(comments.Holds(text.find('b'))) << pad << open;
        }
    }
}

}  // namespace
}  // namespace zentaro::dedecms
