// The SQLite backend: a site imported from a dump, opened read-only, with
// MySQL's functions and collation registered on the connection.
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dedecms/site/mysql_collation.h"
#include "dedecms/site/mysql_filesort.h"
#include "dedecms/site/mysql_statement.h"
#include "dedecms/site/site_database.h"
#include "dedecms/site/sqlite_mysql_functions.h"

namespace zentaro::dedecms::site {
namespace {

// MySQL prints a DECIMAL(p,s) column with exactly s decimals.
int DecimalScale(const char* declaredType) {
    if (!declaredType) return -1;
    if (strncasecmp(declaredType, "decimal", 7) != 0 && strncasecmp(declaredType, "numeric", 7) != 0) return -1;
    const char* comma = std::strchr(declaredType, ',');
    return comma ? std::atoi(comma + 1) : 0;
}

Value ColumnValue(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return std::nullopt;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        const int scale = DecimalScale(sqlite3_column_decltype(statement, column));
        if (scale >= 0) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.*f", scale, sqlite3_column_double(statement, column));
            return std::string(buffer);
        }
        if (type == SQLITE_FLOAT) {
            char buffer[64];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, sqlite3_column_double(statement, column)).ptr;
            return std::string(buffer, end);
        }
    }
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// One ORDER BY term's value for one row, compared as MySQL compares it:
// numbers as numbers, text under utf8_general_ci, NULL first.
struct SortKey {
    enum class Kind { Null, Number, Text } kind = Kind::Null;
    double number = 0;
    std::u32string weights;
};

// An ENUM or SET column sorts by its members' numbers.
std::optional<MysqlMembers> MembersOfColumn(sqlite3* db, sqlite3_stmt* statement, int column) {
#ifdef ZENTARO_SQLITE_COLUMN_METADATA
    const char* table = sqlite3_column_table_name(statement, column);
    const char* name = sqlite3_column_origin_name(statement, column);
    const char* collation = nullptr;
    if (table && name &&
        sqlite3_table_column_metadata(db, nullptr, table, name, nullptr, &collation, nullptr, nullptr, nullptr) ==
            SQLITE_OK &&
        collation)
        return MysqlMembers::FromCollation(collation);
#else
    (void)db, (void)statement, (void)column;
#endif
    return std::nullopt;
}

SortKey SortKeyOf(sqlite3_stmt* statement, int column, const MysqlMembers* members) {
    SortKey key;
    if (members && sqlite3_column_type(statement, column) != SQLITE_NULL) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
        key.kind = SortKey::Kind::Number;
        key.number = static_cast<double>(members->Number(
            std::string_view(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))));
        return key;
    }
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: break;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            key.kind = SortKey::Kind::Number;
            key.number = sqlite3_column_double(statement, column);
            break;
        default: {
            key.kind = SortKey::Kind::Text;
            const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
            key.weights = GeneralCiWeights(
                std::string_view(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
        }
    }
    return key;
}

SortKey SortKeyOfText(const Value& value) {
    SortKey key;
    if (!value) return key;
    char* end = nullptr;
    const double number = std::strtod(value->c_str(), &end);
    if (!value->empty() && end && *end == '\0') {
        key.kind = SortKey::Kind::Number;
        key.number = number;
    } else {
        key.kind = SortKey::Kind::Text;
        key.weights = GeneralCiWeights(*value);
    }
    return key;
}

int CompareSortKeys(const SortKey& x, const SortKey& y) {
    if (x.kind != y.kind) {
        if (x.kind == SortKey::Kind::Null || y.kind == SortKey::Kind::Null) return x.kind == SortKey::Kind::Null ? -1 : 1;
        return x.kind == SortKey::Kind::Number ? -1 : 1;
    }
    switch (x.kind) {
        case SortKey::Kind::Null: return 0;
        case SortKey::Kind::Number: return x.number < y.number ? -1 : x.number > y.number ? 1 : 0;
        case SortKey::Kind::Text: return x.weights < y.weights ? -1 : x.weights > y.weights ? 1 : 0;
    }
    return 0;
}

class SqliteSite final : public SiteDatabase {
public:
    explicit SqliteSite(sqlite3* db) : db_(db) {}
    ~SqliteSite() override { sqlite3_close_v2(db_); }

    std::string Start() {
        return RegisterMysqlFunctions(db_, &state_);
    }

    void BeginPage(const Session& session) override {
        state_.now = session.now;
        state_.rand = MysqlRand(session.randSeed1, session.randSeed2);
    }

    QueryResult Query(std::string_view mysqlSql) override {
        QueryResult result;
        ReadStatement read = ReadOnlyStatement(mysqlSql);
        if (!read.error.empty()) {
            result.error = read.error;
            return result;
        }
        // Rows sorted as MySQL's filesort sorts them; what that cannot take
        // is sorted by SQLite.
        if (const auto select = SplitOrderedSelect(read.tokens)) {
            if (std::optional<QueryResult> sorted = QuerySortedAsMysql(*select)) return std::move(*sorted);
        }
        return Run(SqliteText(read.tokens), 0, nullptr);
    }

    std::vector<std::string> TableNames() override {
        std::vector<std::string> names;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &statement,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW)
                names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        return names;
    }

private:
    // Runs `sql`; its last `keyColumns` columns are sort keys, kept in `keys`
    // (one vector per row) rather than in the result.
    QueryResult Run(const std::string& sql, int keyColumns, std::vector<std::vector<SortKey>>* keys) {
        QueryResult result;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
            result.error = sqlite3_errmsg(db_);
            sqlite3_finalize(statement);
            return result;
        }
        if (!statement) {
            result.error = "空的 SQL 语句";
            return result;
        }
        // The guard lets only a SELECT through; SQLite confirms it writes nothing.
        if (!sqlite3_stmt_readonly(statement)) {
            sqlite3_finalize(statement);
            result.error = "预览只读取网站的数据库，拒绝执行会修改数据的语句";
            return result;
        }
        const int columns = sqlite3_column_count(statement) - keyColumns;
        for (int c = 0; c < columns; ++c) result.columns.emplace_back(sqlite3_column_name(statement, c));
        std::vector<std::optional<MysqlMembers>> members;
        for (int c = columns; c < columns + keyColumns; ++c) members.push_back(MembersOfColumn(db_, statement, c));
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            std::vector<Value> row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) row.push_back(ColumnValue(statement, c));
            result.rows.push_back(std::move(row));
            if (keys) {
                std::vector<SortKey> rowKeys;
                for (int c = columns; c < columns + keyColumns; ++c) {
                    const auto& m = members[static_cast<std::size_t>(c - columns)];
                    rowKeys.push_back(SortKeyOf(statement, c, m ? &*m : nullptr));
                }
                keys->push_back(std::move(rowKeys));
            }
        }
        if (step != SQLITE_DONE) {
            result.error = sqlite3_errmsg(db_);
            result.rows.clear();
        }
        sqlite3_finalize(statement);
        return result;
    }

    // The SELECT without ORDER BY and LIMIT, its sort keys as extra columns,
    // sorted here as MySQL would. nullopt when SQLite cannot take it so.
    std::optional<QueryResult> QuerySortedAsMysql(const OrderedSelect& select) {
        std::vector<SqlToken> tokens = select.head;
        tokens.insert(tokens.end(), select.selectList.begin(), select.selectList.end());
        int keyColumns = 0;
        for (const OrderTerm& term : select.terms) {
            if (term.position) continue;
            tokens.push_back({SqlToken::Kind::Symbol, ","});
            tokens.push_back({SqlToken::Kind::Symbol, "("});
            tokens.insert(tokens.end(), term.expression.begin(), term.expression.end());
            tokens.push_back({SqlToken::Kind::Symbol, ")"});
            tokens.push_back({SqlToken::Kind::Space, " "});
            ++keyColumns;
        }
        tokens.insert(tokens.end(), select.rest.begin(), select.rest.end());
        std::vector<std::vector<SortKey>> keys;
        QueryResult result = Run(SqliteText(tokens), keyColumns, &keys);
        if (!result.ok()) return std::nullopt;  // an alias in ORDER BY, say: SQLite sorts it
        // Where each term's key is: an extra column, or a column of the row.
        struct Source {
            bool extra;
            std::size_t index;
            bool descending;
        };
        std::vector<Source> sources;
        std::size_t extra = 0;
        for (const OrderTerm& term : select.terms) {
            if (term.position && *term.position >= result.columns.size()) return std::nullopt;
            sources.push_back(term.position ? Source{false, *term.position, term.descending}
                                            : Source{true, extra++, term.descending});
        }
        std::vector<std::vector<SortKey>> positionKeys;
        if (std::any_of(sources.begin(), sources.end(), [](const Source& s) { return !s.extra; })) {
            for (const auto& row : result.rows) {
                std::vector<SortKey> rowKeys;
                for (const Source& source : sources)
                    if (!source.extra) rowKeys.push_back(SortKeyOfText(row[source.index]));
                positionKeys.push_back(std::move(rowKeys));
            }
        }
        bool shortKeys = sources.size() <= 4;
        for (const auto& rowKeys : keys)
            for (const SortKey& key : rowKeys)
                if (key.kind == SortKey::Kind::Text) shortKeys = false;
        const RowCompare compare = [&](std::size_t a, std::size_t b) {
            std::size_t positional = 0;
            for (const Source& source : sources) {
                const SortKey& x = source.extra ? keys[a][source.index] : positionKeys[a][positional];
                const SortKey& y = source.extra ? keys[b][source.index] : positionKeys[b][positional];
                if (!source.extra) ++positional;
                const int order = CompareSortKeys(x, y);
                if (order != 0) return source.descending ? -order : order;
            }
            return 0;
        };
        FilesortPlan plan;
        plan.rows = result.rows.size();
        if (select.count) plan.limit = select.offset + *select.count;
        plan.tableRows = TableRows(select.firstTable).value_or(plan.rows);
        plan.shortKeys = shortKeys;
        const std::vector<std::size_t> order = MysqlFilesort(plan, compare);
        std::vector<std::vector<Value>> rows;
        for (std::size_t i = select.offset; i < order.size(); ++i) rows.push_back(std::move(result.rows[order[i]]));
        result.rows = std::move(rows);
        return result;
    }

    // The rows of a table (MyISAM knows them exactly), once per table.
    std::optional<std::size_t> TableRows(const std::string& table) {
        if (table.empty()) return std::nullopt;
        if (const auto found = tableRows_.find(table); found != tableRows_.end()) return found->second;
        std::optional<std::size_t> rows;
        sqlite3_stmt* statement = nullptr;
        std::string quoted = "\"";
        for (char c : table) {
            if (c == '"') quoted += '"';
            quoted += c;
        }
        const std::string sql = "SELECT count(*) FROM " + quoted + "\"";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            rows = static_cast<std::size_t>(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
        tableRows_[table] = rows;
        return rows;
    }

    sqlite3* db_;
    MysqlSessionState state_;
    std::map<std::string, std::optional<std::size_t>> tableRows_;
};

}  // namespace

std::unique_ptr<SiteDatabase> OpenSqliteSite(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<SiteDatabase> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::error_code ignored;
    const std::u8string utf8 = file.u8string();
    const std::string name(utf8.begin(), utf8.end());
    if (!std::filesystem::is_regular_file(file, ignored)) return fail("找不到网站数据文件：" + name);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        return fail("打不开网站数据文件 " + name + "：" + why);
    }
    auto site = std::make_unique<SqliteSite>(db);
    if (std::string problem = site->Start(); !problem.empty()) return fail(problem);
    // A file that is not an SQLite database fails on its first read.
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr) != SQLITE_OK ||
        sqlite3_step(probe) != SQLITE_ROW) {
        std::string why = sqlite3_errmsg(db);
        sqlite3_finalize(probe);
        return fail("网站数据文件 " + name + " 不是 SQLite 数据库：" + why);
    }
    sqlite3_finalize(probe);
    return site;
}

}  // namespace zentaro::dedecms::site
