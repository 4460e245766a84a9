// One MySQL statement as DedeCMS sends it, read into tokens: for the guard
// that lets only reads through (for every backend) and for the translation
// of MySQL's own syntax into SQLite's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms::site {

struct SqlToken {
    enum class Kind { Space, Word, QuotedName, String, Number, Symbol };
    Kind kind;
    std::string text;  // a String's value with MySQL's escapes undone; a QuotedName's name
};

// Comments are dropped but what a /*!NNNNN … */ comment holds is kept, as
// MySQL runs it. False, with `error` set, when the text ends inside a string,
// a quoted name or a comment.
bool TokenizeMysql(std::string_view sql, std::vector<SqlToken>& tokens, std::string& error);

struct ReadStatement {
    std::vector<SqlToken> tokens;  // comments gone, a final ';' gone
    std::string error;             // empty = a read that may run
};

// Reads `sql` and lets it through only when it is one SELECT that writes
// nothing (no INTO, no locking read, no second statement). Else `error` says
// why, in Chinese, and nothing may be run.
ReadStatement ReadOnlyStatement(std::string_view sql);

// The statement's tokens written as SQLite reads them, with MySQL's meaning:
// strings in single quotes, `||` and `&&` as OR and AND, `/` dividing as
// MySQL does (never integer division), LEFT()/RIGHT() under names SQLite takes.
std::string SqliteText(const std::vector<SqlToken>& tokens);

// A SELECT whose rows MySQL sorts with filesort: the statement without its
// final ORDER BY and LIMIT, the ORDER BY's terms and the LIMIT. Only a plain
// SELECT … FROM (no DISTINCT, GROUP BY, HAVING, UNION or aggregate) is split;
// others keep their ORDER BY.
struct OrderTerm {
    std::vector<SqlToken> expression;
    bool descending = false;
    std::optional<std::size_t> position;  // ORDER BY 2: the second column (from 0 here)
};
struct OrderedSelect {
    std::vector<SqlToken> selectList;  // between SELECT and FROM
    std::vector<SqlToken> head;        // SELECT and what follows it up to the list
    std::vector<SqlToken> rest;        // FROM … up to ORDER BY
    std::vector<OrderTerm> terms;
    std::size_t offset = 0;
    std::optional<std::size_t> count;  // none: no LIMIT
    std::string firstTable;            // the table after FROM, "" for a subquery
};
std::optional<OrderedSelect> SplitOrderedSelect(const std::vector<SqlToken>& tokens);

// What decides the order MySQL reads a SELECT's rows in: the table read
// first (after FROM, only LEFT JOINs after it) and the conditions on its
// columns that WHERE puts on every row (its top-level ANDs).
struct ScanCondition {
    std::string column;
    std::string op;                 // "=", "in", "<", ">", "<=", ">=", "between", "<=>"
    std::vector<SqlToken> tokens;   // the whole condition
};
struct ScanShape {
    std::string table;
    std::string alias;                 // the table's name when it has none
    std::size_t afterTable = 0;        // in `rest`: where an index hint may go
    std::vector<ScanCondition> conditions;
};
// `rest` starts with FROM. nullopt for a join other than LEFT JOIN, a
// subquery in FROM, or more tables after a comma.
std::optional<ScanShape> ReadScanShape(const std::vector<SqlToken>& rest);

// The statement as MySQL reads it again (for a backend that sends it on).
std::string MysqlText(const std::vector<SqlToken>& tokens);

}  // namespace zentaro::dedecms::site
