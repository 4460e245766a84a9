/*
 * Maps protocol positions (0-based line and character, in UTF-16 units or UTF-8 bytes) to byte
 * offsets in a UTF-8 text and back, and applies editor changes to a document's text. LineIndex
 * holds only a mutex-guarded cache with one text::TextLocator, built on first use for the text a
 * call passes. TextDocument owns that text, passes it on every lookup, and assigns a fresh index
 * after each edit.
 */
#include "lsp/text_document.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "text/text_locator.h"

namespace zentaro::lsp {
namespace {

using text::ColumnUnit;

// The protocol counts from 0, the locator from 1.
text::TextPosition ToLocator(Position position) { return {position.line + 1, position.character + 1}; }

// Any encoding other than Utf8 counts columns in UTF-16 units.
text::ColumnUnit UnitOf(PositionEncoding encoding) {
    return encoding == PositionEncoding::Utf8 ? text::ColumnUnit::Bytes : text::ColumnUnit::Utf16;
}

}  // namespace

struct LineIndex::Cache {
    std::mutex mutex;
    std::optional<text::TextLocator> locator;

    // The locator of `text`, made anew when the text is another.
    const text::TextLocator& For(std::string_view text) {
        // The cached locator is matched to a text by the address and length of its bytes, not by
        // their content; emplace drops the old locator and indexes the new text.
        if (!locator || locator->bytes().data() != text.data() || locator->bytes().size() != text.size())
            locator.emplace(text, text::Encoding::Utf8, text::ColumnUnit::Utf16, text::LeadingBom::Counted);
        return *locator;
    }
};

LineIndex::LineIndex() : cache_(std::make_unique<Cache>()) {}
LineIndex::LineIndex(std::string_view) : LineIndex() {}
LineIndex::~LineIndex() = default;
// A copy gets an empty cache of its own; the mutex inside the cache cannot be copied anyway.
LineIndex::LineIndex(const LineIndex&) : LineIndex() {}
LineIndex& LineIndex::operator=(const LineIndex&) {
    cache_ = std::make_unique<Cache>();
    return *this;
}
LineIndex::LineIndex(LineIndex&& other) noexcept : cache_(std::move(other.cache_)) {}
LineIndex& LineIndex::operator=(LineIndex&& other) noexcept {
    cache_ = std::move(other.cache_);
    return *this;
}

std::size_t LineIndex::OffsetAt(std::string_view text, Position position, PositionEncoding encoding) const {
    const std::lock_guard lock(cache_->mutex);
    return cache_->For(text).OffsetAt(ToLocator(position), UnitOf(encoding));
}

Position LineIndex::PositionAt(std::string_view text, std::size_t offset, PositionEncoding encoding) const {
    const std::lock_guard lock(cache_->mutex);
    const text::TextPosition at = cache_->For(text).Locate(offset, UnitOf(encoding));
    return {at.line - 1, at.column - 1};
}

std::size_t LineIndex::LineCount(std::string_view text) const {
    const std::lock_guard lock(cache_->mutex);
    return cache_->For(text).LineCount();
}

std::size_t LineIndex::LineStart(std::string_view text, std::size_t line) const {
    const std::lock_guard lock(cache_->mutex);
    return cache_->For(text).OffsetAt({line + 1, 1});
}

std::size_t LineIndex::LineEnd(std::string_view text, std::size_t line) const {
    const std::lock_guard lock(cache_->mutex);
    const text::TextLocator& locator = cache_->For(text);
    const std::string_view lineBytes = locator.LineBytesAt(locator.OffsetAt({line + 1, 1}));
    // The line's bytes are a view inside `text`, so their distance from text.data() plus their
    // size is the byte offset where they stop.
    return static_cast<std::size_t>(lineBytes.data() - text.data()) + lineBytes.size();
}

TextDocument::TextDocument(std::string uri, std::string text, long long version)
    : uri_(std::move(uri)), text_(std::move(text)), version_(version), lines_(text_) {}

void TextDocument::Replace(Position begin, Position end, std::string_view text, PositionEncoding encoding) {
    std::size_t from = OffsetAt(begin, encoding);
    std::size_t to = OffsetAt(end, encoding);
    // Positions given in reverse order still name the same range: begin at offset 10 and end at
    // offset 4 replace bytes 4 to 10.
    if (to < from) std::swap(from, to);
    text_.replace(from, to - from, text);
    // A fresh index replaces the one whose locator was built for the text before the edit.
    lines_ = LineIndex(text_);
}

void TextDocument::SetText(std::string text) {
    text_ = std::move(text);
    lines_ = LineIndex(text_);
}

}  // namespace zentaro::lsp
