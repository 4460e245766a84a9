// Positions and edits in the editor's units, and the map between the
// editor's UTF-8 text and the GBK bytes DedeCMS reads.
#include "language_server/checked_text.h"
#include "lsp/text_document.h"

#include <gtest/gtest.h>

namespace zentaro::lsp {
namespace {

// "中" is three UTF-8 bytes and one UTF-16 unit; "😀" four bytes and two units.
TEST(TextDocument, IncrementalEditsInUtf16Units) {
    struct Case {
        const char* name;
        std::string text;
        Position begin, end;
        std::string inserted;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"after_cjk", "中文abc", {0, 2}, {0, 3}, "X", "中文Xbc"},
        {"replacing_cjk", "中文abc", {0, 1}, {0, 2}, "国", "中国abc"},
        {"after_surrogate_pair", "😀ab", {0, 2}, {0, 3}, "", "😀b"},
        {"replacing_surrogate_pair", "a😀b", {0, 1}, {0, 3}, "中", "a中b"},
        {"inside_surrogate_pair_is_its_start", "a😀b", {0, 2}, {0, 2}, "x", "ax😀b"},
        {"across_lines", "中\r\n😀x\ny", {0, 1}, {1, 2}, "", "中x\ny"},
        {"past_line_end_is_line_end", "ab\ncd", {0, 9}, {0, 9}, "!", "ab!\ncd"},
        {"past_last_line_is_the_end", "ab", {5, 0}, {5, 0}, "!", "ab!"},
        {"lone_cr_ends_a_line", "a\rb", {1, 0}, {1, 1}, "中", "a\r中"},
    };
    for (const Case& c : cases) {
        TextDocument document("file:///t.htm", c.text, 1);
        document.Replace(c.begin, c.end, c.inserted, PositionEncoding::Utf16);
        EXPECT_EQ(document.text(), c.expected) << c.name;
    }
}

TEST(TextDocument, PositionsInEitherUnit) {
    const TextDocument document("file:///t.htm", "a中😀b\n中", 1);
    const std::string& text = document.text();
    const std::size_t b = text.find('b');
    EXPECT_EQ(document.PositionAt(b, PositionEncoding::Utf16), (Position{0, 4}));
    EXPECT_EQ(document.PositionAt(b, PositionEncoding::Utf8), (Position{0, 8}));
    EXPECT_EQ(document.PositionAt(text.size(), PositionEncoding::Utf16), (Position{1, 1}));
    EXPECT_EQ(document.OffsetAt({0, 4}, PositionEncoding::Utf16), b);
    EXPECT_EQ(document.OffsetAt({0, 8}, PositionEncoding::Utf8), b);
    // Inside a character: its start.
    EXPECT_EQ(document.PositionAt(2, PositionEncoding::Utf16), (Position{0, 1}));
    EXPECT_EQ(document.OffsetAt({0, 3}, PositionEncoding::Utf16), 4u);
}

TEST(CheckedText, GbkBytesMapBackToTheEditorsText) {
    const CheckedText checked("a中😀{b", text::Encoding::Gbk);
    // 中 is two bytes in GBK, 😀 four in GB18030.
    EXPECT_EQ(checked.bytes(), std::string("a\xD6\xD0\x94\x39\xFC\x36{b"));
    EXPECT_EQ(checked.ToEditor(1), 1u);
    EXPECT_EQ(checked.ToEditor(2), 1u);  // inside 中
    EXPECT_EQ(checked.ToEditor(3), 4u);
    EXPECT_EQ(checked.ToEditor(7), 8u);
    EXPECT_EQ(checked.ToEditor(8), 9u);
    EXPECT_EQ(checked.ToChecked(9), 8u);
    EXPECT_EQ(checked.Decode("\xD6\xD0x"), "中x");
    EXPECT_EQ(checked.Decode("\xD6"), "\xEF\xBF\xBD");  // half a character
}

// Each byte that is not UTF-8 becomes one '?': the ASCII after a cut
// sequence is checked, and offsets after it still map back.
TEST(CheckedText, ACutSequenceKeepsWhatFollows) {
    const CheckedText checked("a\xE4\xB8x{b\n中", text::Encoding::Gbk);
    EXPECT_EQ(checked.bytes(), "a??x{b\n\xD6\xD0");
    EXPECT_EQ(checked.ToEditor(3), 3u);
    EXPECT_EQ(checked.ToEditor(7), 7u);
    EXPECT_EQ(checked.ToEditor(9), 10u);
    EXPECT_EQ(checked.ToChecked(8), 7u);  // inside 中
}

// An editor's text that starts with U+FEFF holds it as a character: the
// protocol counts it, unlike a file's byte-order mark.
TEST(TextDocument, ALeadingByteOrderMarkIsACharacter) {
    const TextDocument document("file:///t.htm", "\xEF\xBB\xBF" "ab", 1);
    EXPECT_EQ(document.PositionAt(4, PositionEncoding::Utf16), (Position{0, 2}));
    EXPECT_EQ(document.OffsetAt({0, 1}, PositionEncoding::Utf16), 3u);
    const CheckedText checked(document.text(), text::Encoding::Gbk);
    EXPECT_EQ(checked.ToEditor(5), 4u);  // U+FEFF is four bytes in GB18030
}

TEST(CheckedText, Utf8IsTakenAsItIs) {
    const CheckedText checked("a中b", text::Encoding::Utf8);
    EXPECT_EQ(checked.bytes(), "a中b");
    EXPECT_EQ(checked.ToEditor(4), 4u);
}

}  // namespace
}  // namespace zentaro::lsp
