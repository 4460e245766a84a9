#include "dedecms/site/mysql_collation.h"

#include <algorithm>
#include <cstdint>

namespace zentaro::dedecms::site {
namespace {

// The character at `i`, and `i` moved past it. Bytes that are not UTF-8
// weigh as themselves, so that nothing is lost.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t point = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    bool valid = length > 0 && i + length <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
        const auto c = static_cast<unsigned char>(utf8[i + k]);
        if ((c & 0xC0) != 0x80) valid = false;
        point = (point << 6) | (c & 0x3F);
    }
    if (!valid) {
        ++i;
        return b;
    }
    i += static_cast<std::size_t>(length);
    return point;
}

std::u32string CodePoints(std::string_view utf8) {
    std::u32string points;
    points.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) points.push_back(NextCodePoint(utf8, i));
    return points;
}

// Latin-1 letters with accents weigh as their base letter (upper case).
constexpr char kLatin1Base[64 + 1] =
    "AAAAAAACEEEEIIII"  // C0–CF
    "DNOOOOO*OUUUUYTS"  // D0–DF (× and ß: see below)
    "AAAAAAACEEEEIIII"  // E0–EF
    "DNOOOOO/OUUUUYTY";  // F0–FF

char32_t Weight(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xFF) {
        if (c == 0xD7 || c == 0xF7) return c;  // × ÷
        if (c == 0xC6 || c == 0xE6) return 0xC6;  // Æ keeps its own weight
        if (c == 0xD0 || c == 0xF0) return 0xD0;
        if (c == 0xDE || c == 0xFE) return 0xDE;
        if (c == 0xDF) return 'S';
        return static_cast<char32_t>(kLatin1Base[c - 0xC0]);
    }
    if (c == 0xB5) return 0x39C;                            // µ
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;  // Greek
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;  // full-width Latin
    if (c > 0xFFFF) return 0xFFFD;                    // utf8mb3 has none beyond the BMP
    return c;
}

}  // namespace

std::u32string GeneralCiWeights(std::string_view utf8) {
    std::u32string weights = CodePoints(utf8);
    for (char32_t& c : weights) c = Weight(c);
    while (!weights.empty() && weights.back() == U' ') weights.pop_back();
    return weights;
}

int CompareGeneralCi(std::string_view a, std::string_view b) {
    // PAD SPACE, without building the weights: sorting compares often.
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        const char32_t wa = i < a.size() ? Weight(NextCodePoint(a, i)) : U' ';
        const char32_t wb = j < b.size() ? Weight(NextCodePoint(b, j)) : U' ';
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    return 0;
}

int CompareWeights(std::u32string_view a, std::u32string_view b) {
    const std::size_t length = std::max(a.size(), b.size());
    for (std::size_t k = 0; k < length; ++k) {
        const char32_t wa = k < a.size() ? a[k] : U' ';
        const char32_t wb = k < b.size() ? b[k] : U' ';
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    return 0;
}

bool LikeGeneralCi(std::string_view text, std::string_view pattern, char32_t escape) {
    std::u32string t = CodePoints(text), p = CodePoints(pattern);
    for (char32_t& c : t) c = Weight(c);
    // Weigh the pattern's characters but not its wildcards and escapes.
    std::u32string weights(p.size(), 0);
    std::u32string kinds(p.size(), 0);  // 0 literal, 1 '%', 2 '_'
    std::size_t count = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == escape && i + 1 < p.size()) {
            weights[count++] = Weight(p[++i]);
        } else if (p[i] == U'%') {
            kinds[count++] = 1;
        } else if (p[i] == U'_') {
            kinds[count++] = 2;
        } else {
            weights[count++] = Weight(p[i]);
        }
    }
    // Iterative matching with one backtrack point: linear in practice, never
    // exponential on patterns with many %.
    std::size_t ti = 0, pi = 0, star = std::u32string::npos, mark = 0;
    while (ti < t.size()) {
        if (pi < count && kinds[pi] == 1) {
            star = pi++;
            mark = ti;
        } else if (pi < count && (kinds[pi] == 2 || (kinds[pi] == 0 && weights[pi] == t[ti]))) {
            ++pi;
            ++ti;
        } else if (star != std::u32string::npos) {
            pi = star + 1;
            ti = ++mark;
        } else {
            return false;
        }
    }
    while (pi < count && kinds[pi] == 1) ++pi;
    return pi == count;
}

}  // namespace zentaro::dedecms::site
