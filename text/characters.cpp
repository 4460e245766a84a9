/*
 * Splits a text into characters one at a time and writes code points back out. UTF-8 is checked by
 * hand, and a bad or cut sequence yields one byte as U+FFFD, so the next call resumes at the
 * following byte. GB18030 is split by GbCharacterSize. Two-byte codes come from a table that the
 * system converter fills once, supplementary four-byte codes are computed, and other four-byte
 * codes go to a converter held per thread. AppendUtf8 and AppendUtf16 replace surrogates and
 * values past U+10FFFF before encoding.
 */
#include "text/characters.h"

#include <array>
#include <memory>

#include "text/encoding/gb18030_bytes.h"
#include "text/encoding/gb18030_four_byte.h"
#include "text/encoding/gb_converter.h"

namespace zentaro::text {
namespace {

bool IsContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// The system's converter for one character at a time: U+FFFD for bytes that
// are not a character.
char32_t ConvertGb(GbConverter& converter, const unsigned char* in, std::size_t n) {
    const char32_t cp = converter.Decode(std::string_view(reinterpret_cast<const char*>(in), n));
    // A 0 from Decode is taken as no character.
    return cp == 0 ? kReplacementCharacter : cp;
}

// Every two-byte GB18030 character, converted once.
const std::array<char32_t, 126 * 191>& TwoByteTable() {
    // Built once, on the first call, and kept on the heap: 126 × 191 code points of four bytes
    // each is about 96 KB.
    static const auto table = [] {
        auto t = std::make_unique<std::array<char32_t, 126 * 191>>();
        const std::unique_ptr<GbConverter> converter = MakeSystemGbConverter();
        // Index example: lead 0xD6 with trail 0xD0 gives (0xD6 − 0x81) × 191 + (0xD0 − 0x40) = 85
        // × 191 + 144 = 16379, the same index GbCharacterAt reads. Trails that IsGbTrail rejects
        // are stored as U+FFFD without asking the converter.
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                const unsigned char in[2] = {static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
                (*t)[(lead - 0x81) * 191 + (trail - 0x40)] =
                    IsGbTrail(in[1]) ? ConvertGb(*converter, in, 2) : kReplacementCharacter;
            }
        }
        return t;
    }();
    return *table;
}

}  // namespace

TextCharacter Utf8CharacterAt(std::string_view bytes, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char c = byte(i);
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
        if (c == 0xE0) low = 0xA0;  // no overlong forms
        if (c == 0xED) high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        cp = c & 0x07u;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return {1, kReplacementCharacter};
    }
    // A sequence cut short by the end of the text gives up only its lead byte.
    if (bytes.size() - i < length) return {1, kReplacementCharacter};
    const unsigned char second = byte(i + 1);
    if (second < low || second > high) return {1, kReplacementCharacter};
    // Example 中, E4 B8 AD: cp goes 0x4, then 0x138, then 0x4E2D.
    cp = (cp << 6) | (second & 0x3Fu);
    for (std::size_t k = 2; k < length; ++k) {
        const unsigned char next = byte(i + k);
        // For "a\xE4\xB8x" the E4 fails at the 'x', then B8 alone is no lead, giving two U+FFFD
        // before the 'x'.
        if (!IsContinuation(next)) return {1, kReplacementCharacter};
        cp = (cp << 6) | (next & 0x3Fu);
    }
    return {length, cp};
}

TextCharacter GbCharacterAt(std::string_view bytes, std::size_t i) {
    const std::size_t size = GbCharacterSize(bytes, i);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + i;
    // Non-ASCII single bytes, such as a lead cut off by the end of the text, are U+FFFD.
    if (size == 1) return {1, p[0] < 0x80 ? char32_t{p[0]} : kReplacementCharacter};
    if (size == 2) return {2, TwoByteTable()[(p[0] - 0x81) * 191 + (p[1] - 0x40)]};
    if (FourByteIndex(p) >= kSupplementaryStart) {
        const char32_t cp = FourByteCodePoint(p);
        return {4, cp == 0 ? kReplacementCharacter : cp};
    }
    // Each thread builds its own converter on first use, so none is shared between threads.
    thread_local const std::unique_ptr<GbConverter> converter = MakeSystemGbConverter();
    return {4, ConvertGb(*converter, p, 4)};
}

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // Example U+0080: 0xC0 | 2 and 0x80 | 0 give C2 80.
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

void AppendUtf16(char32_t cp, std::u16string& out) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    // Example U+1F600: 0xF600 splits into 0x3D and 0x200, giving D83D DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

}  // namespace zentaro::text
