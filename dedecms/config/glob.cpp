#include "dedecms/config/glob.h"

#include "dedecms/reading/ascii_case.h"

#include <cstddef>

namespace zentaro::dedecms {
namespace {

constexpr std::string_view kAnyFolders = "**";

// Splits at '/' and '\', leaving out empty parts and "." (so "a//b" and
// "./a" are "a/b" and "a").
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find_first_of("/\\");
        const std::string_view part = path.substr(0, slash);
        if (!part.empty() && part != ".") parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// The code point at `at` and its length in bytes; a byte that does not start
// a valid UTF-8 sequence is a character of its own.
std::pair<char32_t, std::size_t> CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (length == 1 || at + length > text.size()) return {lead, 1};
    char32_t code = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {lead, 1};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

char32_t Fold(char32_t c) { return c < 0x80 ? static_cast<char32_t>(LowerAscii(static_cast<char>(c))) : c; }

// The end of the bracket expression starting at `open`, or npos when it is
// not closed. A ']' right after "[", "[!" or "[^" is one of the characters.
std::size_t ClassEnd(std::string_view part, std::size_t open) {
    std::size_t at = open + 1;
    if (at < part.size() && (part[at] == '!' || part[at] == '^')) ++at;
    if (at < part.size() && part[at] == ']') ++at;
    return part.find(']', at);
}

bool ClassMatches(std::string_view part, std::size_t open, std::size_t close, char32_t c) {
    std::size_t at = open + 1;
    const bool negated = part[at] == '!' || part[at] == '^';
    if (negated) ++at;
    bool found = false;
    // A ']' right after the opening stands before `close`: a character.
    while (at < close) {
        const auto [low, length] = CharacterAt(part, at);
        at += length;
        char32_t high = low;
        if (at + 1 < close && part[at] == '-') {
            const auto [upper, upperLength] = CharacterAt(part, at + 1);
            high = upper;
            at += 1 + upperLength;
        }
        if ((Fold(c) >= Fold(low) && Fold(c) <= Fold(high)) || (c >= low && c <= high)) found = true;
    }
    return found != negated;
}

// One name against one part of the pattern, by the usual iterative star
// backtracking: on a mismatch only the last '*' takes one more character, so
// the work stays within length × length.
bool PartMatches(std::string_view part, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t starPart = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (p < part.size() && part[p] == '*') {
            starPart = ++p;
            starName = n;
            continue;
        }
        const auto [c, length] = CharacterAt(name, n);
        if (p < part.size()) {
            bool matched = false;
            std::size_t nextP = p;
            if (part[p] == '?') {
                matched = true;
                nextP = p + 1;
            } else if (part[p] == '[') {
                const std::size_t close = ClassEnd(part, p);  // compiled patterns are always closed
                matched = ClassMatches(part, p, close, c);
                nextP = close + 1;
            } else {
                const auto [want, wantLength] = CharacterAt(part, p);
                matched = Fold(want) == Fold(c);
                nextP = p + wantLength;
            }
            if (matched) {
                p = nextP;
                n += length;
                continue;
            }
        }
        if (starPart == std::string_view::npos) return false;
        p = starPart;
        starName += CharacterAt(name, starName).second;
        n = starName;
    }
    while (p < part.size() && part[p] == '*') ++p;
    return p == part.size();
}

}  // namespace

std::optional<Glob> Glob::Compile(std::string_view pattern, std::string& error) {
    const auto bad = [&](std::string_view why) -> std::optional<Glob> {
        error = "路径模式 \"" + std::string(pattern) + "\" 有误：" + std::string(why);
        return std::nullopt;
    };
    if (pattern.empty()) return bad("是空的");
    if (pattern.front() == '/' || pattern.front() == '\\' || (pattern.size() >= 2 && pattern[1] == ':')) {
        return bad("要相对于配置文件所在的文件夹来写，不能以 / 或盘符开头");
    }
    Glob glob;
    glob.text_ = std::string(pattern);
    for (const std::string_view part : SplitPath(pattern)) {
        if (part == "..") return bad("不能用 .. 走出配置文件所在的文件夹");
        if (part != kAnyFolders && part.find(kAnyFolders) != std::string_view::npos) {
            return bad("** 要单独占一层，如 templets/**/*.htm；在名字里用 *");
        }
        for (std::size_t at = part.find('['); at != std::string_view::npos; at = part.find('[', at)) {
            const std::size_t close = ClassEnd(part, at);
            if (close == std::string_view::npos) return bad("[ 没有对应的 ]");
            at = close + 1;
        }
        // Two "**" in a row say no more than one.
        if (part == kAnyFolders && !glob.parts_.empty() && glob.parts_.back() == kAnyFolders) continue;
        glob.parts_.emplace_back(part);
    }
    if (glob.parts_.empty()) return bad("没有写出任何文件或文件夹");
    // Everything below a matching folder matches too.
    if (glob.parts_.back() != kAnyFolders) glob.parts_.emplace_back(kAnyFolders);
    return glob;
}

bool Glob::Matches(std::string_view relativePath) const {
    const std::vector<std::string_view> names = SplitPath(relativePath);
    if (names.empty()) return false;
    for (const std::string_view name : names) {
        if (name == "..") return false;
    }
    // The same star backtracking as within a name, one level up: "**" is the
    // star, a whole name the character.
    std::size_t p = 0, n = 0;
    std::size_t starPart = std::string_view::npos, starName = 0;
    while (n < names.size()) {
        if (p < parts_.size() && parts_[p] == kAnyFolders) {
            starPart = ++p;
            starName = n;
            continue;
        }
        if (p < parts_.size() && PartMatches(parts_[p], names[n])) {
            ++p;
            ++n;
            continue;
        }
        if (starPart == std::string_view::npos) return false;
        p = starPart;
        n = ++starName;
    }
    while (p < parts_.size() && parts_[p] == kAnyFolders) ++p;
    return p == parts_.size();
}

}  // namespace zentaro::dedecms
