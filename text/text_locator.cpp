#include "text/text_locator.h"

#include <algorithm>
#include <cstring>

#include "text/ascii_words.h"
#include "text/decoding.h"
#include "text/display_width.h"
#include "text/encoding/gb18030_bytes.h"
#include "text/encoding/gb18030_four_byte.h"

namespace zentaro::text {
namespace {

constexpr std::size_t kCheckpointStride = 4 * 1024;  // 64 MiB: 16,384 marks, 640 KiB

unsigned char Byte(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

bool IsContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// The last `c` among the `n` bytes at `from`, or nullptr: glibc's memrchr
// where there is one (it reads a word at a time), else a plain backward scan.
const char* LastByte(const char* from, char c, std::size_t n) {
#if defined(__GLIBC__)
    return static_cast<const char*>(memrchr(from, c, n));
#else
    const std::size_t at = std::string_view(from, n).rfind(c);
    return at == std::string_view::npos ? nullptr : from + at;
#endif
}

}  // namespace

TextLocator::TextLocator(std::string_view bytes, Encoding encoding, ColumnUnit unit, LeadingBom bom)
    : bytes_(bytes),
      encoding_(encoding),
      unit_(unit),
      textStart_(bom == LeadingBom::Skipped && encoding == Encoding::Utf8 && HasUtf8Bom(bytes) ? 3 : 0) {
    cursor_ = {textStart_, 1, 1, 0, textStart_};
    checkpoints_.push_back(cursor_);
}

std::size_t TextLocator::CharacterSize(std::size_t at) const {
    const unsigned char c = Byte(bytes_, at);
    if (c < 0x80) return c == '\r' && at + 1 < bytes_.size() && bytes_[at + 1] == '\n' ? 2 : 1;
    return encoding_ == Encoding::Utf8 ? Utf8CharacterAt(bytes_, at).size : GbCharacterSize(bytes_, at);
}

std::size_t TextLocator::Normalize(std::size_t offset) const {
    offset = std::clamp(offset, textStart_, bytes_.size());
    if (offset > textStart_ && offset < bytes_.size() && bytes_[offset] == '\n' && bytes_[offset - 1] == '\r') {
        --offset;
    }
    return offset;
}

TextLocator::Breaks TextLocator::CountBreaks(std::size_t begin, std::size_t end) const {
    const char* data = bytes_.data();
    const char* const last = data + end;
    Breaks breaks;
    std::size_t afterLf = 0, afterCr = 0;
    for (const char* p = data + begin; (p = static_cast<const char*>(std::memchr(p, '\n', last - p))); ++p) {
        ++breaks.count;
        afterLf = static_cast<std::size_t>(p - data) + 1;
    }
    for (const char* p = data + begin; (p = static_cast<const char*>(std::memchr(p, '\r', last - p))); ++p) {
        const std::size_t after = static_cast<std::size_t>(p - data) + 1;
        if (after < bytes_.size() && data[after] == '\n') continue;  // counted with its LF
        ++breaks.count;
        afterCr = after;
    }
    breaks.lastLineStart = std::max(afterLf, afterCr);
    return breaks;
}

std::size_t TextLocator::LineStartBack(const Mark& known, std::size_t offset) const {
    const char* data = bytes_.data();
    // The last LF, then a lone CR after it (an earlier CR ends a line before).
    const char* from = data + known.offset;
    const char* lf = LastByte(from, '\n', offset - known.offset);
    if (lf != nullptr) from = lf + 1;
    const char* cr = LastByte(from, '\r', static_cast<std::size_t>(data + offset - from));
    if (cr != nullptr) return static_cast<std::size_t>(cr - data) + 1;
    if (lf != nullptr) return static_cast<std::size_t>(lf - data) + 1;
    return known.lineStart;
}

std::size_t TextLocator::LineEndFrom(std::size_t from) const {
    const char* data = bytes_.data();
    // In growing windows, so that neither a file without CRs nor one without
    // LFs is searched to its end for every line.
    for (std::size_t window = 256; from < bytes_.size(); from += window, window *= 2) {
        window = std::min(window, bytes_.size() - from);
        const char* lf = static_cast<const char*>(std::memchr(data + from, '\n', window));
        const std::size_t before = lf != nullptr ? static_cast<std::size_t>(lf - data) - from : window;
        const char* cr = static_cast<const char*>(std::memchr(data + from, '\r', before));
        if (cr != nullptr) return static_cast<std::size_t>(cr - data);
        if (lf != nullptr) return static_cast<std::size_t>(lf - data);
    }
    return bytes_.size();
}

const TextLocator::Mark& TextLocator::CheckpointAtOrBefore(std::size_t offset) const {
    const auto it = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), offset,
                                     [](std::size_t t, const Mark& m) { return t < m.offset; });
    return *std::prev(it);  // the first checkpoint is the text's start, at or before any offset
}

void TextLocator::Remember(const Mark& mark) const {
    if (mark.offset >= checkpoints_.back().offset + kCheckpointStride) checkpoints_.push_back(mark);
}

TextLocator::Mark TextLocator::SkipLines(Mark from, std::size_t target) const {
    // A stride at a time, leaving a checkpoint at a line start now and then.
    for (std::size_t at = from.offset; at < target;) {
        const std::size_t end = target - at > kCheckpointStride ? at + kCheckpointStride : target;
        const Breaks breaks = CountBreaks(at, end);
        if (breaks.count != 0) {
            from = {breaks.lastLineStart, from.line + breaks.count, 1, 0, breaks.lastLineStart};
            Remember(from);
        }
        at = end;
    }
    return from;
}

bool TextLocator::IsBeyondBmp(std::size_t at, std::size_t size) const {
    if (size != 4) return false;
    if (encoding_ == Encoding::Utf8) return true;  // a valid four-byte sequence
    const std::uint32_t index = FourByteIndex(reinterpret_cast<const unsigned char*>(bytes_.data()) + at);
    return index >= kSupplementaryStart && index - kSupplementaryStart <= 0x10FFFF - 0x10000;
}

std::size_t TextLocator::ColumnOf(const Mark& mark, ColumnUnit unit) const {
    switch (unit) {
        case ColumnUnit::Characters: return mark.column;
        case ColumnUnit::Utf16: return mark.column + mark.wide;
        case ColumnUnit::Bytes: return mark.offset - mark.lineStart + 1;
    }
    return mark.column;
}

TextLocator::Mark TextLocator::ReadColumns(Mark at, std::size_t target) const {
    // No line break lies between, so every byte below 0x80 is one character.
    const char* data = bytes_.data();
    std::size_t nextCheckpoint = checkpoints_.back().offset + kCheckpointStride;
    while (at.offset < target) {
        const std::size_t ascii = target - at.offset >= 8 ? AsciiPrefix(data + at.offset) : 0;
        if (ascii != 0) {
            at.offset += ascii;
            at.column += ascii;
        } else {
            const std::size_t size = Byte(bytes_, at.offset) < 0x80 ? 1
                                     : encoding_ == Encoding::Utf8  ? Utf8CharacterAt(bytes_, at.offset).size
                                                                    : GbCharacterSize(bytes_, at.offset);
            if (at.offset + size > target) break;
            ++at.column;
            if (IsBeyondBmp(at.offset, size)) ++at.wide;
            at.offset += size;
        }
        if (at.offset >= nextCheckpoint) {
            Remember(at);
            nextCheckpoint = checkpoints_.back().offset + kCheckpointStride;
        }
    }
    return at;
}

void TextLocator::MoveTo(std::size_t target) const {
    target = Normalize(target);
    if (target == cursor_.offset) return;
    Mark from;
    if (target > cursor_.offset) {
        // Onwards from the cursor, or from a checkpoint past it that an
        // earlier, farther move left.
        const bool checkpointsBehind = checkpoints_.back().offset <= cursor_.offset;
        const Mark checkpoint = checkpointsBehind ? cursor_ : CheckpointAtOrBefore(target);
        from = SkipLines(checkpoint.offset > cursor_.offset ? checkpoint : cursor_, target);
    } else {
        // A copy: moving on may add checkpoints.
        const Mark checkpoint = CheckpointAtOrBefore(target);
        if (target >= cursor_.lineStart) {
            // On the cursor's line: from its start or a checkpoint on it.
            from = {cursor_.lineStart, cursor_.line, 1, 0, cursor_.lineStart};
        } else if (cursor_.lineStart - target < target - checkpoint.offset) {
            // Nearer the cursor: count the line breaks back to it.
            const std::size_t line = cursor_.line - CountBreaks(target, cursor_.lineStart).count;
            const std::size_t lineStart = LineStartBack(checkpoint, target);
            from = {lineStart, line, 1, 0, lineStart};
        } else {
            from = SkipLines(checkpoint, target);
        }
        if (checkpoint.lineStart == from.lineStart && checkpoint.offset > from.offset) from = checkpoint;
    }
    cursor_ = ReadColumns(from, target);
}

TextPosition TextLocator::Locate(std::size_t offset, ColumnUnit unit) const {
    MoveTo(offset);
    return {cursor_.line, ColumnOf(cursor_, unit)};
}

std::size_t TextLocator::CharacterStart(std::size_t offset) const {
    MoveTo(offset);
    return cursor_.offset;
}

std::size_t TextLocator::CharacterEnd(std::size_t offset) const {
    MoveTo(offset);
    return cursor_.offset == bytes_.size() ? cursor_.offset : cursor_.offset + CharacterSize(cursor_.offset);
}

TextLocator::Mark TextLocator::LineStartOf(std::size_t line) const {
    // From the farthest known line start not past the line.
    const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), line,
                                        [](std::size_t l, const Mark& m) { return l < m.line; });
    Mark from = *std::prev(after);  // the first checkpoint is line 1
    if (cursor_.line <= line && cursor_.offset > from.offset) from = cursor_;
    from = {from.lineStart, from.line, 1, 0, from.lineStart};
    const std::size_t size = bytes_.size();
    for (std::size_t at = from.offset; from.line < line && at < size;) {
        // A stride at a time while the line lies beyond it, then a line at a time.
        const std::size_t end = size - at > kCheckpointStride ? at + kCheckpointStride : size;
        const Breaks breaks = CountBreaks(at, end);
        if (from.line + breaks.count < line) {
            if (breaks.count != 0) {
                from = {breaks.lastLineStart, from.line + breaks.count, 1, 0, breaks.lastLineStart};
                Remember(from);
            }
            at = end;
            continue;
        }
        while (from.line < line) {
            const std::size_t lineBreak = LineEndFrom(at);
            at = lineBreak + (bytes_[lineBreak] == '\r' && lineBreak + 1 < size && bytes_[lineBreak + 1] == '\n' ? 2 : 1);
            from = {at, from.line + 1, 1, 0, at};
        }
        Remember(from);
    }
    return from;  // an earlier line when the text has fewer
}

std::size_t TextLocator::OffsetAt(TextPosition position, ColumnUnit unit) const {
    const std::size_t line = std::max<std::size_t>(position.line, 1);
    const std::size_t column = std::max<std::size_t>(position.column, 1);
    Mark at = LineStartOf(line);
    if (at.line < line) return bytes_.size();
    // On from the cursor when it stands on this line before the column.
    if (cursor_.line == line && ColumnOf(cursor_, unit) <= column) at = cursor_;
    const std::size_t lineEnd = LineEndFrom(at.offset);
    const char* data = bytes_.data();
    while (at.offset < lineEnd && ColumnOf(at, unit) < column) {
        const std::size_t wanted = column - ColumnOf(at, unit);
        const std::size_t ascii = lineEnd - at.offset >= 8 ? AsciiPrefix(data + at.offset) : 0;
        if (ascii != 0) {
            const std::size_t step = std::min(ascii, wanted);
            at.offset += step;
            at.column += step;
            continue;
        }
        const std::size_t size = CharacterSize(at.offset);
        const bool wide = IsBeyondBmp(at.offset, size);
        const std::size_t units = unit == ColumnUnit::Bytes ? size : unit == ColumnUnit::Utf16 && wide ? 2 : 1;
        if (units > wanted) break;  // the column lies inside this character
        at.offset += size;
        ++at.column;
        if (wide) ++at.wide;
    }
    cursor_ = at;
    return at.offset;
}

std::string_view TextLocator::LineBytesAt(std::size_t offset) const {
    offset = Normalize(offset);
    if (offset < cachedLineStart_ || offset > cachedLineEnd_) {
        // Back to the line's start, no further than the nearest place whose
        // line start is known; then on to its end.
        const Mark* known = &CheckpointAtOrBefore(offset);
        if (cursor_.offset <= offset && cursor_.offset > known->offset) known = &cursor_;
        cachedLineStart_ =
            cursor_.lineStart <= offset && offset <= cursor_.offset ? cursor_.lineStart : LineStartBack(*known, offset);
        cachedLineEnd_ = LineEndFrom(offset);
    }
    return bytes_.substr(cachedLineStart_, cachedLineEnd_ - cachedLineStart_);
}

std::size_t TextLocator::CharacterStartBefore(std::size_t offset, std::size_t characters) const {
    MoveTo(offset);
    const std::size_t start = cursor_.offset;
    const std::size_t lineStart = cursor_.lineStart;
    if (characters == 0 || start == lineStart) return start;
    // A place where a character surely starts, far enough back for
    // `characters` characters of up to four bytes, or the nearest one.
    const std::size_t reach = 4 * characters;
    const std::size_t limit = start - lineStart <= reach ? lineStart : start - reach;
    const auto isSync = [&](std::size_t i) {
        const unsigned char c = Byte(bytes_, i);
        return encoding_ == Encoding::Utf8 ? !IsContinuation(c) : IsGbSyncByte(c);
    };
    std::size_t sync = start;
    if (limit == lineStart) {
        sync = lineStart;
    } else {
        for (std::size_t i = limit; i < start; ++i) {
            if (isSync(i)) {
                sync = i;
                break;
            }
        }
        const std::size_t farthest = start - lineStart <= 1024 ? lineStart : start - 1024;
        for (std::size_t i = limit; sync == start && i > farthest;) {
            --i;
            if (isSync(i)) sync = i;
        }
        if (sync == start) {
            // Only two-byte GBK characters for a kilobyte: start from the
            // nearest known start instead, the line's or a checkpoint on this
            // line, which the cursor left at most 4 KiB before.
            sync = lineStart;
            const auto it = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), start,
                                             [](std::size_t t, const Mark& m) { return t < m.offset; });
            if (it != checkpoints_.begin()) {
                const Mark& known = *std::prev(it);
                if (known.lineStart == lineStart && known.offset > sync) sync = known.offset;
            }
        }
    }
    // Read forward from there, keeping the last `characters` starts passed.
    std::vector<std::size_t> ring(characters);
    std::size_t passed = 0;
    for (std::size_t i = sync; i < start; i += CharacterSize(i)) ring[passed++ % characters] = i;
    if (passed == 0) return start;
    return passed <= characters ? ring[0] : ring[passed % characters];
}

std::string TextLocator::Decode(std::string_view lineBytes) const { return DecodeToUtf8(lineBytes, encoding_); }

std::size_t TextLocator::DisplayWidth(std::string_view bytes) const {
    return zentaro::text::DisplayWidth(bytes, encoding_);
}

}  // namespace zentaro::text
