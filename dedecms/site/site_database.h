// A site's data, answered the way the site's MySQL would answer DedeCMS: each
// statement as DedeCMS sends it, every value as text (as PHP's mysqli hands
// them over), NULL apart. Only reads ever run: the preview never changes a
// site's database.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms::site {

using Value = std::optional<std::string>;  // nullopt = NULL

struct QueryResult {
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;
    std::string error;  // empty = ok; else what MySQL would say, roughly
    bool ok() const { return error.empty(); }
};

// What one page's rendering fixes: the time NOW() answers and the seeds of
// RAND(), as MySQL's rand_seed1/rand_seed2 session variables give them.
struct Session {
    std::int64_t now = 0;
    std::uint32_t randSeed1 = 0, randSeed2 = 0;
};

class SiteDatabase {
public:
    virtual ~SiteDatabase() = default;
    // Starts one page's rendering: NOW()/UNIX_TIMESTAMP() answer `now`, RAND()
    // restarts from the seeds.
    virtual void BeginPage(const Session& session) = 0;
    // One statement as DedeCMS sends it to MySQL (`#@__` already replaced by
    // the prefix). A statement that would change anything is refused (error
    // set) and never runs.
    virtual QueryResult Query(std::string_view mysqlSql) = 0;
    // The names of the site's tables, for finding DedeCMS's table prefix.
    virtual std::vector<std::string> TableNames() = 0;
};

// Opens a site imported into an SQLite file, read-only. nullptr and `error`
// set when the file cannot be opened as such.
std::unique_ptr<SiteDatabase> OpenSqliteSite(const std::filesystem::path& file, std::string* error);

}  // namespace zentaro::dedecms::site
