// The engine's view of a template, for shading: what it reads as tags, what a
// tag swallows, what it skips, and what it prints raw after it stops.
#include "dedecms/checks/engine_view.h"

#include "dedecms/checks/checker.h"
#include "dedecms/reading/nested_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zentaro::dedecms {
namespace {

struct ViewCase {
    const char* name;
    std::string input;
    // Each span as the text it covers, with a letter for its kind:
    // T tag, F field tag, W swallowed, S skipped, A after the stop.
    std::vector<std::string> spans;
};

char Letter(EngineSpanKind kind) {
    switch (kind) {
        case EngineSpanKind::Tag: return 'T';
        case EngineSpanKind::FieldTag: return 'F';
        case EngineSpanKind::Swallowed: return 'W';
        case EngineSpanKind::Skipped: return 'S';
        case EngineSpanKind::AfterStop: return 'A';
    }
    return '?';
}

const ViewCase kCases[] = {
    {"block_with_fields", "<ul>{dede:arclist row='3'}<li>[field:title/]</li>{/dede:arclist}</ul>",
     {"T {dede:arclist row='3'}", "F [field:title/]", "T {/dede:arclist}"}},
    {"single_tag", "<title>{dede:field.title/}</title>", {"T {dede:field.title/}"}},
    {"missing_slash_swallows", "<p>{dede:field.description}</p><h1>{dede:field.title/}</h1>",
     {"T {dede:field.description}", "W </p><h1>{dede:field.title", "T /}"}},
    {"stop_at_a_tag_with_no_end", "{dede:field.title/}<b>{dede:list}x{/dede:list }</b>",
     {"T {dede:field.title/}", "A {dede:list}x{/dede:list }</b>"}},
    {"skipped_tag", "{dede:.title/} {dede:field.title/}", {"S {dede:.title/}", "T {dede:field.title/}"}},
    {"block_read_as_a_template",
     "{dede:channelartlist}<h2>{dede:field name='typename'/}</h2>{/dede:channelartlist}",
     {"T {dede:channelartlist}", "T {dede:field name='typename'/}", "T {/dede:channelartlist}"}},
    {"plain_text", "<p>no tags</p>", {}},
};

class EngineView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(EngineView, ShowsWhatTheEngineDoes) {
    const ViewCase& c = GetParam();
    std::vector<std::string> spans;
    std::size_t previousEnd = 0;
    for (const EngineSpan& span : ReadEngineView(c.input)) {
        EXPECT_LE(previousEnd, span.range.begin) << "spans overlap or go back";
        previousEnd = span.range.end;
        spans.push_back(std::string(1, Letter(span.kind)) + " " +
                        c.input.substr(span.range.begin, span.range.end - span.range.begin));
    }
    EXPECT_EQ(spans, c.spans);
}

INSTANTIATE_TEST_SUITE_P(Spans, EngineView, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The view shades a [field:] tag exactly where the check reads it (here: a
// misspelt field, D105): in a list on the page, in a list inside a block
// read as a page, and not in a list the engine never reads as a block.
TEST(EngineView, ShadesFieldTagsWhereTheCheckReadsThem) {
    const struct {
        const char* before;
        const char* after;
        bool read;
    } cases[] = {
        {"", "", true},
        {"{dede:channelartlist}<h2>x</h2>", "{/dede:channelartlist}", true},
        {"{dede:field.title/}{dede:php}", "{/dede:php}", false},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(c.before) + "{dede:arclist}[field:titel/]{/dede:arclist}" + c.after;
        SCOPED_TRACE(text);
        const std::size_t field = text.find("[field:");
        const bool shaded = std::ranges::any_of(ReadEngineView(text), [&](const EngineSpan& span) {
            return span.kind == EngineSpanKind::FieldTag && span.range.begin == field;
        });
        const bool checked = std::ranges::any_of(CheckTemplate(text, text::Encoding::Utf8), [&](const Finding& f) {
            return f.check->id == CheckId::D105 && f.range.begin > field;
        });
        EXPECT_EQ(shaded, c.read);
        EXPECT_EQ(checked, c.read);
    }
}

// Pages read inside pages stop at one depth for both; [field:] texts, which
// hold no blocks, are read at any depth.
TEST(EngineView, InnerTextsAreReadAgainToOneDepth) {
    EXPECT_EQ(ReadAgainAs(InnerTextUse::Page, 0)->syntax, &kDedeTags);
    EXPECT_EQ(ReadAgainAs(InnerTextUse::Page, kMaxPageDepth - 1)->depth, kMaxPageDepth);
    EXPECT_FALSE(ReadAgainAs(InnerTextUse::Page, kMaxPageDepth));
    EXPECT_EQ(ReadAgainAs(InnerTextUse::FieldTags, kMaxPageDepth)->syntax, &kFieldTags);
    EXPECT_FALSE(ReadAgainAs(InnerTextUse::NotRead, 0));
}

}  // namespace
}  // namespace zentaro::dedecms
