#include "text/template_source.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include "text/encoding/gb_converter.h"

namespace zentaro::dedecms {

namespace {

// The top bit of each of the 8 bytes at `p`: zero when all are ASCII.
std::uint64_t HighBits(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word & 0x8080808080808080u;
}

// How many of the 8 bytes at `p` are ASCII before the first that is not (8
// if all are).
std::size_t AsciiPrefix(const char* p) {
    const std::uint64_t high = HighBits(p);
    if (high == 0) return 8;
    const int zeros = std::endian::native == std::endian::little ? std::countr_zero(high) : std::countl_zero(high);
    return static_cast<std::size_t>(zeros) / 8;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    while (i < n) {
        // Templates are mostly ASCII: skip it two words at a time, then up to
        // the first byte that is not.
        while (n - i >= 16 && (HighBits(bytes.data() + i) | HighBits(bytes.data() + i + 8)) == 0) i += 16;
        if (n - i >= 8) {
            const std::size_t ascii = AsciiPrefix(bytes.data() + i);
            i += ascii;
            if (ascii == 8) continue;
        }
        // Runs of Chinese text: characters of three bytes whose second byte
        // may be any continuation byte (E0 and ED limit it; see below).
        const auto plainThreeBytes = [&] {
            const unsigned char c = at(i);
            return c >= 0xE1 && c <= 0xEF && c != 0xED && (at(i + 1) & 0xC0) == 0x80 && (at(i + 2) & 0xC0) == 0x80;
        };
        while (n - i >= 3 && plainThreeBytes()) i += 3;
        if (i == n) break;
        const unsigned char c = at(i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;   // no overlong forms
            if (c == 0xED) high = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;  // nothing past U+10FFFF
        } else {
            return false;
        }
        if (n - i < length) return false;
        if (at(i + 1) < low || at(i + 1) > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) return false;
        }
        i += length;
    }
    return true;
}

bool HasUtf8Bom(std::string_view bytes) { return bytes.starts_with("\xEF\xBB\xBF"); }

Encoding DetectEncoding(std::string_view bytes) { return IsValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Gbk; }

namespace {

constexpr std::size_t kCheckpointStride = 4 * 1024;  // 64 MiB: 16,384 marks, 512 KiB
constexpr char32_t kReplacement = 0xFFFD;

unsigned char Byte(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

bool IsContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// The length of the valid UTF-8 sequence at `i` with its code point, or 1 and
// U+FFFD for an invalid byte.
TextCharacter Utf8CharacterAt(std::string_view bytes, std::size_t i) {
    const unsigned char c = Byte(bytes, i);
    if (c < 0x80) return {1, c};
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        cp = c & 0x0Fu;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        cp = c & 0x07u;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return {1, kReplacement};
    }
    if (bytes.size() - i < length) return {1, kReplacement};
    const unsigned char second = Byte(bytes, i + 1);
    if (second < low || second > high) return {1, kReplacement};
    cp = (cp << 6) | (second & 0x3Fu);
    for (std::size_t k = 2; k < length; ++k) {
        const unsigned char next = Byte(bytes, i + k);
        if (!IsContinuation(next)) return {1, kReplacement};
        cp = (cp << 6) | (next & 0x3Fu);
    }
    return {length, cp};
}

bool IsGbLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsGbTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }
bool IsGbDigit(unsigned char c) { return c >= 0x30 && c <= 0x39; }

// The structure of GB18030: one byte below 0x80, a lead and a trail, or a
// lead, a digit, a lead and a digit; any other byte is one invalid character.
std::size_t GbSize(std::string_view bytes, std::size_t i) {
    const unsigned char c = Byte(bytes, i);
    if (c < 0x80 || !IsGbLead(c) || i + 1 >= bytes.size()) return 1;
    const unsigned char d = Byte(bytes, i + 1);
    if (IsGbTrail(d)) return 2;
    if (IsGbDigit(d) && i + 3 < bytes.size() && IsGbLead(Byte(bytes, i + 2)) && IsGbDigit(Byte(bytes, i + 3))) return 4;
    return 1;
}

// A byte that is never part of a GB18030 character of two or four bytes, so
// a character starts there whatever comes before.
bool IsGbSyncByte(unsigned char c) { return c < 0x30 || (c >= 0x3A && c <= 0x3F) || c == 0x7F || c == 0xFF; }

// The system's converter for one character at a time: U+FFFD for bytes that
// are not a character.
char32_t ConvertGb(GbConverter& converter, const unsigned char* in, std::size_t n) {
    const char32_t cp = converter.Decode(std::string_view(reinterpret_cast<const char*>(in), n));
    return cp == 0 ? kReplacement : cp;
}

// Every two-byte GB18030 character, converted once.
const std::array<char32_t, 126 * 191>& TwoByteTable() {
    static const auto table = [] {
        auto t = std::make_unique<std::array<char32_t, 126 * 191>>();
        const std::unique_ptr<GbConverter> converter = MakeSystemGbConverter();
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                const unsigned char in[2] = {static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
                (*t)[(lead - 0x81) * 191 + (trail - 0x40)] = trail == 0x7F ? kReplacement : ConvertGb(*converter, in, 2);
            }
        }
        return t;
    }();
    return *table;
}

TextCharacter GbCharacterAt(std::string_view bytes, std::size_t i) {
    const std::size_t size = GbSize(bytes, i);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + i;
    if (size == 1) return {1, p[0] < 0x80 ? char32_t{p[0]} : kReplacement};
    if (size == 2) return {2, TwoByteTable()[(p[0] - 0x81) * 191 + (p[1] - 0x40)]};
    if (p[0] >= 0x90) {  // the supplementary planes, in order from 90 30 81 30
        const std::size_t index = (((p[0] - 0x90) * 10u + (p[1] - 0x30)) * 126u + (p[2] - 0x81)) * 10u + (p[3] - 0x30);
        const char32_t cp = static_cast<char32_t>(0x10000 + index);
        return {4, cp <= 0x10FFFF ? cp : kReplacement};
    }
    thread_local const std::unique_ptr<GbConverter> converter = MakeSystemGbConverter();
    return {4, ConvertGb(*converter, p, 4)};
}

}  // namespace

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::size_t CharacterWidth(char32_t cp) {
    struct Range {
        char32_t first, last;
    };
    // Combining marks and other characters drawn over the one before.
    static constexpr Range kZero[] = {
        {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
        {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1160, 0x11FF}, {0x1AB0, 0x1AFF},
        {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0x302A, 0x302D}, {0x3099, 0x309A}, {0xFE00, 0xFE0F},
        {0xFE20, 0xFE2F}, {0xE0100, 0xE01EF},
    };
    // East Asian Wide and Fullwidth.
    static constexpr Range kWide[] = {
        {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
        {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
        {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
        {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
        {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
        {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
        {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
        {0x2E80, 0x3029},   {0x302E, 0x303E},   {0x3041, 0x3098},   {0x309B, 0x33FF},   {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
        {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4},
        {0x17000, 0x18AFF}, {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E},
        {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F900, 0x1F9FF},
        {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    const auto in = [cp](const auto& ranges) {
        const auto it = std::upper_bound(std::begin(ranges), std::end(ranges), cp,
                                         [](char32_t c, const Range& r) { return c < r.first; });
        return it != std::begin(ranges) && cp <= std::prev(it)->last;
    };
    if (cp < 0x0300) return 1;
    if (in(kWide)) return 2;
    if (in(kZero)) return 0;
    return 1;
}

std::size_t AppendVisible(char32_t cp, std::string& out) {
    if (cp == '\t') {
        out.push_back('\t');
        return 1;
    }
    if (cp < 0x20) {
        AppendUtf8(0x2400 + cp, out);
        return 1;
    }
    if (cp == 0x7F) {
        AppendUtf8(0x2421, out);
        return 1;
    }
    const bool invisible = (cp >= 0x80 && cp <= 0x9F) || cp == 0x00AD || cp == 0x061C || cp == 0x180E ||
                           (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
                           (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF || (cp >= 0xFFF9 && cp <= 0xFFFB) ||
                           (cp >= 0xE0000 && cp <= 0xE007F) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF;
    if (invisible) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string text = "<U+";
        char digits[8];
        int n = 0;
        char32_t v = cp;
        do {
            digits[n++] = kHex[v & 0xF];
            v >>= 4;
        } while (v != 0 || n < 4);
        while (n > 0) text.push_back(digits[--n]);
        text.push_back('>');
        out.append(text);
        return text.size();
    }
    AppendUtf8(cp, out);
    return CharacterWidth(cp);
}

TextLocator::TextLocator(std::string_view bytes, Encoding encoding, ColumnUnit unit)
    : bytes_(bytes),
      encoding_(encoding),
      unit_(unit),
      textStart_(encoding == Encoding::Utf8 && HasUtf8Bom(bytes) ? 3 : 0) {
    cursor_ = {textStart_, 1, 1, textStart_};
    checkpoints_.push_back(cursor_);
}

std::size_t TextLocator::CharacterSize(std::size_t at) const {
    const unsigned char c = Byte(bytes_, at);
    if (c < 0x80) return c == '\r' && at + 1 < bytes_.size() && bytes_[at + 1] == '\n' ? 2 : 1;
    return encoding_ == Encoding::Utf8 ? Utf8CharacterAt(bytes_, at).size : GbSize(bytes_, at);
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

namespace {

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
            from = {breaks.lastLineStart, from.line + breaks.count, 1, breaks.lastLineStart};
            Remember(from);
        }
        at = end;
    }
    return from;
}

std::size_t TextLocator::ColumnsOf(std::size_t at, std::size_t size) const {
    switch (unit_) {
        case ColumnUnit::Characters: return 1;
        case ColumnUnit::Bytes: return size;
        case ColumnUnit::Utf16:
            // Only four bytes make a character beyond U+FFFF, in either encoding.
            return size == 4 && CharacterAt(bytes_, at).codePoint > 0xFFFF ? 2 : 1;
    }
    return 1;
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
                                                                    : GbSize(bytes_, at.offset);
            if (at.offset + size > target) break;
            at.column += ColumnsOf(at.offset, size);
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
            from = {cursor_.lineStart, cursor_.line, 1, cursor_.lineStart};
        } else if (cursor_.lineStart - target < target - checkpoint.offset) {
            // Nearer the cursor: count the line breaks back to it.
            const std::size_t line = cursor_.line - CountBreaks(target, cursor_.lineStart).count;
            const std::size_t lineStart = LineStartBack(checkpoint, target);
            from = {lineStart, line, 1, lineStart};
        } else {
            from = SkipLines(checkpoint, target);
        }
        if (checkpoint.lineStart == from.lineStart && checkpoint.offset > from.offset) from = checkpoint;
    }
    cursor_ = ReadColumns(from, target);
}

TextPosition TextLocator::Locate(std::size_t offset) const {
    MoveTo(offset);
    return {cursor_.line, cursor_.column};
}

std::size_t TextLocator::CharacterStart(std::size_t offset) const {
    MoveTo(offset);
    return cursor_.offset;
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

TextCharacter TextLocator::CharacterAt(std::string_view bytes, std::size_t at) const {
    return encoding_ == Encoding::Utf8 ? Utf8CharacterAt(bytes, at) : GbCharacterAt(bytes, at);
}

std::string TextLocator::Decode(std::string_view lineBytes) const {
    if (encoding_ == Encoding::Utf8 && IsValidUtf8(lineBytes)) return std::string(lineBytes);
    std::string out;
    out.reserve(lineBytes.size() + lineBytes.size() / 2);
    for (std::size_t i = 0; i < lineBytes.size();) {
        const TextCharacter ch = CharacterAt(lineBytes, i);
        AppendUtf8(ch.codePoint, out);
        i += ch.size;
    }
    return out;
}

std::size_t TextLocator::DisplayWidth(std::string_view bytes) const {
    std::size_t width = 0;
    std::string scratch;
    for (std::size_t i = 0; i < bytes.size();) {
        const TextCharacter ch = CharacterAt(bytes, i);
        scratch.clear();
        width += AppendVisible(ch.codePoint, scratch);
        i += ch.size;
    }
    return width;
}

}  // namespace zentaro::dedecms
