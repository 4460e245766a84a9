/*
 * Byte-level ports of DedeCMS string helpers: substring cutting for the UTF-8 and GBK editions,
 * HTML-to-text reduction, and PHP's stripslashes and addslashes. HtmlToText runs as a series of
 * passes, each building a new string that feeds the next. The case-insensitive search helpers
 * compare ASCII only and expect the word in lowercase.
 */
#include "dedecms/php/dedecms_helpers.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zentaro::dedecms::php {

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Only s is lowered, so word must already be lowercase; a match that would run past the end of s
// is false.
bool StartsWithNoCase(std::string_view s, std::size_t at, std::string_view word) {
    if (at + word.size() > s.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (LowerAscii(s[at + i]) != word[i]) return false;
    }
    return true;
}

std::size_t FindNoCase(std::string_view s, std::size_t from, std::string_view word) {
    for (std::size_t at = from; at + word.size() <= s.size(); ++at) {
        if (StartsWithNoCase(s, at, word)) return at;
    }
    return std::string_view::npos;
}

// The length of the UTF-8 character at s[i] as PCRE accepts it (no
// overlongs, no surrogates, nothing above U+10FFFF); 0 if invalid.
std::size_t Utf8CharLength(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    std::uint32_t cp = 0;
    // C0 and C1 are rejected because they could only form overlong two-byte sequences; F5 and
    // above would exceed U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
    else return 0;
    // A sequence cut short by the end of s is invalid.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Rejects overlong three- and four-byte forms, code points above U+10FFFF and UTF-16
    // surrogates.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::string CnSubstrUtf8(std::string_view s, double length, double start) {
    // start counts bytes; a start at or past the end gives "".
    if (static_cast<double>(s.size()) < start + 1) return "";
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Utf8CharLength(s, i);
        if (n == 0) return "";  // preg_match_all fails on invalid UTF-8: nothing is taken
        chars.push_back(s.substr(i, n));
        i += n;
    }
    std::size_t skipped = 0;
    std::string out;
    for (std::string_view c : chars) {
        // Whole characters are skipped while the bytes skipped stay below start, so a start that
        // falls inside a character skips that whole character.
        if (static_cast<double>(skipped) < start) {
            skipped += c.size();
        } else if (static_cast<double>(out.size()) < length + static_cast<double>(c.size())) {
            out += c;
        } else {
            break;
        }
    }
    return out;
}

std::string CnSubstrGbk(std::string_view s, std::int64_t length, std::int64_t start) {
    const auto size = static_cast<std::int64_t>(s.size());
    if (size < start + 1) return "";
    // A length of zero, or one reaching past the end, means the rest of the string from start.
    if (size < start + length || length == 0) length = size - start;
    const std::int64_t last = start + length - 1;
    std::string out;
    std::string pending;  // the character read on the previous turn
    for (std::int64_t i = 0; i < size; ++i) {
        // Each turn first appends the character read on the previous turn, once the reading
        // position is past start. This delay lets the last character be tested for fit below.
        if (start == 0 || i > start) out += pending;
        // A byte above 0x80 leads a two-byte character; 0x80 itself counts as a single byte.
        if (static_cast<unsigned char>(s[static_cast<std::size_t>(i)]) > 0x80) {
            // A lead byte at the very end keeps the previous character.
            if (size > i + 1) pending = std::string(s.substr(static_cast<std::size_t>(i), 2));
            ++i;
        } else {
            pending = std::string(1, s[static_cast<std::size_t>(i)]);
        }
        // "abc" with length 2 and start 0 gives last 1. Turn 0 reads "a". Turn 1 appends "a",
        // reads "b", reaches last and appends "b" because 2 <= 2, giving "ab".
        if (i >= last) {
            // The final character is added only if it fits, so a two-byte character that straddles
            // the limit is dropped.
            if (static_cast<std::int64_t>(out.size() + pending.size()) <= length) out += pending;
            break;
        }
    }
    return out;
}

std::string HtmlToText(std::string_view html, bool utf8) {
    // Styles, scripts and comments go first, each up to its nearest end.
    std::string cleaned;
    for (std::size_t i = 0; i < html.size();) {
        std::size_t end = std::string_view::npos;
        // Only the prefix "<sty" is tested, so any tag starting that way is cut through the
        // nearest "/style>". With no closing, the bytes are kept and later treated as an ordinary
        // tag.
        if (StartsWithNoCase(html, i, "<sty")) {
            const std::size_t close = FindNoCase(html, i + 4, "/style>");
            if (close != std::string_view::npos) end = close + 7;
        }
        if (end == std::string_view::npos && StartsWithNoCase(html, i, "<scr")) {
            const std::size_t close = FindNoCase(html, i + 4, "/script>");
            if (close != std::string_view::npos) end = close + 8;
        }
        if (end == std::string_view::npos && StartsWithNoCase(html, i, "<!--")) {
            // Comment ends are matched exactly, while style and script ends ignore case.
            const std::size_t close = html.find("-->", i + 4);
            if (close != std::string_view::npos) end = close + 3;
        }
        if (end != std::string_view::npos) {
            i = end;
        } else {
            cleaned += html[i++];
        }
    }
    // Text outside tags; each tag becomes one space; control bytes go.
    std::string text;
    bool inText = true;
    for (const char ch : cleaned) {
        // Text after a '<' with no closing '>' is dropped to the end.
        if (!inText) {
            if (ch == '>') inText = true;
        } else if (ch == '<') {
            inText = false;
            text += ' ';
        } else if (static_cast<unsigned char>(ch) > 31) {
            text += ch;
        }
    }
    // The ideographic space as the edition's file spells it.
    const std::string_view wide = utf8 ? std::string_view("\xE3\x80\x80") : std::string_view("\xA1\xA1");
    std::string spaced;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, wide.size(), wide) == 0) {
            spaced += ' ';
            i += wide.size();
        } else {
            spaced += text[i++];
        }
    }
    // Entities: & up to the next ; or & goes, both ends included.
    std::string noEntities;
    for (std::size_t i = 0; i < spaced.size();) {
        if (spaced[i] == '&') {
            // "AT&T; x" becomes "AT x"; an & with neither ; nor & after it is kept.
            const std::size_t end = spaced.find_first_of(";&", i + 1);
            if (end != std::string::npos) {
                i = end + 1;
                continue;
            }
        }
        noEntities += spaced[i++];
    }
    std::string out;
    for (const char ch : noEntities) {
        // Runs of spaces collapse to one, but a single leading space remains.
        if (ch == ' ' && !out.empty() && out.back() == ' ') continue;
        out += ch;
    }
    return out;
}

std::string StripSlashes(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
        } else if (i + 1 < s.size()) {
            ++i;
            // Backslash-zero becomes NUL, any other escaped byte is kept without its backslash,
            // and a lone trailing backslash is dropped.
            out += s[i] == '0' ? '\0' : s[i];
        }
    }
    return out;
}

std::string AddSlashes(std::string_view s) {
    std::string out;
    for (const char c : s) {
        if (c == '\0') {
            // NUL is written as backslash-zero, the form StripSlashes reads back, so
            // StripSlashes(AddSlashes(s)) equals s.
            out += "\\0";
            continue;
        }
        if (c == '\'' || c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace zentaro::dedecms::php
