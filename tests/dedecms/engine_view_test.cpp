// The engine's view of a template, for shading: what it reads as tags, what a
// tag swallows, what it skips, and what it prints raw after it stops.
#include "dedecms/reading/engine_view.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zentaro::dedecms
