// The two tag forms the engine reads: page templates with {dede:name ...},
// and the inner text of block tags, read again with [field:name ...].
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zentaro::dedecms {

struct TagSyntax {
    char open;                // '{' or '['
    char close;               // '}' or ']'
    std::string_view prefix;  // the namespace: "dede" or "field"

    // "{dede:" — where a tag starts.
    std::string StartMark() const { return Joined({{&open, 1}, prefix, ":"}); }
    // "{/dede:" — the beginning of every closing tag.
    std::string ClosingMark() const { return Joined({{&open, 1}, "/", prefix, ":"}); }
    // "/}" — the end of a single tag.
    std::string SelfEndMark() const { return Joined({"/", {&close, 1}}); }

    static std::string Joined(std::initializer_list<std::string_view> parts) {
        std::string joined;
        for (std::string_view part : parts) joined.append(part);
        return joined;
    }
};

inline constexpr TagSyntax kDedeTags{'{', '}', "dede"};
inline constexpr TagSyntax kFieldTags{'[', ']', "field"};

// The longest name the engine reads after the start mark; a longer name is cut
// there, so its closing tag can never be found.
inline constexpr std::size_t kMaxRawNameBytes = 64;

// The longest attribute text the engine parses, counted after runs of
// whitespace are collapsed; a tag with a longer one is dropped.
inline constexpr std::size_t kMaxAttributeBytes = 1024;

}  // namespace zentaro::dedecms
