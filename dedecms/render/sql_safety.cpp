/*
 * Decides, as DedeCMS's CheckSql does, whether a statement may run, in two steps. Step 1 searches
 * the raw statement for union, sleep and similar words set off by punctuation. Step 2 checks a
 * cleaned copy in which quoted strings are replaced by a marker, so words inside string literals
 * do not trip it. The two steps return different alerts, and an empty string means the statement
 * passes.
 */
#include "dedecms/render/sql_safety.h"

#include <cctype>
#include <regex>

namespace zentaro::dedecms::render {

namespace {

bool IsPhpSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The statement with each quoted string replaced by $s$, spaces collapsed,
// trimmed and in lower case: what the checks look at.
std::string Cleaned(std::string_view sql) {
    std::string clean;
    std::size_t oldPos = 0;
    std::size_t pos = std::string_view::npos;  // PHP's -1
    for (;;) {
        // The first search from pos + 1 wraps round to 0, so it starts at the beginning.
        pos = sql.find('\'', pos + 1);
        if (pos == std::string_view::npos) break;
        clean += sql.substr(oldPos, pos - oldPos);
        // Inside a string, a backslash skips the character after it, so an escaped quote does not
        // end the string. For example, "a='it\'s' and b=1" becomes "a=$s$ and b=1".
        for (;;) {
            const std::size_t quote = sql.find('\'', pos + 1);
            const std::size_t slash = sql.find('\\', pos + 1);
            // With no closing quote, the part searched so far becomes "$s$" and the rest is kept:
            // "a='xy" gives "a=$s$xy".
            if (quote == std::string_view::npos) break;
            if (slash == std::string_view::npos || slash > quote) {
                pos = quote;
                break;
            }
            pos = slash + 1;
        }
        clean += "$s$";
        oldPos = pos + 1;
    }
    if (oldPos < sql.size()) clean += sql.substr(oldPos);
    std::string collapsed;
    // Whitespace runs become one space and bytes are lowered; the trim below also drops NUL bytes,
    // which its six-character set includes.
    for (std::size_t i = 0; i < clean.size();) {
        if (IsPhpSpace(clean[i])) {
            while (i < clean.size() && IsPhpSpace(clean[i])) ++i;
            collapsed += ' ';
        } else {
            collapsed += static_cast<char>(std::tolower(static_cast<unsigned char>(clean[i++])));
        }
    }
    const auto first = collapsed.find_first_not_of(std::string(" \t\n\r\v\0", 6));
    if (first == std::string::npos) return {};
    const auto last = collapsed.find_last_not_of(std::string(" \t\n\r\v\0", 6));
    return collapsed.substr(first, last - first + 1);
}

bool Word(const std::string& clean, const char* pattern) { return std::regex_search(clean, std::regex(pattern)); }

}  // namespace

std::string SqlSafetyAlert(std::string_view sql) {
    // Case-insensitive. A non-identifier character must come right before and after the word, so
    // "1 union select" matches, while "reunion" and a statement ending in "union" do not.
    static const std::regex kBreak("[^0-9a-z@._-]{1,}(union|sleep|benchmark|load_file|outfile)[^0-9a-z@.-]{1,}",
                                   std::regex::icase);
    const std::string text(sql);
    if (std::regex_search(text, kBreak)) return "<font size='5' color='red'>Safe Alert: Request Error step 1 !</font>";
    const std::string clean = Cleaned(sql);
    bool fail = false;
    // An '@', "char(", a double quote or two quoted strings side by side fail the statement unless
    // it begins with "create table"; the checks below can still fail it.
    if (clean.find('@') != std::string::npos || clean.find("char(") != std::string::npos ||
        clean.find('"') != std::string::npos || clean.find("$s$$s$") != std::string::npos) {
        fail = clean.rfind("create table", 0) != 0;
    }
    const std::size_t comment = clean.find("/*");
    // The word checks require no letter before the word and no letter or "[" after it. The plain
    // find comes first, so the regex is built only when the word occurs.
    if (clean.find("union") != std::string::npos && Word(clean, "(^|[^a-z])union($|[^\\[a-z])")) {
        fail = true;
    } else if ((comment != std::string::npos && comment > 2) || clean.find("--") != std::string::npos ||
               clean.find('#') != std::string::npos) {
        fail = true;
    } else if (clean.find("sleep") != std::string::npos && Word(clean, "(^|[^a-z])sleep($|[^\\[a-z])")) {
        fail = true;
    } else if (clean.find("benchmark") != std::string::npos && Word(clean, "(^|[^a-z])benchmark($|[^\\[a-z])")) {
        fail = true;
    } else if (clean.find("load_file") != std::string::npos && Word(clean, "(^|[^a-z])load_file($|[^\\[a-z])")) {
        fail = true;
    } else if (clean.find("into outfile") != std::string::npos &&
               Word(clean, "(^|[^a-z])into\\s+outfile($|[^\\[a-z])")) {
        fail = true;
    } else if (Word(clean, "\\([^)]*?select")) {
        fail = true;
    }
    return fail ? "<font size='5' color='red'>Safe Alert: Request Error step 2!</font>" : std::string();
}

}  // namespace zentaro::dedecms::render
