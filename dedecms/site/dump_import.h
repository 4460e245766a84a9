// A site's MySQL data into an SQLite file that OpenSqliteSite reads:
// mysqldump/mariadb-dump output, and the backups DedeCMS's admin writes to
// data/backupdata/ (a table-structure file and per-table data files).
// Streams the input in one transaction; MySQL's column types are kept where
// the pages depend on them (integer or text comparison, ordering, decimals).
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace zentaro::dedecms::site {

// The file's own table beside the site's: each column's size as MySQL's
// filesort counts it.
inline constexpr const char* kColumnSizesTable = "zentaro_column_sizes";

struct ImportReport {
    bool written = false;             // false: no file was made (`problems` says why)
    std::int64_t tables = 0;          // tables created
    std::int64_t rows = 0;            // rows inserted
    std::int64_t statementsRead = 0;  // statements taken (tables, rows, drops)
    std::int64_t statementsSkipped = 0;  // statements that could not be read or run
    std::int64_t problemCount = 0;    // all problems, `problems` holds the first ones
    std::vector<std::string> problems;   // "第 N 行：…" (Chinese, one line each)
};

// Writes `target` anew (atomically: a temporary file renamed over it).
// Whatever the input, it returns; statements that cannot be read are
// skipped and counted.
ImportReport ImportMysqlDump(std::istream& dump, const std::filesystem::path& target);
ImportReport ImportMysqlDumpFile(const std::filesystem::path& dump, const std::filesystem::path& target);

// DedeCMS's backup folder: the newest *_tables_struct.txt first, then every
// other *.txt, oldest first (volumes of one table in the order written).
ImportReport ImportDedeBackup(const std::filesystem::path& folder, const std::filesystem::path& target);

}  // namespace zentaro::dedecms::site
