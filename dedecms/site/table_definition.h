// A MySQL CREATE TABLE as the SQLite table that keeps what the pages depend
// on: integer columns compare and sort as numbers, text columns under
// utf8_general_ci, DECIMAL(p,s) prints s decimals, and the keys become
// indexes (made after the rows are in, which is faster).
#pragma once

#include <string>
#include <vector>

#include "dedecms/site/mysql_statement.h"

namespace zentaro::dedecms::site {

// What MySQL's filesort needs to know of a column: how long the column can
// be in a sort buffer (bytes), and whether it is a BLOB or TEXT, which MySQL
// never copies into one.
struct ColumnSize {
    int bytes = 0;
    bool blob = false;
    bool nullable = false;
};

struct TableDefinition {
    std::string name;
    std::vector<std::string> columns;
    std::vector<ColumnSize> sizes;        // one per column
    std::string createSql;                // SQLite's CREATE TABLE
    std::vector<std::string> indexSql;    // SQLite's CREATE INDEX, one per key
};

// `tokens` are those of one CREATE TABLE statement. False with `error` set
// (Chinese) when it is not one this can read; a CREATE TABLE … LIKE or …
// SELECT is not.
bool ReadTableDefinition(const std::vector<SqlToken>& tokens, TableDefinition& table, std::string& error);

// A name quoted for SQLite.
std::string SqliteName(const std::string& name);

}  // namespace zentaro::dedecms::site
