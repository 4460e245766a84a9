// The locator: byte offsets to lines and columns in characters, UTF-16 units
// and bytes, and an editor's place back to the byte; in any order of asking.
#include "text/text_locator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zentaro::text {
namespace {

// The expected place of one offset in each of the three column units, compared field by field with
// what Locate returns.
struct Place {
    TextPosition characters, utf16, bytes;
};

struct LocateCase {
    const char* name;
    std::string text;
    Encoding encoding;
    std::size_t offset;
    Place expected;
    // Only bom_counted overrides this; in every other case a leading UTF-8 BOM adds nothing to the
    // first line's columns.
    LeadingBom bom = LeadingBom::Skipped;
};

// Worked case utf8_beyond_bmp: offset 5 in "a😀b" is the 'b'. That is character column 3, UTF-16
// column 4 because the emoji takes two units, and byte column 6 after one byte and four. Offsets
// inside a character, the BOM or a CRLF take the place of what holds them.
TEST(TextLocator, LocatesInEachUnit) {
    const LocateCase cases[] = {
        {"ascii", "ab\ncd", Encoding::Utf8, 4, {{2, 2}, {2, 2}, {2, 2}}},
        {"utf8_beyond_bmp", "a😀b", Encoding::Utf8, 5, {{1, 3}, {1, 4}, {1, 6}}},
        {"inside_a_character_is_its_place", "a中b", Encoding::Utf8, 2, {{1, 2}, {1, 2}, {1, 2}}},
        {"gbk_two_and_four_bytes", "\xD6\xD0\x95\x32\x82\x36x", Encoding::Gbk, 6, {{1, 3}, {1, 4}, {1, 7}}},
        {"gbk_four_byte_bmp_is_one_unit", "\x81\x30\x81\x30x", Encoding::Gbk, 4, {{1, 2}, {1, 2}, {1, 5}}},
        {"gbk_beyond_unicode_is_one_unit", "\xE3\x32\x9A\x36x", Encoding::Gbk, 4, {{1, 2}, {1, 2}, {1, 5}}},
        {"bom_is_not_text", "\xEF\xBB\xBF" "ab", Encoding::Utf8, 4, {{1, 2}, {1, 2}, {1, 2}}},
        {"inside_the_bom", "\xEF\xBB\xBF" "ab", Encoding::Utf8, 1, {{1, 1}, {1, 1}, {1, 1}}},
        {"bom_counted", "\xEF\xBB\xBF" "ab", Encoding::Utf8, 4, {{1, 3}, {1, 3}, {1, 5}}, LeadingBom::Counted},
        {"gbk_has_no_bom", "\xEF\xBB\xBF" "ab", Encoding::Gbk, 4, {{1, 3}, {1, 3}, {1, 5}}},
        {"crlf_is_one_break", "a\r\nb", Encoding::Utf8, 3, {{2, 1}, {2, 1}, {2, 1}}},
        {"inside_crlf_is_the_break", "a\r\nb", Encoding::Utf8, 2, {{1, 2}, {1, 2}, {1, 2}}},
        {"lone_cr_ends_a_line", "a\rb\rc", Encoding::Utf8, 4, {{3, 1}, {3, 1}, {3, 1}}},
        {"invalid_bytes_are_characters", "a\xFF\xE4\xB8z", Encoding::Utf8, 4, {{1, 5}, {1, 5}, {1, 5}}},
        {"gbk_cut_lead_is_a_character", "\xD6\n\xD6", Encoding::Gbk, 2, {{2, 1}, {2, 1}, {2, 1}}},
        {"past_the_end_is_the_end", "ab\n", Encoding::Utf8, 99, {{2, 1}, {2, 1}, {2, 1}}},
    };
    for (const LocateCase& c : cases) {
        // The locator's default unit is Characters, so Locate without a unit must agree with the
        // characters column.
        const TextLocator locator(c.text, c.encoding, ColumnUnit::Characters, c.bom);
        EXPECT_EQ(locator.Locate(c.offset), c.expected.characters) << c.name;
        EXPECT_EQ(locator.Locate(c.offset, ColumnUnit::Utf16), c.expected.utf16) << c.name;
        EXPECT_EQ(locator.Locate(c.offset, ColumnUnit::Bytes), c.expected.bytes) << c.name;
    }
}

struct OffsetCase {
    const char* name;
    std::string text;
    Encoding encoding;
    ColumnUnit unit;
    TextPosition position;
    std::size_t expected;
};

// OffsetAt rounds a column inside a character down to its start: UTF-16 column 3 of "a😀b" is the
// pair's second unit, so it gives offset 1. A column past a line's end stops at its break, and 0
// counts as 1.
TEST(TextLocator, OffsetOfAnEditorsPlace) {
    const OffsetCase cases[] = {
        {"utf16_after_pair", "a😀b", Encoding::Utf8, ColumnUnit::Utf16, {1, 4}, 5},
        {"utf16_inside_pair_is_its_start", "a😀b", Encoding::Utf8, ColumnUnit::Utf16, {1, 3}, 1},
        {"characters_after_pair", "a😀b", Encoding::Utf8, ColumnUnit::Characters, {1, 3}, 5},
        {"bytes_inside_character_is_its_start", "中x", Encoding::Utf8, ColumnUnit::Bytes, {1, 2}, 0},
        {"gbk_utf16_after_supplementary", "\x95\x32\x82\x36x", Encoding::Gbk, ColumnUnit::Utf16, {1, 3}, 4},
        {"gbk_utf16_inside_supplementary", "\x95\x32\x82\x36x", Encoding::Gbk, ColumnUnit::Utf16, {1, 2}, 0},
        {"past_line_end_is_line_end", "ab\r\ncd", Encoding::Utf8, ColumnUnit::Utf16, {1, 9}, 2},
        {"past_last_line_is_the_end", "ab\ncd", Encoding::Utf8, ColumnUnit::Utf16, {5, 1}, 5},
        {"line_after_final_break", "ab\n", Encoding::Utf8, ColumnUnit::Utf16, {2, 1}, 3},
        {"after_lone_cr", "a\rb", Encoding::Utf8, ColumnUnit::Utf16, {2, 2}, 3},
        {"after_crlf", "a\r\nb", Encoding::Utf8, ColumnUnit::Utf16, {2, 1}, 3},
        {"bom_skipped", "\xEF\xBB\xBF" "ab", Encoding::Utf8, ColumnUnit::Utf16, {1, 2}, 4},
        {"zero_counts_as_one", "ab\ncd", Encoding::Utf8, ColumnUnit::Utf16, {0, 0}, 0},
    };
    for (const OffsetCase& c : cases) {
        const TextLocator locator(c.text, c.encoding);
        EXPECT_EQ(locator.OffsetAt(c.position, c.unit), c.expected) << c.name;
    }
}

TEST(TextLocator, CharacterBounds) {
    // The CRLF at bytes 1 and 2 is one character and 中 takes bytes 3 to 5. CharacterEnd at the
    // text's end stays at 6, and the last line counts though it has no break.
    const TextLocator locator("a\r\n中", Encoding::Utf8);
    EXPECT_EQ(locator.CharacterStart(2), 1u);
    EXPECT_EQ(locator.CharacterEnd(2), 3u);  // after the whole "\r\n"
    EXPECT_EQ(locator.CharacterEnd(4), 6u);
    EXPECT_EQ(locator.CharacterEnd(6), 6u);
    EXPECT_EQ(locator.LineCount(), 2u);
}

// Every offset of a long text, asked in a random order and back through
// OffsetAt, against a plain walk from the start: lines longer than the
// checkpoints' stride, many short ones, both encodings.
TEST(TextLocator, AnyOrderAgreesWithAWalk) {
    // A fixed seed, so a failing offset repeats from run to run.
    std::mt19937 random(7);
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Gbk}) {
        const std::vector<std::string> pieces =
            encoding == Encoding::Utf8
                ? std::vector<std::string>{"a", "中", "😀", "\r\n", "\n", "\r", "\xFF", "{dede:x/}"}
                : std::vector<std::string>{"a", "\xD6\xD0", "\x95\x32\x82\x36", "\r\n", "\n", "\r", "\xFF", "<p>"};
        std::string text = encoding == Encoding::Utf8 ? "\xEF\xBB\xBF" : "";
        for (int i = 0; i < 6000; ++i) {
            // Picks 0 to 2, three in twenty, add a line break directly; the rest cycle through all
            // eight pieces, so breaks come often and most lines stay short.
            const std::size_t pick = random() % 20;
            text += pick < 3 ? pieces[3 + pick] : pieces[pick % pieces.size()];
            // Nine thousand ASCII bytes, then a multi-byte and a supplementary character, so that
            // this line's columns differ between units far from its start.
            if (i == 3000) text += std::string(9000, 'x') + pieces[1] + pieces[2];  // one long line
        }
        // The walk: each character's start and its place in each unit.
        struct Start {
            std::size_t offset;
            Place place;
        };
        std::vector<Start> starts;
        // The UTF-8 text starts with a BOM, which the locator skips by default, so the walk begins
        // after its three bytes.
        const std::size_t textStart = encoding == Encoding::Utf8 ? 3 : 0;
        Place place{{1, 1}, {1, 1}, {1, 1}};
        for (std::size_t at = textStart; at < text.size();) {
            starts.push_back({at, place});
            // A CRLF is one character of two bytes that ends the line, as the locator counts it.
            const bool crlf = text.compare(at, 2, "\r\n") == 0;
            const TextCharacter ch = crlf ? TextCharacter{2, '\n'} : CharacterAt(text, at, encoding);
            // Each break restarts every unit at column 1 of the next line; a lone CR is a break
            // too.
            if (ch.codePoint == '\n' || ch.codePoint == '\r') {
                const std::size_t line = place.characters.line + 1;
                place = {{line, 1}, {line, 1}, {line, 1}};
            } else {
                ++place.characters.column;
                place.utf16.column += Utf16Units(ch.codePoint);
                place.bytes.column += ch.size;
            }
            at += ch.size;
        }
        // A last entry for the end of the text, which Locate must report as the place after the
        // last character.
        starts.push_back({text.size(), place});

        const TextLocator locator(text, encoding);
        // One more than the text's size, so the offset at the very end is asked too.
        std::vector<std::size_t> order(text.size() + 1);
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t offset : order) {
            // upper_bound then prev finds the last character starting at or before the offset,
            // which is the character that holds it. Offsets inside the BOM are raised to textStart
            // so they map to the first character.
            const auto holding = std::prev(std::upper_bound(starts.begin(), starts.end(), std::max(offset, textStart),
                                                            [](std::size_t o, const Start& s) { return o < s.offset; }));
            ASSERT_EQ(locator.Locate(offset), holding->place.characters) << offset;
            ASSERT_EQ(locator.Locate(offset, ColumnUnit::Utf16), holding->place.utf16) << offset;
            ASSERT_EQ(locator.Locate(offset, ColumnUnit::Bytes), holding->place.bytes) << offset;
            ASSERT_EQ(locator.CharacterStart(offset), holding->offset) << offset;
            // OffsetAt only returns character starts, so the round trip is checked only where the
            // offset is one.
            if (offset == holding->offset) {
                ASSERT_EQ(locator.OffsetAt(holding->place.characters), offset) << offset;
                ASSERT_EQ(locator.OffsetAt(holding->place.utf16, ColumnUnit::Utf16), offset) << offset;
                ASSERT_EQ(locator.OffsetAt(holding->place.bytes, ColumnUnit::Bytes), offset) << offset;
            }
        }
    }
}

}  // namespace
}  // namespace zentaro::text
