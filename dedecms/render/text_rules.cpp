/*
 * Reproduces small PHP and DedeCMS text behaviours: trim, integer-prefix parsing, urlencode,
 * htmlspecialchars, banned-word masking, disabled-function detection and UTF-8 truncation. Each
 * function is stateless and works only on its arguments. HtmlSpecialChars and CnSubstrUtf8 both
 * rest on Utf8CharLength, so text it rejects gives an empty result in both. ReplaceBannedWords
 * scans plain word lists byte by byte and uses std::regex only when the pattern holds a regex
 * metacharacter.
 */
#include "dedecms/render/text_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <regex>
#include <vector>

namespace zentaro::dedecms::render {

namespace {

// The six bytes PHP's trim strips by default; unlike std::isspace, '\0' counts and '\f' does not.
bool IsPhpSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0' || c == '\x0B'; }

// ASCII-only lowering, so bytes of multi-byte UTF-8 characters are never changed, whatever the
// locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// ASCII case-insensitive match of word at position at; false when the word would run past the end,
// so callers need no bounds check. An empty word matches anywhere.
bool EqualsAt(std::string_view text, std::size_t at, std::string_view word) {
    if (at + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[at + i]) != Lower(word[i])) return false;
    }
    return true;
}

// Only ASCII letters; a digit or '_' before a disabled name does not count as joining it to a
// longer name.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// The result is a view into the caller's text, so that buffer must outlive it; all-space input
// gives an empty view.
std::string_view TrimPhp(std::string_view text) {
    while (!text.empty() && IsPhpSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsPhpSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string ReplaceBannedWords(std::string text, std::string_view pattern) {
    // Empty pattern or empty text comes back unchanged.
    if (pattern.empty() || text.empty()) return text;
    // The usual setting is a list of plain words; anything else is taken as
    // the regular expression it is.
    if (pattern.find_first_of("\\^$.[]()*+?{}#") == std::string_view::npos) {
        // Views into pattern; splitting keeps empty pieces: "a||b" gives "a", "", "b", and "a|"
        // gives "a", "" because the loop also runs when from equals the size.
        std::vector<std::string_view> words;
        std::size_t from = 0;
        while (from <= pattern.size()) {
            const std::size_t bar = std::min(pattern.find('|', from), pattern.size());
            words.push_back(pattern.substr(from, bar - from));
            from = bar + 1;
        }
        // An empty alternative matches everywhere without consuming: PCRE
        // then puts "***" between all bytes; the settings never hold one.
        for (std::string_view w : words) {
            // Any empty word leaves the whole text unchanged.
            if (w.empty()) return text;
        }
        // Every value a page shows passes here, a long list page's page
        // menu too: only bytes that can start a word are looked at.
        bool starts[256] = {};
        for (std::string_view w : words) {
            // Letters mark both cases, so a word "Ab" marks 'a' and 'A'.
            const auto first = static_cast<unsigned char>(Lower(w[0]));
            starts[first] = true;
            if (first >= 'a' && first <= 'z') starts[first - 'a' + 'A'] = true;
        }
        // The usual words are Chinese: no ASCII byte starts one, and runs of
        // ASCII (markup, a page menu) are passed eight bytes at a time.
        const bool asciiStartsNone = std::none_of(std::begin(starts), std::begin(starts) + 128, [](bool b) { return b; });
        std::string out;
        // Everything before copied is already in out; out stays empty until the first match.
        std::size_t copied = 0;
        for (std::size_t i = 0; i < text.size();) {
            if (asciiStartsNone) {
                // memcpy loads eight bytes without an unaligned read; a zero high bit in each byte
                // means all eight are ASCII and skipped. At most seven bytes at the end are left
                // to the byte test.
                std::uint64_t eight = 0;
                while (i + 8 <= text.size() && (std::memcpy(&eight, text.data() + i, 8), (eight & 0x8080808080808080ull) == 0))
                    i += 8;
                // The rest was all ASCII: nothing more can match.
                if (i == text.size()) break;
            }
            if (!starts[static_cast<unsigned char>(text[i])]) {
                ++i;
                continue;
            }
            // The first listed word that matches wins, not the longest: with "ab|abc", text "abc"
            // becomes "***c".
            const auto word = std::find_if(words.begin(), words.end(),
                                           [&](std::string_view w) { return EqualsAt(text, i, w); });
            if (word == words.end()) {
                ++i;
                continue;
            }
            // Copy the unmatched gap before this match.
            out.append(text, copied, i - copied);
            out += "***";
            // Matching resumes after the replaced word, so replacements never overlap.
            i += word->size();
            copied = i;
        }
        // copied stays 0 only when nothing matched, since each word is non-empty; the original is
        // returned without copying.
        if (copied == 0) return text;
        out.append(text, copied);
        return out;
    }
    try {
        // Compiled with std::regex's ECMAScript grammar, case-insensitive.
        const std::regex re(std::string(pattern), std::regex::ECMAScript | std::regex::icase);
        return std::regex_replace(text, re, "***");
    } catch (const std::regex_error&) {
        return text;  // PHP warns and preg_replace gives null: DedeCMS prints nothing
    }
}

// Tries each comma-separated name in list order and returns the first that code calls, as the raw
// entry with its spaces (a view into disabledList); an empty view when none matches.
std::string_view FindDisabledCall(std::string_view code, std::string_view disabledList) {
    std::size_t from = 0;
    while (from <= disabledList.size()) {
        const std::size_t comma = std::min(disabledList.find(',', from), disabledList.size());
        std::string name;
        // Spaces are removed from the name only: entry " exec " searches for "exec" but returns "
        // exec ".
        for (char c : disabledList.substr(from, comma - from)) {
            if (c != ' ') name += c;
        }
        const std::string_view entry = disabledList.substr(from, comma - from);
        from = comma + 1;
        // Empty entries such as ",," or a trailing comma are skipped.
        if (name.empty()) continue;
        // The check runs on " " + code: a name preceded by any non-letter,
        // then optional quotes and whitespace, then "(".
        const std::string padded = " " + std::string(code);
        // Starting at 1 keeps padded[at - 1] valid; the leading space lets a name at code's very
        // start count.
        for (std::size_t at = 1; at + name.size() <= padded.size(); ++at) {
            // "myexec(" does not match "exec" (letter before it), but "_exec(" and "1exec(" do.
            if (!EqualsAt(padded, at, name) || IsLetter(padded[at - 1])) continue;
            std::size_t k = at + name.size();
            while (k < padded.size() && (padded[k] == '\'' || padded[k] == '"')) ++k;
            while (k < padded.size() && std::isspace(static_cast<unsigned char>(padded[k]))) ++k;
            // Quotes must come before whitespace: `exec" (` matches, `exec "(` does not.
            if (k < padded.size() && padded[k] == '(') return entry;
        }
    }
    return {};
}

std::string HtmlSpecialChars(std::string_view text) {
    // Invalid UTF-8 gives "" instead of escaped text.
    if (!ValidUtf8(text)) return {};
    std::string out;
    for (char c : text) {
        switch (c) {
            // '&' is always escaped, so an existing entity is escaped again: "&amp;" becomes
            // "&amp;amp;".
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#039;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Only these bytes pass through; '~' is encoded too. Trace: "a b/é" gives "a+b%2F%C3%A9".
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High nibble then low: byte 0x2F gives "2F".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

long long PhpInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    // One optional sign; "-" or "+" alone gives 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Digits stop counting once the value reaches 1e17, so it keeps at most 18 digits and
        // cannot overflow: "12345678901234567890" gives 123456789012345678.
        if (value < 100000000000000000LL) value = value * 10 + (text[i] - '0');
        ++i;
    }
    return negative ? -value : value;
}

}  // namespace zentaro::dedecms::render

namespace zentaro::dedecms::render {

namespace {

// The byte length of the valid UTF-8 character at `at` (as PCRE checks it), 0 if invalid.
std::size_t Utf8CharLength(std::string_view s, std::size_t at) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Precondition: at < s.size().
    const unsigned char c = b(at);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned int cp = 0;
    // Lead bytes 0xC0, 0xC1 (overlong) and 0xF5 to 0xFF, and stray continuation bytes 0x80 to
    // 0xBF, fall through to 0.
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
    else return 0;
    // A character cut off by the end of the text is invalid.
    if (at + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(at + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(at + k) & 0x3F);
    }
    // Rejects overlong 3- and 4-byte forms, values above U+10FFFF and surrogates: E0 80 80 decodes
    // to 0, below 0x800; ED A0 80 decodes to U+D800.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

// Empty text is valid.
bool ValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = Utf8CharLength(text, at);
        if (n == 0) return false;
        at += n;
    }
    return true;
}

std::string CnSubstrUtf8(std::string_view text, long long length, long long start) {
    // start and length count bytes; a start at or past the byte length gives "".
    if (static_cast<long long>(text.size()) < start + 1) return {};
    std::vector<std::string_view> chars;
    // The whole text is checked first: an invalid byte anywhere, even past the cut, gives "".
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = Utf8CharLength(text, at);
        if (n == 0) return {};
        chars.push_back(text.substr(at, n));
        at += n;
    }
    std::string skipped;
    std::string out;
    for (std::string_view ch : chars) {
        // Whole characters are skipped until at least start bytes are skipped: start 1 on "中文"
        // skips all of "中".
        if (static_cast<long long>(skipped.size()) < start) {
            skipped += ch;
        } else if (static_cast<long long>(out.size()) < length + static_cast<long long>(ch.size())) {
            out += ch;
        } else {
            break;
        }
    }
    return out;
}

}  // namespace zentaro::dedecms::render
