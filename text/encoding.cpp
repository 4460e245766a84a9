#include "text/encoding.h"

#include "text/ascii_words.h"

namespace zentaro::text {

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

}  // namespace zentaro::text
