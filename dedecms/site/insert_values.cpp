/*
 * Reads the literal parts of a MySQL INSERT or REPLACE … VALUES statement. ReadInsertHeader finds
 * the table and the optional column list and records where the rows begin. ReadInsertRows then
 * parses each parenthesised row from that offset and passes it to a callback. Both walk the text
 * with Cursor, which skips spaces and comments before each token and reads names, quoted strings,
 * hex, bit and numeric literals, NULL and booleans. Every value comes out as text or null, and
 * only constants are accepted.
 */
#include "dedecms/site/insert_values.h"

#include <cctype>
#include <cstdint>

#include "dedecms/site/mysql_comments.h"

namespace zentaro::dedecms::site {
namespace {

// Only these four characters count as space; a form feed, for example, ends the skip.
bool Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool WordChar(char c) {
    // Bytes 0x80 and up count as word characters, so a UTF-8 name reads as one word.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

// Moves forward only, except in TakeWord. Every reader except String and Hex skips space and
// comments first.
class Cursor {
public:
    Cursor(std::string_view text, std::size_t at) : text_(text), at_(at) {}

    // Skips spaces and comments (what a /*!…*/ holds is read on).
    void SkipSpace() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (Space(c)) {
                ++at_;
            } else if (MysqlLineCommentAt(text_, at_)) {
                while (at_ < text_.size() && text_[at_] != '\n') ++at_;
            } else if (c == '/' && text_.substr(at_, 3) == "/*!") {
                at_ += 3;
                while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
            } else if (c == '*' && text_.substr(at_, 2) == "*/") {
                at_ += 2;
            } else if (c == '/' && text_.substr(at_, 2) == "/*") {
                const std::size_t end = text_.find("*/", at_ + 2);
                // An unclosed comment runs to the end of the text.
                at_ = end == std::string_view::npos ? text_.size() : end + 2;
            } else {
                break;
            }
        }
    }
    bool AtEnd() { SkipSpace(); return at_ >= text_.size(); }
    char Peek() { SkipSpace(); return at_ < text_.size() ? text_[at_] : '\0'; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }
    // Returns an empty word, consuming nothing but space, when the next character is not a word
    // character.
    std::string Word() {
        SkipSpace();
        const std::size_t start = at_;
        while (at_ < text_.size() && WordChar(text_[at_])) ++at_;
        std::string word(text_.substr(start, at_ - start));
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return word;
    }
    // On a mismatch the position goes back to before the skipped space, so a failed probe consumes
    // nothing.
    bool TakeWord(std::string_view lower) {
        const std::size_t start = at_;
        if (Word() == lower) return true;
        at_ = start;
        return false;
    }
    // A name, plain or in backticks.
    bool Name(std::string& name) {
        SkipSpace();
        name.clear();
        // Inside backticks a doubled backtick is one backtick: `a``b` gives a`b. An unclosed name
        // fails.
        if (at_ < text_.size() && text_[at_] == '`') {
            ++at_;
            while (at_ < text_.size()) {
                if (text_[at_] == '`') {
                    if (at_ + 1 < text_.size() && text_[at_ + 1] == '`') {
                        name += '`';
                        at_ += 2;
                        continue;
                    }
                    ++at_;
                    return true;
                }
                name += text_[at_++];
            }
            return false;
        }
        // Plain names keep their case, unlike Word.
        const std::size_t start = at_;
        while (at_ < text_.size() && WordChar(text_[at_])) ++at_;
        name = std::string(text_.substr(start, at_ - start));
        return !name.empty();
    }
    // A quoted string with MySQL's escapes undone (\% and \_ keep their backslash).
    bool String(std::string& value) {
        // Precondition: at_ is on the opening quote. Plain text is appended in runs, flushed
        // before each escape or quote.
        const char quote = text_[at_++];
        value.clear();
        std::size_t run = at_;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\\' && at_ + 1 < text_.size()) {
                value.append(text_.substr(run, at_ - run));
                const char e = text_[at_ + 1];
                switch (e) {
                    case '0': value += '\0'; break;
                    case 'b': value += '\b'; break;
                    case 'n': value += '\n'; break;
                    case 'r': value += '\r'; break;
                    case 't': value += '\t'; break;
                    case 'Z': value += '\x1a'; break;
                    // Any other escaped character stands for itself, e.g. \' gives '.
                    case '%': case '_': value += '\\'; value += e; break;
                    default: value += e;
                }
                at_ += 2;
                run = at_;
            } else if (c == quote) {
                value.append(text_.substr(run, at_ - run));
                // A doubled quote is one quote: 'it''s' gives it's.
                if (at_ + 1 < text_.size() && text_[at_ + 1] == quote) {
                    value += quote;
                    at_ += 2;
                    run = at_;
                    continue;
                }
                ++at_;
                return true;
            } else {
                ++at_;
            }
        }
        // The text ended before a closing quote.
        return false;
    }
    // Decodes digit pairs: "4142" gives "AB". An odd count or a non-hex digit fails, and no digits
    // give an empty string.
    bool Hex(std::string_view digits, std::string& value) {
        if (digits.size() % 2) return false;
        value.clear();
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            int byte = 0;
            for (int k = 0; k < 2; ++k) {
                const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(digits[i + k])));
                if (!std::isxdigit(static_cast<unsigned char>(h))) return false;
                // After lowercasing, 'F' becomes 'f' and then 15.
                byte = byte * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
            }
            value += static_cast<char>(byte);
        }
        return true;
    }
    // One value of a row.
    bool Value(InsertValue& value, std::string& error) {
        SkipSpace();
        if (at_ >= text_.size()) {
            error = "INSERT 的值不完整";
            return false;
        }
        char c = text_[at_];
        // A character set introducer before a string: _binary'…', _utf8mb4'…'.
        if (c == '_') {
            const std::size_t start = at_;
            std::string introducer;
            Name(introducer);
            SkipSpace();
            if (at_ < text_.size() && (text_[at_] == '\'' || text_[at_] == '"' || text_[at_] == '0' ||
                                       text_[at_] == 'x' || text_[at_] == 'X')) {
                c = text_[at_];
            } else {
                at_ = start;
                error = "INSERT 的值 " + introducer + " 读不懂";
                return false;
            }
        }
        if (c == '\'' || c == '"') {
            std::string text;
            if (!String(text)) {
                error = "INSERT 的字符串没有结束引号";
                return false;
            }
            value = std::move(text);
            return true;
        }
        // X'…' must close its quote and hold an even number of digits.
        if ((c == 'x' || c == 'X') && at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
            const std::size_t end = text_.find('\'', at_ + 2);
            std::string bytes;
            if (end == std::string_view::npos || !Hex(text_.substr(at_ + 2, end - at_ - 2), bytes)) {
                error = "INSERT 的十六进制值 X'…' 写错了";
                return false;
            }
            at_ = end + 1;
            value = std::move(bytes);
            return true;
        }
        if (c == '0' && at_ + 1 < text_.size() && (text_[at_ + 1] == 'x' || text_[at_ + 1] == 'X')) {
            std::size_t end = at_ + 2;
            while (end < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[end]))) ++end;
            std::string bytes;
            if (!Hex(text_.substr(at_ + 2, end - at_ - 2), bytes)) {
                error = "INSERT 的十六进制值 0x… 写错了";
                return false;
            }
            at_ = end;
            value = std::move(bytes);
            return true;
        }
        if ((c == 'b' || c == 'B') && at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
            const std::size_t end = text_.find('\'', at_ + 2);
            // At most 63 digits, so the sum fits in 64 bits. b'101' gives "5", and b'' gives "0".
            if (end == std::string_view::npos || end - at_ - 2 > 63) {
                error = "INSERT 的位值 b'…' 写错了";
                return false;
            }
            std::uint64_t bits = 0;
            for (std::size_t k = at_ + 2; k < end; ++k) {
                if (text_[k] != '0' && text_[k] != '1') {
                    error = "INSERT 的位值 b'…' 写错了";
                    return false;
                }
                bits = bits * 2 + static_cast<std::uint64_t>(text_[k] - '0');
            }
            at_ = end + 1;
            value = std::to_string(bits);
            return true;
        }
        // Numbers keep their written text. The scan takes digits, dots and e/E, and takes a sign
        // only right after an exponent letter, so -1.5e+3 stays "-1.5e+3".
        if (c == '-' || c == '+' || c == '.' || std::isdigit(static_cast<unsigned char>(c))) {
            const std::size_t start = at_;
            ++at_;
            while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.' ||
                                          text_[at_] == 'e' || text_[at_] == 'E' ||
                                          ((text_[at_] == '-' || text_[at_] == '+') &&
                                           (text_[at_ - 1] == 'e' || text_[at_ - 1] == 'E'))))
                ++at_;
            value = std::string(text_.substr(start, at_ - start));
            return true;
        }
        // Anything else must be one of the word constants below.
        const std::string word = Word();
        if (word == "null") {
            value = std::nullopt;
            return true;
        }
        if (word == "true" || word == "false") {
            value = std::string(1, word == "true" ? '1' : '0');
            return true;
        }
        // Words other than these constants, such as NOW, are rejected as non-constant.
        error = word.empty() ? "INSERT 的值读不懂" : "INSERT 的值 " + word + " 不是常量（预览只读常量）";
        return false;
    }
    std::size_t At() const { return at_; }

private:
    std::string_view text_;
    std::size_t at_;
};

}  // namespace

// The modifiers may come in any order and number, and INTO is optional. For db.table only the
// table name is kept.
bool ReadInsertHeader(std::string_view statement, InsertHeader& header, std::string& error) {
    Cursor cursor(statement, 0);
    const std::string verb = cursor.Word();
    if (verb != "insert" && verb != "replace") {
        error = "不是 INSERT 语句";
        return false;
    }
    while (cursor.TakeWord("low_priority") || cursor.TakeWord("delayed") || cursor.TakeWord("high_priority") ||
           cursor.TakeWord("ignore")) {
    }
    cursor.TakeWord("into");
    if (!cursor.Name(header.table)) {
        error = "INSERT 缺少表名";
        return false;
    }
    if (cursor.Take('.')) {
        if (!cursor.Name(header.table)) {
            error = "INSERT 缺少表名";
            return false;
        }
    }
    header.columns.clear();
    // A column list is optional. An empty one, "()", fails because Name finds no name.
    if (cursor.Take('(')) {
        do {
            std::string column;
            if (!cursor.Name(column)) {
                error = "INSERT 的列名读不懂";
                return false;
            }
            header.columns.push_back(std::move(column));
        } while (cursor.Take(','));
        if (!cursor.Take(')')) {
            error = "INSERT 的列名没有闭合的括号";
            return false;
        }
    }
    // Forms without VALUES, such as INSERT … SET or INSERT … SELECT, fail here.
    if (!cursor.TakeWord("values") && !cursor.TakeWord("value")) {
        error = "INSERT 没有 VALUES（预览只读 INSERT … VALUES）";
        return false;
    }
    // The offset just after VALUES, which ReadInsertRows starts from.
    header.valuesStart = cursor.At();
    return true;
}

// Returns the number of rows read, including a row the callback rejects. error stays empty on
// success and when the callback stops the read.
std::size_t ReadInsertRows(std::string_view statement, std::size_t from,
                           const std::function<bool(const std::vector<InsertValue>&)>& row, std::string& error) {
    Cursor cursor(statement, from);
    std::vector<InsertValue> values;
    std::size_t count = 0;
    do {
        if (!cursor.Take('(')) {
            error = "INSERT 的一行应以 ( 开始";
            return count;
        }
        values.clear();
        // "()" gives a row with no values.
        if (!cursor.Take(')')) {
            do {
                InsertValue value;
                if (!cursor.Value(value, error)) return count;
                values.push_back(std::move(value));
            } while (cursor.Take(','));
            if (!cursor.Take(')')) {
                error = "INSERT 的一行没有闭合的括号";
                return count;
            }
        }
        ++count;
        // Stopping here leaves error untouched.
        if (!row(values)) return count;
    } while (cursor.Take(','));
    // Text starting with ON, as in ON DUPLICATE KEY UPDATE, ends the read without error and is not
    // parsed. Other trailing text sets an error after every row has already reached the callback.
    if (!cursor.AtEnd() && !cursor.TakeWord("on")) error = "INSERT 的行后面有读不懂的内容";
    return count;
}

}  // namespace zentaro::dedecms::site
