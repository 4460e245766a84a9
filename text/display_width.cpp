/*
 * CharacterWidth bisects two sorted range tables. AppendVisible picks how one code point is
 * printed and returns the columns that form takes. DisplayWidth decodes the bytes with CharacterAt
 * and sums AppendVisible over a scratch string.
 */
#include "text/display_width.h"

#include <algorithm>
#include <iterator>

#include "text/characters.h"

namespace zentaro::text {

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
    // upper_bound on first finds the first range starting past cp, so the range before it is the
    // only one that can hold cp; for example, 0x4E2D lands on {0x4E00, 0x9FFF} and is wide.
    const auto in = [cp](const auto& ranges) {
        const auto it = std::upper_bound(std::begin(ranges), std::end(ranges), cp,
                                         [](char32_t c, const Range& r) { return c < r.first; });
        return it != std::begin(ranges) && cp <= std::prev(it)->last;
    };
    // Both tables start at or above 0x0300, so lower code points skip the searches.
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
        // A control code C becomes U+2400 + C, so a line feed 0x0A shows as U+240A, in one column.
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
        // At least four hex digits, more if needed: 0x200B gives "<U+200B>" of 8 columns and
        // 0xE0001 gives "<U+E0001>" of 9. Eight digits fit any char32_t.
        do {
            digits[n++] = kHex[v & 0xF];
            v >>= 4;
        } while (v != 0 || n < 4);
        while (n > 0) text.push_back(digits[--n]);
        text.push_back('>');
        out.append(text);
        // The form is all ASCII, so its byte count is its width.
        return text.size();
    }
    AppendUtf8(cp, out);
    // U+FFFD from an invalid byte falls in neither table and counts as one column.
    return CharacterWidth(cp);
}

std::size_t DisplayWidth(std::string_view bytes, Encoding encoding) {
    std::size_t width = 0;
    // Reused for each character, since only the widths are kept.
    std::string scratch;
    for (std::size_t i = 0; i < bytes.size();) {
        const TextCharacter ch = CharacterAt(bytes, i, encoding);
        scratch.clear();
        width += AppendVisible(ch.codePoint, scratch);
        i += ch.size;
    }
    return width;
}

}  // namespace zentaro::text
