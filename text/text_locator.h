// Where a byte of a text stands: line and column counted in characters,
// UTF-16 code units or bytes, and back from such a place to the byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/characters.h"
#include "text/encoding.h"

namespace zentaro::text {

// What a column counts: characters (as reports and people count them), the
// UTF-16 code units editors count by default (a character beyond U+FFFF is
// two), or bytes of the file as stored.
enum class ColumnUnit : unsigned char { Characters, Utf16, Bytes };

// Whether a UTF-8 byte-order mark at the start is part of the text. A file's
// is not (editors hide it); an editor's own text that starts with U+FEFF
// holds it as a character.
enum class LeadingBom : unsigned char { Skipped, Counted };

// A place in the decoded text: 1-based line, 1-based column counting
// characters (an invalid byte counts as one character), or the unit the
// locator was made with. Lines end at LF, CR LF or a lone CR. A skipped
// UTF-8 byte-order mark is not part of the text: the first character after
// it is line 1, column 1 (as editors show it).
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
    friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

// Turns byte offsets into lines and columns and back, and gives a line's
// text as UTF-8. Built without copying or decoding the whole file; lines are
// found on demand.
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
    TextLocator(std::string_view bytes, Encoding encoding, ColumnUnit unit = ColumnUnit::Characters,
                LeadingBom bom = LeadingBom::Skipped);

    // The line and column of the character holding `offset` (an offset past
    // the end is the end; an offset inside "\r\n" or a multi-byte character
    // is that line break's or character's place), in the locator's unit or
    // in `unit`.
    TextPosition Locate(std::size_t offset) const { return Locate(offset, unit_); }
    TextPosition Locate(std::size_t offset, ColumnUnit unit) const;

    // The offset of a place counted in `unit`: a column past its line's end
    // is the line's end, a line past the last is the text's end, a column
    // inside a character (half of a surrogate pair, a byte inside a
    // character) is that character's start. Line and column 0 count as 1.
    std::size_t OffsetAt(TextPosition position) const { return OffsetAt(position, unit_); }
    std::size_t OffsetAt(TextPosition position, ColumnUnit unit) const;

    // Where the character holding `offset` starts (an offset inside a
    // skipped UTF-8 byte-order mark gives the first character after it), and
    // where it ends: the next character's start ("\r\n" is one character).
    std::size_t CharacterStart(std::size_t offset) const;
    std::size_t CharacterEnd(std::size_t offset) const;

    // The number of lines (a text ending in a line break has an empty last line).
    std::size_t LineCount() const { return Locate(bytes_.size()).line; }

    // The bytes [begin, end) of the line holding `offset`, without its line
    // break (and, on line 1, without a skipped UTF-8 byte-order mark). A view
    // into the locator's bytes, so its data() tells the line's offset.
    std::string_view LineBytesAt(std::size_t offset) const;

    // The start of the character `characters` characters before the one
    // holding `offset`, or the line's start when it is nearer. GBK cannot be
    // read backwards: reading starts at a byte that is never part of a two-
    // or four-byte character (a space, '<', ':', ...) within a kilobyte
    // before, else at the nearest start the cursor knows (at most 4 KiB).
    std::size_t CharacterStartBefore(std::size_t offset, std::size_t characters) const;

    // The character starting at `at` in `bytes` (a part of this file's text).
    TextCharacter CharacterAt(std::string_view bytes, std::size_t at) const {
        return zentaro::text::CharacterAt(bytes, at, encoding_);
    }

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
        std::size_t column = 1;  // in characters
        std::size_t wide = 0;    // characters beyond U+FFFF before it on its line
        std::size_t lineStart = 0;
    };

    // Line breaks in [begin, end): LF, CR LF, and a CR not followed by LF
    // (looked for past `end`), with the offset after the last of them.
    struct Breaks {
        std::size_t count = 0;
        std::size_t lastLineStart = 0;  // meaningless when count is 0
    };

    std::size_t CharacterSize(std::size_t at) const;  // in bytes_, "\r\n" counting as one
    // Whether the character of `size` bytes at `at` lies beyond U+FFFF (two
    // UTF-16 units): only four bytes make one, in either encoding.
    bool IsBeyondBmp(std::size_t at, std::size_t size) const;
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
    // The start of line `line` (the text's end when there are fewer lines).
    Mark LineStartOf(std::size_t line) const;
    void MoveTo(std::size_t offset) const;
    void Remember(const Mark& mark) const;
    std::size_t ColumnOf(const Mark& mark, ColumnUnit unit) const;

    std::string_view bytes_;
    Encoding encoding_;
    ColumnUnit unit_;
    std::size_t textStart_ = 0;  // 3 after a skipped UTF-8 byte-order mark
    mutable Mark cursor_;
    mutable std::vector<Mark> checkpoints_;  // increasing offsets, about 4 KiB apart; never empty
    // The line LineBytesAt gave last: [start, end), end at its break.
    mutable std::size_t cachedLineStart_ = static_cast<std::size_t>(-1);
    mutable std::size_t cachedLineEnd_ = 0;
};

}  // namespace zentaro::text
