/*
 * Imports MySQL dump text into a fresh SQLite file. Import opens a uniquely named temporary file,
 * runs everything in one transaction, and renames the file over the target only if COMMIT
 * succeeds. A feed callback pushes bytes into a StatementSplitter, which hands each complete
 * statement and its line to Importer::Statement. The first word of the statement picks Create,
 * Drop or Insert; the statements a dump writes around its tables are ignored. Importer keeps the
 * definitions of the tables it created and one prepared INSERT per table and column list, and
 * drops both when a table is dropped or created again. Indexes are built after all rows are in,
 * and every problem is counted in the shared ImportReport.
 */
#include "dedecms/site/dump_import.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "dedecms/site/insert_values.h"
#include "dedecms/site/mysql_comments.h"
#include "dedecms/site/mysql_statement.h"
#include "dedecms/site/sqlite_mysql_functions.h"
#include "dedecms/site/statement_splitter.h"
#include "dedecms/site/table_definition.h"

namespace zentaro::dedecms::site {
namespace {

// Only the first 50 messages are stored; problemCount still counts every problem.
constexpr std::size_t kProblemsKept = 50;

// u8string gives the path as UTF-8 whatever the platform's native encoding. Its bytes are copied
// into a plain string for messages and for sqlite3_open_v2.
std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The statement's start for a message: one line, whole characters.
std::string Excerpt(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    // The cut is made at 40 bytes and then moved past any UTF-8 continuation bytes (10xxxxxx). For
    // example, a 3-byte character that starts at byte 39 makes the excerpt end at byte 42.
    std::size_t end = std::min<std::size_t>(text.size(), 40);
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    std::string excerpt(text.substr(0, end));
    for (char& c : excerpt)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    // The ellipsis marks only a cut excerpt; a statement of 40 bytes or fewer after its leading
    // space comes back whole.
    return end < text.size() ? excerpt + "…" : excerpt;
}

// The first word MySQL would run: comments skipped, /*!NNNNN …*/ read into.
std::string FirstWord(std::string_view statement) {
    std::size_t i = 0;
    while (i < statement.size()) {
        const char c = statement[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (statement.substr(i, 3) == "/*!") {
            i += 3;
            while (i < statement.size() && std::isdigit(static_cast<unsigned char>(statement[i]))) ++i;
        } else if (statement.substr(i, 2) == "/*") {
            const std::size_t end = statement.find("*/", i + 2);
            // An unclosed comment yields no word. Statement treats the empty verb as one to
            // ignore.
            if (end == std::string_view::npos) return {};
            i = end + 2;
        } else if (MysqlLineCommentAt(statement, i)) {
            const std::size_t end = statement.find('\n', i);
            // A line comment with no newline after it ends the statement, so again no word is
            // found.
            if (end == std::string_view::npos) return {};
            i = end + 1;
        } else {
            break;
        }
    }
    std::size_t end = i;
    while (end < statement.size() && std::isalpha(static_cast<unsigned char>(statement[end]))) ++end;
    // Not a word: no statement MySQL knows; its first byte stands for it.
    if (end == i && i < statement.size()) ++end;
    return Lower(std::string(statement.substr(i, end - i)));
}

// Lets unique_ptr finalize prepared statements. inserts_ releases them this way when a table is
// dropped or the Importer is destroyed.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using PreparedStatement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

class Importer {
public:
    Importer(sqlite3* db, ImportReport& report) : db_(db), report_(report) {}

    // Names the file in problems when the input is several files.
    void SetSource(std::string source) { source_ = std::move(source); }

    void Problem(std::int64_t line, const std::string& what) {
        ++report_.problemCount;
        if (report_.problems.size() < kProblemsKept)
            report_.problems.push_back(source_ + (line > 0 ? "第 " + std::to_string(line) + " 行：" + what : what));
    }

    void SkipUnfinished(std::int64_t line) {
        ++report_.statementsSkipped;
        Problem(line, "语句在文件结束时还没有结束（字符串、名字或注释没有闭合），已跳过");
    }

    // SQLite allocates the message; it is copied and then freed. A failure with no message gets a
    // generic text.
    bool Exec(const std::string& sql, std::string* error = nullptr) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
        if (error) *error = message ? message : "SQLite error";
        sqlite3_free(message);
        return false;
    }

    void Statement(std::string_view text, std::int64_t line) {
        const std::string verb = FirstWord(text);
        // INSERT and REPLACE both take the same path through Insert.
        if (verb == "insert" || verb == "replace") return Insert(text, line);
        if (verb == "create") return Create(text, line);
        if (verb == "drop") return Drop(text, line);
        // What a dump writes around its tables changes nothing a page reads.
        static const std::set<std::string> around{"", "set", "lock", "unlock", "alter", "use", "begin", "start",
                                                  "commit", "rollback", "savepoint", "release", "flush", "analyze",
                                                  "optimize", "delimiter"};
        // Any other verb, e.g. select, counts as a skipped statement and reports its excerpt.
        if (!around.count(verb)) Skip(line, "读不懂的语句「" + Excerpt(text) + "」，已跳过");
    }

    // Runs after all rows are in, so each index is built once over the full table instead of being
    // updated on every row. A failed index is recorded and the rest are still built.
    void CreateIndexes() {
        for (const auto& [table, definition] : tables_) {
            for (const std::string& index : definition.indexSql) {
                std::string error;
                if (!Exec(index, &error)) Problem(0, "表 " + table + " 的索引没能建立：" + error);
            }
        }
    }

private:
    void Skip(std::int64_t line, const std::string& why) {
        ++report_.statementsSkipped;
        Problem(line, why);
    }

    void Create(std::string_view text, std::int64_t line) {
        std::vector<SqlToken> tokens;
        std::string error;
        if (!TokenizeMysql(text, tokens, error)) return Skip(line, error);
        const auto word = std::find_if(tokens.begin(), tokens.end(),
                                       [](const SqlToken& t) { return t.kind != SqlToken::Kind::Space; });
        auto second = word == tokens.end() ? tokens.end() : std::find_if(word + 1, tokens.end(), [](const SqlToken& t) {
            return t.kind != SqlToken::Kind::Space;
        });
        // Only CREATE TABLE and CREATE TEMPORARY … are read. Other CREATEs return without being
        // counted as read or skipped.
        if (second == tokens.end() || (Lower(second->text) != "table" && Lower(second->text) != "temporary")) return;
        TableDefinition table;
        if (!ReadTableDefinition(tokens, table, error)) return Skip(line, error);
        // A second definition of a known table first removes its rows, its cached INSERTs and its
        // recorded sizes, so the later definition wins.
        if (tables_.count(table.name)) DropTable(table.name);
        if (!Exec(table.createSql, &error)) return Skip(line, "表 " + table.name + " 没能建立：" + error);
        RecordSizes(table);
        ++report_.tables;
        ++report_.statementsRead;
        tables_[table.name] = std::move(table);
    }

    // The columns' sizes in MySQL's sort buffer, for the order of equal rows
    // (sqlite_site.cpp): a table of our own beside the site's.
    void RecordSizes(const TableDefinition& table) {
        // The sizes table is created on the first table read, once per import.
        if (!sizesTable_) {
            Exec("CREATE TABLE IF NOT EXISTS " + std::string(kColumnSizesTable) +
                 " (table_name text, column_name text, bytes integer, is_blob integer, nullable integer)");
            sizesTable_ = true;
        }
        // Stops at the shorter of columns and sizes.
        for (std::size_t c = 0; c < table.columns.size() && c < table.sizes.size(); ++c) {
            const ColumnSize& size = table.sizes[c];
            Exec("INSERT INTO " + std::string(kColumnSizesTable) + " VALUES (" + SqlText(table.name) + ", " +
                 SqlText(table.columns[c]) + ", " + std::to_string(size.bytes) + ", " + (size.blob ? "1" : "0") + ", " +
                 (size.nullable ? "1" : "0") + ")");
        }
    }

    // Doubles each single quote to make an SQLite literal: O'Neil becomes 'O''Neil'.
    static std::string SqlText(const std::string& text) {
        std::string quoted = "'";
        for (char c : text) {
            if (c == '\'') quoted += '\'';
            quoted += c;
        }
        return quoted + "'";
    }

    void DropTable(const std::string& name) {
        // Erases every cached INSERT for the table, whatever its column list, which finalizes
        // those statements before the table goes.
        std::erase_if(inserts_, [&](const auto& entry) { return entry.first.first == name; });
        if (sizesTable_) Exec("DELETE FROM " + std::string(kColumnSizesTable) + " WHERE table_name = " + SqlText(name));
        Exec("DROP TABLE IF EXISTS " + SqliteName(name));
        tables_.erase(name);
    }

    void Drop(std::string_view text, std::int64_t line) {
        std::vector<SqlToken> tokens;
        std::string error;
        if (!TokenizeMysql(text, tokens, error)) return Skip(line, error);
        std::vector<const SqlToken*> words;
        for (const SqlToken& t : tokens)
            if (t.kind != SqlToken::Kind::Space) words.push_back(&t);
        // Only DROP TABLE is handled. Other DROPs return without being counted.
        if (words.size() < 2 || Lower(words[1]->text) != "table") return;
        std::size_t i = 2;
        // After an optional IF EXISTS, each name or quoted name is a table to drop. Commas are
        // neither kind of token, and names that were never created are ignored without a problem.
        if (i + 1 < words.size() && Lower(words[i]->text) == "if" && Lower(words[i + 1]->text) == "exists") i += 2;
        for (; i < words.size(); ++i)
            if (words[i]->kind == SqlToken::Kind::QuotedName || words[i]->kind == SqlToken::Kind::Word) {
                if (tables_.count(words[i]->text)) DropTable(words[i]->text);
            }
        ++report_.statementsRead;
    }

    // The key is the table plus the exact column list. For example, two INSERTs into a with (id,
    // title) share one statement, while an INSERT with no list uses the table's full column list
    // as its key.
    sqlite3_stmt* InsertStatement(const std::string& table, const std::vector<std::string>& columns, std::string& error) {
        const auto key = std::make_pair(table, columns);
        if (auto found = inserts_.find(key); found != inserts_.end()) return found->second.get();
        std::string sql = "INSERT INTO " + SqliteName(table) + " (";
        for (std::size_t c = 0; c < columns.size(); ++c) sql += (c ? ", " : "") + SqliteName(columns[c]);
        sql += ") VALUES (";
        for (std::size_t c = 0; c < columns.size(); ++c) sql += c ? ", ?" : "?";
        sql += ")";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            // A failed prepare may leave statement null; finalizing null does nothing in SQLite.
            sqlite3_finalize(statement);
            return nullptr;
        }
        inserts_[key].reset(statement);
        return statement;
    }

    void Insert(std::string_view text, std::int64_t line) {
        InsertHeader header;
        std::string error;
        if (!ReadInsertHeader(text, header, error)) return Skip(line, error);
        const auto table = tables_.find(header.table);
        if (table == tables_.end()) return Skip(line, "INSERT 的表 " + header.table + " 在前面没有建立");
        // An INSERT without a column list fills every column of the table in definition order.
        const std::vector<std::string>& columns = header.columns.empty() ? table->second.columns : header.columns;
        sqlite3_stmt* statement = InsertStatement(header.table, columns, error);
        if (!statement) return Skip(line, "INSERT 到表 " + header.table + "：" + error);
        // A statement that cannot be read in full leaves no rows, as MySQL
        // rejects it before it runs: its rows are read first, then inserted.
        rows_.clear();
        std::string rowError;
        // The callback stops reading at the first row whose value count differs from the column
        // count. ReadInsertRows sets no error for a stopped row, so rowError supplies it.
        ReadInsertRows(text, header.valuesStart, [&](const std::vector<InsertValue>& values) {
            if (values.size() != columns.size()) {
                rowError = "INSERT 到表 " + header.table + " 的一行有 " + std::to_string(values.size()) + " 个值，表有 " +
                           std::to_string(columns.size()) + " 列";
                return false;
            }
            rows_.push_back(values);
            return true;
        }, error);
        if (!rowError.empty()) error = rowError;
        if (!error.empty()) return Skip(line, error);
        std::int64_t rows = 0;
        for (const auto& values : rows_) {
            sqlite3_reset(statement);
            for (std::size_t c = 0; c < values.size(); ++c) {
                const int index = static_cast<int>(c) + 1;
                if (!values[c]) sqlite3_bind_null(statement, index);
                else sqlite3_bind_text(statement, index, values[c]->data(), static_cast<int>(values[c]->size()), SQLITE_STATIC);
            }
            // A failed step, e.g. a duplicate key, ends this statement. It still counts as read,
            // and its earlier rows count in report_.rows.
            if (sqlite3_step(statement) != SQLITE_DONE) {
                // As MyISAM does, the rows before stay.
                Problem(line, "INSERT 到表 " + header.table + "：" + sqlite3_errmsg(db_));
                break;
            }
            ++rows;
        }
        // Leaves the cached statement reset with no bindings, so it holds no pointers into rows_
        // between statements.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        report_.rows += rows;
        ++report_.statementsRead;
    }

    sqlite3* db_;
    ImportReport& report_;
    std::string source_;
    bool sizesTable_ = false;
    // Filled again for each INSERT so every row is parsed before any is stepped.
    std::vector<std::vector<InsertValue>> rows_;  // one statement's, reused
    std::map<std::string, TableDefinition> tables_;
    // Key: table name and column list. Entries are erased by DropTable and finalized when the
    // Importer is destroyed.
    std::map<std::pair<std::string, std::vector<std::string>>, PreparedStatement> inserts_;
};

// The whole import into a temporary file beside `target`, renamed over it
// when done; `feed` reads the sources into the importer.
ImportReport Import(const std::filesystem::path& target,
                    const std::function<void(Importer&, StatementSplitter&)>& feed) {
    ImportReport report;
    // A name of its own: two programs may make the same file at once.
    std::filesystem::path temporary = target;
    // For example, site.db becomes site.db.<random number>.importing.
    temporary += "." + std::to_string(std::random_device{}()) + ".importing";
    std::error_code ignored;
    // Clears any leftover file of the same name so the database starts empty.
    std::filesystem::remove(temporary, ignored);
    sqlite3* db = nullptr;
    const std::string name = PathText(temporary);
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A null handle means SQLite could not allocate one, hence the out-of-memory text.
        report.problems.push_back("无法写网站数据文件 " + name + "：" + (db ? sqlite3_errmsg(db) : "out of memory"));
        ++report.problemCount;
        sqlite3_close_v2(db);
        return report;
    }
    MysqlSessionState state;
    // state is declared before the connection is closed at the end of this function, so it lives
    // as long as the connection does.
    RegisterMysqlFunctions(db, &state);
    bool ok = true;
    {
        Importer importer(db, report);
        // A new file that is renamed into place only when complete needs no journal.
        importer.Exec("PRAGMA journal_mode=OFF");
        importer.Exec("PRAGMA synchronous=OFF");
        // Building the indexes of a large table sorts in memory, not in many passes.
        importer.Exec("PRAGMA cache_size=-131072");
        importer.Exec("PRAGMA temp_store=MEMORY");
        // One transaction for the whole import, so SQLite does not commit after every statement.
        importer.Exec("BEGIN");
        StatementSplitter splitter([&](std::string_view text, std::int64_t line) { importer.Statement(text, line); });
        feed(importer, splitter);
        importer.CreateIndexes();
        std::string error;
        // Only a failed COMMIT prevents the rename; skipped statements do not.
        if (!importer.Exec("COMMIT", &error)) {
            importer.Problem(0, "写入失败：" + error);
            ok = false;
        }
    }
    sqlite3_close_v2(db);
    // rename replaces an existing target.
    if (ok) {
        std::error_code error;
        std::filesystem::rename(temporary, target, error);
        if (error) {
            report.problems.push_back("无法写网站数据文件 " + PathText(target) + "：" + error.message());
            ++report.problemCount;
            ok = false;
        }
    }
    // Any failure, a failed COMMIT or a failed rename, leaves no temporary file behind.
    if (!ok) std::filesystem::remove(temporary, ignored);
    report.written = ok;
    return report;
}

// Reads in 1 MiB chunks. A short last read sets failbit but still has a gcount, so it is fed
// before the loop ends.
void FeedStream(std::istream& input, Importer& importer, StatementSplitter& splitter) {
    std::string buffer(1 << 20, '\0');
    while (input) {
        input.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(input.gcount());
        if (got == 0) break;
        splitter.Feed(std::string_view(buffer.data(), got));
    }
    // Text left open at the end, such as an unclosed string, counts as one skipped statement.
    if (!splitter.Finish()) importer.SkipUnfinished(splitter.UnfinishedLine());
}

}  // namespace

ImportReport ImportMysqlDump(std::istream& dump, const std::filesystem::path& target) {
    return Import(target, [&](Importer& importer, StatementSplitter& splitter) { FeedStream(dump, importer, splitter); });
}

ImportReport ImportMysqlDumpFile(const std::filesystem::path& dump, const std::filesystem::path& target) {
    // Binary mode keeps the bytes exactly as the dump wrote them.
    std::ifstream input(dump, std::ios::binary);
    if (!input) {
        ImportReport report;
        report.problems.push_back("打不开数据文件 " + PathText(dump));
        report.problemCount = 1;
        return report;
    }
    return ImportMysqlDump(input, target);
}

ImportReport ImportDedeBackup(const std::filesystem::path& folder, const std::filesystem::path& target) {
    std::vector<std::filesystem::path> structures, data;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code typeError;
        // Only regular .txt files are taken; an entry whose type cannot be read is passed over.
        if (!entry.is_regular_file(typeError) || entry.path().extension() != ".txt") continue;
        const std::string name = PathText(entry.path().filename());
        // DedeCMS 5.7.80 and later name it <hash>_tables_struct.txt; 5.7 SP2 and
        // before tables_struct_<hash>.txt (and a table's rows <table>_<row>_<hash>.txt).
        const bool structure = name.ends_with("_tables_struct.txt") || name.starts_with("tables_struct_");
        (structure ? structures : data).push_back(entry.path());
    }
    // Without a structure file no tables can be created, so no import is attempted.
    if (error || structures.empty()) {
        ImportReport report;
        report.problems.push_back(error ? "读不了备份文件夹 " + PathText(folder) + "：" + error.message()
                                        : "备份文件夹 " + PathText(folder) +
                                              " 里没有表结构文件 *_tables_struct.txt 或 tables_struct_*.txt");
        report.problemCount = 1;
        return report;
    }
    auto written = [](const std::filesystem::path& path) {
        std::error_code ignored;
        // On failure the non-throwing overload returns file_time_type::min(), so a file whose time
        // cannot be read sorts as the oldest.
        return std::filesystem::last_write_time(path, ignored);
    };
    // Newest first. Only the front file is read; older structure files are not read at all.
    std::sort(structures.begin(), structures.end(), [&](const auto& a, const auto& b) { return written(a) > written(b); });
    // Oldest first. Files with equal times are ordered by path so the order is fixed.
    std::stable_sort(data.begin(), data.end(), [&](const auto& a, const auto& b) {
        return written(a) != written(b) ? written(a) < written(b) : a < b;
    });
    return Import(target, [&](Importer& importer, StatementSplitter&) {
        // The structure file comes first so that the tables exist before any of their rows.
        std::vector<std::filesystem::path> files{structures.front()};
        files.insert(files.end(), data.begin(), data.end());
        for (const auto& file : files) {
            // The trailing space separates the file name from the rest of each problem message.
            importer.SetSource(PathText(file.filename()) + " ");
            std::ifstream input(file, std::ios::binary);
            if (!input) {
                importer.Problem(0, "打不开备份文件");
                continue;
            }
            // Each file is read on its own: a broken one does not swallow the next.
            StatementSplitter fileSplitter([&](std::string_view text, std::int64_t line) { importer.Statement(text, line); });
            FeedStream(input, importer, fileSplitter);
        }
    });
}

}  // namespace zentaro::dedecms::site
