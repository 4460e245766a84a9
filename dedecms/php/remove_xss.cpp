/*
 * Neutralises markup in a value in three stages: it drops most control bytes and every comma,
 * decodes numeric character references for a fixed list of printable ASCII characters, then
 * rewrites each word of two fixed lists by putting "<x>" after its first two letters. RemoveXss
 * runs the stages in that order, rebuilding the whole string each time. NumericEntity recognises
 * the references to decode, and BreakWord finds words through WordAt, which lets references
 * matched by Separator sit between a word's letters.
 */
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dedecms/php/dedecms_helpers.h"

namespace zentaro::dedecms::php {

namespace {

// ASCII-only lowercasing; every other byte, UTF-8 included, passes unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// "&#" [xX] 0{0,8} <hex> ;?   (any case)   or   "&#" 0{0,8} <dec> ;?
// at s[at]; the length matched, 0 if none.
std::size_t NumericEntity(std::string_view s, std::size_t at, std::string_view number, bool hex) {
    if (s.compare(at, 2, "&#") != 0) return 0;
    std::size_t i = at + 2;
    if (hex) {
        if (i >= s.size() || Lower(s[i]) != 'x') return 0;
        ++i;
    }
    for (int zeros = 0; zeros < 8 && i < s.size() && s[i] == '0'; ++zeros) ++i;
    for (const char c : number) {
        if (i >= s.size() || (hex ? Lower(s[i]) != c : s[i] != c)) return 0;
        ++i;
    }
    if (i < s.size() && s[i] == ';') ++i;
    return i - at;
}

// One of the separators allowed between a word's letters: "&#x" 0{0,8}
// [9ab] ";" (any case) or "&#" 0{0,8} [9|103] ";".
std::size_t Separator(std::string_view s, std::size_t at) {
    if (s.compare(at, 2, "&#") != 0) return 0;
    std::size_t i = at + 2;
    const bool hex = i < s.size() && Lower(s[i]) == 'x';
    if (hex) ++i;
    // Up to nine zeros are taken, then the loop below backs off so the last zero can act as the
    // class character: "&#0;" matches all four bytes.
    const std::size_t digits = i;
    while (i < s.size() && s[i] == '0' && i - digits < 9) ++i;
    // The zeros may give their last one back as the class character.
    auto inClass = [&](char c) {
        return hex ? (c == '9' || Lower(c) == 'a' || Lower(c) == 'b') : (c == '9' || c == '|' || c == '1' || c == '0' || c == '3');
    };
    for (std::size_t end = i;; --end) {
        // end: just after the zeros taken; then one class character and ';'.
        if (end - digits <= 8 && end < s.size() && inClass(s[end]) && end + 1 < s.size() && s[end + 1] == ';') return end + 2 - at;
        if (end == digits) return 0;
    }
}

// Matches the lowercase word at s[at] in any case, allowing runs of Separator references between
// letters but not before the first; returns the bytes consumed, or 0. Example: "Java&#x09;script"
// matches "javascript" in 16 bytes.
std::size_t WordAt(std::string_view s, std::size_t at, std::string_view word) {
    std::size_t i = at;
    for (std::size_t j = 0; j < word.size(); ++j) {
        if (j > 0) {
            while (const std::size_t n = Separator(s, i)) i += n;
        }
        if (i >= s.size() || Lower(s[i]) != word[j]) return 0;
        ++i;
    }
    return i - at;
}

constexpr std::array<std::string_view, 20> kTags = {
    "javascript", "vbscript", "expression", "applet", "meta", "xml", "blink", "link", "style", "script",
    "embed", "object", "iframe", "frame", "frameset", "ilayer", "layer", "bgsound", "title", "base"};
constexpr std::array<std::string_view, 79> kEvents = {
    "oninput", "onabort", "onactivate", "onafterprint", "onafterupdate", "onbeforeactivate", "onbeforecopy",
    "onbeforecut", "onbeforedeactivate", "onbeforeeditfocus", "onbeforepaste", "onbeforeprint", "onbeforeunload",
    "onbeforeupdate", "onblur", "onbounce", "oncellchange", "onchange", "onclick", "oncontextmenu",
    "oncontrolselect", "oncopy", "oncut", "ondataavailable", "ondatasetchanged", "ondatasetcomplete", "ondblclick",
    "ondeactivate", "ondrag", "ondragend", "ondragenter", "ondragleave", "ondragover", "ondragstart", "ondrop",
    "onerror", "onerrorupdate", "onfilterchange", "onfinish", "onfocus", "onfocusin", "onfocusout", "onhelp",
    "onkeydown", "onkeypress", "onkeyup", "onlayoutcomplete", "onload", "onlosecapture", "onmousedown",
    "onmouseenter", "onmouseleave", "onmousemove", "onmouseout", "onmouseover", "onmouseup", "onmousewheel",
    "onmove", "onmoveend", "onmovestart", "onpaste", "onpropertychange", "onreadystatechange", "onreset",
    "onresize", "onresizeend", "onresizestart", "onrowenter", "onrowexit", "onrowsdelete", "onrowsinserted",
    "onscroll", "onselect", "onselectionchange", "onselectstart", "onstart", "onstop", "onsubmit", "onunload"};

// Each match, with its case and separators, is replaced by a form such as "sc<x>ript" for
// "script", and scanning resumes after it, so matches never overlap.
std::string BreakWord(std::string_view s, std::string_view word) {
    const std::string replacement = std::string(word.substr(0, 2)) + "<x>" + std::string(word.substr(2));
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (const std::size_t n = WordAt(s, i, word)) {
            out += replacement;
            i += n;
        } else {
            out += s[i++];
        }
    }
    return out;
}

}  // namespace

std::string RemoveXss(std::string_view value) {
    std::string s;
    for (const char c : value) {
        const auto b = static_cast<unsigned char>(c);
        // Tab, LF, CR and the bytes 0x1a to 0x1f survive this filter; the other control bytes
        // below 0x1a and all commas are dropped.
        if (b <= 0x08 || b == 0x0b || b == 0x0c || (b >= 0x0e && b <= 0x19) || c == ',') continue;
        s += c;
    }
    static constexpr std::string_view kDecoded =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890!@#$%^&*()~`\";:?+/={}[]-_|'\\";
    // Each listed character gets a hex pass and then a decimal pass over the whole string; text
    // that one pass decodes can complete references only for characters later in this list.
    for (const char c : kDecoded) {
        const auto code = static_cast<unsigned char>(c);
        static constexpr char kHex[] = "0123456789abcdef";
        std::string hex;
        // All listed characters are 16 or more, so each gets two hex digits: 'A' is "41", and "65"
        // in decimal.
        if (code >= 16) hex += kHex[code >> 4];
        hex += kHex[code & 15];
        const std::string dec = std::to_string(code);
        for (const bool useHex : {true, false}) {
            std::string out;
            for (std::size_t i = 0; i < s.size();) {
                if (const std::size_t n = NumericEntity(s, i, useHex ? hex : dec, useHex)) {
                    out += c;
                    i += n;
                } else {
                    out += s[i++];
                }
            }
            s = std::move(out);
        }
    }
    // DedeCMS goes round again when the first word changed anything; that
    // second round finds nothing new, since "<x>" breaks every word it adds.
    for (std::string_view word : kTags) s = BreakWord(s, word);
    // Event names are matched after the tag words, in the text the tag pass has already rewritten.
    for (std::string_view word : kEvents) s = BreakWord(s, word);
    return s;
}

}  // namespace zentaro::dedecms::php
