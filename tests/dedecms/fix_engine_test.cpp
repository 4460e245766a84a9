// Safe fixes: the text before, the text after, and what DedeCMS 5.7.88's
// parser reads from the text after (recorded with the engine's own parser).
// Near misses: a fix that would close nothing, guess a block's end or pick
// between two names is not offered.
#include "dedecms/reading/dump.h"
#include "dedecms/fixes/fix_engine.h"
#include "dedecms/checks/suppressions.h"
#include "dedecms/reading/tag_syntax.h"
#include "dedecms/pipeline/verified_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zentaro::dedecms {
namespace {

struct FixCase {
    const char* name;
    std::string before;
    FixLevel level;
    std::optional<std::string> after;  // none: nothing may change
    std::vector<std::string> reading;  // the engine's reading of `after`
};

const FixCase kCases[] = {
    {"closing_with_space", "<ul>{dede:list pagesize='10'}<li>[field:title/]</li>{/dede:list }</ul>", FixLevel::Safe, "<ul>{dede:list pagesize='10'}<li>[field:title/]</li>{/dede:list}</ul>",
     {R"~({"name":"list","attrs":{"pagesize":"10"},"inner":"<li>[field:title/]</li>","start":4,"end":64})~"}},
    {"closing_in_upper_case", "{dede:arclist row='3'}<li>[field:title/]</li>{/DEDE:arclist}<p>{dede:field.title/}</p>", FixLevel::Safe, "{dede:arclist row='3'}<li>[field:title/]</li>{/dede:arclist}<p>{dede:field.title/}</p>",
     {R"~({"name":"arclist","attrs":{"row":"3"},"inner":"<li>[field:title/]</li>","start":0,"end":60})~", R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":63,"end":82})~"}},
    {"byte_order_mark", "\xEF""\xBB""\xBF""<p>{dede:field.title/}</p>\r\n", FixLevel::Safe, "<p>{dede:field.title/}</p>\r\n",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":3,"end":22})~"}},
    {"repeated_attribute", "{dede:arclist row='5' titlelen='20' row='8'/}", FixLevel::Safe, "{dede:arclist titlelen='20' row='8'/}",
     {R"~({"name":"arclist","attrs":{"titlelen":"20","row":"8"},"inner":"","start":0,"end":37})~"}},
    {"forgotten_end", "<h1>{dede:field.title</h1>\n<div>{dede:field.body/}</div>", FixLevel::Safe, "<h1>{dede:field.title/}</h1>\n<div>{dede:field.body/}</div>",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":4,"end":23})~", R"~({"name":"field","attrs":{"name":"body"},"inner":"","start":34,"end":52})~"}},
    {"forgotten_end_before_a_closed_tag",
     "<h1>{dede:field.title</h1>\n{dede:arclist row='5'}<li>[field:title/]</li>{/dede:arclist}<p>{dede:global.cfg_powerby/}</p>",
     FixLevel::Safe,
     "<h1>{dede:field.title/}</h1>\n{dede:arclist row='5'}<li>[field:title/]</li>{/dede:arclist}<p>{dede:global.cfg_powerby/}</p>",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":4,"end":23})~",
      R"~({"name":"arclist","attrs":{"row":"5"},"inner":"<li>[field:title/]</li>","start":29,"end":89})~",
      R"~({"name":"global","attrs":{"name":"cfg_powerby"},"inner":"","start":92,"end":118})~"}},
    {"slash_without_brace", "{dede:global.cfg_webname/ - {dede:field.title/}", FixLevel::Safe, "{dede:global.cfg_webname/} - {dede:field.title/}",
     {R"~({"name":"global","attrs":{"name":"cfg_webname"},"inner":"","start":0,"end":26})~", R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":29,"end":48})~"}},
    {"block_without_brace", "{dede:arclist row='10'<li>[field:title/]</li>{/dede:arclist}", FixLevel::Safe, "{dede:arclist row='10'}<li>[field:title/]</li>{/dede:arclist}",
     {R"~({"name":"arclist","attrs":{"row":"10"},"inner":"<li>[field:title/]</li>","start":0,"end":61})~"}},
    {"single_tag_without_slash", "<p>{dede:field.description}</p><h1>{dede:field.title/}</h1>", FixLevel::Safe, "<p>{dede:field.description/}</p><h1>{dede:field.title/}</h1>",
     {R"~({"name":"field","attrs":{"name":"description"},"inner":"","start":3,"end":28})~", R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":36,"end":55})~"}},
    {"field_without_slash", "{dede:arclist}[field:pubdate function=\"MyDate('m-d',@me)\"][field:title/]{/dede:arclist}", FixLevel::Safe, "{dede:arclist}[field:pubdate function=\"MyDate('m-d',@me)\"/][field:title/]{/dede:arclist}",
     {R"~({"name":"arclist","attrs":{},"inner":"[field:pubdate function=\"MyDate('m-d',@me)\"/][field:title/]","start":0,"end":88})~"}},
    {"fixes_together", "\xEF""\xBB""\xBF""{dede:arclist row='5' row='8'}[field:title/]{/DEDE:arclist}{dede:field.title/}", FixLevel::Safe, "{dede:arclist row='8'}[field:title/]{/dede:arclist}{dede:field.title/}",
     {R"~({"name":"arclist","attrs":{"row":"8"},"inner":"[field:title/]","start":0,"end":51})~", R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":51,"end":70})~"}},
    {"name_runs_into_html_at_the_end", "<h1>{dede:field.title</h1><p>x</p>", FixLevel::Safe,
     "<h1>{dede:field.title/}</h1><p>x</p>",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":4,"end":23})~"}},
    // A finding a comment turns off is not changed either.
    {"suppressed_finding_left_alone", "<!-- zentaro-check-disable-next-line D103 -->\n{dede:arclist row='5' row='8'/}",
     FixLevel::Safe, std::nullopt, {}},
    // The closing tag fixed, the engine reads on and meets the repeated attribute.
    {"fixes_in_two_rounds", "{dede:list}[field:title/]{/dede:list }<p>{dede:arclist row='5' row='8'/}</p>", FixLevel::Safe,
     "{dede:list}[field:title/]{/dede:list}<p>{dede:arclist row='8'/}</p>",
     {R"~({"name":"list","attrs":{},"inner":"[field:title/]","start":0,"end":37})~",
      R"~({"name":"arclist","attrs":{"row":"8"},"inner":"","start":40,"end":63})~"}},
    {"gbk_and_crlf_kept", "\xB1""\xEA""\xCC""\xE2""\r\n{dede:arclist row='5' row='8'/}\r\n\xB1""\xEA""", FixLevel::Safe, "\xB1""\xEA""\xCC""\xE2""\r\n{dede:arclist row='8'/}\r\n\xB1""\xEA""",
     {R"~({"name":"arclist","attrs":{"row":"8"},"inner":"","start":6,"end":29})~"}},
    {"closing_that_would_close_nothing", "<p>x</p>{/dede:list }{dede:field.title/}", FixLevel::Safe, std::nullopt,
     {}},
    {"block_tag_without_end", "<p>{dede:arclist}</p><h1>{dede:field.title/}</h1>", FixLevel::Safe, std::nullopt,
     {}},
    {"similar_name_is_a_suggestion", "{dede:lsit}x{/dede:list}", FixLevel::Safe, std::nullopt,
     {}},
    // The end put back, the engine would read the two closing tags that the
    // title swallowed: two errors in place of one, so the title stays as it is.
    {"fix_that_brings_back_more_errors", "<h1>{dede:field.title</h1><p>{/dede:list}x{/dede:arclist}</p><p>{dede:field.body/}</p>", FixLevel::Safe, std::nullopt,
     {}},
    {"misspelt_tag", "{dede:arclsit row='5'/}", FixLevel::Suggestions, "{dede:arclist row='5'/}",
     {R"~({"name":"arclist","attrs":{"row":"5"},"inner":"","start":0,"end":23})~"}},
    {"misspelt_attribute", "{dede:arclist titel='5'/}", FixLevel::Suggestions, std::nullopt,
     {}},
    {"value_meant", "{dede:arclist typeid='all' row='8'/}", FixLevel::Suggestions, "{dede:arclist typeid='top' row='8'/}",
     {R"~({"name":"arclist","attrs":{"typeid":"top","row":"8"},"inner":"","start":0,"end":36})~"}},
};

std::vector<std::string> Reading(std::string_view text) {
    std::ostringstream out;
    WriteDump(text, kDedeTags, out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class Fixes : public ::testing::TestWithParam<FixCase> {};

TEST_P(Fixes, MakeTheTextReadAsMeant) {
    const FixCase& c = GetParam();
    const text::Encoding encoding = text::DetectEncoding(c.before);
    const FixOutcome outcome = ApplyFixes(c.before, encoding, {}, c.level);
    if (!c.after) {
        EXPECT_EQ(outcome.bytes, c.before);
        EXPECT_TRUE(outcome.fixed.empty());
        EXPECT_TRUE(outcome.edits.empty());
        if (c.level == FixLevel::Safe) {
            // What is left to report offers no safe fix (a finding a comment
            // silences is not reported at all).
            for (const Finding& f : ApplySuppressions(outcome.bytes, encoding, outcome.remaining)) {
                EXPECT_FALSE(f.fix) << f.check->code << " " << f.message;
            }
        }
        return;
    }
    EXPECT_EQ(outcome.bytes, *c.after);
    EXPECT_FALSE(outcome.fixed.empty());
    // The rounds add up to edits of the original, for the diff.
    EXPECT_EQ(ApplyEdits(c.before, outcome.edits), outcome.bytes);
    EXPECT_EQ(Reading(outcome.bytes), c.reading);
    for (const Finding& f : outcome.remaining) EXPECT_NE(f.check->severity, Severity::Error) << f.message;
}

INSTANTIATE_TEST_SUITE_P(EachFix, Fixes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fixes, OnlyVerifiedFixesAreOffered) {
    // The safe fix of each fixable finding in the text, and no other.
    const std::string text = "\xEF\xBB\xBF{dede:arclist row='5' row='8'}x{/DEDE:arclist}{dede:field.title/}<p>{/dede:list }</p>";
    std::vector<Finding> findings = CheckTemplate(text, text::Encoding::Utf8);
    VerifyFixes(text, text::Encoding::Utf8, {}, findings);
    std::vector<std::string> fixed;
    for (const Finding& f : findings) {
        if (f.fix) fixed.emplace_back(f.check->code);
    }
    EXPECT_EQ(fixed, (std::vector<std::string>{"D108", "D103", "D004"}));
}

TEST(Fixes, TheCheckRecordsTheReadingTheEngineMakes) {
    // Fixes are verified against the reading the check recorded while it
    // read: it must be the engine's own, tag for tag, stop included.
    struct Text {
        std::string bytes;
        std::string path;  // decides the engine
    };
    std::vector<Text> texts;
    for (const FixCase& c : kCases) texts.push_back({c.before, ""});
    texts.push_back({"<p>{dede:arclist row='5'}[field:title/]{/dede:arclist}</p>{dede:field.title}{dede:x", ""});
    texts.push_back({"{dede:list}a{/dede:list}{dede:global name='x'/}<!-- {dede:arclist/} -->", "/site/plus/x.htm"});
    texts.push_back({"{dede:datalist}{dede:field.title/}{/dede:datalist}{dede:array.a/}{dede:if $x>1}y{/dede:if}",
                     "/site/member/templets/index.htm"});
    texts.push_back({"{dede:datalist}{dede:field.title/}{/dede:datalist}{dede:echo", "/site/member/templets/a.htm"});
    texts.push_back({"<?php include 'x'; ?>{dede:field.title/}", "/site/dede/templets/a.htm"});
    for (const Text& t : texts) {
        CheckOptions options;
        options.path = t.path;
        EngineReading recorded;
        CheckTemplate(t.bytes, text::Encoding::Utf8, options, recorded);
        const EngineReading read = ReadEngine(t.bytes, EngineFor(t.bytes, options).engine);
        EXPECT_EQ(recorded.stop, read.stop) << t.bytes;
        ASSERT_EQ(recorded.tags.size(), read.tags.size()) << t.bytes;
        for (std::size_t i = 0; i < read.tags.size(); ++i) {
            EXPECT_EQ(recorded.tags[i].whole.begin, read.tags[i].whole.begin) << t.bytes;
            EXPECT_EQ(recorded.tags[i].whole.end, read.tags[i].whole.end) << t.bytes;
            EXPECT_EQ(recorded.tags[i].value, read.tags[i].value) << t.bytes;
        }
    }
}

TEST(Fixes, VerifiedInTheTextItselfTheSameAsInACopy) {
    // The command line verifies fixes in the file's own bytes: the findings
    // and fixes must be CheckFile's, and the bytes as they were, also when
    // the fixes grow the text past its room.
    for (const FixCase& c : kCases) {
        const text::Encoding encoding = text::DetectEncoding(c.before);
        const std::vector<Finding> copied = CheckFile(c.before, encoding);
        std::string text = c.before;
        text.shrink_to_fit();
        const std::vector<Finding> inPlace = CheckFileInPlace(text, encoding);
        EXPECT_EQ(text, c.before) << c.name;
        ASSERT_EQ(inPlace.size(), copied.size()) << c.name;
        for (std::size_t i = 0; i < copied.size(); ++i) {
            EXPECT_EQ(inPlace[i].check, copied[i].check) << c.name;
            EXPECT_EQ(inPlace[i].range.begin, copied[i].range.begin) << c.name;
            ASSERT_EQ(inPlace[i].fix.has_value(), copied[i].fix.has_value()) << c.name;
            if (copied[i].fix) {
                EXPECT_EQ(inPlace[i].fix->edits, copied[i].fix->edits) << c.name;
            }
        }
    }
}

TEST(Fixes, CheckingWithoutFixesFindsTheSameAtEveryCase) {
    // The editor shows findings before their fixes are verified: they must
    // be the very findings CheckFile gives, suppression comments applied,
    // with no unverified fix among them.
    std::vector<std::string> texts;
    for (const FixCase& c : kCases) texts.push_back(c.before);
    texts.push_back("<!-- zentaro-check-disable-next-line D004 -->\n<p>{/dede:list }</p>{dede:arclist row='5' row='8'}x{/dede:arclist}");
    for (const std::string& text : texts) {
        const text::Encoding encoding = text::DetectEncoding(text);
        const std::vector<Finding> full = CheckFile(text, encoding);
        const std::vector<Finding> plain = CheckFileWithoutFixes(text, encoding);
        ASSERT_EQ(plain.size(), full.size()) << text;
        for (std::size_t i = 0; i < full.size(); ++i) {
            EXPECT_EQ(plain[i].check, full[i].check) << text;
            EXPECT_EQ(plain[i].range.begin, full[i].range.begin) << text;
            EXPECT_EQ(plain[i].message, full[i].message) << text;
            EXPECT_EQ(plain[i].suggestions.size(), full[i].suggestions.size()) << text;
            EXPECT_FALSE(plain[i].fix) << text;
        }
    }
}

}  // namespace
}  // namespace zentaro::dedecms
