#include "dedecms/site/mysql_statement.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zentaro::dedecms::site {
namespace {

bool IsWordChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '$' || u >= 0x80;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// MySQL's escapes in a quoted string; \% and \_ keep their backslash so that
// LIKE still sees them escaped.
char Unescaped(char c) {
    switch (c) {
        case '0': return '\0';
        case 'b': return '\b';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'Z': return '\x1a';
        default: return c;
    }
}

bool TokenizeInner(std::string_view sql, std::vector<SqlToken>& tokens, std::string& error) {
    std::size_t i = 0;
    const std::size_t n = sql.size();
    auto push = [&](SqlToken::Kind kind, std::string text) { tokens.push_back({kind, std::move(text)}); };
    while (i < n) {
        const char c = sql[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            while (i < n && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
            push(SqlToken::Kind::Space, " ");
        } else if (c == '#' || (c == '-' && i + 2 <= n && sql.substr(i, 2) == "--" &&
                                (i + 2 == n || std::isspace(static_cast<unsigned char>(sql[i + 2]))))) {
            while (i < n && sql[i] != '\n') ++i;
            push(SqlToken::Kind::Space, " ");
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const std::size_t end = sql.find("*/", i + 2);
            if (end == std::string_view::npos) {
                error = "SQL 语句的注释 /* 没有结束";
                return false;
            }
            if (i + 2 < n && sql[i + 2] == '!') {
                // MySQL runs what a /*!NNNNN … */ comment holds.
                std::size_t from = i + 3;
                while (from < end && std::isdigit(static_cast<unsigned char>(sql[from]))) ++from;
                std::vector<SqlToken> inner;
                if (!TokenizeInner(sql.substr(from, end - from), inner, error)) return false;
                tokens.insert(tokens.end(), inner.begin(), inner.end());
            }
            push(SqlToken::Kind::Space, " ");
            i = end + 2;
        } else if (c == '\'' || c == '"') {
            std::string value;
            ++i;
            bool closed = false;
            while (i < n) {
                const char d = sql[i];
                if (d == '\\' && i + 1 < n) {
                    const char e = sql[i + 1];
                    if (e == '%' || e == '_') value += '\\';
                    value += Unescaped(e);
                    i += 2;
                } else if (d == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        value += c;
                        i += 2;
                    } else {
                        ++i;
                        closed = true;
                        break;
                    }
                } else {
                    value += d;
                    ++i;
                }
            }
            if (!closed) {
                error = "SQL 语句的字符串没有结束引号";
                return false;
            }
            push(SqlToken::Kind::String, std::move(value));
        } else if (c == '`') {
            std::string name;
            ++i;
            bool closed = false;
            while (i < n) {
                if (sql[i] == '`') {
                    if (i + 1 < n && sql[i + 1] == '`') {
                        name += '`';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                name += sql[i++];
            }
            if (!closed) {
                error = "SQL 语句的反引号 ` 没有结束";
                return false;
            }
            push(SqlToken::Kind::QuotedName, std::move(name));
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(sql[i + 1])))) {
            const std::size_t start = i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '.' ||
                             ((sql[i] == '+' || sql[i] == '-') && (sql[i - 1] == 'e' || sql[i - 1] == 'E'))))
                ++i;
            push(SqlToken::Kind::Number, std::string(sql.substr(start, i - start)));
        } else if (IsWordChar(c)) {
            const std::size_t start = i;
            while (i < n && IsWordChar(sql[i])) ++i;
            push(SqlToken::Kind::Word, std::string(sql.substr(start, i - start)));
        } else {
            static constexpr std::array<std::string_view, 8> pairs{"<=>", "<=", ">=", "<>", "!=", "||", "&&", ":="};
            std::size_t length = 1;
            for (std::string_view pair : pairs) {
                if (sql.substr(i, pair.size()) == pair) {
                    length = pair.size();
                    break;
                }
            }
            push(SqlToken::Kind::Symbol, std::string(sql.substr(i, length)));
            i += length;
        }
    }
    return true;
}

bool IsWord(const SqlToken& token, std::string_view lowerWord) {
    return token.kind == SqlToken::Kind::Word && Lower(token.text) == lowerWord;
}

// Functions that act on the server beyond reading rows, or wait.
constexpr std::array<std::string_view, 8> kUnsafeFunctions{
    "sleep", "benchmark", "get_lock", "release_lock", "load_file", "master_pos_wait", "release_all_locks",
    "is_used_lock"};

constexpr std::array<std::string_view, 14> kWritingWords{
    "insert", "update", "delete", "replace", "drop", "create", "alter", "truncate",
    "rename", "grant", "revoke", "lock", "unlock", "load"};

std::string QuotedSqlite(std::string_view value) {
    std::string quoted = "'";
    for (char c : value) {
        if (c == '\'') quoted += '\'';
        quoted += c;
    }
    quoted += '\'';
    return quoted;
}

bool IsComparison(const SqlToken& token) {
    if (token.kind == SqlToken::Kind::Word) return IsWord(token, "like");
    if (token.kind != SqlToken::Kind::Symbol) return false;
    static constexpr std::array<std::string_view, 8> comparisons{"=", "<>", "!=", "<", ">", "<=", ">=", "<=>"};
    return std::find(comparisons.begin(), comparisons.end(), token.text) != comparisons.end();
}

// A literal compared with another literal: MySQL compares them under the
// connection's collation, utf8_general_ci, where SQLite would compare bytes.
// Compared with a column, the column's collation applies in both, and a
// collation on the literal would keep SQLite from using the column's index.
bool ComparedWithLiteral(const std::vector<SqlToken>& tokens, std::size_t at) {
    auto step = [&](std::size_t from, int direction) -> std::ptrdiff_t {
        auto k = static_cast<std::ptrdiff_t>(from) + direction;
        while (k >= 0 && k < static_cast<std::ptrdiff_t>(tokens.size()) &&
               tokens[static_cast<std::size_t>(k)].kind == SqlToken::Kind::Space)
            k += direction;
        return k >= 0 && k < static_cast<std::ptrdiff_t>(tokens.size()) ? k : -1;
    };
    for (int direction : {-1, 1}) {
        const auto op = step(at, direction);
        if (op < 0 || !IsComparison(tokens[static_cast<std::size_t>(op)])) continue;
        const auto other = step(static_cast<std::size_t>(op), direction);
        if (other >= 0 && tokens[static_cast<std::size_t>(other)].kind == SqlToken::Kind::String) return true;
    }
    return false;
}

}  // namespace

bool TokenizeMysql(std::string_view sql, std::vector<SqlToken>& tokens, std::string& error) {
    return TokenizeInner(sql, tokens, error);
}

ReadStatement ReadOnlyStatement(std::string_view sql) {
    ReadStatement statement;
    if (!TokenizeMysql(sql, statement.tokens, statement.error)) {
        statement.tokens.clear();
        return statement;
    }
    auto& tokens = statement.tokens;
    // A final ';' ends the statement; anything after it would be a second one.
    auto significant = [](const SqlToken& t) { return t.kind != SqlToken::Kind::Space; };
    while (!tokens.empty() && (!significant(tokens.back()) || (tokens.back().kind == SqlToken::Kind::Symbol &&
                                                                tokens.back().text == ";")))
        tokens.pop_back();
    const auto first = std::find_if(tokens.begin(), tokens.end(), [&](const SqlToken& t) {
        return significant(t) && !(t.kind == SqlToken::Kind::Symbol && t.text == "(");
    });
    if (first == tokens.end()) {
        statement.error = "空的 SQL 语句";
        return statement;
    }
    const std::string verb = first->kind == SqlToken::Kind::Word ? Lower(first->text) : first->text;
    if (verb != "select") {
        if (std::find(kWritingWords.begin(), kWritingWords.end(), verb) != kWritingWords.end())
            statement.error = "预览只读取网站的数据库，拒绝执行会修改数据的语句（" + first->text + "）";
        else
            statement.error = "预览只执行 SELECT 语句，不执行 " + first->text;
        return statement;
    }
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const SqlToken& token = tokens[k];
        if (token.kind == SqlToken::Kind::Symbol && token.text == ";") {
            statement.error = "预览一次只执行一条 SQL 语句";
            return statement;
        }
        if (IsWord(token, "into") || IsWord(token, "for") || IsWord(token, "lock") || IsWord(token, "procedure")) {
            statement.error = "预览只读取网站的数据库，拒绝执行带 " + token.text + " 的 SELECT";
            return statement;
        }
        if (token.kind == SqlToken::Kind::Word &&
            std::find(kUnsafeFunctions.begin(), kUnsafeFunctions.end(), Lower(token.text)) != kUnsafeFunctions.end()) {
            std::size_t next = k + 1;
            while (next < tokens.size() && !significant(tokens[next])) ++next;
            if (next < tokens.size() && tokens[next].text == "(") {
                statement.error = "预览不执行 SQL 函数 " + token.text + "()";
                return statement;
            }
        }
    }
    return statement;
}

std::string SqliteText(const std::vector<SqlToken>& tokens) {
    std::string text;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const SqlToken& token = tokens[k];
        switch (token.kind) {
            case SqlToken::Kind::Space: text += ' '; break;
            case SqlToken::Kind::String:
                text += QuotedSqlite(token.text);
                if (ComparedWithLiteral(tokens, k)) text += " COLLATE mysql_general_ci";
                break;
            case SqlToken::Kind::QuotedName: {
                text += '"';
                for (char c : token.text) {
                    if (c == '"') text += '"';
                    text += c;
                }
                text += '"';
                break;
            }
            case SqlToken::Kind::Number: text += token.text; break;
            case SqlToken::Kind::Word: {
                std::size_t next = k + 1;
                while (next < tokens.size() && tokens[next].kind == SqlToken::Kind::Space) ++next;
                const bool call = next < tokens.size() && tokens[next].kind == SqlToken::Kind::Symbol &&
                                  tokens[next].text == "(";
                const std::string lower = Lower(token.text);
                if (call && (lower == "left" || lower == "right" || lower == "mod"))
                    text += "mysql_" + lower;
                else if (lower == "div")
                    text += "/";  // integer division: both sides are integers in the pages' SQL
                else
                    text += token.text;
                break;
            }
            case SqlToken::Kind::Symbol:
                if (token.text == "||")
                    text += " OR ";
                else if (token.text == "&&")
                    text += " AND ";
                else if (token.text == "/")
                    text += "*1.0/";
                else
                    text += token.text;
                break;
        }
    }
    return text;
}

std::string MysqlText(const std::vector<SqlToken>& tokens) {
    std::string text;
    for (const SqlToken& token : tokens) {
        switch (token.kind) {
            case SqlToken::Kind::Space: text += ' '; break;
            case SqlToken::Kind::String: {
                text += '\'';
                for (char c : token.text) {
                    if (c == '\'' || c == '\\') text += '\\';
                    if (c == '\0') text += "\\0";
                    else text += c;
                }
                text += '\'';
                break;
            }
            case SqlToken::Kind::QuotedName: {
                text += '`';
                for (char c : token.text) {
                    if (c == '`') text += '`';
                    text += c;
                }
                text += '`';
                break;
            }
            default: text += token.text;
        }
    }
    return text;
}

}  // namespace zentaro::dedecms::site
