// A template file as the checker holds it: its bytes exactly as stored, the
// encoding its text is in, and where each byte stands as line and column.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

// DedeCMS ships a UTF-8 and a GBK edition; its parser itself never decodes.
enum class Encoding : unsigned char {
    Utf8,
    Gbk,  // read as GB18030, GBK's superset
};

bool IsValidUtf8(std::string_view bytes);

// Valid UTF-8 (with or without a byte-order mark) is UTF-8; anything else is
// taken for GBK.
Encoding DetectEncoding(std::string_view bytes);

bool HasUtf8Bom(std::string_view bytes);

// What a column counts: characters (as reports and people count them), the
// UTF-16 code units editors count by default (a character beyond U+FFFF is
// two), or bytes of the file as stored.
enum class ColumnUnit : unsigned char { Characters, Utf16, Bytes };

// A place in the decoded text: 1-based line, 1-based column counting
// characters (an invalid byte counts as one character), or the unit the
// locator was made with. Lines end at LF, CR
// LF or a lone CR. A UTF-8 byte-order mark is not part of the text: the first
// character after it is line 1, column 1 (as editors show it).
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
    friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

// One character of the text as the locator splits it.
struct TextCharacter {
    std::size_t size = 1;          // its bytes (1 for an invalid byte)
    char32_t codePoint = 0xFFFD;   // U+FFFD for an invalid byte or an unmapped GB18030 code
};

// Turns byte offsets into lines and columns, and gives a line's text as UTF-8.
// Built without copying or decoding the whole file; lines are found on demand.
//
// A cursor remembers the last place asked for. Lines are counted with memchr
// (a line break byte is never part of another character in either encoding),
// and only the part of the last line before an offset is decoded, to count
// its column. Asking for offsets in increasing order costs time linear in the
// file's size overall. Asking backwards counts lines from the nearer of the
// cursor and the checkpoints left every 4 KiB or so on the way forward (line
// starts, and character starts inside a long line). The cursor makes the
// const members unsafe to call from two threads at once on the same locator.
class TextLocator {
public:
    TextLocator(std::string_view bytes, Encoding encoding, ColumnUnit unit = ColumnUnit::Characters);

    // The line and column of the character holding `offset` (an offset past
    // the end is the end; an offset inside "\r\n" or a multi-byte character
    // is that line break's or character's place).
    TextPosition Locate(std::size_t offset) const;

    // Where the character holding `offset` starts (an offset inside a UTF-8
    // byte-order mark gives the first character after it).
    std::size_t CharacterStart(std::size_t offset) const;

    // The bytes [begin, end) of the line holding `offset`, without its line
    // break (and, on line 1, without a UTF-8 byte-order mark). A view into
    // the locator's bytes, so its data() tells the line's offset.
    std::string_view LineBytesAt(std::size_t offset) const;

    // The start of the character `characters` characters before the one
    // holding `offset`, or the line's start when it is nearer. GBK cannot be
    // read backwards: reading starts at a byte that is never part of a two-
    // or four-byte character (a space, '<', ':', ...) within a kilobyte
    // before, else at the nearest start the cursor knows (at most 4 KiB).
    std::size_t CharacterStartBefore(std::size_t offset, std::size_t characters) const;

    // The character starting at `at` in `bytes` (a part of this file's text).
    TextCharacter CharacterAt(std::string_view bytes, std::size_t at) const;

    // The line's text decoded to UTF-8, invalid bytes shown as U+FFFD.
    std::string Decode(std::string_view lineBytes) const;

    // The width on a terminal of the decoded bytes as a source line is
    // printed (see AppendVisible): wide East Asian characters count two
    // columns, a tab one.
    std::size_t DisplayWidth(std::string_view bytes) const;

    Encoding encoding() const { return encoding_; }
    std::string_view bytes() const { return bytes_; }

private:
    // A character start with its place; `lineStart` is where its line starts.
    struct Mark {
        std::size_t offset = 0;
        std::size_t line = 1;
        std::size_t column = 1;
        std::size_t lineStart = 0;
    };

    // Line breaks in [begin, end): LF, CR LF, and a CR not followed by LF
    // (looked for past `end`), with the offset after the last of them.
    struct Breaks {
        std::size_t count = 0;
        std::size_t lastLineStart = 0;  // meaningless when count is 0
    };

    std::size_t CharacterSize(std::size_t at) const;  // in bytes_, "\r\n" counting as one
    // Clamps to the text and moves off the LF of a "\r\n" onto its CR.
    std::size_t Normalize(std::size_t offset) const;
    Breaks CountBreaks(std::size_t begin, std::size_t end) const;
    // The start of the line holding `offset`, looking back no further than
    // `known`, a character start at or before it.
    std::size_t LineStartBack(const Mark& known, std::size_t offset) const;
    // Where the first line break at or after `from` starts (the end if none).
    std::size_t LineEndFrom(std::size_t from) const;
    const Mark& CheckpointAtOrBefore(std::size_t offset) const;
    // From `from` to the start of the line holding `target`, or `from` itself
    // when no line break comes between.
    Mark SkipLines(Mark from, std::size_t target) const;
    // From `from`, a character start on the line of `target`, to the
    // character holding `target`.
    Mark ReadColumns(Mark from, std::size_t target) const;
    void MoveTo(std::size_t offset) const;
    void Remember(const Mark& mark) const;

    // Columns a character of `size` bytes at `at` takes in the locator's unit.
    std::size_t ColumnsOf(std::size_t at, std::size_t size) const;

    std::string_view bytes_;
    Encoding encoding_;
    ColumnUnit unit_;
    std::size_t textStart_ = 0;  // 3 after a UTF-8 byte-order mark
    mutable Mark cursor_;
    mutable std::vector<Mark> checkpoints_;  // increasing offsets, about 4 KiB apart; never empty
    // The line LineBytesAt gave last: [start, end), end at its break.
    mutable std::size_t cachedLineStart_ = static_cast<std::size_t>(-1);
    mutable std::size_t cachedLineEnd_ = 0;
};

// Terminal columns of a character: 2 for wide and fullwidth East Asian
// characters, 0 for combining marks, 1 otherwise.
std::size_t CharacterWidth(char32_t codePoint);

// Appends a character as a printed source line shows it and returns its width
// in terminal columns: control characters other than TAB as their Control
// Pictures (U+2400 to U+2421, one column each), C1 controls and invisible
// format characters (zero-width spaces, bidirectional marks, byte-order
// marks, line and paragraph separators) as "<U+XXXX>", a TAB as itself
// (counted as one column; a caller aligning a caret line follows tab stops).
std::size_t AppendVisible(char32_t codePoint, std::string& out);

// Appends a code point as UTF-8 (surrogates and values past U+10FFFF as U+FFFD).
void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace zentaro::dedecms
