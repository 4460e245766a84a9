/*
 * Turns the tokens of one MySQL CREATE TABLE into a SQLite CREATE TABLE plus separate CREATE INDEX
 * statements, and records a size for each column. ReadTableDefinition drops space tokens, reads
 * the header and name, and cuts the parenthesised body at top-level commas with Definitions. It
 * then reads the table options after the closing parenthesis for the character width and a _bin
 * collation. Each body part is either a key, which KeyColumns turns into index SQL, or a column,
 * which SqliteType maps to a SQLite type and SizeOf measures. table.columns and table.sizes are
 * filled in the same order, and indexSql refers to the table, so it can only run after createSql.
 */
#include "dedecms/site/table_definition.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "dedecms/site/sqlite_mysql_functions.h"

namespace zentaro::dedecms::site {
namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char keeps tolower's argument in range for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// lowerWord must already be lowercase; only the token is lowered.
bool Is(const SqlToken& token, const char* lowerWord) {
    return token.kind == SqlToken::Kind::Word && Lower(token.text) == lowerWord;
}

bool IsSymbol(const SqlToken& token, const char* symbol) {
    return token.kind == SqlToken::Kind::Symbol && token.text == symbol;
}

// Wraps the text in single quotes and doubles each quote inside, so it's becomes 'it''s'.
std::string QuotedMember(const std::string& member) {
    std::string quoted = "'";
    for (char c : member) {
        if (c == '\'') quoted += '\'';
        quoted += c;
    }
    return quoted + "'";
}

bool IsName(const SqlToken& token) {
    return token.kind == SqlToken::Kind::Word || token.kind == SqlToken::Kind::QuotedName;
}

// The SQLite type for a MySQL type: its affinity decides comparison and
// sorting, its text the printing of decimals. Collated text only where MySQL
// compares without case.
std::string SqliteType(const std::string& base, const std::string& arguments, bool binaryCollation, bool& collated) {
    // Reset first, so every return that does not set it reports no collation.
    collated = false;
    // ENUM and SET sort and compare by their members' numbers, not their
    // text: a collation named after the members does that.
    if (base == "enum" || base == "set")
        return "text COLLATE " + SqliteName(std::string(kMembersCollationPrefix) + base + arguments);
    // Every integer kind gets INTEGER affinity; the caller adds "unsigned" after the type.
    static const char* const integers[] = {"tinyint", "smallint", "mediumint", "int", "integer", "bigint", "bit", "bool", "boolean", "serial"};
    for (const char* name : integers)
        if (base == name) return "integer";
    // Precision is kept in the type name: bare "decimal" becomes "decimal(10,0)", while
    // "decimal(8,2)" stays as written. The name gives SQLite NUMERIC affinity.
    if (base == "decimal" || base == "numeric" || base == "dec" || base == "fixed")
        return "decimal" + (arguments.empty() ? std::string("(10,0)") : arguments);
    if (base == "float" || base == "double" || base == "real") return "double";
    // Text types get the case-blind collation unless binaryCollation is set; the caller appends
    // that COLLATE.
    if (base == "char" || base == "varchar" || base == "tinytext" || base == "text" || base == "mediumtext" ||
        base == "longtext" || base == "json" || base == "nchar" ||
        base == "nvarchar") {
        collated = !binaryCollation;
        return "text";
    }
    // Any name containing "blob" (tinyblob, mediumblob, longblob) maps here.
    if (base.find("blob") != std::string::npos) return "blob";
    return "text";  // dates and times, binary strings: compared as MySQL compares their text
}

// Splits the tokens between the outer parentheses at top-level commas.
std::vector<std::vector<SqlToken>> Definitions(const std::vector<SqlToken>& tokens, std::size_t open, std::size_t& close) {
    // parts starts with one empty part, and each top-level comma opens another, so "()" yields a
    // single empty part. close is set to the matching ')' or, if none is found, to tokens.size(),
    // which the caller reads as unclosed.
    std::vector<std::vector<SqlToken>> parts(1);
    int depth = 0;
    for (std::size_t i = open + 1; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        if (token.kind == SqlToken::Kind::Space) continue;
        if (IsSymbol(token, "(")) ++depth;
        if (IsSymbol(token, ")")) {
            if (depth == 0) {
                close = i;
                return parts;
            }
            --depth;
        }
        if (depth == 0 && IsSymbol(token, ",")) {
            parts.emplace_back();
            continue;
        }
        parts.back().push_back(token);
    }
    close = tokens.size();
    return parts;
}

// The names in a key's "(`a`, `b`(10))".
std::vector<std::string> KeyColumns(const std::vector<SqlToken>& part, std::size_t from) {
    // from is the index of the key's first '('. Only names at depth 1 are taken, so the prefix
    // length in `b`(10) at depth 2 is skipped: "(`a`, `b`(10))" gives a and b. A from at or past
    // the end gives none.
    std::vector<std::string> columns;
    int depth = 0;
    for (std::size_t i = from; i < part.size(); ++i) {
        if (IsSymbol(part[i], "(")) {
            ++depth;
            continue;
        }
        if (IsSymbol(part[i], ")")) {
            if (--depth == 0) break;
            continue;
        }
        if (depth == 1 && IsName(part[i])) columns.push_back(part[i].text);
    }
    return columns;
}

// Bytes a character takes in the table's or column's character set.
int CharsetBytes(const std::string& charset) {
    // utf8mb4 is tested before utf8, since both share the prefix. Any unknown set counts 3 bytes,
    // the same width the caller assumes when no charset is given.
    if (charset.starts_with("utf8mb4")) return 4;
    if (charset.starts_with("utf8")) return 3;
    if (charset.starts_with("gb") || charset == "big5") return 2;
    if (charset.starts_with("latin") || charset == "ascii" || charset == "binary") return 1;
    return 3;
}

// The longest a column can be, packed, in MySQL's sort buffer.
ColumnSize SizeOf(const std::string& base, const std::string& arguments, int charBytes) {
    // Worked sizes: decimal(10,2) is 10/2+2 = 7; varchar(255) at 4 bytes a character is 1020 plus
    // a 2-byte length, 1022; varchar(50) in latin1 is 50+1 = 51.
    ColumnSize size;
    // Reads the first number after '(': "(10)" and "(10,2)" both give 10. Arguments shorter than
    // "(x)" give 0.
    const int n = arguments.size() > 2 ? std::atoi(arguments.c_str() + 1) : 0;
    if (base == "tinyint" || base == "bool" || base == "boolean" || base == "year") size.bytes = 1;
    else if (base == "smallint") size.bytes = 2;
    else if (base == "mediumint" || base == "date" || base == "time") size.bytes = 3;
    else if (base == "int" || base == "integer" || base == "float" || base == "timestamp") size.bytes = 4;
    else if (base == "bigint" || base == "double" || base == "real" || base == "datetime" || base == "serial") size.bytes = 8;
    else if (base == "decimal" || base == "numeric" || base == "dec" || base == "fixed") size.bytes = (n ? n : 10) / 2 + 2;
    else if (base == "bit") size.bytes = (n + 7) / 8;
    else if (base == "enum") size.bytes = 2;
    else if (base == "set") size.bytes = 8;
    else if (base == "char" || base == "varchar" || base == "nchar" || base == "nvarchar" || base == "binary" ||
             base == "varbinary") {
        // Binary types count one byte per character whatever the charset.
        const int bytes = n * (base.ends_with("binary") ? 1 : charBytes);
        // The length prefix takes 1 byte up to 255 bytes of data and 2 bytes beyond.
        size.bytes = bytes + (bytes > 255 ? 2 : 1);
    } else {
        size.blob = true;  // the TEXT and BLOB types, JSON
    }
    return size;
}

}  // namespace

// Doubles each double quote, so a"b becomes "a""b".
std::string SqliteName(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

bool ReadTableDefinition(const std::vector<SqlToken>& all, TableDefinition& table, std::string& error) {
    std::vector<SqlToken> tokens;
    // With spaces gone, tokens[i + 1] is always the next meaningful token.
    std::copy_if(all.begin(), all.end(), std::back_inserter(tokens),
                 [](const SqlToken& t) { return t.kind != SqlToken::Kind::Space; });
    std::size_t i = 0;
    // CREATE and TEMPORARY are optional, but TABLE must follow them.
    if (i < tokens.size() && Is(tokens[i], "create")) ++i;
    if (i < tokens.size() && Is(tokens[i], "temporary")) ++i;
    if (i >= tokens.size() || !Is(tokens[i], "table")) {
        error = "不是 CREATE TABLE 语句";
        return false;
    }
    ++i;
    // IF NOT EXISTS is skipped only when all three words are present.
    if (i + 2 < tokens.size() && Is(tokens[i], "if") && Is(tokens[i + 1], "not") && Is(tokens[i + 2], "exists")) i += 3;
    if (i >= tokens.size() || !IsName(tokens[i])) {
        error = "CREATE TABLE 缺少表名";
        return false;
    }
    table.name = tokens[i].text;
    ++i;
    // db.table: the table's own name.
    if (i + 1 < tokens.size() && IsSymbol(tokens[i], ".") && IsName(tokens[i + 1])) {
        table.name = tokens[i + 1].text;
        i += 2;
    }
    // A table built with LIKE or AS SELECT has no '(' here and is refused.
    if (i >= tokens.size() || !IsSymbol(tokens[i], "(")) {
        error = "CREATE TABLE " + table.name + " 没有列定义（不支持 LIKE 或 SELECT 建表）";
        return false;
    }
    std::size_t close = 0;
    const auto parts = Definitions(tokens, i, close);
    if (close >= tokens.size()) {
        error = "CREATE TABLE " + table.name + " 的括号没有闭合";
        return false;
    }
    // The table's own collation: a _bin one compares with case.
    bool tableBinary = false;
    // 3 bytes a character unless a CHARSET or CHARACTER SET option says otherwise.
    int tableCharBytes = 3;
    // "set" catches CHARACTER SET, and an '=' after the word is optional. When several options
    // match, the last one wins: DEFAULT CHARSET=utf8mb4 gives 4.
    for (std::size_t k = close + 1; k + 1 < tokens.size(); ++k) {
        if ((Is(tokens[k], "charset") || Is(tokens[k], "set")) && k + 1 < tokens.size()) {
            std::size_t value = k + 1;
            if (value < tokens.size() && IsSymbol(tokens[value], "=")) ++value;
            if (value < tokens.size() && tokens[value].kind == SqlToken::Kind::Word)
                tableCharBytes = CharsetBytes(Lower(tokens[value].text));
        }
    }
    // Any word ending in _bin among the options, such as COLLATE=utf8mb4_bin, makes every column
    // start out binary. A column-level _ci can undo this below.
    for (std::size_t k = close + 1; k < tokens.size(); ++k)
        if (tokens[k].kind == SqlToken::Kind::Word && Lower(tokens[k].text).ends_with("_bin")) tableBinary = true;

    std::string columnsSql;
    // Counts every non-primary key, named or not, so in KEY `k`(a), KEY (b) the second key is
    // numbered 2.
    int keyNumber = 0;
    for (const auto& part : parts) {
        // An empty part comes from "()" or a trailing comma.
        if (part.empty()) continue;
        // Only an unquoted word can be a keyword, so a column quoted as `key` is still read as a
        // column.
        const std::string first = part[0].kind == SqlToken::Kind::Word ? Lower(part[0].text) : std::string();
        if (first == "primary" || first == "key" || first == "index" || first == "unique" || first == "fulltext" ||
            first == "spatial" || first == "constraint" || first == "foreign" || first == "check") {
            // These parts add no index; a part starting with CONSTRAINT is skipped whole, whatever
            // it declares.
            if (first == "fulltext" || first == "spatial" || first == "foreign" || first == "check" ||
                first == "constraint")
                continue;
            // With no '(' the search ends at part.end(), KeyColumns then finds nothing, and the
            // key is skipped.
            const auto open = std::find_if(part.begin(), part.end(), [](const SqlToken& t) { return IsSymbol(t, "("); });
            const auto columns = KeyColumns(part, static_cast<std::size_t>(open - part.begin()));
            if (columns.empty()) continue;
            // Named as MySQL names the key (PRIMARY for the primary key), so
            // that a query can be read through the index MySQL would use.
            std::string key = first == "primary" ? "PRIMARY" : std::to_string(++keyNumber);
            // The name is the name token just before '(', unless it is KEY, INDEX or UNIQUE:
            // UNIQUE KEY `uk` (a) gives table__uk. Every kind, PRIMARY and UNIQUE included,
            // becomes a plain CREATE INDEX.
            if (first != "primary" && open != part.begin() && IsName(*(open - 1)) && !Is(*(open - 1), "key") &&
                !Is(*(open - 1), "index") && !Is(*(open - 1), "unique"))
                key = (open - 1)->text;
            std::string index = "CREATE INDEX " + SqliteName(table.name + "__" + key) + " ON " + SqliteName(table.name) + " (";
            for (std::size_t c = 0; c < columns.size(); ++c) index += (c ? ", " : "") + SqliteName(columns[c]);
            table.indexSql.push_back(index + ")");
            continue;
        }
        // A column needs a name followed by a type word, as in `id` int.
        if (!IsName(part[0]) || part.size() < 2 || part[1].kind != SqlToken::Kind::Word) {
            error = "CREATE TABLE " + table.name + " 有读不懂的列定义";
            return false;
        }
        const std::string column = part[0].text;
        const std::string base = Lower(part[1].text);
        std::string arguments;
        std::size_t k = 2;
        // Tokens up to and including ')' are joined without spaces, since spaces were dropped:
        // enum('a','b') gives "('a','b')" and decimal(10, 2) gives "(10,2)".
        if (k < part.size() && IsSymbol(part[k], "(")) {
            for (; k < part.size(); ++k) {
                arguments += part[k].kind == SqlToken::Kind::String ? QuotedMember(part[k].text) : part[k].text;
                if (IsSymbol(part[k], ")")) {
                    ++k;
                    break;
                }
            }
        }
        // A column starts binary from the table's collation or a binary type.
        bool binary = tableBinary || base == "binary" || base == "varbinary";
        bool notNull = false, autoIncrement = false, isUnsigned = false;
        std::string defaultValue;  // SQLite's literal; empty = none
        // Options are read left to right, so of _bin and _ci on the same column the later one
        // wins.
        for (; k < part.size(); ++k) {
            if (Is(part[k], "binary")) binary = true;
            if (part[k].kind == SqlToken::Kind::Word && Lower(part[k].text).ends_with("_bin")) binary = true;
            if (part[k].kind == SqlToken::Kind::Word && Lower(part[k].text).ends_with("_ci")) binary = false;
            if (Is(part[k], "not") && k + 1 < part.size() && Is(part[k + 1], "null")) notNull = true;
            if (Is(part[k], "auto_increment")) autoIncrement = true;
            if (Is(part[k], "unsigned")) isUnsigned = true;
            // Only a string, a number, or '-' before a number becomes a default. NULL,
            // CURRENT_TIMESTAMP and any other value leave none.
            if (Is(part[k], "default") && k + 1 < part.size()) {
                const SqlToken& value = part[k + 1];
                if (value.kind == SqlToken::Kind::String) {
                    defaultValue = QuotedMember(value.text);
                } else if (value.kind == SqlToken::Kind::Number) {
                    defaultValue = value.text;
                } else if (IsSymbol(value, "-") && k + 2 < part.size() && part[k + 2].kind == SqlToken::Kind::Number) {
                    defaultValue = "-" + part[k + 2].text;
                }
            }
        }
        bool collated = false;
        const std::string type = SqliteType(base, arguments, binary, collated);
        // MySQL (not strict) fills a NOT NULL column without a default with 0 or ''.
        if (defaultValue.empty() && notNull && !autoIncrement)
            defaultValue = type == "integer" || type.starts_with("decimal") || type == "double" ? "0" : "''";
        // Sized with the table's character width; table.sizes stays index-aligned with
        // table.columns.
        ColumnSize size = SizeOf(base, arguments, tableCharBytes);
        size.nullable = !notNull;
        table.sizes.push_back(size);
        if (!columnsSql.empty()) columnsSql += ", ";
        // "unsigned" stays in the declared type: MySQL refuses to subtract below zero there.
        columnsSql += SqliteName(column) + " " + type + (type == "integer" && isUnsigned ? " unsigned" : "");
        if (collated) columnsSql += std::string(" COLLATE ") + kGeneralCiCollation;
        if (!defaultValue.empty()) columnsSql += " DEFAULT " + defaultValue;
        table.columns.push_back(column);
    }
    // A body holding only keys is refused.
    if (table.columns.empty()) {
        error = "CREATE TABLE " + table.name + " 没有列";
        return false;
    }
    // The index statements stay in indexSql and must run after this one, since they name the
    // table.
    table.createSql = "CREATE TABLE " + SqliteName(table.name) + " (" + columnsSql + ")";
    return true;
}

}  // namespace zentaro::dedecms::site
