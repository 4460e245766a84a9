#include "lsp/text_document.h"

#include <algorithm>
#include <cstring>

namespace zentaro::lsp {
namespace {

// UTF-16 code units of the character of `size` bytes: a four-byte UTF-8
// character lies beyond U+FFFF, a surrogate pair.
std::size_t Utf16Units(std::size_t size) { return size == 4 ? 2 : 1; }

}  // namespace

std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0xC0) return 1;  // ASCII, or a continuation byte standing alone
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    return 1;
}

LineIndex::LineIndex(std::string_view text) {
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t at = 0;
    while (at < size) {
        // memchr for the common case; a lone CR is rare.
        const void* lf = std::memchr(data + at, '\n', size - at);
        const std::size_t lfAt = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : size;
        const void* cr = std::memchr(data + at, '\r', lfAt - at);
        if (cr) {
            const std::size_t crAt = static_cast<std::size_t>(static_cast<const char*>(cr) - data);
            const std::size_t next = crAt + 1 < size && data[crAt + 1] == '\n' ? crAt + 2 : crAt + 1;
            starts_.push_back(next);
            at = next;
            continue;
        }
        if (!lf) break;
        starts_.push_back(lfAt + 1);
        at = lfAt + 1;
    }
}

std::size_t LineIndex::LineEnd(std::string_view text, std::size_t line) const {
    if (line + 1 >= starts_.size()) return text.size();
    std::size_t end = starts_[line + 1];
    if (end > 0 && text[end - 1] == '\n') --end;
    if (end > starts_[line] && text[end - 1] == '\r') --end;
    return end;
}

std::size_t LineIndex::OffsetAt(std::string_view text, Position position, PositionEncoding encoding) const {
    if (position.line >= starts_.size()) return text.size();
    const std::size_t start = starts_[position.line];
    const std::size_t end = LineEnd(text, position.line);
    if (encoding == PositionEncoding::Utf8) {
        std::size_t at = std::min(start + position.character, end);
        // Never inside a character: back to its start.
        while (at > start && at < end && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
        return at;
    }
    std::size_t units = 0;
    std::size_t at = start;
    while (at < end && units < position.character) {
        const std::size_t size = std::min(Utf8SequenceLength(static_cast<unsigned char>(text[at])), end - at);
        units += Utf16Units(size);
        if (units > position.character) break;  // the middle of a surrogate pair
        at += size;
    }
    return at;
}

Position LineIndex::PositionAt(std::string_view text, std::size_t offset, PositionEncoding encoding) const {
    offset = std::min(offset, text.size());
    const auto next = std::upper_bound(starts_.begin(), starts_.end(), offset);
    const std::size_t line = static_cast<std::size_t>(next - starts_.begin()) - 1;
    const std::size_t start = starts_[line];
    // An offset inside a line break is the break's place: the line's end.
    offset = std::min(offset, LineEnd(text, line));
    if (encoding == PositionEncoding::Utf8) return {line, offset - start};
    std::size_t units = 0;
    std::size_t at = start;
    while (at < offset) {
        const std::size_t size = Utf8SequenceLength(static_cast<unsigned char>(text[at]));
        if (at + size > offset) break;  // inside a character: its start
        units += Utf16Units(size);
        at += size;
    }
    return {line, units};
}

TextDocument::TextDocument(std::string uri, std::string text, long long version)
    : uri_(std::move(uri)), text_(std::move(text)), version_(version), lines_(text_) {}

void TextDocument::Replace(Position begin, Position end, std::string_view text, PositionEncoding encoding) {
    std::size_t from = OffsetAt(begin, encoding);
    std::size_t to = OffsetAt(end, encoding);
    if (to < from) std::swap(from, to);
    text_.replace(from, to - from, text);
    lines_ = LineIndex(text_);
}

void TextDocument::SetText(std::string text) {
    text_ = std::move(text);
    lines_ = LineIndex(text_);
}

}  // namespace zentaro::lsp
