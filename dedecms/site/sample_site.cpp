#include "dedecms/site/sample_site.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <system_error>

namespace zentaro::dedecms::site {
namespace {

std::optional<std::string_view> FileBytes(std::string_view path) {
    for (std::size_t i = 0; i < kSampleSiteFileCount; ++i)
        if (kSampleSiteFiles[i].path == path) return kSampleSiteFiles[i].bytes;
    return std::nullopt;
}

// The user's cache folder for this program.
std::filesystem::path CacheFolder() {
#ifdef _WIN32
    if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA"); local && *local)
        return std::filesystem::path(local) / "zentaro" / "cache";
#else
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return std::filesystem::path(cache) / "zentaro";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "zentaro";
#endif
    return std::filesystem::temp_directory_path() / "zentaro";
}

// What the import makes of a dump (column types, index names): a change
// there makes the file anew, as a change of the sample site does.
constexpr std::string_view kImportFormat = "import 3: unsigned types, indexes named after keys, column sizes";

// Names the file after its content, so that a program with another sample
// site makes its own file.
std::string ContentName(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : kImportFormat) hash = (hash ^ c) * 1099511628211ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    char name[64];
    std::snprintf(name, sizeof name, "sample-site-%016llx.sqlite", static_cast<unsigned long long>(hash));
    return name;
}

}  // namespace

std::string_view SampleSiteSql() { return FileBytes("site.sql").value_or(std::string_view()); }

std::optional<std::string_view> SampleSitePicture(std::string_view urlPath) {
    if (!urlPath.starts_with("/uploads/")) return std::nullopt;
    return FileBytes(urlPath.substr(1));
}

std::vector<std::string> SampleSitePicturePaths() {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < kSampleSiteFileCount; ++i) {
        const std::string_view path = kSampleSiteFiles[i].path;
        if (!path.starts_with("uploads/")) continue;
        std::string url(1, '/');
        url += path;
        paths.push_back(std::move(url));
    }
    return paths;
}

ImportReport CreateSampleSite(const std::filesystem::path& file) {
    std::istringstream dump{std::string(SampleSiteSql())};
    return ImportMysqlDump(dump, file);
}

std::filesystem::path SampleSiteDatabase(std::string* error) {
    const std::filesystem::path folder = CacheFolder();
    const std::filesystem::path file = folder / ContentName(SampleSiteSql());
    std::error_code code;
    if (std::filesystem::is_regular_file(file, code)) return file;
    std::filesystem::create_directories(folder, code);
    if (code) {
        if (error) *error = "无法建立缓存文件夹 " + folder.string() + "：" + code.message();
        return {};
    }
    const ImportReport report = CreateSampleSite(file);
    // Another program started at the same time may have put its file in
    // place first; Windows then refuses to replace it while it is open.
    // Its content is the same (the name says so).
    if (!report.written && std::filesystem::is_regular_file(file, code)) return file;
    if (!report.written || report.problemCount > 0) {
        if (error)
            *error = "无法写示例站点的数据库 " + file.string() + "：" +
                     (report.problems.empty() ? std::string("未知原因") : report.problems.front());
        return {};
    }
    return file;
}

}  // namespace zentaro::dedecms::site
