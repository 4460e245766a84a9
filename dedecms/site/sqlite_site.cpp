// The SQLite backend: a site imported from a dump, opened read-only, with
// MySQL's functions and collation registered on the connection.
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dedecms/site/answer_cache.h"
#include "dedecms/site/dump_import.h"
#include "dedecms/site/mysql_collation.h"
#include "dedecms/site/mysql_filesort.h"
#include "dedecms/site/mysql_statement.h"
#include "dedecms/site/site_database.h"
#include "dedecms/site/sqlite_mysql_functions.h"
#include "dedecms/site/table_definition.h"

namespace zentaro::dedecms::site {
namespace {

// MySQL prints a DECIMAL(p,s) column with exactly s decimals.
int DecimalScale(const char* declaredType) {
    if (!declaredType) return -1;
    if (strncasecmp(declaredType, "decimal", 7) != 0 && strncasecmp(declaredType, "numeric", 7) != 0) return -1;
    const char* comma = std::strchr(declaredType, ',');
    return comma ? std::atoi(comma + 1) : 0;
}

// `scale`: DecimalScale of the column's declared type, the same for every row.
Value ColumnValue(sqlite3_stmt* statement, int column, int scale) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return std::nullopt;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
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
        case SortKey::Kind::Text: return CompareWeights(x.weights, y.weights);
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

    // The file does not change while it is open (the preview only reads, and
    // the file is the import's own), so a statement's answer holds until the
    // connection ends, unless it asked for the page's time or RAND(). The
    // preview renders the same pages again at every save: those statements
    // are answered from memory, within a fixed budget.
    QueryResult Query(std::string_view mysqlSql) override {
        if (const QueryResult* kept = answers_.Find(mysqlSql)) return *kept;
        state_.sessionRead = false;
        QueryResult result = Answer(mysqlSql);
        if (!state_.sessionRead) answers_.Keep(mysqlSql, result);
        return result;
    }

    QueryResult Answer(std::string_view mysqlSql) {
        QueryResult result;
        ReadStatement read = ReadOnlyStatement(mysqlSql);
        if (!read.error.empty()) {
            result.error = read.error;
            return result;
        }
        read.tokens = WithUnsignedSubtraction(read.tokens);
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
    // Reads the current row's values; a sink calls it only for a row it
    // keeps, since copying the values out is most of what a row costs.
    using RowValues = std::function<std::vector<Value>()>;
    // Each row of a statement: its values on demand, and the sort keys of
    // its last `keyColumns` columns, which are not among the values.
    using RowSink = std::function<void(const RowValues&, std::vector<SortKey>&&)>;

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

    // A statement ready to run, or null with `error` set.
    Statement Prepare(const std::string& sql, std::string& error) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
        Statement statement(raw);
        if (code != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return nullptr;
        }
        if (!statement) {
            error = "空的 SQL 语句";
            return nullptr;
        }
        // The guard lets only a SELECT through; SQLite confirms it writes nothing.
        if (!sqlite3_stmt_readonly(statement.get())) {
            error = "预览只读取网站的数据库，拒绝执行会修改数据的语句";
            return nullptr;
        }
        return statement;
    }

    // Runs `sql`; rows go to `sink`, or into the result without one.
    QueryResult Run(const std::string& sql, int keyColumns, const RowSink* sink) {
        QueryResult result;
        Statement statement = Prepare(sql, result.error);
        if (!statement) return result;
        return Run(statement.get(), keyColumns, sink);
    }

    QueryResult Run(sqlite3_stmt* statement, int keyColumns, const RowSink* sink) {
        QueryResult result;
        const int columns = sqlite3_column_count(statement) - keyColumns;
        std::vector<int> scales;
        for (int c = 0; c < columns; ++c) {
            result.columns.emplace_back(sqlite3_column_name(statement, c));
            scales.push_back(DecimalScale(sqlite3_column_decltype(statement, c)));
        }
        std::vector<std::optional<MysqlMembers>> members;
        for (int c = columns; c < columns + keyColumns; ++c) members.push_back(MembersOfColumn(db_, statement, c));
        const RowValues values = [&] {
            std::vector<Value> row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) row.push_back(ColumnValue(statement, c, scales[static_cast<std::size_t>(c)]));
            return row;
        };
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            if (!sink) {
                result.rows.push_back(values());
                continue;
            }
            std::vector<SortKey> keys;
            for (int c = columns; c < columns + keyColumns; ++c) {
                const auto& m = members[static_cast<std::size_t>(c - columns)];
                keys.push_back(SortKeyOf(statement, c, m ? &*m : nullptr));
            }
            (*sink)(values, std::move(keys));
        }
        if (step != SQLITE_DONE) {
            result.error = sqlite3_errmsg(db_);
            result.rows.clear();
        }
        sqlite3_reset(statement);
        return result;
    }

    // The SELECT without ORDER BY and LIMIT, read in the order MySQL reads
    // it, its sort keys as extra columns, sorted here as MySQL would. With a
    // priority queue only the rows it keeps are kept. nullopt when SQLite
    // cannot take the statement so.
    // `readEveryRow`: each row's values are copied out as it is read (when
    // a row left unread turned out to be needed).
    std::optional<QueryResult> QuerySortedAsMysql(const OrderedSelect& select, bool readEveryRow = false) {
        // A statement read again must see RAND() give what it gave the first time.
        const MysqlRand randBefore = state_.rand;
        std::vector<SqlToken> tokens = select.head;
        tokens.insert(tokens.end(), select.selectList.begin(), select.selectList.end());
        auto append = [&](const std::vector<SqlToken>& expression) {
            tokens.push_back({SqlToken::Kind::Symbol, ","});
            tokens.push_back({SqlToken::Kind::Symbol, "("});
            tokens.insert(tokens.end(), expression.begin(), expression.end());
            tokens.push_back({SqlToken::Kind::Symbol, ")"});
            tokens.push_back({SqlToken::Kind::Space, " "});
        };
        if (std::optional<QueryResult> read = QueryInIndexOrder(select)) return read;
        // Each term's key: an extra column, or a column of the row (ORDER BY
        // 2, or a name given with AS).
        const std::vector<std::string> aliases = SelectAliases(select.selectList);
        struct Source {
            std::optional<std::size_t> extra;
            std::optional<std::string> name;
            std::size_t column = 0;
            bool descending = false;
        };
        std::vector<Source> sources;
        int keyColumns = 0;
        for (const OrderTerm& term : select.terms) {
            Source source;
            source.descending = term.descending;
            if (term.position) {
                source.column = *term.position;
            } else if (term.expression.size() == 1 &&
                       (term.expression[0].kind == SqlToken::Kind::Word ||
                        term.expression[0].kind == SqlToken::Kind::QuotedName) &&
                       std::any_of(aliases.begin(), aliases.end(), [&](const std::string& a) {
                           return CompareGeneralCi(a, term.expression[0].text) == 0;
                       })) {
                source.name = term.expression[0].text;
            } else {
                append(term.expression);
                source.extra = static_cast<std::size_t>(keyColumns++);
            }
            sources.push_back(std::move(source));
        }
        const std::optional<std::size_t> limit =
            select.count ? std::optional<std::size_t>(select.offset + *select.count) : std::nullopt;
        // The order the rows are read in, as MySQL would read them: through
        // the primary key or an index WHERE ranges over, else the table's own.
        std::vector<SqlToken> rest = select.rest;
        if (const std::optional<ScanShape> shape = ReadScanShape(select.rest)) {
            const std::string index = ScanIndex(*shape, limit);
            std::vector<SqlToken> hint{{SqlToken::Kind::Space, " "}};
            if (index.empty()) {
                hint.insert(hint.end(), {{SqlToken::Kind::Word, "NOT"}, {SqlToken::Kind::Space, " "},
                                         {SqlToken::Kind::Word, "INDEXED"}});
            } else {
                hint.insert(hint.end(), {{SqlToken::Kind::Word, "INDEXED"}, {SqlToken::Kind::Space, " "},
                                         {SqlToken::Kind::Word, "BY"}, {SqlToken::Kind::Space, " "},
                                         {SqlToken::Kind::QuotedName, index}});
            }
            rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(shape->afterTable) + 1, hint.begin(), hint.end());
        }
        // Rows too long for MySQL's sort buffer (or holding TEXT) are sorted
        // by reference: the row's place in the data file is then the last key.
        std::optional<std::size_t> placeKey;
        if (const std::optional<ScanShape> shape = ReadScanShape(select.rest); shape && SortsByReference(select, *shape)) {
            append({{SqlToken::Kind::QuotedName, shape->alias}, {SqlToken::Kind::Symbol, "."},
                    {SqlToken::Kind::Word, "rowid"}});
            placeKey = static_cast<std::size_t>(keyColumns++);
        }
        tokens.insert(tokens.end(), rest.begin(), rest.end());

        std::vector<std::string> columns;  // known once the statement runs
        std::vector<std::vector<Value>> rows;
        std::vector<std::vector<SortKey>> keys;  // one per term
        std::vector<bool> unread;                // a slot's row whose values were not copied out
        bool numbersOnly = true;
        // With every key computed by SQLite, a row's values are copied only
        // once the queue keeps it.
        const bool keysApart = !readEveryRow && std::all_of(sources.begin(), sources.end(),
                                                            [](const Source& source) { return source.extra.has_value(); });
        auto termKeys = [&](const std::vector<Value>& row, std::vector<SortKey>&& extra) {
            std::vector<SortKey> rowKeys;
            for (const Source& source : sources) {
                if (source.extra) {
                    rowKeys.push_back(std::move(extra[*source.extra]));
                } else {
                    rowKeys.push_back(source.column < row.size() ? SortKeyOfText(row[source.column]) : SortKey{});
                }
                if (rowKeys.back().kind == SortKey::Kind::Text) numbersOnly = false;
            }
            if (placeKey) rowKeys.push_back(std::move(extra[*placeKey]));
            return rowKeys;
        };
        const RowCompare compare = [&](std::size_t a, std::size_t b) {
            for (std::size_t t = 0; t < sources.size(); ++t) {
                const int order = CompareSortKeys(keys[a][t], keys[b][t]);
                if (order != 0) return sources[t].descending ? -order : order;
            }
            return placeKey ? CompareSortKeys(keys[a].back(), keys[b].back()) : 0;
        };
        const bool queued = UsesPriorityQueue(limit, TableRows(select.firstTable).value_or(0));
        std::optional<MysqlPriorityQueue> queue;
        if (queued && *limit > 0) queue.emplace(*limit, compare);
        bool resolved = false;
        QueryResult result;
        const RowSink sink = [&](const RowValues& values, std::vector<SortKey>&& extra) {
            std::vector<Value> row;
            if (!keysApart) row = values();
            if (!resolved) {
                // Names in ORDER BY are the result's columns.
                for (Source& source : sources)
                    if (source.name)
                        source.column = static_cast<std::size_t>(
                            std::find_if(columns.begin(), columns.end(),
                                         [&](const std::string& c) { return CompareGeneralCi(c, *source.name) == 0; }) -
                            columns.begin());
                resolved = true;
            }
            std::vector<SortKey> rowKeys = termKeys(row, std::move(extra));
            if (!queue) {
                if (queued) return;  // LIMIT 0
                // Under a LIMIT only the rows that come out need their
                // values: they are read on a second pass, so that a large
                // table's sort holds its keys, not its rows.
                const bool later = keysApart && limit;
                rows.push_back(later ? std::vector<Value>() : keysApart ? values() : std::move(row));
                keys.push_back(std::move(rowKeys));
                unread.push_back(later);
                return;
            }
            const std::size_t slot = queue->NextSlot();
            if (slot == rows.size()) {
                rows.emplace_back();
                keys.push_back(std::move(rowKeys));
                unread.push_back(true);
            } else {
                keys[slot] = std::move(rowKeys);
            }
            if (keysApart && queue->StaysOnTop()) {
                rows[slot].clear();
                unread[slot] = true;
            } else {
                rows[slot] = keysApart ? values() : std::move(row);
                unread[slot] = false;
            }
            queue->Placed();
        };
        // The columns' names are needed before the first row.
        std::string ignored;
        const Statement statement = Prepare(SqliteText(tokens), ignored);
        if (!statement) return std::nullopt;  // an alias inside an expression, say: SQLite sorts it
        for (int c = 0; c < sqlite3_column_count(statement.get()) - keyColumns; ++c)
            columns.emplace_back(sqlite3_column_name(statement.get(), c));
        for (const Source& source : sources) {
            if (source.extra) continue;
            const bool known = source.name ? std::any_of(columns.begin(), columns.end(),
                                                         [&](const std::string& c) {
                                                             return CompareGeneralCi(c, *source.name) == 0;
                                                         })
                                           : source.column < columns.size();
            if (!known) return std::nullopt;
        }
        result = Run(statement.get(), keyColumns, &sink);
        if (!result.ok()) return result;
        std::vector<std::size_t> order;
        if (queue) {
            order = queue->Sorted();
            // The last row read may stay on top and still come out, tied
            // with a row kept: read again, copying every row.
            for (std::size_t i = select.offset; i < order.size(); ++i) {
                if (!unread[order[i]]) continue;
                state_.rand = randBefore;
                return QuerySortedAsMysql(select, true);
            }
        } else if (!queued) {
            FilesortPlan plan;
            plan.rows = rows.size();
            plan.limit = limit;
            plan.tableRows = TableRows(select.firstTable).value_or(rows.size());
            plan.shortKeys = numbersOnly && sources.size() <= 4;
            order = MysqlFilesort(plan, compare);
            if (!ReadRowsComingOut(statement.get(), keyColumns, select.offset, order, rows, unread, randBefore)) {
                state_.rand = randBefore;
                return QuerySortedAsMysql(select, true);
            }
        }
        for (std::size_t i = select.offset; i < order.size(); ++i) result.rows.push_back(std::move(rows[order[i]]));
        return result;
    }


    // The second pass of a sort under a LIMIT: the values of the rows that
    // come out (order from `offset` on), by their place in the scan, which
    // the same statement on the same file repeats. False when the pass did
    // not meet the same rows.
    bool ReadRowsComingOut(sqlite3_stmt* statement, int keyColumns, std::size_t offset,
                           const std::vector<std::size_t>& order, std::vector<std::vector<Value>>& rows,
                           const std::vector<bool>& unread, const MysqlRand& randBefore) {
        std::vector<bool> wanted(rows.size(), false);
        bool any = false;
        for (std::size_t i = offset; i < order.size(); ++i) {
            if (!unread[order[i]]) continue;
            wanted[order[i]] = true;
            any = true;
        }
        if (!any) return true;
        const MysqlRand randAfter = state_.rand;
        state_.rand = randBefore;
        std::size_t at = 0;
        const RowSink fetch = [&](const RowValues& values, std::vector<SortKey>&&) {
            if (at < wanted.size() && wanted[at]) rows[at] = values();
            ++at;
        };
        const bool same = Run(statement, keyColumns, &fetch).ok() && at == rows.size();
        state_.rand = randAfter;
        return same;
    }

    // `column - number` and `number - column` with an unsigned column go
    // through mysql_unsigned_minus, which fails below zero as MySQL does
    // (DedeCMS's orderby='near' sorts by ABS(arc.id - 60)).
    std::vector<SqlToken> WithUnsignedSubtraction(const std::vector<SqlToken>& tokens) {
        if (std::none_of(tokens.begin(), tokens.end(),
                         [](const SqlToken& t) { return t.kind == SqlToken::Kind::Symbol && t.text == "-"; }))
            return tokens;
        auto name = [](const SqlToken& t) { return t.kind == SqlToken::Kind::Word || t.kind == SqlToken::Kind::QuotedName; };
        auto word = [](const SqlToken& t, const char* w) {
            return t.kind == SqlToken::Kind::Word && CompareGeneralCi(t.text, w) == 0;
        };
        std::vector<std::size_t> at;  // significant tokens
        for (std::size_t k = 0; k < tokens.size(); ++k)
            if (tokens[k].kind != SqlToken::Kind::Space) at.push_back(k);
        // Tables and their aliases, after FROM and JOIN.
        std::map<std::string, std::string> tables;
        for (std::size_t i = 0; i + 1 < at.size(); ++i) {
            if (!word(tokens[at[i]], "from") && !word(tokens[at[i]], "join")) continue;
            if (!name(tokens[at[i + 1]])) continue;
            const std::string table = tokens[at[i + 1]].text;
            tables[table] = table;
            std::size_t next = i + 2;
            if (next < at.size() && word(tokens[at[next]], "as")) ++next;
            static const char* const clauses[] = {"left", "right", "inner", "join", "where", "order", "limit",
                                                  "group", "on", "using", "cross", "natural", "straight_join"};
            if (next < at.size() && name(tokens[at[next]]) &&
                std::none_of(std::begin(clauses), std::end(clauses), [&](const char* c) { return word(tokens[at[next]], c); }))
                tables[tokens[at[next]].text] = table;
        }
        auto unsignedColumn = [&](std::optional<std::string> qualifier, const std::string& column) {
            std::vector<std::string> candidates;
            if (qualifier) {
                if (const auto found = tables.find(*qualifier); found != tables.end()) candidates.push_back(found->second);
            } else {
                for (const auto& [alias, table] : tables)
                    if (alias == table) candidates.push_back(table);
            }
            int matches = 0;
            bool isUnsigned = false;
            for (const std::string& table : candidates) {
                const auto& types = ColumnTypes(table);
                for (const auto& [columnName, type] : types) {
                    if (CompareGeneralCi(columnName, column) != 0) continue;
                    ++matches;
                    isUnsigned = type.find("unsigned") != std::string::npos;
                }
            }
            return matches == 1 && isUnsigned;
        };
        auto strong = [&](std::size_t i) {  // an operator that binds before '-'
            const SqlToken& t = tokens[at[i]];
            return (t.kind == SqlToken::Kind::Symbol && (t.text == "*" || t.text == "/" || t.text == "%" || t.text == "^")) ||
                   word(t, "div") || word(t, "mod");
        };
        // Operand spans as significant positions [first, last].
        struct Operand {
            std::size_t first, last;
            bool column = false, number = false;
            std::optional<std::string> qualifier;
            std::string name;
        };
        auto leftOf = [&](std::size_t minus) -> std::optional<Operand> {
            if (minus == 0) return std::nullopt;
            const std::size_t last = minus - 1;
            if (tokens[at[last]].kind == SqlToken::Kind::Number) return Operand{last, last, false, true, {}, {}};
            if (!name(tokens[at[last]])) return std::nullopt;
            if (last >= 2 && tokens[at[last - 1]].text == "." && name(tokens[at[last - 2]]))
                return Operand{last - 2, last, true, false, tokens[at[last - 2]].text, tokens[at[last]].text};
            return Operand{last, last, true, false, std::nullopt, tokens[at[last]].text};
        };
        auto rightOf = [&](std::size_t minus) -> std::optional<Operand> {
            const std::size_t first = minus + 1;
            if (first >= at.size()) return std::nullopt;
            if (tokens[at[first]].kind == SqlToken::Kind::Number) return Operand{first, first, false, true, {}, {}};
            if (!name(tokens[at[first]])) return std::nullopt;
            if (first + 2 < at.size() && tokens[at[first + 1]].text == "." && name(tokens[at[first + 2]]))
                return Operand{first, first + 2, true, false, tokens[at[first]].text, tokens[at[first + 2]].text};
            if (first + 1 < at.size() && tokens[at[first + 1]].text == "(") return std::nullopt;  // a function
            return Operand{first, first, true, false, std::nullopt, tokens[at[first]].text};
        };
        std::vector<SqlToken> out;
        std::size_t copied = 0;  // tokens copied so far
        for (std::size_t i = 0; i < at.size(); ++i) {
            const SqlToken& minus = tokens[at[i]];
            if (minus.kind != SqlToken::Kind::Symbol || minus.text != "-") continue;
            const auto left = leftOf(i);
            const auto right = rightOf(i);
            if (!left || !right || left->first < 1 || (!left->column && !right->column) || (!left->number && !right->number))
                continue;
            if (left->first > 0 && strong(left->first - 1)) continue;
            if (right->last + 1 < at.size() && strong(right->last + 1)) continue;
            const Operand& column = left->column ? *left : *right;
            if (!unsignedColumn(column.qualifier, column.name)) continue;
            if (at[left->first] < copied) continue;
            out.insert(out.end(), tokens.begin() + static_cast<std::ptrdiff_t>(copied),
                       tokens.begin() + static_cast<std::ptrdiff_t>(at[left->first]));
            out.push_back({SqlToken::Kind::Word, "mysql_unsigned_minus"});
            out.push_back({SqlToken::Kind::Symbol, "("});
            out.insert(out.end(), tokens.begin() + static_cast<std::ptrdiff_t>(at[left->first]),
                       tokens.begin() + static_cast<std::ptrdiff_t>(at[left->last]) + 1);
            out.push_back({SqlToken::Kind::Symbol, ","});
            out.insert(out.end(), tokens.begin() + static_cast<std::ptrdiff_t>(at[right->first]),
                       tokens.begin() + static_cast<std::ptrdiff_t>(at[right->last]) + 1);
            out.push_back({SqlToken::Kind::Symbol, ")"});
            copied = at[right->last] + 1;
        }
        out.insert(out.end(), tokens.begin() + static_cast<std::ptrdiff_t>(copied), tokens.end());
        return out;
    }

    // Each column's declared type, once per table.
    const std::vector<std::pair<std::string, std::string>>& ColumnTypes(const std::string& table) {
        if (const auto found = columnTypes_.find(table); found != columnTypes_.end()) return found->second;
        std::vector<std::pair<std::string, std::string>> types;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT name, type FROM pragma_table_info(?)", -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const auto* columnName = sqlite3_column_text(statement, 0);
                const auto* type = sqlite3_column_text(statement, 1);
                types.emplace_back(columnName ? reinterpret_cast<const char*>(columnName) : "",
                                   type ? reinterpret_cast<const char*>(type) : "");
            }
        }
        sqlite3_finalize(statement);
        return columnTypes_[table] = std::move(types);
    }

    // On a large table MySQL serves ORDER BY column LIMIT n from an index on
    // that column when the rows it must read there, n over the share of rows
    // WHERE keeps, are under a tenth of the table: equal keys then come in the
    // index's order, backwards for DESC. nullopt when MySQL would sort.
    std::optional<QueryResult> QueryInIndexOrder(const OrderedSelect& select) {
        if (!select.count || select.terms.size() != 1 || select.terms[0].position) return std::nullopt;
        const std::optional<ScanShape> shape = ReadScanShape(select.rest);
        if (!shape) return std::nullopt;
        const std::size_t tableRows = TableRows(shape->table).value_or(0);
        if (tableRows < 1000) return std::nullopt;
        const std::vector<SqlToken>& term = select.terms[0].expression;
        std::string column;
        if (term.size() == 1 && (term[0].kind == SqlToken::Kind::Word || term[0].kind == SqlToken::Kind::QuotedName))
            column = term[0].text;
        else if (term.size() == 3 && term[1].text == "." && CompareGeneralCi(term[0].text, shape->alias) == 0)
            column = term[2].text;
        if (column.empty()) return std::nullopt;
        const std::vector<TableIndex>& indexes = Indexes(shape->table);
        const auto index = std::find_if(indexes.begin(), indexes.end(), [&](const TableIndex& i) {
            return CompareGeneralCi(i.columns.front(), column) == 0;
        });
        if (index == indexes.end()) return std::nullopt;
        std::vector<SqlToken> count{{SqlToken::Kind::Word, "SELECT"}, {SqlToken::Kind::Space, " "},
                                    {SqlToken::Kind::Word, "count"}, {SqlToken::Kind::Symbol, "("},
                                    {SqlToken::Kind::Symbol, "*"}, {SqlToken::Kind::Symbol, ")"},
                                    {SqlToken::Kind::Space, " "}};
        count.insert(count.end(), select.rest.begin(), select.rest.end());
        const QueryResult counted = Run(SqliteText(count), 0, nullptr);
        if (!counted.ok() || counted.rows.size() != 1 || !counted.rows[0][0]) return std::nullopt;
        const double matched = std::max(1.0, std::strtod(counted.rows[0][0]->c_str(), nullptr));
        const double limit = static_cast<double>(select.offset + *select.count);
        if (limit * static_cast<double>(tableRows) / matched * 10 >= static_cast<double>(tableRows)) return std::nullopt;

        std::vector<SqlToken> tokens = select.head;
        tokens.insert(tokens.end(), select.selectList.begin(), select.selectList.end());
        std::vector<SqlToken> rest = select.rest;
        rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(shape->afterTable) + 1,
                    {{SqlToken::Kind::Space, " "}, {SqlToken::Kind::Word, "INDEXED"}, {SqlToken::Kind::Space, " "},
                     {SqlToken::Kind::Word, "BY"}, {SqlToken::Kind::Space, " "},
                     {SqlToken::Kind::QuotedName, index->name}});
        tokens.insert(tokens.end(), rest.begin(), rest.end());
        const std::string direction = select.terms[0].descending ? "DESC" : "ASC";
        std::string sql = SqliteText(tokens) + " ORDER BY " + SqliteText(term) + " " + direction + ", " +
                          SqliteText({{SqlToken::Kind::QuotedName, shape->alias}}) + ".rowid " + direction +
                          " LIMIT " + std::to_string(select.offset) + "," + std::to_string(*select.count);
        QueryResult result = Run(sql, 0, nullptr);
        if (!result.ok()) return std::nullopt;
        return result;
    }

    // Whether MySQL sorts the first table's rows by reference rather than
    // with the columns read copied into the sort buffer: when one is TEXT or
    // BLOB, or they and the keys come to max_length_for_sort_data (1024
    // bytes) or more. Unknown sizes (a file from before they were kept):
    // copied.
    bool SortsByReference(const OrderedSelect& select, const ScanShape& shape) {
        const auto& sizes = ColumnSizes(shape.table);
        if (sizes.empty()) return false;
        std::vector<bool> read(sizes.size(), false);
        auto mark = [&](const std::string& column) {
            for (std::size_t c = 0; c < sizes.size(); ++c)
                if (CompareGeneralCi(sizes[c].first, column) == 0) read[c] = true;
        };
        auto scan = [&](const std::vector<SqlToken>& tokens, bool selectList) {
            int depth = 0;
            for (std::size_t k = 0; k < tokens.size(); ++k) {
                const SqlToken& token = tokens[k];
                if (token.kind == SqlToken::Kind::Symbol && token.text == "(") ++depth;
                if (token.kind == SqlToken::Kind::Symbol && token.text == ")") --depth;
                if (selectList && depth == 0 && token.kind == SqlToken::Kind::Symbol && token.text == "*") {
                    // * or alias.* (another table's .* reads none of these)
                    std::size_t before = k;
                    while (before > 0 && tokens[before - 1].kind == SqlToken::Kind::Space) --before;
                    bool ours = true;
                    if (before > 0 && tokens[before - 1].text == ".") {
                        std::size_t owner = before - 1;
                        while (owner > 0 && tokens[owner - 1].kind == SqlToken::Kind::Space) --owner;
                        ours = owner > 0 && CompareGeneralCi(tokens[owner - 1].text, shape.alias) == 0;
                    }
                    if (ours) std::fill(read.begin(), read.end(), true);
                }
                if (token.kind == SqlToken::Kind::Word || token.kind == SqlToken::Kind::QuotedName) mark(token.text);
            }
        };
        scan(select.selectList, true);
        scan(select.rest, false);
        for (const OrderTerm& term : select.terms) scan(term.expression, false);
        int bytes = 0, nullable = 0;
        for (std::size_t c = 0; c < sizes.size(); ++c) {
            if (!read[c]) continue;
            if (sizes[c].second.blob) return true;
            bytes += sizes[c].second.bytes;
            if (sizes[c].second.nullable) ++nullable;
        }
        const int sortLength = 8 * static_cast<int>(select.terms.size());
        return bytes + (nullable + 7) / 8 + sortLength >= 1024;
    }

    // The sizes the import recorded for a table's columns, once per table.
    const std::vector<std::pair<std::string, ColumnSize>>& ColumnSizes(const std::string& table) {
        if (const auto found = columnSizes_.find(table); found != columnSizes_.end()) return found->second;
        std::vector<std::pair<std::string, ColumnSize>> sizes;
        sqlite3_stmt* statement = nullptr;
        const std::string sql = std::string("SELECT column_name, bytes, is_blob, nullable FROM ") + kColumnSizesTable +
                                " WHERE table_name = ? ORDER BY rowid";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                ColumnSize size;
                size.bytes = sqlite3_column_int(statement, 1);
                size.blob = sqlite3_column_int(statement, 2) != 0;
                size.nullable = sqlite3_column_int(statement, 3) != 0;
                const auto* name = sqlite3_column_text(statement, 0);
                sizes.emplace_back(name ? reinterpret_cast<const char*>(name) : "", size);
            }
        }
        sqlite3_finalize(statement);
        return columnSizes_[table] = std::move(sizes);
    }

    // The names given with AS in a select list.
    static std::vector<std::string> SelectAliases(const std::vector<SqlToken>& list) {
        std::vector<std::string> aliases;
        int depth = 0;
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (list[k].text == "(" && list[k].kind == SqlToken::Kind::Symbol) ++depth;
            if (list[k].text == ")" && list[k].kind == SqlToken::Kind::Symbol) --depth;
            if (depth != 0 || list[k].kind != SqlToken::Kind::Word || CompareGeneralCi(list[k].text, "as") != 0) continue;
            std::size_t next = k + 1;
            while (next < list.size() && list[next].kind == SqlToken::Kind::Space) ++next;
            if (next < list.size() && list[next].kind != SqlToken::Kind::Symbol) aliases.push_back(list[next].text);
        }
        return aliases;
    }

    struct TableIndex {
        std::string name;
        std::vector<std::string> columns;
        bool primary = false;
    };

    // The indexes the import made from the table's keys, MySQL's order.
    const std::vector<TableIndex>& Indexes(const std::string& table) {
        if (const auto found = indexes_.find(table); found != indexes_.end()) return found->second;
        std::vector<TableIndex> indexes;
        sqlite3_stmt* list = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type='index' AND tbl_name=? ORDER BY rowid", -1,
                               &list, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(list, 1, table.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(list) == SQLITE_ROW) {
                TableIndex index;
                index.name = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
                index.primary = index.name == table + "__PRIMARY";
                sqlite3_stmt* info = nullptr;
                if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_index_info(?) ORDER BY seqno", -1, &info, nullptr) ==
                    SQLITE_OK) {
                    sqlite3_bind_text(info, 1, index.name.c_str(), -1, SQLITE_TRANSIENT);
                    while (sqlite3_step(info) == SQLITE_ROW)
                        if (const auto* column = sqlite3_column_text(info, 0))
                            index.columns.emplace_back(reinterpret_cast<const char*>(column));
                }
                sqlite3_finalize(info);
                if (!index.columns.empty()) indexes.push_back(std::move(index));
            }
        }
        sqlite3_finalize(list);
        return indexes_[table] = std::move(indexes);
    }

    // The index MySQL (MyISAM) reads the first table through for these
    // conditions: the primary key when WHERE names it, an index whose first
    // column WHERE ranges over, or one it looks up values in when they are
    // few of the table's rows (a third or less, or more than twice the LIMIT);
    // "" for a full scan, in the table's own order.
    std::string ScanIndex(const ScanShape& shape, std::optional<std::size_t> limit) {
        const std::vector<TableIndex>& indexes = Indexes(shape.table);
        auto on = [](const TableIndex& index, const ScanCondition& condition) {
            return CompareGeneralCi(index.columns.front(), condition.column) == 0;
        };
        for (const TableIndex& index : indexes) {
            if (!index.primary) continue;
            for (const ScanCondition& condition : shape.conditions)
                if (on(index, condition)) return index.name;
        }
        for (const TableIndex& index : indexes) {
            if (index.primary) continue;
            for (const ScanCondition& condition : shape.conditions)
                if (on(index, condition) && condition.op != "=" && condition.op != "<=>" && condition.op != "in")
                    return index.name;
        }
        const std::size_t tableRows = TableRows(shape.table).value_or(0);
        for (const TableIndex& index : indexes) {
            if (index.primary) continue;
            for (const ScanCondition& condition : shape.conditions) {
                if (!on(index, condition)) continue;
                const std::optional<std::size_t> matched = MatchingRows(shape, condition);
                if (matched && (*matched * 3 <= tableRows || (limit && *limit * 2 < *matched))) return index.name;
            }
        }
        return {};
    }

    // How many of the table's rows one condition keeps.
    std::optional<std::size_t> MatchingRows(const ScanShape& shape, const ScanCondition& condition) {
        std::vector<SqlToken> tokens{{SqlToken::Kind::Word, "SELECT"}, {SqlToken::Kind::Space, " "},
                                     {SqlToken::Kind::Word, "count"}, {SqlToken::Kind::Symbol, "("},
                                     {SqlToken::Kind::Symbol, "*"}, {SqlToken::Kind::Symbol, ")"},
                                     {SqlToken::Kind::Space, " "}, {SqlToken::Kind::Word, "FROM"},
                                     {SqlToken::Kind::Space, " "}, {SqlToken::Kind::QuotedName, shape.table},
                                     {SqlToken::Kind::Space, " "}, {SqlToken::Kind::Word, "AS"},
                                     {SqlToken::Kind::Space, " "}, {SqlToken::Kind::QuotedName, shape.alias},
                                     {SqlToken::Kind::Space, " "}, {SqlToken::Kind::Word, "WHERE"},
                                     {SqlToken::Kind::Space, " "}};
        tokens.insert(tokens.end(), condition.tokens.begin(), condition.tokens.end());
        const QueryResult result = Run(SqliteText(tokens), 0, nullptr);
        if (!result.ok() || result.rows.size() != 1 || !result.rows[0][0]) return std::nullopt;
        return static_cast<std::size_t>(std::strtoull(result.rows[0][0]->c_str(), nullptr, 10));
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
    // A page asks a few dozen statements, mostly small answers: this holds
    // every page of a large site's theme many times over.
    AnswerCache answers_{32u << 20};
    std::map<std::string, std::optional<std::size_t>> tableRows_;
    std::map<std::string, std::vector<TableIndex>> indexes_;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> columnTypes_;
    std::map<std::string, std::vector<std::pair<std::string, ColumnSize>>> columnSizes_;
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
    // Readers of one file share it, but on Windows taking the shared lock
    // briefly holds a byte another reader may be holding at that instant:
    // without a wait that read fails as "database is locked" and a tag of the
    // page comes out empty.
    sqlite3_busy_timeout(db, 10000);
    // The shared lock taken at the first read is kept until the connection
    // ends: no writer can change the file while the answers kept for it are
    // in use, and a statement no longer locks, unlocks and looks for a
    // journal anew (three system calls each, most of a small page's).
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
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
