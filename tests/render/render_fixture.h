// The reference site's dump imported once per test program, and pages
// rendered from it with the reference site's "now" and theme folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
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

inline site::SiteDatabase& OracleSite() {
    static const std::unique_ptr<site::SiteDatabase> database = [] {
        const auto folder = std::filesystem::temp_directory_path() / ("zentaro-render-tests-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const auto file = folder / "oracle.sqlite";
        const site::ImportReport report = site::ImportMysqlDumpFile(kRenderTests / "oracle" / "site.sql", file);
        EXPECT_TRUE(report.written);
        std::string error;
        auto opened = site::OpenSqliteSite(file, &error);
        EXPECT_NE(opened, nullptr) << error;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);  // the open database keeps its file
        return opened;
    }();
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
