/*
 * Makes bytes valid UTF-8 and escapes U+2028 and U+2029 in serialised JSON, the way PHP prints
 * them. NextCharacter measures each valid character, or the run of bytes PHP turns into one
 * U+FFFD, and ValidUtf8 walks the input with it.
 */
#include "dedecms/reading/php_json.h"

namespace zentaro::dedecms {
namespace {

// Bytes that can begin a character: 0xC0, 0xC1 and 0xF5 upward never can.
bool IsLead(unsigned char c) { return c < 0x80 || (c >= 0xC2 && c <= 0xF4); }
bool IsTrail(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// The length of the valid character at `pos`, or, negated, how many bytes
// PHP's decoder skips for one replacement character.
int NextCharacter(std::string_view s, std::size_t pos) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
    const std::size_t avail = s.size() - pos;
    const unsigned char c = at(0);
    if (c < 0x80) return 1;
    if (c < 0xC2) return -1;
    if (c < 0xE0) {
        if (avail < 2) return -1;
        // A bad second byte that could itself start a character is left for the next step;
        // otherwise it is swallowed too.
        if (!IsTrail(at(1))) return IsLead(at(1)) ? -1 : -2;
        return 2;
    }
    if (c < 0xF0) {
        if (avail < 3 || !IsTrail(at(1)) || !IsTrail(at(2))) {
            if (avail < 2 || IsLead(at(1))) return -1;
            if (avail < 3 || IsLead(at(2))) return -2;
            return -3;
        }
        const unsigned cp = ((c & 0x0Fu) << 12) | ((at(1) & 0x3Fu) << 6) | (at(2) & 0x3Fu);
        // Overlong forms (E0 80 80 gives 0) and surrogates turn all three bytes into one U+FFFD.
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return -3;
        return 3;
    }
    if (c < 0xF5) {
        if (avail < 4 || !IsTrail(at(1)) || !IsTrail(at(2)) || !IsTrail(at(3))) {
            if (avail < 2 || IsLead(at(1))) return -1;
            if (avail < 3 || IsLead(at(2))) return -2;
            if (avail < 4 || IsLead(at(3))) return -3;
            return -4;
        }
        const unsigned cp =
            ((c & 0x07u) << 18) | ((at(1) & 0x3Fu) << 12) | ((at(2) & 0x3Fu) << 6) | (at(3) & 0x3Fu);
        if (cp < 0x10000 || cp > 0x10FFFF) return -4;
        return 4;
    }
    return -1;
}

}  // namespace

std::string ValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const int n = NextCharacter(bytes, pos);
        if (n > 0) {
            out.append(bytes.substr(pos, static_cast<std::size_t>(n)));
            pos += static_cast<std::size_t>(n);
        } else {
            out.append("\xEF\xBF\xBD");
            // Here n is negative, so -n is the 1 to 4 bytes that one replacement stands for.
            pos += static_cast<std::size_t>(-n);
        }
    }
    return out;
}

std::string EscapeLineSeparators(std::string json) {
    // In valid UTF-8 these three bytes can only be U+2028 or U+2029.
    for (std::size_t p = json.find("\xE2\x80"); p != std::string::npos; p = json.find("\xE2\x80", p + 1)) {
        // A match in the last two bytes has no third byte to test.
        if (p + 2 >= json.size()) break;
        const char third = json[p + 2];
        if (third != '\xA8' && third != '\xA9') continue;
        // The escape holds no 0xE2 byte, so searching on from p + 1 cannot match inside it.
        json.replace(p, 3, third == '\xA8' ? "\\u2028" : "\\u2029");
    }
    return json;
}

}  // namespace zentaro::dedecms
