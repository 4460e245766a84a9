// Writes a tag as DedeCMS reads it. Values are written as given, character
// for character: what the engine would read differently (a '}' in a value,
// runs of spaces) is for the checker to point out, not for the composer to
// hide. Only the quotes are chosen here.
//
// How the engine reads a value: after '=' and any spaces, a ' or " opens a
// quoted value that ends at the same quote not directly after a backslash;
// any other character starts a bare value that ends at the next space not
// directly after a backslash. The backslash stays in the value, and the value
// is trimmed. So:
//   - a value without ' is written in '…', one with ' but no " in "…";
//   - a value ending in a backslash gets a space before the closing quote
//     (the quote would be escaped otherwise; the engine trims the space);
//   - a value holding both quotes cannot be quoted. Without spaces it is
//     written bare and read back exactly. With spaces it goes in the quote it
//     holds fewer of, each of those escaped with a backslash: the engine then
//     reads the whole value as one, but keeps the backslashes, which the
//     checker reports (D106).
#include "dedecms/reference/tag_reference.h"

#include <algorithm>

namespace zentaro::dedecms {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0' || c == '\v'; }

bool CanStandBare(std::string_view value) {
    return !value.empty() && value.front() != '\'' && value.front() != '"' && value.back() != '\\' &&
           std::ranges::none_of(value, IsBlank);
}

std::string InQuotes(std::string_view value, char quote) {
    std::string text(1, quote);
    for (const char c : value) {
        if (c == quote) text += '\\';
        text += c;
    }
    if (value.ends_with('\\')) text += ' ';
    text += quote;
    return text;
}

std::string QuotedValue(std::string_view value) {
    const bool single = value.find('\'') != std::string_view::npos;
    const bool dbl = value.find('"') != std::string_view::npos;
    if (!single) return InQuotes(value, '\'');
    if (!dbl) return InQuotes(value, '"');
    if (CanStandBare(value)) return std::string(value);
    const auto singles = std::ranges::count(value, '\'');
    const auto doubles = std::ranges::count(value, '"');
    return InQuotes(value, singles <= doubles ? '\'' : '"');
}

// A name the engine reads back whole after the dot: the first word ends at a
// space, a '/' or a '}', and a second dot would cut the name there.
bool FitsAfterDot(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace

std::string ComposeAttribute(std::string_view name, std::string_view value) {
    std::string text = " ";
    text.append(name);
    text += '=';
    text += QuotedValue(value);
    return text;
}

std::string ComposeTag(const TagInfo& tag, std::span<const std::string> values, std::string_view inner) {
    const std::vector<const AttributeInfo*> attributes = ReferenceAttributes(tag);
    const std::size_t count = std::min(values.size(), attributes.size());
    // The first word: the tag's name, with the name attribute after a dot.
    std::string word(tag.name);
    std::size_t dotted = count;  // the index written after the dot, if any
    if (tag.nameAfterDot) {
        for (std::size_t i = 0; i < count; ++i) {
            if (attributes[i]->name == "name" && FitsAfterDot(values[i])) {
                dotted = i;
                word += '.';
                word += values[i];
                break;
            }
        }
    }
    std::string text = "{dede:" + word;
    for (std::size_t i = 0; i < count; ++i) {
        if (i == dotted || values[i].empty()) continue;
        text += ComposeAttribute(attributes[i]->name, values[i]);
    }
    const bool block = tag.form == TagForm::Block || (tag.form == TagForm::Either && !inner.empty());
    if (!block) return text + "/}";
    // The engine looks for the closing tag under the whole first word.
    text += '}';
    text.append(inner);
    text += "{/dede:" + word + "}";
    return text;
}

}  // namespace zentaro::dedecms
