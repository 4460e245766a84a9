// Reading template text (lines, columns, decoding) and the four report
// formats, on findings made here, so that they do not depend on the checks.
#include "dedecms/report/report.h"
#include "report_test_support.h"
#include "text/text_locator.h"
#include "text/display_width.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>

namespace zentaro::dedecms {
namespace {

using testing::Lines;
using testing::ParseGithubLine;
using Json = nlohmann::json;

// ---- helpers ---------------------------------------------------------------

Finding Make(std::string_view code, std::size_t begin, std::size_t end, std::string message = "消息",
             std::string hint = {}) {
    // Builds a finding over bytes [begin, end) with no severity of its own, so the severity comes
    // from the check FindCheck returns for `code`. The reports below show D001 and D003 as errors,
    // D101 and D108 as warnings, and D201 as a note.
    return {FindCheck(code), {begin, end}, std::move(message), std::move(hint)};
}

// The terminal column (0-based) where byte `index` of a printed UTF-8 line
// starts, with tab stops every 8 columns.
std::size_t ColumnOf(std::string_view line, std::size_t index) {
    // The locator here only decodes one UTF-8 character at a time, so invalid bytes advance the
    // count as the locator reads them.
    const text::TextLocator utf8(line, text::Encoding::Utf8);
    std::size_t column = 0;
    for (std::size_t i = 0; i < index;) {
        const text::TextCharacter ch = utf8.CharacterAt(line, i);
        // A tab moves to the next multiple of 8, and anything else adds its display width. For
        // "中\t{", 中 gives column 2, the tab adds 8 - 2 = 6, and '{' starts at column 8.
        column += ch.codePoint == '\t' ? 8 - column % 8 : text::CharacterWidth(ch.codePoint);
        i += ch.size;
    }
    return column;
}

// The column after the last byte, which is the printed width of the whole line with tabs expanded.
std::size_t WidthOf(std::string_view line) { return ColumnOf(line, line.size()); }

// "^~~~" for `columns` columns.
std::string CaretOf(std::size_t columns) {
    // The first column gets '^' and the rest '~', so CaretOf(3) is "^~~". Every caller here passes
    // at least one column.
    std::string caret(columns, '~');
    caret[0] = '^';
    return caret;
}

// A random text made of known characters, with the place of every byte.
struct KnownText {
    // The generated bytes, which on purpose include lone invalid bytes alongside valid characters.
    std::string bytes;
    std::vector<text::TextPosition> at;  // one per byte, and one for the end
};

// Appends `characters` pieces drawn from an mt19937 seeded with `seed`, so a seed always gives the
// same text. Each piece is one column or one line break, and all of a piece's bytes record the
// place where the piece starts.
KnownText MakeText(text::Encoding encoding, std::size_t characters, bool lineBreaks, unsigned seed) {
    // Single ASCII characters, tab included, each expected to count as one column.
    std::vector<std::string_view> pieces = {"a", "{", "}", " ", "\t", "<", "1"};
    if (encoding == text::Encoding::Utf8) {
        // A three-byte, a two-byte and a four-byte character, then two lone bytes that the locator
        // counts one column each.
        pieces.insert(pieces.end(), {"中", "é", "\xF0\x9F\x98\x80", "\x80", "\xFF"});
    } else {
        // Two two-byte characters, two four-byte GB18030 sequences, two lone bytes, and a pair
        // whose second byte is ASCII.
        pieces.insert(pieces.end(), {"\xD6\xD0", "\xCE\xC4", "\x81\x30\x81\x30", "\x90\x30\x81\x30", "\x80", "\xFF",
                                     "\xD5\x7B"});  // the last: a trail byte that is '{'
    }
    // The three kinds of break the locator recognises.
    const std::vector<std::string_view> breaks = {"\n", "\r\n", "\r"};
    std::mt19937 random(seed);
    KnownText text;
    text::TextPosition place;
    bool lastWasCr = false;
    for (std::size_t i = 0; i < characters; ++i) {
        const bool isBreak = lineBreaks && random() % 20 == 0;
        std::string_view piece = isBreak ? breaks[random() % breaks.size()] : pieces[random() % pieces.size()];
        if (lastWasCr && piece == "\n") piece = "\r\n";  // a CR then an LF would be one break
        // Only a bare CR leaves a join pending; a "\r\n" piece already ends in LF.
        lastWasCr = piece == "\r";
        // Every byte of a multi-byte piece gets the piece's start place, which matches Locate
        // reporting the start of the character an offset falls inside.
        for (std::size_t k = 0; k < piece.size(); ++k) text.at.push_back(place);
        text.bytes.append(piece);
        // The break's own bytes keep the place at the end of the line they close, and the next
        // piece starts the new line at column 1.
        if (isBreak) {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    // This extra entry is the place of the offset one past the last byte, which Locate also
    // answers.
    text.at.push_back(place);
    return text;
}

// ---- TextLocator -----------------------------------------------------------

TEST(TextLocatorTest, LinesEndAtLfCrLfAndCr) {
    const std::string text = "ab\ncd\r\nef\rgh";
    const text::TextLocator locator(text, text::Encoding::Utf8);
    EXPECT_EQ(locator.Locate(0), (text::TextPosition{1, 1}));
    EXPECT_EQ(locator.Locate(2), (text::TextPosition{1, 3}));  // the LF itself
    EXPECT_EQ(locator.Locate(3), (text::TextPosition{2, 1}));
    EXPECT_EQ(locator.Locate(5), (text::TextPosition{2, 3}));  // the CR of CR LF
    EXPECT_EQ(locator.Locate(6), (text::TextPosition{2, 3}));  // its LF: the same line break
    EXPECT_EQ(locator.Locate(7), (text::TextPosition{3, 1}));
    EXPECT_EQ(locator.Locate(10), (text::TextPosition{4, 1}));
    EXPECT_EQ(locator.Locate(12), (text::TextPosition{4, 3}));  // the end
    // Offsets beyond the text are clamped to the end place.
    EXPECT_EQ(locator.Locate(99), (text::TextPosition{4, 3}));  // past the end
    // LineBytesAt gives the line without its break, for any offset in the line including the break
    // bytes. Offset 6 is the LF of "\r\n" and still gives "cd".
    EXPECT_EQ(locator.LineBytesAt(4), "cd");
    EXPECT_EQ(locator.LineBytesAt(6), "cd");
    EXPECT_EQ(locator.LineBytesAt(8), "ef");
    EXPECT_EQ(locator.LineBytesAt(0), "ab");
    EXPECT_EQ(locator.LineBytesAt(11), "gh");
}

TEST(TextLocatorTest, ColumnsCountCharactersNotBytes) {
    // 中 takes bytes 0-2, 文 takes bytes 3-5, and '{' is byte 6, so '{' is the third character.
    const std::string text = "中文{dede:x}";
    const text::TextLocator locator(text, text::Encoding::Utf8);
    EXPECT_EQ(locator.Locate(6), (text::TextPosition{1, 3}));
    EXPECT_EQ(locator.Locate(4), (text::TextPosition{1, 2}));  // inside 文: its place
    // CharacterStart maps a byte inside a character to that character's first byte: byte 4 belongs
    // to 文, which starts at 3.
    EXPECT_EQ(locator.CharacterStart(4), 3u);
}

TEST(TextLocatorTest, GbkColumnsCountCharacters) {
    // 中文 in GBK, a four-byte GB18030 character, an invalid byte, then a tag.
    const std::string text = "\xD6\xD0\xCE\xC4\x81\x30\x81\x30\x80{dede:x}";
    // Columns count 中 as 1, 文 as 2, the four-byte sequence as 3 and the lone 0x80 as 4, which puts
    // '{' at byte 9 in column 5.
    const text::TextLocator locator(text, text::Encoding::Gbk);
    EXPECT_EQ(locator.Locate(9), (text::TextPosition{1, 5}));
    // Decode gives UTF-8, where the four-byte sequence becomes one character and the lone 0x80
    // becomes U+FFFD.
    EXPECT_EQ(locator.Decode(text), "中文\xC2\x80\xEF\xBF\xBD{dede:x}");
}

TEST(TextLocatorTest, ColumnsInTheUnitAsked) {
    // Where "{" stands after 中, an emoji (beyond U+FFFF) and "a", in each unit.
    struct Case {
        std::string text;
        text::Encoding encoding;
        text::ColumnUnit unit;
        std::size_t column;
    };
    const std::string utf8 = "中\xF0\x9F\x98\x80" "a{";
    const std::string gbk = "\xD6\xD0\x94\x39\xFC\x36" "a{";  // 中 and U+1F600 in GB18030
    // In UTF-8, 中 is 3 bytes and the emoji 4, so '{' is character 4, UTF-16 unit 5 (the emoji
    // takes two units) and byte 9. In GBK the same text is 2 + 4 + 1 = 7 bytes, so '{' is at byte
    // column 8.
    const Case cases[] = {
        {utf8, text::Encoding::Utf8, text::ColumnUnit::Characters, 4}, {utf8, text::Encoding::Utf8, text::ColumnUnit::Utf16, 5},
        {utf8, text::Encoding::Utf8, text::ColumnUnit::Bytes, 9},      {gbk, text::Encoding::Gbk, text::ColumnUnit::Characters, 4},
        {gbk, text::Encoding::Gbk, text::ColumnUnit::Utf16, 5},        {gbk, text::Encoding::Gbk, text::ColumnUnit::Bytes, 8},
    };
    for (const Case& c : cases) {
        const text::TextLocator locator(c.text, c.encoding, c.unit);
        // The last byte is always the '{', and the unit is printed as a number on failure.
        EXPECT_EQ(locator.Locate(c.text.size() - 1).column, c.column) << static_cast<int>(c.unit);
    }
}

TEST(TextLocatorTest, DecodesGb18030FourByteAndSupplementaryCharacters) {
    // Decode does not use the text given to the constructor, so an empty locator suffices.
    const text::TextLocator locator("", text::Encoding::Gbk);
    EXPECT_EQ(locator.Decode("\x90\x30\x81\x30"), "\xF0\x90\x80\x80");  // U+10000
    EXPECT_EQ(locator.Decode("\xE3\x32\x9A\x35"), "\xF4\x8F\xBF\xBF");  // U+10FFFF
    // An unmapped four-byte sequence yields a single replacement, not one per byte.
    EXPECT_EQ(locator.Decode("\x84\x31\xA5\x30"), "\xEF\xBF\xBD");      // not mapped: one U+FFFD
    EXPECT_EQ(locator.Decode("a\x81"), "a\xEF\xBF\xBD");                // a lead at the end
    EXPECT_EQ(locator.Decode("\x81\x20"), "\xEF\xBF\xBD ");             // a lead before a space
}

TEST(TextLocatorTest, InvalidUtf8BytesCountOneEach) {
    // 一 is column 1, 0xFF is column 2, and 0xC3 (cut short by '{') is column 3, which puts '{' at
    // column 4. Both bad bytes decode to U+FFFD.
    const std::string text = "\xE4\xB8\x80\xFF\xC3{";  // 一, two invalid bytes, {
    const text::TextLocator locator(text, text::Encoding::Utf8);
    EXPECT_EQ(locator.Locate(5), (text::TextPosition{1, 4}));
    EXPECT_EQ(locator.Decode(text), "一\xEF\xBF\xBD\xEF\xBF\xBD{");
}

TEST(TextLocatorTest, Utf8AfterAsciiRunsOfEveryLengthAroundAWord) {
    // ASCII is skipped 8 and 16 bytes at a time: what follows a run of each
    // length around those sizes must still be judged and counted exactly.
    struct Case {
        std::string_view bytes;
        bool valid;
        std::size_t characters;  // an invalid byte counts one
    };
    const Case cases[] = {
        {"中", true, 1},
        {"é", true, 1},
        {"\xF0\x9F\x98\x80", true, 1},      // U+1F600
        {"\xE0\xA0\x80", true, 1},          // U+0800, the first of three bytes
        {"\xED\x9F\xBF", true, 1},          // U+D7FF, just below the surrogates
        {"\xF4\x8F\xBF\xBF", true, 1},      // U+10FFFF
        {"中文中文\xE0\xA0\x80", true, 5},  // a run of Chinese, then a limited second byte
        {"\xFF", false, 1},
        {"\x80", false, 1},              // a continuation byte alone
        {"\xC0\x80", false, 2},          // overlong
        {"\xE0\x9F\xBF", false, 3},      // overlong
        {"\xF0\x8F\xBF\xBF", false, 4},  // overlong
        {"\xED\xA0\x80", false, 3},      // a surrogate
        {"中\xED\xBF\xBF", false, 4},    // a surrogate right after a Chinese character
        {"中\xE0\x80\x80", false, 4},    // overlong right after one
        {"\xF4\x90\x80\x80", false, 4},  // past U+10FFFF
        {"\xF5\x80\x80\x80", false, 4},
        {"\xE4\xB8", false, 2},  // cut short (at the end, or by the ASCII after it)
        {"中\xE4", false, 2},
    };
    for (const Case& c : cases) {
        // The run lengths straddle 8 and 16, so the case bytes begin on, just before and just
        // after each skip boundary.
        for (std::size_t before : {0, 1, 7, 8, 9, 15, 16, 17, 24}) {
            for (std::size_t after : {0, 1, 8, 9, 16}) {
                const std::string text = std::string(before, 'a') + std::string(c.bytes) + std::string(after, 'z');
                const std::string label =
                    std::to_string(before) + " + case " + std::to_string(&c - cases) + " + " + std::to_string(after);
                EXPECT_EQ(text::IsValidUtf8(text), c.valid) << label;
                const text::TextLocator locator(text, text::Encoding::Utf8);
                // Each ASCII byte is one column, so the end column is 1 + before + characters +
                // after.
                EXPECT_EQ(locator.Locate(text.size()), (text::TextPosition{1, 1 + before + c.characters + after})) << label;
                // The case's first byte must sit right after the leading run, and the trailing run
                // must start right after the case's characters.
                EXPECT_EQ(locator.Locate(before), (text::TextPosition{1, 1 + before})) << label;
                EXPECT_EQ(locator.Locate(text.size() - after), (text::TextPosition{1, 1 + before + c.characters})) << label;
            }
        }
    }
}

TEST(TextLocatorTest, ByteOrderMarkIsNotACharacter) {
    const std::string text = "\xEF\xBB\xBF" "ab\n{dede:x}";
    const text::TextLocator locator(text, text::Encoding::Utf8);
    EXPECT_EQ(locator.Locate(0), (text::TextPosition{1, 1}));
    EXPECT_EQ(locator.Locate(3), (text::TextPosition{1, 1}));
    EXPECT_EQ(locator.Locate(4), (text::TextPosition{1, 2}));
    EXPECT_EQ(locator.Locate(6), (text::TextPosition{2, 1}));
    // The line's bytes leave the mark out.
    EXPECT_EQ(locator.LineBytesAt(0), "ab");
    // An offset inside the mark maps to byte 3, the first real character.
    EXPECT_EQ(locator.CharacterStart(1), 3u);
}

// The bytes of each line of a known text, line 1 first: from the first byte
// with that line's number to its first line break byte.
std::vector<std::string_view> KnownLines(const KnownText& text) {
    const std::string_view bytes = text.bytes;
    std::vector<std::string_view> lines;
    const std::size_t textStart = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // a UTF-8 byte-order mark
    for (std::size_t i = textStart; i < text.at.size(); ++i) {
        // Lines are numbered 1, 2, 3 in byte order, so the first byte whose line exceeds the count
        // found so far starts the next line.
        if (text.at[i].line <= lines.size()) continue;
        // If the text ends with a break, the end entry starts a last empty line: find_first_of
        // returns npos, the clamp gives the size, and the substring is "".
        const std::size_t end = std::min(bytes.find_first_of("\r\n", i), bytes.size());
        lines.push_back(bytes.substr(i, end - i));
    }
    return lines;
}

// Runs once for each pair of encoding and whether line breaks are generated.
class TextLocatorOrderTest : public ::testing::TestWithParam<std::tuple<text::Encoding, bool>> {};

TEST_P(TextLocatorOrderTest, AnyOrderGivesTheKnownPlaces) {
    const auto [encoding, lineBreaks] = GetParam();
    // Over 64 KiB several times, so that checkpoints are left and used.
    const KnownText text = MakeText(encoding, 150'000, lineBreaks, 7);
    // Every offset from 0 to the text size inclusive.
    std::vector<std::size_t> offsets(text.bytes.size() + 1);
    for (std::size_t i = 0; i < offsets.size(); ++i) offsets[i] = i;
    // A fixed seed, so a failing random order can be repeated.
    std::mt19937 random(11);
    std::vector<std::size_t> shuffled = offsets;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    // Keeps 5,000 offsets in random order.
    shuffled.resize(5'000);

    const text::TextLocator locator(text.bytes, encoding);
    // First every offset in increasing order, then the random ones, each checked against the place
    // MakeText recorded.
    for (std::size_t offset : offsets) {
        ASSERT_EQ(locator.Locate(offset), text.at[offset]) << "forward, offset " << offset;
    }
    for (std::size_t offset : shuffled) {
        ASSERT_EQ(locator.Locate(offset), text.at[offset]) << "random order, offset " << offset;
    }
    // The idiom tests i before decrementing, so the first offset asked is the last valid one, the
    // text size. It then walks down through the last 3,000 offsets.
    for (std::size_t i = offsets.size(); i-- > offsets.size() - 3'000;) {
        ASSERT_EQ(locator.Locate(i), text.at[i]) << "backward, offset " << i;
    }
    // Backwards over the whole text in steps of many lines: each place is
    // counted from the cursor or from a checkpoint, whichever is nearer.
    for (std::size_t i = offsets.size() - 1; i > 997; i -= 997) {
        ASSERT_EQ(locator.Locate(i), text.at[i]) << "backward in steps, offset " << i;
    }
    const std::vector<std::string_view> lines = KnownLines(text);
    // A second, unused locator, so line lookups do not start from the first one's cursor.
    const text::TextLocator lineLocator(text.bytes, encoding);
    for (std::size_t offset : shuffled) {
        ASSERT_EQ(lineLocator.LineBytesAt(offset), lines[text.at[offset].line - 1])
            << "line, random order, offset " << offset;
        if (offset % 3 == 0) lineLocator.Locate(offset / 2);  // leaves the cursor elsewhere
    }
}

// Four instances, named for example Utf8ManyLines or GbkOneLine.
INSTANTIATE_TEST_SUITE_P(EncodingsAndLines, TextLocatorOrderTest,
                         ::testing::Combine(::testing::Values(text::Encoding::Utf8, text::Encoding::Gbk), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == text::Encoding::Utf8 ? "Utf8" : "Gbk") +
                                    (std::get<1>(info.param) ? "ManyLines" : "OneLine");
                         });

TEST(TextLocatorTest, LineBreaksWhereALongScanIsCut) {
    // Line breaks are counted 4 KiB at a time from the text's start: breaks
    // of every kind just before, across and after the first cut, asked from
    // a fresh locator and backwards from the end.
    const std::vector<std::vector<std::string>> breakRuns = {
        {"\n"}, {"\r\n"}, {"\r"}, {"\r", "\r\n"}, {"\n", "\r"}, {"\r\n", "\r\n"}, {"\r", "\r"}};
    for (const std::string bom : {"", "\xEF\xBB\xBF"}) {
        // 4093 to 4098 bytes before the breaks put them on either side of byte 4096. With the
        // mark, everything shifts by three bytes.
        for (std::size_t before = 4093; before <= 4098; ++before) {
            for (const auto& breaks : breakRuns) {
                KnownText text{bom, std::vector<text::TextPosition>(bom.size(), text::TextPosition{1, 1})};
                text::TextPosition place;
                // Each appended piece is one column, or a line break that moves to column 1 of the
                // next line.
                const auto append = [&](std::string_view piece, bool isBreak) {
                    text.bytes.append(piece);
                    text.at.insert(text.at.end(), piece.size(), place);
                    place = isBreak ? text::TextPosition{place.line + 1, 1} : text::TextPosition{place.line, place.column + 1};
                };
                for (std::size_t i = 0; i < before; ++i) append("a", false);
                // A run like LF then CR must count as two breaks, and CR then "\r\n" as two, not
                // three.
                for (const std::string& b : breaks) append(b, true);
                append("b", false);
                // The place of the end offset.
                text.at.push_back(place);

                std::string shown;
                for (const std::string& b : breaks) shown += b == "\n" ? "LF " : b == "\r" ? "CR " : "CRLF ";
                const std::string label =
                    std::to_string(before) + " bytes, then " + shown + (bom.empty() ? "" : "after a BOM");
                const std::vector<std::string_view> lines = KnownLines(text);
                const text::TextLocator backwards(text.bytes, text::Encoding::Utf8);
                // From the end offset down to two bytes before the first break. Each offset is
                // asked of a new locator and of one shared locator moving backwards, so both the
                // fresh scan and the cursor path are checked.
                for (std::size_t offset = text.bytes.size() + 1; offset-- > before - 2;) {
                    ASSERT_EQ(text::TextLocator(text.bytes, text::Encoding::Utf8).Locate(offset), text.at[offset])
                        << label << ", offset " << offset;
                    ASSERT_EQ(backwards.Locate(offset), text.at[offset]) << label << ", backwards, offset " << offset;
                    ASSERT_EQ(text::TextLocator(text.bytes, text::Encoding::Utf8).LineBytesAt(offset),
                              lines[text.at[offset].line - 1])
                        << label << ", offset " << offset;
                }
            }
        }
    }
}

TEST(TextLocatorTest, CharacterStartBeforeFindsGbkStartsBackwards) {
    // A long GBK line: characters whose trail bytes look like ASCII letters and
    // brackets, so only a real character start may be returned.
    std::string text;
    // Each 8-byte group holds three characters: one whose second byte is '{', a four-byte
    // sequence, and one whose second byte is 'A'. Every fiftieth group is a single space instead.
    for (int i = 0; i < 2000; ++i) text.append(i % 50 == 0 ? " " : "\xD5\x7B\x81\x30\x81\x30\xB0\x41");
    const text::TextLocator locator(text, text::Encoding::Gbk);
    const std::size_t offset = text.size() - 1;
    // Asks for a start about 40 characters back; anything from 20 to 40 characters earlier is
    // accepted.
    const std::size_t start = locator.CharacterStartBefore(offset, 40);
    EXPECT_LT(start, locator.CharacterStart(offset));
    // It is a real start: reading on from it reaches the character of `offset`.
    std::size_t at = start;
    std::size_t characters = 0;
    // Reading forward from a byte in the middle of a character would fall out of step and miss the
    // start of `offset`'s character.
    while (at < locator.CharacterStart(offset)) {
        at += locator.CharacterAt(text, at).size;
        ++characters;
    }
    EXPECT_EQ(at, locator.CharacterStart(offset));
    EXPECT_LE(characters, 40u);
    EXPECT_GE(characters, 20u);
}

TEST(TextLocatorTest, IncreasingOffsetsInAHugeLineStayFast) {
    // 32 MiB on one line, 20,000 places asked in order, each with its excerpt.
    std::string text;
    text.reserve(32u << 20);
    while (text.size() < (32u << 20)) text.append("<p>中文中文</p>{dede:x/}");
    const text::TextLocator locator(text, text::Encoding::Utf8);
    const auto started = std::chrono::steady_clock::now();
    std::size_t sum = 0;
    for (std::size_t i = 0; i < 20'000; ++i) {
        // The first '{' at or after each of 20,000 evenly spaced points, so the offsets only
        // increase.
        const std::size_t offset = text.find('{', i * (text.size() / 20'000));
        sum += locator.Locate(offset).column;
        sum += MakeSourceExcerpt(locator, {offset, offset + 8}).line.size();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Using the sum keeps the calls' results from being unused.
    EXPECT_GT(sum, 0u);
    EXPECT_LT(seconds, 20.0);  // quadratic would be hours; linear is well under a second in Release
}

TEST(DisplayTest, WidthsAndVisibleCharacters) {
    // ASCII is 1 column, CJK characters, the ideographic space and the fullwidth comma are 2, and
    // a combining accent is 0.
    EXPECT_EQ(text::CharacterWidth(U'a'), 1u);
    EXPECT_EQ(text::CharacterWidth(U'中'), 2u);
    EXPECT_EQ(text::CharacterWidth(U'\u3000'), 2u);  // ideographic space
    EXPECT_EQ(text::CharacterWidth(U'，'), 2u);
    EXPECT_EQ(text::CharacterWidth(U'\u0301'), 0u);
    std::string out;
    // AppendVisible returns the columns it added. ESC becomes a one-column control picture, U+FEFF
    // becomes the 8-column text "<U+FEFF>", and a tab is kept as it is.
    EXPECT_EQ(text::AppendVisible(0x1B, out), 1u);
    EXPECT_EQ(out, "\u241B");
    out.clear();
    EXPECT_EQ(text::AppendVisible(0xFEFF, out), 8u);
    EXPECT_EQ(out, "<U+FEFF>");
    out.clear();
    EXPECT_EQ(text::AppendVisible('\t', out), 1u);
    EXPECT_EQ(out, "\t");
    const text::TextLocator gbk("", text::Encoding::Gbk);
    // DisplayWidth decodes GBK first: 中 is 2 columns and "a" is 1.
    EXPECT_EQ(gbk.DisplayWidth("\xD6\xD0" "a"), 3u);
}

// ---- source excerpts ---------------------------------------------------------

TEST(SourceExcerptTest, ShortLineWholeWithCaretAndTildes) {
    const std::string text = "<p>\n  {dede:x}y\n";
    const text::TextLocator locator(text, text::Encoding::Utf8);
    const SourceExcerpt e = MakeSourceExcerpt(locator, {6, 14});
    EXPECT_EQ(e.line, "  {dede:x}y");
    EXPECT_EQ(e.caret, "  ^~~~~~~~");
}

TEST(SourceExcerptTest, WideCharactersTakeTwoColumns) {
    // Six wide characters at 2 columns each put '{' at column 12.
    const std::string text = "中文　全角，{dede:x}";
    const text::TextLocator locator(text, text::Encoding::Utf8);
    const std::size_t tag = text.find('{');
    const SourceExcerpt e = MakeSourceExcerpt(locator, {tag, tag + 8});
    EXPECT_EQ(e.line, text);
    EXPECT_EQ(e.caret, std::string(12, ' ') + CaretOf(8));
    EXPECT_EQ(ColumnOf(e.caret, e.caret.find('^')), ColumnOf(e.line, e.line.find('{')));
}

TEST(SourceExcerptTest, TabsStayTabsAndTheCaretLinesUp) {
    for (const std::string prefix : {"\t", "\t\t", "abcdefg\t", "中\t中文\t", "a\tb"}) {
        const std::string text = prefix + "{dede:x}";
        const text::TextLocator locator(text, text::Encoding::Utf8);
        const std::size_t tag = text.find('{');
        const SourceExcerpt e = MakeSourceExcerpt(locator, {tag, tag + 8});
        EXPECT_EQ(e.line, text);
        // The caret line copies every tab, so the terminal expands both lines to the same stops.
        EXPECT_EQ(std::count(e.caret.begin(), e.caret.end(), '\t'), std::count(prefix.begin(), prefix.end(), '\t'));
        EXPECT_EQ(ColumnOf(e.caret, e.caret.find('^')), ColumnOf(e.line, e.line.find('{'))) << prefix;
    }
    // The range itself over a tab: the marks follow the tab stop too.
    const std::string text = "{dede:x\ta}";
    const text::TextLocator locator(text, text::Encoding::Utf8);
    const SourceExcerpt e = MakeSourceExcerpt(locator, {0, text.size()});
    // "{dede:x" reaches column 7, the tab moves to 8 and "a}" ends at 10, so the marks must end at
    // the printed line's width.
    EXPECT_EQ(ColumnOf(e.caret, e.caret.size()), WidthOf(e.line));
}

TEST(SourceExcerptTest, ControlCharactersShownVisiblyAndAligned) {
    // ESC, 0x01 and DEL must not reach the terminal raw.
    const std::string text = std::string("a\x1b[31m\x01\x7f") + "{dede:x}";
    const text::TextLocator locator(text, text::Encoding::Utf8);
    const std::size_t tag = text.find('{');
    const SourceExcerpt e = MakeSourceExcerpt(locator, {tag, tag + 8});
    EXPECT_EQ(e.line.find('\x1b'), std::string::npos);
    EXPECT_EQ(e.line.find('\x01'), std::string::npos);
    // Each is replaced by its one-column control picture, so the caret still lines up.
    EXPECT_EQ(e.line, "a\u241B[31m\u2401\u2421{dede:x}");
    EXPECT_EQ(ColumnOf(e.caret, e.caret.find('^')), ColumnOf(e.line, e.line.find('{')));
}

TEST(SourceExcerptTest, LongLineShowsAWindowAroundTheCaret) {
    // About 100,000 bytes on one line with the tag in the middle.
    std::string text(50'000, 'x');
    text.append("中文{dede:list}");
    text.append(50'000, 'y');
    const text::TextLocator locator(text, text::Encoding::Utf8);
    const std::size_t tag = text.find('{');
    const SourceExcerpt e = MakeSourceExcerpt(locator, {tag, tag + 11});
    // The window is 90 to 100 columns wide, with "…" where it cuts each side.
    EXPECT_LE(WidthOf(e.line), 100u);
    EXPECT_GE(WidthOf(e.line), 90u);
    EXPECT_TRUE(e.line.starts_with("…"));
    EXPECT_TRUE(e.line.ends_with("…"));
    EXPECT_NE(e.line.find("中文{dede:list}"), std::string::npos);
    EXPECT_EQ(ColumnOf(e.caret, e.caret.find('^')), ColumnOf(e.line, e.line.find('{')));
    EXPECT_TRUE(e.caret.ends_with(CaretOf(11)));
}

TEST(SourceExcerptTest, LongGbkLineNearTheEndFillsFromTheLeft) {
    std::string text;
    // 80,000 bytes of GBK, then the tag at the line's end.
    for (int i = 0; i < 20'000; ++i) text.append("\xD6\xD0\xCE\xC4");  // 中文
    text.append("{dede:x}");
    const text::TextLocator locator(text, text::Encoding::Gbk);
    const std::size_t tag = text.find('{');
    const SourceExcerpt e = MakeSourceExcerpt(locator, {tag, tag + 8});
    // The left cut may fall on either character of a pair, depending on where the width runs out.
    EXPECT_TRUE(e.line.starts_with("…中文") || e.line.starts_with("…文中"));
    // Nothing follows the tag, so there is no right cut, and the window takes its width from the
    // left, 95 to 100 columns.
    EXPECT_TRUE(e.line.ends_with("{dede:x}"));
    EXPECT_LE(WidthOf(e.line), 100u);
    EXPECT_GE(WidthOf(e.line), 95u);
    EXPECT_EQ(ColumnOf(e.caret, e.caret.find('^')), ColumnOf(e.line, e.line.find('{')));
}

TEST(SourceExcerptTest, CaretAtTheEndOfALineOrOfAnEmptyFile) {
    const std::string text = "ab\n";
    const text::TextLocator locator(text, text::Encoding::Utf8);
    // The range starts on the LF: the excerpt shows "ab" and a single '^' at column 2, past the
    // text.
    const SourceExcerpt e = MakeSourceExcerpt(locator, {2, 3});
    EXPECT_EQ(e.line, "ab");
    EXPECT_EQ(e.caret, "  ^");
    const text::TextLocator empty("", text::Encoding::Utf8);
    // An empty file and an empty range still produce one '^'.
    const SourceExcerpt f = MakeSourceExcerpt(empty, {0, 0});
    EXPECT_EQ(f.line, "");
    EXPECT_EQ(f.caret, "^");
}

TEST(SourceExcerptTest, RangeOverSeveralLinesMarksToTheLineEnd) {
    const std::string text = "x{dede:list}\nabc\n";
    const text::TextLocator locator(text, text::Encoding::Utf8);
    const SourceExcerpt e = MakeSourceExcerpt(locator, {1, text.size()});
    EXPECT_EQ(e.caret, ' ' + CaretOf(11));
}

// ---- gcc -------------------------------------------------------------------

TEST(GccReportTest, DiagnosticSourceCaretAndHint) {
    const std::string text = "<p>\n  {dede:x}中\n";
    // The first finding covers bytes 6-13, the tag. The second covers bytes 8-11, "dede", which is
    // column 5 with four marks.
    const std::vector<Finding> findings = {Make("D003", 6, 14, "消息", "改一下"), Make("D101", 8, 12, "没有 x")};
    std::ostringstream out;
    // Each diagnostic has a "path:line:column: severity: message [code]" line, then the source
    // line and caret. A "提示:" line follows only when the hint is not empty.
    WriteGccReport({"templets/a.htm", text, text::Encoding::Utf8, findings}, out);
    EXPECT_EQ(out.str(),
              "templets/a.htm:2:3: error: 消息 [D003]\n"
              "  {dede:x}中\n"
              "  ^~~~~~~~\n"
              "提示: 改一下\n"
              "templets/a.htm:2:5: warning: 没有 x [D101]\n"
              "  {dede:x}中\n"
              "    ^~~~\n");
}

TEST(GccReportTest, GbkSourceLineIsDecoded) {
    const std::string text = "\xD6\xD0\xCE\xC4{dede:x}";
    const std::vector<Finding> findings = {Make("D001", 4, 10)};
    std::ostringstream out;
    WriteGccReport({"g.htm", text, text::Encoding::Gbk, findings}, out);
    // The line is printed decoded. Bytes 4-9 sit after 中文, which is 2 characters (column 3) and 4
    // display columns, and get six marks.
    EXPECT_EQ(out.str(), "g.htm:1:3: error: 消息 [D001]\n中文{dede:x}\n    ^~~~~~\n");
}

TEST(GccReportTest, SummaryLine) {
    std::ostringstream out;
    ReportTotals totals;
    totals.files = 3;
    totals.errors = 2;
    totals.warnings = 1;
    // Notes and unreadable paths are left out of the sentence while they are zero, and appear once
    // set, as the second output shows.
    WriteGccSummary(totals, out);
    EXPECT_EQ(out.str(), "共检查 3 个文件：2 个错误，1 个警告\n");
    totals.notes = 4;
    totals.unreadable = 1;
    out.str("");
    WriteGccSummary(totals, out);
    EXPECT_EQ(out.str(), "共检查 3 个文件：2 个错误，1 个警告，4 个附注；1 个路径无法读取\n");
}

// A report of part of a check (a filtered table) states the whole check's
// totals, then what it shows.
TEST(GccReportTest, SummaryOfAFilteredReport) {
    ReportTotals totals;
    // 1 + 30 + 1 files make 32, of which only one was read by the member engine.
    totals.CountFile(TemplateEngine::Page);
    totals.CountFinding(Severity::Error, "D004");
    for (int i = 0; i < 30; ++i) totals.CountFile(TemplateEngine::Page);
    totals.CountFile(TemplateEngine::Member);
    totals.CountFinding(Severity::Warning, "D101");
    // A filtered view adds a second line giving what is shown, after the totals of the whole
    // check.
    totals.shown = ReportTotals::Shown{1, 1};
    std::ostringstream out;
    WriteGccSummary(totals, out);
    EXPECT_EQ(out.str(),
              "共检查 32 个文件：1 个错误，1 个警告；其中 1 个由会员中心的模板引擎读取（D004×1、D101×1）\n"
              "筛选后显示 1 个文件的 1 条结果\n");
    // With false, the sentence stops after the counts, without the engine and per-code clause.
    EXPECT_EQ(SummarySentence(totals, false), "共检查 32 个文件：1 个错误，1 个警告");
}

// Totals kept up to date as files are checked again: a file taken out
// leaves no trace, not even a code counted zero times.
TEST(GccReportTest, TotalsTakeAFileOutAsTheyPutItIn) {
    ReportTotals whole;
    whole.CountFile(TemplateEngine::Page);
    whole.CountFinding(Severity::Error, "D001");
    ReportTotals file;
    file.CountFile(TemplateEngine::Member);
    file.CountFinding(Severity::Warning, "D101");
    // D001 is counted here as a note and in `whole` as an error, so the per-code tally shows
    // D001×2 whatever the severity.
    file.CountFinding(Severity::Info, "D001");
    ReportTotals changed = whole;
    changed += file;
    EXPECT_EQ(SummarySentence(changed), "共检查 2 个文件：1 个错误，1 个警告，1 个附注；其中 1 个由会员中心的模板引擎读取（D001×2、D101×1）");
    // Taking the file out again must restore the sentence, erase D101 from byCode and bring
    // memberEngine back to zero.
    changed -= file;
    EXPECT_EQ(SummarySentence(changed), SummarySentence(whole));
    EXPECT_EQ(changed.byCode, whole.byCode);
    EXPECT_EQ(changed.memberEngine, 0u);
}

// ---- JSON ------------------------------------------------------------------

TEST(JsonReportTest, OneArrayOfFindingsParsedBack) {
    const std::string first = "\xEF\xBB\xBF<p>\n中{dede:x}";
    const std::string second = "\xD6\xD0{dede:y}";
    const std::vector<Finding> a = {Make("D108", 0, 3, "BOM", "去掉"), Make("D001", 10, 18, "停")};
    // In the GBK text 中 is two bytes, so byte 2 is column 2.
    const std::vector<Finding> b = {Make("D201", 2, 5, "另一个")};
    const std::vector<FileFindings> files = {{"a.htm", first, text::Encoding::Utf8, a},
                                             {"bad\xFFname.htm", second, text::Encoding::Gbk, b}};
    std::ostringstream out;
    WriteJsonReport(files, out);
    const Json json = Json::parse(out.str());
    ASSERT_TRUE(json.is_array());
    // All files' findings form one flat array, three entries here.
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json[0]["file"], "a.htm");
    EXPECT_EQ(json[0]["code"], "D108");
    EXPECT_EQ(json[0]["severity"], "warning");
    EXPECT_EQ(json[0]["line"], 1);
    EXPECT_EQ(json[0]["column"], 1);
    EXPECT_EQ(json[0]["offset"], 0);
    EXPECT_EQ(json[0]["length"], 3);
    EXPECT_EQ(json[0]["hint"], "去掉");
    EXPECT_EQ(json[1]["line"], 2);
    EXPECT_EQ(json[1]["column"], 2);
    EXPECT_EQ(json[1]["endLine"], 2);
    // endColumn is the column of the end offset, one past the last marked character.
    EXPECT_EQ(json[1]["endColumn"], 10);
    EXPECT_EQ(json[1]["offset"], 10);
    EXPECT_EQ(json[1]["severity"], "error");
    EXPECT_EQ(json[1]["message"], "停");
    EXPECT_EQ(json[1]["hint"], "");
    // The file name's invalid byte comes out as U+FFFD, so the output stays valid JSON.
    EXPECT_EQ(json[2]["file"], "bad\uFFFDname.htm");
    EXPECT_EQ(json[2]["column"], 2);
    EXPECT_EQ(json[2]["severity"], "note");
    // Every entry carries all eleven keys, even an empty hint.
    for (const Json& f : json) {
        for (const char* key : {"file", "line", "column", "endLine", "endColumn", "offset", "length", "severity", "code",
                                "message", "hint"}) {
            EXPECT_TRUE(f.contains(key)) << key;
        }
    }
}

TEST(JsonReportTest, NoFindingsIsAnEmptyArray) {
    std::ostringstream out;
    // No files at all still writes a valid empty array.
    WriteJsonReport({}, out);
    EXPECT_EQ(out.str(), "[]\n");
}

// ---- SARIF -----------------------------------------------------------------

TEST(SarifReportTest, RequiredFieldsRulesAndRegions) {
    const std::string text = "ab\n  中{dede:x}";
    const std::vector<Finding> findings = {Make("D003", 8, 16, "消息", "提示文字")};
    const std::vector<FileFindings> files = {{"./templets/a b.htm", text, text::Encoding::Utf8, findings},
                                             {"/abs/c.htm", "", text::Encoding::Gbk, {}}};
    SarifRun run;
    run.toolVersion = "9.8";
    run.ignoredCodes = {"D101"};
    std::ostringstream out;
    WriteSarifReport(files, run, out);
    const Json log = Json::parse(out.str());
    EXPECT_EQ(log["version"], "2.1.0");
    EXPECT_TRUE(log["$schema"].get<std::string>().ends_with("sarif-schema-2.1.0.json"));
    ASSERT_EQ(log["runs"].size(), 1u);
    const Json& r = log["runs"][0];
    EXPECT_EQ(r["tool"]["driver"]["name"], "zentaro-check");
    EXPECT_EQ(r["tool"]["driver"]["version"], "9.8");
    // Columns are reported in code points, the same character counts as the other formats.
    EXPECT_EQ(r["columnKind"], "unicodeCodePoints");
    const Json& rules = r["tool"]["driver"]["rules"];
    // The rules list every check in AllChecks order, so a result's ruleIndex points at its code.
    ASSERT_EQ(rules.size(), AllChecks().size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const CheckInfo& check = AllChecks()[i];
        EXPECT_EQ(rules[i]["id"], check.code);
        EXPECT_EQ(rules[i]["name"], check.name);
        EXPECT_EQ(rules[i]["shortDescription"]["text"], check.summary);
        const std::string link = "docs/checks.md#" + std::string(check.anchor);
        EXPECT_NE(rules[i]["help"]["text"].get<std::string>().find(link), std::string::npos);
        EXPECT_NE(rules[i]["help"]["markdown"].get<std::string>().find("(" + link + ")"), std::string::npos);
        EXPECT_EQ(rules[i]["defaultConfiguration"]["level"], SeverityName(check.severity));
    }
    ASSERT_EQ(r["results"].size(), 1u);
    const Json& result = r["results"][0];
    EXPECT_EQ(result["ruleId"], "D003");
    EXPECT_EQ(rules[result["ruleIndex"].get<std::size_t>()]["id"], "D003");
    EXPECT_EQ(result["level"], "error");
    // The hint is appended to the message after a newline and "提示: ".
    EXPECT_EQ(result["message"]["text"], "消息\n提示: 提示文字");
    const Json& location = result["locations"][0]["physicalLocation"];
    // The leading "./" is dropped and the space is percent-encoded. Relative paths are resolved
    // against %SRCROOT%.
    EXPECT_EQ(location["artifactLocation"]["uri"], "templets/a%20b.htm");
    EXPECT_EQ(location["artifactLocation"]["uriBaseId"], "%SRCROOT%");
    EXPECT_EQ(location["artifactLocation"]["index"], 0);
    EXPECT_EQ(location["region"]["startLine"], 2);
    EXPECT_EQ(location["region"]["startColumn"], 4);
    EXPECT_EQ(location["region"]["endLine"], 2);
    EXPECT_EQ(location["region"]["endColumn"], 12);
    EXPECT_EQ(location["region"]["byteOffset"], 8);
    EXPECT_EQ(location["region"]["byteLength"], 8);
    ASSERT_EQ(r["artifacts"].size(), 2u);
    EXPECT_EQ(r["artifacts"][0]["encoding"], "UTF-8");
    // Each artifact states its encoding, and GBK input is named GB18030.
    EXPECT_EQ(r["artifacts"][1]["encoding"], "GB18030");
    // An absolute path becomes a file URI without a base id.
    EXPECT_EQ(r["artifacts"][1]["location"]["uri"], "file:///abs/c.htm");
    EXPECT_FALSE(r["artifacts"][1]["location"].contains("uriBaseId"));
    const Json& invocation = r["invocations"][0];
    EXPECT_EQ(invocation["executionSuccessful"], true);
    // Each ignored code is recorded as a disabled rule override.
    EXPECT_EQ(invocation["ruleConfigurationOverrides"][0]["descriptor"]["id"], "D101");
    EXPECT_EQ(invocation["ruleConfigurationOverrides"][0]["configuration"]["enabled"], false);
}

TEST(SarifReportTest, UnreadablePathsAreNotifications) {
    SarifRun run;
    run.unreadable = {{"gone.htm", "路径不存在"}};
    std::ostringstream out;
    // No files were checked: one unreadable path alone makes the run unsuccessful.
    WriteSarifReport({}, run, out);
    const Json log = Json::parse(out.str());
    const Json& invocation = log["runs"][0]["invocations"][0];
    EXPECT_EQ(invocation["executionSuccessful"], false);
    // Each unreadable path becomes an error-level notification whose text names it.
    EXPECT_EQ(invocation["toolExecutionNotifications"][0]["level"], "error");
    EXPECT_NE(invocation["toolExecutionNotifications"][0]["message"]["text"].get<std::string>().find("gone.htm"),
              std::string::npos);
    EXPECT_TRUE(log["runs"][0]["results"].empty());
}

TEST(SarifReportTest, PathsBecomeUris) {
    EXPECT_EQ(PathToUri("a/b.htm"), "a/b.htm");
    // Relative paths stay relative without "./", and absolute ones become file URIs.
    EXPECT_EQ(PathToUri("./a/b.htm"), "a/b.htm");
    // Bytes of non-ASCII characters are percent-encoded one by one.
    EXPECT_EQ(PathToUri("/x y/模板.htm"), "file:///x%20y/%E6%A8%A1%E6%9D%BF.htm");
    // ':', '#', '?' and '%' are escaped even in a relative path.
    EXPECT_EQ(PathToUri("c:d#e?%.htm"), "c%3Ad%23e%3F%25.htm");
    // An invalid byte is kept as %FF rather than replaced.
    EXPECT_EQ(PathToUri("bad\xFF.htm"), "bad%FF.htm");
#if defined(_WIN32)
    // Windows' separators and drives.
    EXPECT_EQ(PathToUri("C:\\网站\\a b.htm"), "file:///C%3A/%E7%BD%91%E7%AB%99/a%20b.htm");
    // Backslashes become forward slashes.
    EXPECT_EQ(PathToUri("templets\\default/a.htm"), "templets/default/a.htm");
#endif
}

// ---- GitHub ----------------------------------------------------------------

TEST(GithubReportTest, OneCommandPerFindingParsedBack) {
    const std::string text = "x\n中{dede:x}\n";
    const std::vector<Finding> findings = {Make("D001", 5, 12, "停止 50% 读取", "写成 {dede:x/}"),
                                           Make("D104", 5, 6, "取值"), Make("D201", 0, 1, "附注")};
    std::ostringstream out;
    // The file name holds ',' and ':', which must be escaped as a property.
    WriteGithubReport({"dir,1/a:b.htm", text, text::Encoding::Utf8, findings}, out);
    // One command line per finding, with error, warning or notice chosen by the check's severity.
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 3u);
    const auto first = ParseGithubLine(lines[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->command, "error");
    EXPECT_EQ(first->props.at("file"), "dir,1/a:b.htm");
    EXPECT_EQ(first->props.at("line"), "2");
    EXPECT_EQ(first->props.at("col"), "2");
    EXPECT_EQ(first->props.at("endLine"), "2");
    EXPECT_EQ(first->props.at("endColumn"), "9");
    EXPECT_EQ(first->props.at("title"), "D001");
    // The hint is joined to the message after a newline, and ParseGithubLine undoes the escaping.
    EXPECT_EQ(first->message, "停止 50% 读取\n提示: 写成 {dede:x/}");
    // Properties come in a fixed order, with the code as the title.
    EXPECT_TRUE(lines[0].starts_with("::error file=dir%2C1/a%3Ab.htm,line=2,col=2,endLine=2,endColumn=9,title=D001::"));
    // In the message, '%' becomes %25 and the newline becomes %0A.
    EXPECT_NE(lines[0].find("50%25"), std::string::npos);
    EXPECT_NE(lines[0].find("%0A"), std::string::npos);
    EXPECT_EQ(ParseGithubLine(lines[1])->command, "warning");
    EXPECT_EQ(ParseGithubLine(lines[2])->command, "notice");
}

TEST(GithubReportTest, Escaping) {
    // Message data escapes only '%', CR and LF, while properties also escape ':' and ','.
    EXPECT_EQ(EscapeGithubData("a%b\r\nc:d,e"), "a%25b%0D%0Ac:d,e");
    EXPECT_EQ(EscapeGithubProperty("a%b\r\nc:d,e"), "a%25b%0D%0Ac%3Ad%2Ce");
}

// ---- many files at once ------------------------------------------------------

TEST(ReportWriterTest, EveryFormatTakesFilesOneAtATime) {
    const std::string text = "{dede:x}";
    const std::vector<Finding> findings = {Make("D001", 0, 8)};
    // Each format's writer takes files one at a time with AddFile and writes its ending in Finish.
    for (const ReportFormat format : {ReportFormat::Gcc, ReportFormat::Json, ReportFormat::Sarif, ReportFormat::Github}) {
        std::ostringstream out;
        const auto writer = MakeReportWriter(format, {}, out);
        ReportTotals totals;
        for (const char* name : {"a.htm", "b.htm"}) {
            // Because this text is destroyed right after AddFile, a writer must not keep views
            // into it.
            const std::string copy = text;  // gone after AddFile
            writer->AddFile({name, copy, text::Encoding::Utf8, findings});
            // The caller keeps the totals itself and hands them over in Finish.
            totals.Count(findings);
            ++totals.files;
        }
        writer->Finish(totals);
        const std::string s = out.str();
        if (format == ReportFormat::Json) {
            // JSON gives one entry per finding across both files.
            EXPECT_EQ(Json::parse(s).size(), 2u);
        }
        if (format == ReportFormat::Sarif) {
            EXPECT_EQ(Json::parse(s)["runs"][0]["results"].size(), 2u);
        }
        if (format == ReportFormat::Gcc || format == ReportFormat::Github) {
            // Gcc and GitHub output both end with the summary sentence, including the per-code
            // tally.
            EXPECT_TRUE(s.ends_with("共检查 2 个文件：2 个错误，0 个警告（D001×2）\n")) << s;
        }
    }
}

}  // namespace
}  // namespace zentaro::dedecms
