// The MySQL backend on MariaDB Connector/C.
#include <mysql.h>

#include <algorithm>
#include <cctype>

#include "dedecms/site/mysql_site.h"
#include "dedecms/site/mysql_statement.h"

namespace zentaro::dedecms::site {
namespace {

// Owns one open connection and closes it when destroyed.
class MysqlSite final : public SiteDatabase {
public:
    explicit MysqlSite(MYSQL* connection) : connection_(connection) {}
    ~MysqlSite() override { mysql_close(connection_); }

    // Runs one of our own statements (settings, never a page's).
    bool Run(const std::string& sql, std::string* error = nullptr) {
        // Draining the result after a statement leaves the connection ready for the next query; a
        // SET yields no result, so nothing is freed.
        if (mysql_real_query(connection_, sql.data(), sql.size()) == 0) {
            if (MYSQL_RES* result = mysql_store_result(connection_)) mysql_free_result(result);
            return true;
        }
        if (error) *error = mysql_error(connection_);
        return false;
    }

    // Fixes the time and RAND() seeds for each page, so the server's NOW() and rand() match the
    // session's. A failure here is ignored.
    void BeginPage(const Session& session) override {
        Run("SET timestamp=" + std::to_string(session.now) + ", rand_seed1=" + std::to_string(session.randSeed1) +
            ", rand_seed2=" + std::to_string(session.randSeed2));
    }

    QueryResult Query(std::string_view mysqlSql) override {
        QueryResult result;
        // If the guard fails, nothing is sent to the server.
        const ReadStatement read = ReadOnlyStatement(mysqlSql);
        if (!read.error.empty()) {
            result.error = read.error;
            return result;
        }
        // What the guard read, not the text it was given.
        const std::string sql = MysqlText(read.tokens);
        if (mysql_real_query(connection_, sql.data(), sql.size()) != 0) {
            result.error = mysql_error(connection_);
            return result;
        }
        MYSQL_RES* rows = mysql_store_result(connection_);
        // A null result is normal for a statement without columns; with a non-zero field count it
        // means reading the rows failed.
        if (!rows) {
            if (mysql_field_count(connection_) != 0) result.error = mysql_error(connection_);
            return result;
        }
        const unsigned columns = mysql_num_fields(rows);
        const MYSQL_FIELD* fields = mysql_fetch_fields(rows);
        for (unsigned c = 0; c < columns; ++c) result.columns.emplace_back(fields[c].name, fields[c].name_length);
        while (MYSQL_ROW row = mysql_fetch_row(rows)) {
            const unsigned long* lengths = mysql_fetch_lengths(rows);
            std::vector<Value> values;
            values.reserve(columns);
            for (unsigned c = 0; c < columns; ++c) {
                // The lengths keep bytes after a NUL; a null pointer is SQL NULL.
                if (row[c]) values.emplace_back(std::string(row[c], lengths[c]));
                else values.emplace_back(std::nullopt);
            }
            result.rows.push_back(std::move(values));
        }
        mysql_free_result(rows);
        return result;
    }

    std::vector<std::string> TableNames() override {
        std::vector<std::string> names;
        // A failure gives an empty list, the same as a database without tables.
        if (mysql_query(connection_, "SHOW TABLES") != 0) return names;
        if (MYSQL_RES* rows = mysql_store_result(connection_)) {
            while (MYSQL_ROW row = mysql_fetch_row(rows))
                if (row[0]) names.emplace_back(row[0]);
            mysql_free_result(rows);
        }
        return names;
    }

private:
    MYSQL* connection_;
};

// The charset goes into a SET statement without quotes, so only letters, digits and '_' are
// allowed, and an empty name is refused.
bool IsCharsetName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

}  // namespace

std::unique_ptr<SiteDatabase> OpenMysqlSite(const MysqlOptions& options, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<SiteDatabase> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // Checked before anything connects.
    if (!IsCharsetName(options.charset)) return fail("--mysql 的字符集 charset=" + options.charset + " 不是字符集的名字");
    MYSQL* connection = mysql_init(nullptr);
    if (!connection) return fail("无法连接 MySQL：内存不足");
    // A server that does not answer must not hold the preview.
    const unsigned connectTimeout = 5, readTimeout = 30;
    // Times in seconds.
    mysql_options(connection, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    mysql_options(connection, MYSQL_OPT_READ_TIMEOUT, &readTimeout);
    mysql_options(connection, MYSQL_OPT_WRITE_TIMEOUT, &readTimeout);
    // No LOAD DATA LOCAL: the server could ask for any local file.
    const unsigned noLocalFiles = 0;
    mysql_options(connection, MYSQL_OPT_LOCAL_INFILE, &noLocalFiles);
    // Without CLIENT_MULTI_STATEMENTS: one statement per query, always.
    if (!mysql_real_connect(connection, options.host.c_str(), options.user.c_str(), options.password.c_str(),
                            options.database.empty() ? nullptr : options.database.c_str(), options.port,
                            options.socket.empty() ? nullptr : options.socket.c_str(), 0)) {
        std::string why = "无法连接 MySQL：" + std::string(mysql_error(connection));
        // The handle is not yet owned by a MysqlSite, so it is closed here.
        mysql_close(connection);
        return fail(why);
    }
    // From here, returning `fail` destroys `site`, and that closes the connection.
    auto site = std::make_unique<MysqlSite>(connection);
    std::string why;
    // Read-only before anything else is sent; then the session as DedeCMS sets it up.
    if (!site->Run("SET SESSION TRANSACTION READ ONLY", &why))
        return fail("无法把 MySQL 会话设为只读，为安全起见不使用它：" + why);
    // The results come back in the site's charset, while the client side is binary so the bytes
    // sent are not converted. A failure here is ignored.
    site->Run("SET character_set_connection=" + options.charset + ",character_set_results=" + options.charset +
              ",character_set_client=binary");
    // Clears the server's SQL mode for this session; a failure is ignored.
    site->Run("SET sql_mode=''");
    return site;
}

}  // namespace zentaro::dedecms::site
