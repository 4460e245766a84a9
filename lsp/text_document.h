// An open document as the editor holds it: its text in UTF-8, its version,
// and positions as the protocol counts them (lines split at LF, CR LF or a
// lone CR; characters in UTF-16 code units, or UTF-8 bytes when the client
// and server agreed on that).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::lsp {

enum class PositionEncoding : unsigned char { Utf16, Utf8 };

struct Position {
    std::size_t line = 0;
    std::size_t character = 0;
    friend bool operator==(const Position&, const Position&) = default;
};

// The text's line starts, for turning offsets into positions and back.
class LineIndex {
public:
    LineIndex() = default;
    explicit LineIndex(std::string_view text);

    // The offset of a position; a character past the line's end is its end, a
    // line past the last is the text's end, a place inside a character (half
    // a surrogate pair) is that character's start.
    std::size_t OffsetAt(std::string_view text, Position position, PositionEncoding encoding) const;
    // The position of an offset (inside a character: of that character; past
    // the end: the end).
    Position PositionAt(std::string_view text, std::size_t offset, PositionEncoding encoding) const;

    std::size_t lineCount() const { return starts_.size(); }
    std::size_t LineStart(std::size_t line) const { return starts_[line]; }
    // Where the line's break starts (the text's end for the last line).
    std::size_t LineEnd(std::string_view text, std::size_t line) const;

private:
    std::vector<std::size_t> starts_{0};
};

class TextDocument {
public:
    TextDocument(std::string uri, std::string text, long long version);

    // Replaces the text between two positions (an incremental change).
    void Replace(Position begin, Position end, std::string_view text, PositionEncoding encoding);
    void SetText(std::string text);  // a full change
    void SetVersion(long long version) { version_ = version; }

    const std::string& uri() const { return uri_; }
    const std::string& text() const { return text_; }
    long long version() const { return version_; }
    const LineIndex& lines() const { return lines_; }
    std::size_t OffsetAt(Position position, PositionEncoding encoding) const {
        return lines_.OffsetAt(text_, position, encoding);
    }
    Position PositionAt(std::size_t offset, PositionEncoding encoding) const {
        return lines_.PositionAt(text_, offset, encoding);
    }

private:
    std::string uri_;
    std::string text_;
    long long version_ = 0;
    LineIndex lines_;
};

// The size in bytes of the UTF-8 character starting with `lead` (1 for a byte
// that cannot start one).
std::size_t Utf8SequenceLength(unsigned char lead);

}  // namespace zentaro::lsp
