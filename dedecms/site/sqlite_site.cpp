// The SQLite backend: a site imported from a dump, opened read-only, with
// MySQL's functions and collation registered on the connection.
#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
        const std::string sql = SqliteText(read.tokens);
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail) != SQLITE_OK) {
            result.error = sqlite3_errmsg(db_);
            sqlite3_finalize(statement);
            return result;
        }
        if (!statement) {
            result.error = "空的 SQL 语句";
            return result;
        }
        // The guard above lets only a SELECT through; SQLite confirms it writes nothing.
        if (!sqlite3_stmt_readonly(statement)) {
            sqlite3_finalize(statement);
            result.error = "预览只读取网站的数据库，拒绝执行会修改数据的语句";
            return result;
        }
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) result.columns.emplace_back(sqlite3_column_name(statement, c));
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            std::vector<Value> row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) row.push_back(ColumnValue(statement, c));
            result.rows.push_back(std::move(row));
        }
        if (step != SQLITE_DONE) {
            result.error = sqlite3_errmsg(db_);
            result.rows.clear();
        }
        sqlite3_finalize(statement);
        return result;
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
    sqlite3* db_;
    MysqlSessionState state_;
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
