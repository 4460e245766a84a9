/*
 * Tells whether a name is in one of three name lists, without regard to case: it lowers ASCII
 * letters, drops one leading backslash, then binary-searches.
 */
#include "dedecms/php/known_functions.h"

#include <algorithm>
#include <span>
#include <string>

namespace zentaro::dedecms::php {

namespace {

#include "dedecms/php/known_function_names.inc"

bool Holds(std::span<const std::string_view> sorted, std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    // A name written with its namespace (\strlen) is the global function.
    if (!lower.empty() && lower.front() == '\\') lower.erase(0, 1);
    // binary_search needs each list sorted and in lower case. A namespaced name such as \Foo\bar
    // keeps its inner backslash and matches nothing.
    return std::binary_search(sorted.begin(), sorted.end(), std::string_view(lower));
}

}  // namespace

bool IsPhpFunction(std::string_view name) { return Holds(kPhpFunctionNames, name); }
bool IsDedeCmsFunction(std::string_view name) { return Holds(kDedeCmsFunctionNames, name); }
bool IsDedeCmsScriptFunction(std::string_view name) { return Holds(kDedeCmsScriptFunctionNames, name); }

}  // namespace zentaro::dedecms::php
