#include "dedecms/site/mysql_statement.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "dedecms/site/mysql_comments.h"

namespace zentaro::dedecms::site {
namespace {

// Bytes of 0x80 and up count as word characters, so a UTF-8 name such as a Chinese column stays
// one Word; '$' is kept in words as well.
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

// Each branch consumes at least one character, so the loop ends. Tokens are appended to the
// caller's vector, and on failure what was read so far stays in it.
bool TokenizeInner(std::string_view sql, std::vector<SqlToken>& tokens, std::string& error) {
    std::size_t i = 0;
    const std::size_t n = sql.size();
    auto push = [&](SqlToken::Kind kind, std::string text) { tokens.push_back({kind, std::move(text)}); };
    while (i < n) {
        const char c = sql[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            while (i < n && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
            // A run of any length of whitespace becomes one Space token, so "a \n\t b" gives Word,
            // Space, Word.
            push(SqlToken::Kind::Space, " ");
        } else if (MysqlLineCommentAt(sql, i)) {
            while (i < n && sql[i] != '\n') ++i;
            // The newline is left in place, so the whitespace branch turns it into a second Space
            // on the next turn.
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
            // Both quote characters make a String token. A doubled quote is one literal quote, so
            // 'it''s' gives it's. A backslash that is the last character falls to the plain
            // branch, and the string then ends unclosed.
            std::string value;
            ++i;
            bool closed = false;
            while (i < n) {
                const char d = sql[i];
                if (d == '\\' && i + 1 < n) {
                    const char e = sql[i + 1];
                    // 'a\%' keeps the value a\% for LIKE, while 'a\n' gives a followed by a
                    // newline.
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
            // Any run of letters and digits continues the number, so 1.5e-3, 0x1F and 12abc are
            // each one Number token. sql[i - 1] is only read once i is past start, since the first
            // character is never a sign.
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
            // "<=>" is listed before "<=" so that the longer operator wins. Anything else is one
            // character, so "->" becomes "-" and then ">".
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

// `lowerWord` must already be lowercase, because only the token's text is lowered.
bool IsWord(const SqlToken& token, std::string_view lowerWord) {
    return token.kind == SqlToken::Kind::Word && Lower(token.text) == lowerWord;
}

// Functions that act on the server beyond reading rows, or wait.
constexpr std::array<std::string_view, 8> kUnsafeFunctions{
    "sleep", "benchmark", "get_lock", "release_lock", "load_file", "master_pos_wait", "release_all_locks",
    "is_used_lock"};

// These words only choose the error message: any first word other than select is refused either
// way.
constexpr std::array<std::string_view, 14> kWritingWords{
    "insert", "update", "delete", "replace", "drop", "create", "alter", "truncate",
    "rename", "grant", "revoke", "lock", "unlock", "load"};

// Only single quotes are doubled (it's becomes 'it''s'), because SQLite strings know no backslash
// escapes and the value already holds the unescaped bytes.
std::string QuotedSqlite(std::string_view value) {
    std::string quoted = "'";
    for (char c : value) {
        if (c == '\'') quoted += '\'';
        quoted += c;
    }
    quoted += '\'';
    return quoted;
}

// LIKE counts as a comparison here, so that 'abc' LIKE 'A%' also gets the case-insensitive
// collation.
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
    // Returns the index of the nearest token that is not a Space in the given direction, or -1
    // when the edge is reached first.
    auto step = [&](std::size_t from, int direction) -> std::ptrdiff_t {
        auto k = static_cast<std::ptrdiff_t>(from) + direction;
        while (k >= 0 && k < static_cast<std::ptrdiff_t>(tokens.size()) &&
               tokens[static_cast<std::size_t>(k)].kind == SqlToken::Kind::Space)
            k += direction;
        return k >= 0 && k < static_cast<std::ptrdiff_t>(tokens.size()) ? k : -1;
    };
    // Looks only at direct neighbours. In "'a' = 'A'" the first string looks right, finds "=" and
    // then a String, so it returns true. In "title = 'A'" the string finds "=" on its left and
    // then a Word, so it returns false.
    for (int direction : {-1, 1}) {
        const auto op = step(at, direction);
        if (op < 0 || !IsComparison(tokens[static_cast<std::size_t>(op)])) continue;
        const auto other = step(static_cast<std::size_t>(op), direction);
        if (other >= 0 && tokens[static_cast<std::size_t>(other)].kind == SqlToken::Kind::String) return true;
    }
    return false;
}

}  // namespace

// Appends without clearing `tokens` first, so the caller passes an empty vector.
bool TokenizeMysql(std::string_view sql, std::vector<SqlToken>& tokens, std::string& error) {
    return TokenizeInner(sql, tokens, error);
}

ReadStatement ReadOnlyStatement(std::string_view sql) {
    ReadStatement statement;
    // Partial tokens are cleared, so a failed read leaves nothing that could be serialized and
    // run.
    if (!TokenizeMysql(sql, statement.tokens, statement.error)) {
        statement.tokens.clear();
        return statement;
    }
    auto& tokens = statement.tokens;
    // A final ';' ends the statement; anything after it would be a second one.
    auto significant = [](const SqlToken& t) { return t.kind != SqlToken::Kind::Space; };
    // Trailing Space and ';' tokens are removed in any mix: "SELECT 1 ; ;" keeps only SELECT,
    // Space, 1. A ';' anywhere before that is refused by the loop below.
    while (!tokens.empty() && (!significant(tokens.back()) || (tokens.back().kind == SqlToken::Kind::Symbol &&
                                                                tokens.back().text == ";")))
        tokens.pop_back();
    // Leading '(' tokens are skipped, so "(SELECT …)" is judged by its SELECT.
    const auto first = std::find_if(tokens.begin(), tokens.end(), [&](const SqlToken& t) {
        return significant(t) && !(t.kind == SqlToken::Kind::Symbol && t.text == "(");
    });
    if (first == tokens.end()) {
        statement.error = "空的 SQL 语句";
        return statement;
    }
    // Only a Word is lowered. A String or Symbol at the start is kept as it is, and it never
    // equals "select".
    const std::string verb = first->kind == SqlToken::Kind::Word ? Lower(first->text) : first->text;
    if (verb != "select") {
        if (std::find(kWritingWords.begin(), kWritingWords.end(), verb) != kWritingWords.end())
            statement.error = "预览只读取网站的数据库，拒绝执行会修改数据的语句（" + first->text + "）";
        else
            statement.error = "预览只执行 SELECT 语句，不执行 " + first->text;
        return statement;
    }
    // Every token is checked at every depth, subqueries included. Only Word tokens match the
    // words, so a `for` in backticks or a 'into' string passes; FOR UPDATE and LOCK IN SHARE MODE
    // are caught by "for" and "lock".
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
        // A listed name is refused only when the next token that is not a Space is "(", so a
        // column that happens to be named sleep still passes.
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

// Each Space becomes one space, and no other spacing is added between tokens except where a
// rewrite inserts it.
std::string SqliteText(const std::vector<SqlToken>& tokens) {
    std::string text;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const SqlToken& token = tokens[k];
        switch (token.kind) {
            case SqlToken::Kind::Space: text += ' '; break;
            case SqlToken::Kind::String:
                text += QuotedSqlite(token.text);
                // "'a' = 'A'" becomes "'a' COLLATE mysql_general_ci = 'A' COLLATE
                // mysql_general_ci". SQLite refuses the statement unless a collation of that name
                // is registered on its connection.
                if (ComparedWithLiteral(tokens, k)) text += " COLLATE mysql_general_ci";
                break;
            case SqlToken::Kind::QuotedName: {
                // An identifier goes in double quotes with inner double quotes doubled, so a"b
                // becomes "a""b".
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
                // The rename applies only when the word is called, so LEFT(title,3) becomes
                // mysql_left(title,3) while a column named left stays. CURRENT_DATE becomes
                // curdate(), and CURRENT_DATE() becomes curdate with its own parentheses
                // following. LOCALTIME, LOCALTIMESTAMP and CURRENT_TIMESTAMP all become now.
                const std::string lower = Lower(token.text);
                if (call && (lower == "left" || lower == "right" || lower == "mod"))
                    text += "mysql_" + lower;
                else if (lower == "current_date" || lower == "current_time" || lower == "current_timestamp" ||
                         lower == "localtime" || lower == "localtimestamp")
                    // SQLite's own keywords read the machine's clock; MySQL's the page's "now".
                    text += std::string(lower == "current_date" ? "curdate" : lower == "current_time" ? "curtime" : "now") +
                            (call ? "" : "()");
                else if (lower == "div")
                    text += "/";  // integer division: both sides are integers in the pages' SQL
                else
                    text += token.text;
                break;
            }
            // The spaces around OR and AND keep "a||b" from gluing onto the words beside it. "/"
            // becomes "*1.0/", so 7/2 reads as 7*1.0/2 = 3.5, as in MySQL, where SQLite would give
            // 3. The operators group from the left, so x/y/z keeps its meaning.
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

// Words, Numbers and Symbols go out verbatim; a String from either quote kind goes out in single
// quotes.
std::string MysqlText(const std::vector<SqlToken>& tokens) {
    std::string text;
    for (const SqlToken& token : tokens) {
        switch (token.kind) {
            case SqlToken::Kind::Space: text += ' '; break;
            case SqlToken::Kind::String: {
                text += '\'';
                for (char c : token.text) {
                    // Quote and backslash get a backslash, and a NUL byte is written as \0. A
                    // value a\% (from '\%') goes out as 'a\\%', which MySQL reads back as the same
                    // two characters. Other control bytes are written raw.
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

namespace zentaro::dedecms::site {
namespace {

bool Significant(const SqlToken& token) { return token.kind != SqlToken::Kind::Space; }

// Only plain decimal digits, at most 12 of them, so stoull cannot overflow: 999999999999 is the
// largest. 1.5, 0x10 and 1e3 give nullopt.
std::optional<std::size_t> SmallNumber(const SqlToken& token) {
    if (token.kind != SqlToken::Kind::Number || token.text.empty() || token.text.size() > 12 ||
        !std::all_of(token.text.begin(), token.text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return static_cast<std::size_t>(std::stoull(token.text));
}

}  // namespace

std::optional<OrderedSelect> SplitOrderedSelect(const std::vector<SqlToken>& tokens) {
    // The top level's significant tokens, with their depth in parentheses.
    std::vector<std::size_t> top;  // indexes into tokens at depth 0
    int depth = 0;
    bool aggregate = false;
    // Parentheses raise and lower the depth but are not recorded themselves, so `top` holds only
    // the words and symbols outside every parenthesis.
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const SqlToken& token = tokens[k];
        if (!Significant(token)) continue;
        if (token.kind == SqlToken::Kind::Symbol && token.text == "(") {
            ++depth;
            continue;
        }
        if (token.kind == SqlToken::Kind::Symbol && token.text == ")") {
            --depth;
            continue;
        }
        if (token.kind == SqlToken::Kind::Word) {
            static constexpr std::array<std::string_view, 7> aggregates{"count", "sum", "avg", "min", "max",
                                                                        "group_concat", "bit_or"};
            const std::string lower = Lower(token.text);
            // An aggregate call at any depth, even inside a subquery, keeps the whole statement
            // from being split.
            if (std::find(aggregates.begin(), aggregates.end(), lower) != aggregates.end()) {
                std::size_t next = k + 1;
                while (next < tokens.size() && !Significant(tokens[next])) ++next;
                if (next < tokens.size() && tokens[next].text == "(") aggregate = true;
            }
        }
        if (depth == 0) top.push_back(k);
    }
    // top[0] must be SELECT, so "(SELECT …) ORDER BY x" is not split because its SELECT sits at
    // depth 1.
    if (aggregate || top.empty() || !IsWord(tokens[top[0]], "select")) return std::nullopt;
    std::size_t from = 0, order = 0;
    for (std::size_t t = 1; t < top.size(); ++t) {
        const SqlToken& token = tokens[top[t]];
        if (IsWord(token, "distinct") || IsWord(token, "distinctrow") || IsWord(token, "group") ||
            IsWord(token, "having") || IsWord(token, "union") || IsWord(token, "window"))
            return std::nullopt;
        // `from` is the first top-level FROM. `order` is overwritten on each match, so it ends at
        // the last top-level ORDER BY. Position 0 is SELECT, which is why 0 can stand for "not
        // found".
        if (!from && IsWord(token, "from")) from = t;
        if (IsWord(token, "order") && t + 1 < top.size() && IsWord(tokens[top[t + 1]], "by")) order = t;
    }
    // An ORDER BY with no FROM, or one that comes before FROM, is not split.
    if (!from || order <= from) return std::nullopt;

    OrderedSelect select;
    // Words before the list such as SQL_NO_CACHE stay with SELECT.
    std::size_t listStart = top[0] + 1;
    // `head` is the SELECT word and any tokens before it. The list starts right after it, with its
    // leading Space, and ends just before FROM.
    select.head.assign(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(listStart));
    select.selectList.assign(tokens.begin() + static_cast<std::ptrdiff_t>(listStart),
                             tokens.begin() + static_cast<std::ptrdiff_t>(top[from]));
    // `rest` runs from FROM up to, but not including, ORDER; the Space before ORDER stays in it.
    select.rest.assign(tokens.begin() + static_cast<std::ptrdiff_t>(top[from]),
                       tokens.begin() + static_cast<std::ptrdiff_t>(top[order]));
    // A name is taken only if it comes right after FROM, with at most one Space between. For "FROM
    // (SELECT …)" the "(" is not in `top`, so top[from + 1] lies past the parenthesis, the index
    // test fails and firstTable stays empty. A QuotedName gives its bare text.
    if (from + 1 < top.size() && top[from + 1] == top[from] + 1 + (tokens[top[from] + 1].kind == SqlToken::Kind::Space)) {
        const SqlToken& table = tokens[top[from + 1]];
        if (table.kind == SqlToken::Kind::Word || table.kind == SqlToken::Kind::QuotedName) select.firstTable = table.text;
    }

    // The terms, up to LIMIT.
    std::size_t t = order + 2;
    // The search starts after BY and uses only top-level tokens, so a LIMIT inside a subquery is
    // never taken.
    std::size_t limitAt = top.size();
    for (std::size_t u = t; u < top.size(); ++u)
        if (IsWord(tokens[top[u]], "limit")) {
            limitAt = u;
            break;
        }
    // termsEnd is the LIMIT token's index in `tokens`, or the end when there is no LIMIT.
    const std::size_t termsEnd = limitAt < top.size() ? top[limitAt] : tokens.size();
    OrderTerm term;
    depth = 0;
    // Trims Spaces at both ends, takes a trailing ASC or DESC off into `descending`, and turns a
    // lone integer into a position from 0: ORDER BY 2 gives position 1. An empty term (as in
    // "a,,b" or a trailing comma) or ORDER BY 0 fails the whole split.
    auto finish = [&]() -> bool {
        while (!term.expression.empty() && !Significant(term.expression.back())) term.expression.pop_back();
        if (!term.expression.empty() &&
            (IsWord(term.expression.back(), "desc") || IsWord(term.expression.back(), "asc"))) {
            term.descending = IsWord(term.expression.back(), "desc");
            term.expression.pop_back();
            while (!term.expression.empty() && !Significant(term.expression.back())) term.expression.pop_back();
        }
        while (!term.expression.empty() && !Significant(term.expression.front())) term.expression.erase(term.expression.begin());
        if (term.expression.empty()) return false;
        if (term.expression.size() == 1) {
            if (const auto number = SmallNumber(term.expression[0])) {
                if (*number == 0) return false;
                term.position = *number - 1;
            }
        }
        select.terms.push_back(std::move(term));
        // The moved-from term is reset so the next term starts with descending false and no
        // position.
        term = OrderTerm{};
        return true;
    };
    // Starts right after BY. Commas inside parentheses do not end a term, so FIELD(id,3,1) DESC is
    // one term, and the parentheses themselves stay in its expression.
    for (std::size_t k = top[order + 1] + 1; k < termsEnd; ++k) {
        const SqlToken& token = tokens[k];
        if (token.kind == SqlToken::Kind::Symbol && token.text == "(") ++depth;
        if (token.kind == SqlToken::Kind::Symbol && token.text == ")") --depth;
        if (depth == 0 && token.kind == SqlToken::Kind::Symbol && token.text == ",") {
            if (!finish()) return std::nullopt;
            continue;
        }
        term.expression.push_back(token);
    }
    if (!finish()) return std::nullopt;

    // LIMIT n, LIMIT a,b or LIMIT b OFFSET a, and nothing after it.
    if (limitAt < top.size()) {
        // These are the top-level tokens after LIMIT: LIMIT 10,20 and LIMIT 20 OFFSET 10 both give
        // offset 10 and count 20. A placeholder, an expression or any extra token gives nullopt.
        std::vector<const SqlToken*> rest;
        for (std::size_t u = limitAt + 1; u < top.size(); ++u) rest.push_back(&tokens[top[u]]);
        auto number = [&](std::size_t i) { return i < rest.size() ? SmallNumber(*rest[i]) : std::nullopt; };
        // number(0) is tested as an optional, so LIMIT 0 still counts as a number and gives count
        // 0.
        if (rest.size() == 1 && number(0)) {
            select.count = *number(0);
        } else if (rest.size() == 3 && number(0) && number(2) && rest[1]->text == ",") {
            select.offset = *number(0);
            select.count = *number(2);
        } else if (rest.size() == 3 && number(0) && number(2) && IsWord(*rest[1], "offset")) {
            select.count = *number(0);
            select.offset = *number(2);
        } else {
            return std::nullopt;
        }
    }
    return select;
}

}  // namespace zentaro::dedecms::site

namespace zentaro::dedecms::site {

std::optional<ScanShape> ReadScanShape(const std::vector<SqlToken>& rest) {
    // Unlike SplitOrderedSelect, top-level parentheses are recorded themselves (the opening and
    // the matching closing one), so a parenthesised group shows in `top` as "(" and ")" with
    // nothing between them. Indexes are into `rest`.
    std::vector<std::size_t> top;  // significant tokens at depth 0
    int depth = 0;
    for (std::size_t k = 0; k < rest.size(); ++k) {
        const SqlToken& token = rest[k];
        if (!Significant(token)) continue;
        if (token.kind == SqlToken::Kind::Symbol && token.text == "(") {
            if (depth == 0) top.push_back(k);
            ++depth;
            continue;
        }
        if (token.kind == SqlToken::Kind::Symbol && token.text == ")") {
            --depth;
            if (depth == 0) top.push_back(k);
            continue;
        }
        if (depth == 0) top.push_back(k);
    }
    auto name = [](const SqlToken& t) { return t.kind == SqlToken::Kind::Word || t.kind == SqlToken::Kind::QuotedName; };
    static constexpr std::array<std::string_view, 16> clauseWords{
        "left", "right", "inner", "outer", "join", "cross", "straight_join", "natural", "where", "order",
        "limit", "group", "on", "using", "force", "ignore"};
    auto clause = [&](const SqlToken& t) {
        return t.kind == SqlToken::Kind::Word &&
               std::find(clauseWords.begin(), clauseWords.end(), Lower(t.text)) != clauseWords.end();
    };
    // FROM must be followed by a name, so a subquery's "(" gives nullopt.
    if (top.size() < 2 || !IsWord(rest[top[0]], "from") || !name(rest[top[1]])) return std::nullopt;
    ScanShape shape;
    shape.table = rest[top[1]].text;
    shape.alias = shape.table;
    // afterTable is the index of the table's last token (its name or its alias), after which an
    // index hint can be inserted.
    shape.afterTable = top[1];
    std::size_t t = 2;
    // A "." right after the name means db.table, which is not read.
    if (t < top.size() && rest[top[t]].text == ".") return std::nullopt;  // db.table
    // An explicit AS alias is taken first. Otherwise a bare name that is not a clause word is an
    // implicit alias: "FROM archives a WHERE" gives a, while in "FROM archives WHERE" or "FROM
    // archives LEFT JOIN" the next word is a clause word and the alias stays the table name.
    if (t + 1 < top.size() && IsWord(rest[top[t]], "as") && name(rest[top[t + 1]])) {
        shape.alias = rest[top[t + 1]].text;
        shape.afterTable = top[t + 1];
        t += 2;
    } else if (t < top.size() && name(rest[top[t]]) && !clause(rest[top[t]])) {
        shape.alias = rest[top[t]].text;
        shape.afterTable = top[t];
        ++t;
    }
    // Only LEFT JOINs may follow: they keep this table first.
    std::size_t where = top.size();
    // Only the tokens between the table and WHERE are checked. A top-level comma fails, and JOIN
    // must follow LEFT or LEFT OUTER, so INNER, RIGHT, CROSS and a bare JOIN all fail. A comma
    // inside USING (a,b) is at depth 1 and is not seen.
    for (std::size_t u = t; u < top.size(); ++u) {
        const SqlToken& token = rest[top[u]];
        if (IsWord(token, "where")) {
            where = u;
            break;
        }
        if (token.kind == SqlToken::Kind::Symbol && token.text == ",") return std::nullopt;
        if (IsWord(token, "join")) {
            std::size_t before = u;
            if (before > 0 && IsWord(rest[top[before - 1]], "outer")) --before;
            if (before == 0 || !IsWord(rest[top[before - 1]], "left")) return std::nullopt;
        }
        if (IsWord(token, "straight_join") || IsWord(token, "natural")) return std::nullopt;
    }
    // With no WHERE, the shape has no conditions.
    if (where == top.size()) return shape;
    // The WHERE's top-level conditions, split at AND; an OR there makes none.
    std::vector<std::vector<std::size_t>> conjuncts(1);
    // One OR, XOR or || anywhere at top level returns the shape with no conditions, because then
    // no single condition holds for every row: "WHERE a=1 OR b=2" gives none.
    for (std::size_t u = where + 1; u < top.size(); ++u) {
        const SqlToken& token = rest[top[u]];
        if (IsWord(token, "or") || IsWord(token, "xor") || token.text == "||") return shape;
        if (IsWord(token, "and") || token.text == "&&") {
            // BETWEEN a AND b keeps its AND.
            const auto& current = conjuncts.back();
            // The AND stays in the current condition when it holds BETWEEN and no AND yet. "x
            // BETWEEN 1 AND 5 AND y=2" splits into "x BETWEEN 1 AND 5" and "y = 2".
            const bool between = std::any_of(current.begin(), current.end(), [&](std::size_t i) {
                return IsWord(rest[i], "between");
            }) && std::count_if(current.begin(), current.end(), [&](std::size_t i) { return IsWord(rest[i], "and"); }) == 0;
            if (!between) {
                conjuncts.emplace_back();
                continue;
            }
        }
        conjuncts.back().push_back(top[u]);
    }
    // Only the form "[alias .] column op …" is kept. A condition with the column on the right, or
    // with an operator such as LIKE or <>, is skipped.
    for (const auto& conjunct : conjuncts) {
        // [alias .] column op …
        std::size_t i = 0;
        if (conjunct.size() < 3 || !name(rest[conjunct[0]])) continue;
        std::string column = rest[conjunct[0]].text;
        if (rest[conjunct[1]].text == ".") {
            // A qualified column needs at least five tokens and an alias equal to this table's,
            // ignoring case, so conditions on joined tables are skipped.
            if (conjunct.size() < 5 || !name(rest[conjunct[2]]) || Lower(column) != Lower(shape.alias)) continue;
            column = rest[conjunct[2]].text;
            i = 2;
        }
        const SqlToken& op = rest[conjunct[i + 1]];
        std::string opText = op.kind == SqlToken::Kind::Word ? Lower(op.text) : op.text;
        static constexpr std::array<std::string_view, 8> ops{"=", "<=>", "<", ">", "<=", ">=", "in", "between"};
        if (std::find(ops.begin(), ops.end(), opText) == ops.end()) continue;
        ScanCondition condition{column, opText, {}};
        // The copy spans every token from the condition's first to its last top-level token, so
        // the contents of "id IN (1,2)" and its Spaces come along.
        for (std::size_t k = conjunct.front(); k <= conjunct.back(); ++k) condition.tokens.push_back(rest[k]);
        shape.conditions.push_back(std::move(condition));
    }
    return shape;
}

}  // namespace zentaro::dedecms::site
