// The reference site's dump (tests/render/oracle/site.sql), imported once per
// test program into a temporary SQLite file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "dedecms/site/dump_import.h"
#include "dedecms/site/site_database.h"

namespace zentaro::dedecms::site::testing {

inline std::filesystem::path TestFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("zentaro-site-tests-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

inline const std::filesystem::path& OracleSiteFile() {
    static const std::filesystem::path file = [] {
        auto path = TestFolder() / "oracle.sqlite";
        const ImportReport report = ImportMysqlDumpFile(ZENTARO_ORACLE_DUMP, path);
        EXPECT_TRUE(report.written);
        EXPECT_EQ(report.problemCount, 0) << (report.problems.empty() ? "" : report.problems.front());
        return path;
    }();
    return file;
}

inline std::unique_ptr<SiteDatabase> OpenOracleSite() {
    std::string error;
    auto site = OpenSqliteSite(OracleSiteFile(), &error);
    EXPECT_NE(site, nullptr) << error;
    return site;
}

// The oracle's session: its MariaDB has these for the site's user.
inline constexpr Session kOracleSession{1717214400, 20240601, 20240602};

// Rows as "a|b|c" lines, NULL as "NULL", for comparison with the oracle's.
inline std::string Lines(const QueryResult& result) {
    std::string text;
    for (const auto& row : result.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c) text += '|';
            text += row[c] ? *row[c] : std::string("NULL");
        }
        text += "\n";
    }
    return text;
}

// Removes the folder when the program ends.
struct TestFolderCleanup : ::testing::Environment {
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(TestFolder(), ignored);
    }
};

}  // namespace zentaro::dedecms::site::testing
