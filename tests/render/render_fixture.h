// The reference site's dump imported once per test program, and pages
// rendered from it with the reference site's "now" and theme folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "dedecms/render/render_page.h"
#include "dedecms/site/dump_import.h"
#include "dedecms/site/site_database.h"

namespace zentaro::dedecms::render::testing {

// tests/render: templates, themes and the recorded pages.
inline const std::filesystem::path kRenderTests = ZENTARO_RENDER_TESTS;
// The reference site's clock: 2024-06-01 12:00:00 +08:00.
inline constexpr std::int64_t kOracleNow = 1717214400;

// A dump imported into a database of its own, its file gone once opened
// (the open database keeps it).
inline std::unique_ptr<site::SiteDatabase> ImportedSite(std::istream& dump, const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zentaro-render-tests-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(folder);
    const auto file = folder / "site.sqlite";
    const site::ImportReport report = site::ImportMysqlDump(dump, file);
    EXPECT_TRUE(report.written);
    EXPECT_EQ(report.statementsSkipped, 0) << name << ": " << (report.problems.empty() ? "" : report.problems[0]);
    std::string error;
    auto database = site::OpenSqliteSite(file, &error);
    EXPECT_NE(database, nullptr) << error;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return database;
}

// The reference site's database: site.sql, and for a named site the
// statements of oracle/<site>.sql over it (see oracle/README.md).
inline site::SiteDatabase& OracleSite(const std::string& siteName = {}) {
    static std::map<std::string, std::unique_ptr<site::SiteDatabase>> databases;
    std::unique_ptr<site::SiteDatabase>& database = databases[siteName];
    if (!database) {
        std::stringstream dump;
        dump << std::ifstream(kRenderTests / "oracle" / "site.sql", std::ios::binary).rdbuf();
        if (!siteName.empty()) dump << "\n" << std::ifstream(kRenderTests / "oracle" / (siteName + ".sql"), std::ios::binary).rdbuf();
        database = ImportedSite(dump, siteName.empty() ? "oracle" : siteName);
    }
    return *database;
}

inline RenderRequest OracleRequest(PageKind kind, const std::filesystem::path& templateFile, int typeId = 0) {
    RenderRequest request;
    request.kind = kind;
    request.templateFile = templateFile;
    request.templetsDir = kRenderTests / "themes" / "default";
    request.typeId = typeId;
    request.now = kOracleNow;
    request.undefinedFunctionsStop = true;  // DedeCMS as the reference renderer runs it
    return request;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace zentaro::dedecms::render::testing
