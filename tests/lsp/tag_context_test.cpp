// The language server's idea of the tag and block at the caret is the tag
// reader's: where a tag's attribute text ends, where a block ends and what
// its inner text holds are the engine's, not a guess of the editor's.
#include "language_server/tag_context.h"

#include "dedecms/reading/ascii_case.h"
#include "dedecms/reading/tag_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace zentaro::lsp::testing {
namespace {

using dedecms::ReadTag;
using dedecms::TagReader;

// What the reader says of `offset`: the tag whose attribute text holds it,
// or the block whose inner text holds it and the [field:] tag there.
struct ReaderSays {
    std::string tag;  // empty: none
    std::size_t tagStart = 0;
    bool field = false;
    std::string block;  // empty: none
    std::size_t blockStart = 0;
};

ReaderSays ReaderAt(std::string_view text, std::size_t offset) {
    ReaderSays says;
    TagReader reader(text);
    ReadTag tag;
    while (reader.Next(tag)) {
        if (!tag.kept() || tag.start >= offset) break;
        if (offset >= tag.start + 6 && offset <= tag.head.end) {
            says.tag = dedecms::LowerAscii(tag.reading.name);
            says.tagStart = tag.start;
            break;
        }
        const bool hasInner = tag.ending == dedecms::TagEnding::ClosingTag || tag.inner.end > tag.inner.begin;
        if (hasInner && offset >= tag.inner.begin && offset <= tag.inner.end) {
            says.block = dedecms::LowerAscii(tag.reading.name);
            says.blockStart = tag.start;
            TagReader fields(text.substr(tag.inner.begin, tag.inner.end - tag.inner.begin), dedecms::kFieldTags,
                             tag.inner.begin);
            ReadTag field;
            while (fields.Next(field)) {
                if (field.kept() && offset >= field.start + 7 && offset <= field.head.end) {
                    says.tag = dedecms::LowerAscii(field.reading.name);
                    says.tagStart = field.start;
                    says.field = true;
                }
            }
            break;
        }
    }
    return says;
}

// The end of the last top-level tag the reader ends at or before `offset`.
std::size_t TagEndBefore(std::string_view text, std::size_t offset) {
    TagReader reader(text);
    ReadTag tag;
    std::size_t end = 0;
    while (reader.Next(tag) && tag.end <= offset) end = tag.end;
    return end;
}

TEST(TagContext, TheAdapterReadsAsTheReader) {
    // Each text has a place where a reading of the editor's own went wrong.
    const std::vector<std::pair<const char*, std::string>> texts = {
        // A '}' inside quotes still ends the attribute text.
        {"quotes", "{dede:arclist titlelen='3}' row='2'}<li>[field:title/]</li>{/dede:arclist}"},
        // "\}" does not end it.
        {"escaped_brace", "{dede:arclist title='a\\}b' row='2'}[field:title/]{/dede:arclist}<p>x</p>"},
        // A "/}" in the inner text ends the block before its closing tag.
        {"self_end_in_inner_text", "{dede:arclist}<a href=\"/x/}\">[field:title/]</a>{/dede:arclist}after"},
        // Capitals: "{DEDE:" is no tag; the closing tag matches the name as written.
        {"capitals", "{dede:ArcList row='1'}[field:Title/]{/dede:ArcList} {DEDE:arclist}[field:title/]{/DEDE:arclist}"},
        // Same-name nesting: the first closing tag ends the outer block.
        {"same_name_nesting", "{dede:arclist}{dede:arclist}[field:title/]{/dede:arclist}y[field:id/]{/dede:arclist}"},
        {"dot_names", "<title>{dede:field.title/}</title>{dede:global.cfg_webname/}"},
    };
    for (const auto& [name, text] : texts) {
        for (std::size_t offset = 0; offset <= text.size(); ++offset) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(offset));
            const ReaderSays reader = ReaderAt(text, offset);
            const TagContext context = ContextAt(text, offset, dedecms::TemplateEngine::Page);
            // Begun where an earlier reading of the text stands, the same.
            const TagContext resumed = ContextAt(text, offset, dedecms::TemplateEngine::Page, TagEndBefore(text, offset));
            EXPECT_EQ(resumed.kind, context.kind);
            EXPECT_EQ(resumed.tagStart, context.tagStart);
            EXPECT_EQ(resumed.block.start, context.block.start);
            EXPECT_EQ(resumed.block.name, context.block.name);
            if (context.kind == TagContext::Kind::ClosingName) {
                EXPECT_TRUE(reader.tag.empty());
                continue;
            }
            const bool inTag = context.kind != TagContext::Kind::None;
            EXPECT_EQ(inTag, !reader.tag.empty());
            if (inTag && !reader.tag.empty()) {
                EXPECT_EQ(context.tag, reader.field ? context.tag : reader.tag);
                EXPECT_EQ(context.tagStart, reader.tagStart);
                EXPECT_EQ(context.kind == TagContext::Kind::Field, reader.field);
            }
            EXPECT_EQ(context.block.name, reader.block);
            if (!reader.block.empty()) EXPECT_EQ(context.block.start, reader.blockStart);
        }
    }
}

// While a tag is being written the engine would stop at it; the text up to
// the caret is read as it will be once the tag is finished.
TEST(TagContext, TextBeingWritten) {
    struct Case {
        const char* name;
        std::string text;  // '|' is the caret
        TagContext::Kind kind;
        std::string tag, attribute, block;
    };
    using K = TagContext::Kind;
    const std::vector<Case> cases = {
        {"start_mark_only", "{dede:|", K::TagName, "", "", ""},
        {"name", "<p>{dede:arcl|", K::TagName, "arcl", "", ""},
        {"attribute", "{dede:arclist ro|\n<p>{dede:field.title/}</p>", K::Attribute, "arclist", "", ""},
        {"value_after_equals", "{dede:arclist orderby=|", K::Value, "arclist", "orderby", ""},
        {"value_in_quote", "{dede:arclist orderby='pu|", K::Value, "arclist", "orderby", ""},
        {"field_in_open_block", "{dede:arclist row='5'}<li>[field:ti|", K::Field, "ti", "", "arclist"},
        {"field_in_finished_block", "{dede:arclist}<li>[field:ti|</li>{/dede:arclist}", K::Field, "ti", "", "arclist"},
        {"closing_tag", "{dede:channel}<li>x</li>{/dede:|", K::ClosingName, "", "", "channel"},
        {"nested_open_blocks", "{dede:channelartlist}{dede:arclist}[field:|", K::Field, "", "", "arclist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        const std::size_t caret = text.find('|');
        text.erase(caret, 1);
        const TagContext context = ContextAt(text, caret, dedecms::TemplateEngine::Page);
        EXPECT_EQ(context.kind, c.kind);
        EXPECT_EQ(context.tag, c.tag);
        EXPECT_EQ(context.attribute, c.attribute);
        EXPECT_EQ(context.block.name, c.block);
    }
}

}  // namespace
}  // namespace zentaro::lsp::testing
