// An open document as the editor holds it: its text in UTF-8, its version,
// and positions as the protocol counts them (lines split at LF, CR LF or a
// lone CR; characters in UTF-16 code units, or UTF-8 bytes when the client
// and server agreed on that).
#pragma once

#include <cstddef>
#include <memory>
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

// Offsets of the text to positions and back, on the text layer's locator
// (built when first asked, and again for another text). The text is the
// caller's: each call passes the same one, unchanged since the index was made.
// Safe from any thread.
class LineIndex {
public:
    LineIndex();
    explicit LineIndex(std::string_view text);
    ~LineIndex();
    // A copy starts afresh: what the locator learnt is about the source's text.
    LineIndex(const LineIndex&);
    LineIndex& operator=(const LineIndex&);
    LineIndex(LineIndex&&) noexcept;
    LineIndex& operator=(LineIndex&&) noexcept;

    // The offset of a position; a character past the line's end is its end, a
    // line past the last is the text's end, a place inside a character (half
    // a surrogate pair) is that character's start.
    std::size_t OffsetAt(std::string_view text, Position position, PositionEncoding encoding) const;
    // The position of an offset (inside a character: of that character; past
    // the end: the end).
    Position PositionAt(std::string_view text, std::size_t offset, PositionEncoding encoding) const;

    std::size_t LineCount(std::string_view text) const;
    std::size_t LineStart(std::string_view text, std::size_t line) const;
    // Where the line's break starts (the text's end for the last line).
    std::size_t LineEnd(std::string_view text, std::size_t line) const;

private:
    struct Cache;
    std::unique_ptr<Cache> cache_;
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

}  // namespace zentaro::lsp
