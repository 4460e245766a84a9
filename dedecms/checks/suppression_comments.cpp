#include "dedecms/checks/suppression_comments.h"

#include "dedecms/reading/ascii_case.h"
#include "dedecms/reading/byte_pairs.h"

#include <array>
#include <utility>

namespace zentaro::dedecms {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kPrefix = "zentaro-check-";

bool IsAsciiSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Codes may be separated by spaces, commas, and the full-width comma and the
// enumeration comma a Chinese keyboard gives.
bool IsCodeSeparator(char32_t c) { return IsAsciiSpace(c) || c == ',' || c == U'，' || c == U'、'; }

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view lowerWord) {
    if (at + lowerWord.size() > text.size()) return false;
    for (std::size_t i = 0; i < lowerWord.size(); ++i) {
        if (LowerAscii(text[at + i]) != lowerWord[i]) return false;
    }
    return true;
}

// The directive `name` spells, in any case (its bytes as they stand: a
// directive is ASCII, in GBK and UTF-8 alike).
bool ParseKind(std::string_view bytes, ByteRange name, SuppressionKind& kind) {
    static constexpr std::array<std::pair<std::string_view, SuppressionKind>, 4> kKinds{{
        {"zentaro-check-disable-next-line", SuppressionKind::NextLine},
        {"zentaro-check-disable", SuppressionKind::Disable},
        {"zentaro-check-enable", SuppressionKind::Enable},
        {"zentaro-check-disable-file", SuppressionKind::File},
    }};
    for (const auto& [word, k] : kKinds) {
        if (name.end - name.begin == word.size() && StartsWithNoCase(bytes, name.begin, word)) {
            kind = k;
            return true;
        }
    }
    return false;
}

// The character at `at`: ASCII (most of what comments hold) without asking
// the locator; it is one byte in GBK and UTF-8 alike.
text::TextCharacter CharacterAt(const text::TextLocator& locator, std::string_view text, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) return text::TextCharacter{1, c};
    return locator.CharacterAt(text, at);
}

// Splits [begin, end) of the file at separators, character by character so
// that a GBK character is never cut.
template <typename OnWord>
void ForEachWord(const text::TextLocator& locator, std::size_t begin, std::size_t end, OnWord onWord) {
    const std::string_view text = locator.bytes().substr(0, end);
    std::size_t wordBegin = npos;
    for (std::size_t at = begin; at < end;) {
        const text::TextCharacter ch = CharacterAt(locator, text, at);
        if (IsCodeSeparator(ch.codePoint)) {
            if (wordBegin != npos) onWord(ByteRange{wordBegin, at});
            wordBegin = npos;
        } else if (wordBegin == npos) {
            wordBegin = at;
        }
        at += ch.size;
    }
    if (wordBegin != npos) onWord(ByteRange{wordBegin, end});
}

// The first word from `begin`, a character start: up to a separator or `end`.
ByteRange FirstWord(const text::TextLocator& locator, std::size_t begin, std::size_t end) {
    const std::string_view text = locator.bytes().substr(0, end);
    std::size_t at = begin;
    while (at < end) {
        const text::TextCharacter ch = CharacterAt(locator, text, at);
        if (IsCodeSeparator(ch.codePoint)) break;
        at += ch.size;
    }
    return {begin, at};
}

}  // namespace

SuppressionScan FindSuppressionComments(const text::TextLocator& locator) {
    const std::string_view bytes = locator.bytes();
    SuppressionScan scan;
    // The last "-->" found: every search for one starts after the previous
    // search's start, so a result not yet passed is still the answer. Kept so
    // that many unclosed comments cannot make the pass quadratic.
    std::size_t knownClose = 0;
    bool closeSearched = false;
    const auto findClose = [&](std::size_t from) {
        if (!closeSearched || (knownClose != npos && knownClose < from)) {
            knownClose = bytes.find("-->", from);
            closeSearched = true;
        }
        return knownClose;
    };

    // "<!" is rare in a page where '<' is everywhere: looked for 16 bytes a step.
    const auto findOpen = [&](std::size_t from) {
        for (std::size_t p = FindBytePair(bytes, from, '<', '!', '!'); p != npos; p = FindBytePair(bytes, p + 1, '<', '!', '!')) {
            if (bytes.substr(p + 2, 2) == "--") return p;
        }
        return npos;
    };
    for (std::size_t open = findOpen(0); open != npos; open = findOpen(open)) {
        std::size_t at = open + 4;
        while (at < bytes.size() && IsAsciiSpace(static_cast<unsigned char>(bytes[at]))) ++at;
        if (!StartsWithNoCase(bytes, at, kPrefix)) {
            open += 4;
            continue;
        }
        const std::size_t close = findClose(at);
        const std::size_t contentEnd = close == npos ? bytes.size() : close;
        const ByteRange name = FirstWord(locator, at, contentEnd);
        SuppressionKind kind{};
        if (close == npos || !ParseKind(bytes, name, kind)) {
            scan.malformed.push_back(
                {name, locator.Decode(bytes.substr(name.begin, name.end - name.begin)), close == npos});
            open = name.end;
            continue;
        }
        SuppressionComment comment{kind, {open, close + 3}, name, {}};
        comment.codes.reserve(4);  // a comment names a few
        ForEachWord(locator, name.end, close, [&](ByteRange word) {
            std::string text = locator.Decode(bytes.substr(word.begin, word.end - word.begin));
            std::string code = text;
            for (char& c : code) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            comment.codes.push_back({std::move(text), std::move(code), word});
        });
        scan.comments.push_back(std::move(comment));
        open = close + 3;
    }
    return scan;
}

}  // namespace zentaro::dedecms
