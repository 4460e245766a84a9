/*
 * Finds function declarations outside classes in PHP source with one forward scan rather than a
 * full parse. The loop skips text outside PHP tags, comments, strings, heredocs and variable
 * names, and counts brace depth. Two flags drive it: one set by class, trait or interface until
 * its opening brace, and one set by function until the next word. A name after function is
 * recorded only while no class body is open, and duplicates are kept in source order.
 */
#include "dedecms/php/defined_functions.h"

namespace zentaro::dedecms::php {

namespace {

// Bytes from 0x80 up count as name characters, as PHP allows.
bool IsNameStart(unsigned char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool SameWord(std::string_view word, std::string_view lower) {
    if (word.size() != lower.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Setting bit 0x20 lowercases ASCII letters, so lower must already be lowercase.
        if ((word[i] | 0x20) != lower[i]) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> DefinedFunctions(std::string_view s) {
    std::vector<std::string> names;
    const std::size_t n = s.size();
    std::size_t i = s.find("<?php");
    // Without an opening tag there is no PHP code, so no names.
    if (i == std::string_view::npos) return names;
    i += 5;
    int depth = 0;
    // The brace depths at which class bodies are open; functions there are methods.
    std::vector<int> classBodies;
    bool classPending = false;  // `class X …` read, its `{` not yet
    bool functionPending = false;
    while (i < n) {
        const char c = s[i];
        if (c == '?' && i + 1 < n && s[i + 1] == '>') {
            const std::size_t open = s.find("<?php", i + 2);
            if (open == std::string_view::npos) break;
            i = open + 5;
        } else if (c == '#' || (c == '/' && i + 1 < n && s[i + 1] == '/')) {
            while (i < n && s[i] != '\n' && s.substr(i, 2) != "?>") ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const std::size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
        } else if (c == '\'' || c == '"' || c == '`') {
            for (++i; i < n && s[i] != c; ++i) {
                // A backslash skips the next byte, so an escaped quote does not end the string.
                if (s[i] == '\\') ++i;
            }
            ++i;
        } else if (c == '<' && s.substr(i, 3) == "<<<") {
            // heredoc / nowdoc: up to a line holding the label (maybe indented) first
            std::size_t j = i + 3;
            while (j < n && (s[j] == ' ' || s[j] == '\'' || s[j] == '"')) ++j;
            const std::size_t labelStart = j;
            while (j < n && IsNameChar(static_cast<unsigned char>(s[j]))) ++j;
            const std::string_view label = s.substr(labelStart, j - labelStart);
            i = j;
            // "<<<" without a label is passed over as ordinary characters.
            if (label.empty()) continue;
            for (std::size_t line = s.find('\n', j); line != std::string_view::npos; line = s.find('\n', line + 1)) {
                std::size_t k = line + 1;
                while (k < n && (s[k] == ' ' || s[k] == '\t')) ++k;
                if (s.substr(k, label.size()) == label &&
                    (k + label.size() >= n || !IsNameChar(static_cast<unsigned char>(s[k + label.size()])))) {
                    i = k + label.size();
                    break;
                }
                // If no later line starts with the label, scanning ends at the end of the source.
                i = n;
            }
        } else if (c == '{') {
            ++depth;
            // The depth recorded is the one just inside the class's brace, which the '}' that
            // closes the body matches.
            if (classPending) classBodies.push_back(depth);
            classPending = false;
            // A brace that opens before any name, as for a closure's body, cancels the pending
            // function.
            functionPending = false;
            ++i;
        } else if (c == '}') {
            if (!classBodies.empty() && classBodies.back() == depth) classBodies.pop_back();
            --depth;
            ++i;
        } else if (c == '$') {
            // Variable names are skipped whole, so $class or $function sets no flag.
            ++i;
            while (i < n && IsNameChar(static_cast<unsigned char>(s[i]))) ++i;
        } else if (IsNameStart(static_cast<unsigned char>(c))) {
            const std::size_t start = i;
            while (i < n && IsNameChar(static_cast<unsigned char>(s[i]))) ++i;
            const std::string_view word = s.substr(start, i - start);
            const bool afterArrow = start >= 2 && (s.substr(start - 2, 2) == "->" || s.substr(start - 2, 2) == "::");
            // Names after -> or :: are skipped, so Foo::class marks no class and $obj->function
            // names no function.
            if (afterArrow) continue;
            if (functionPending) {
                // The name is kept in the case it is written.
                if (classBodies.empty()) names.emplace_back(word);
                functionPending = false;
            } else if (SameWord(word, "class") || SameWord(word, "trait") || SameWord(word, "interface")) {
                classPending = true;
            } else if (SameWord(word, "function")) {
                functionPending = true;
            }
        } else {
            // `function (` is a closure, `function &name(` returns a reference.
            if (functionPending && !IsSpace(c) && c != '&') functionPending = false;
            ++i;
        }
    }
    return names;
}

}  // namespace zentaro::dedecms::php
