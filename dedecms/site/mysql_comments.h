// Where MySQL sees a comment that runs to the end of the line: '#', or "--"
// followed by a space or a control character (a tab, a newline) or by the end
// of the text. "--1" is minus minus one, and "--\n" a comment, which
// phpMyAdmin's dumps write above every table. One rule for every reader of
// SQL here: the splitter, the dump's statements and the tokenizer.
#pragma once

#include <cstddef>
#include <string_view>

namespace zentaro::dedecms::site {

inline bool MysqlLineCommentAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return false;
    if (text[at] == '#') return true;
    if (text.substr(at, 2) != "--") return false;
    return at + 2 == text.size() || static_cast<unsigned char>(text[at + 2]) <= ' ';
}

}  // namespace zentaro::dedecms::site
