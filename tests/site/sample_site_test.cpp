// The built-in sample site: it imports without a problem, has something for
// every common tag, its pictures are all there, and its database is made once
// in the cache folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <thread>

#include "dedecms/site/sample_site.h"
#include "dedecms/site/site_settings.h"
#include "site_fixture.h"

namespace zentaro::dedecms::site {
namespace {

// Points the user's cache folder somewhere else for one test, and back: on
// Windows %LOCALAPPDATA% (the program's folder is zentaro\cache in it),
// elsewhere $XDG_CACHE_HOME (zentaro in it).
class CacheFolderSetting {
public:
#ifdef _WIN32
    // The value of this variable is saved at construction and restored at destruction, so one
    // test's Set does not leak into the next.
    static constexpr const wchar_t* kVariable = L"LOCALAPPDATA";
    static std::filesystem::path ProgramFolder(const std::filesystem::path& cache) { return cache / "zentaro" / "cache"; }
    CacheFolderSetting() {
        if (const wchar_t* value = _wgetenv(kVariable)) saved_ = value;
    }
    // With nothing saved the variable is set to an empty value, which _wputenv_s treats as
    // removing it.
    ~CacheFolderSetting() { _wputenv_s(kVariable, saved_ ? saved_->c_str() : L""); }
    void Set(const std::filesystem::path& cache) { _wputenv_s(kVariable, cache.c_str()); }

private:
    std::optional<std::wstring> saved_;
#else
    static constexpr const char* kVariable = "XDG_CACHE_HOME";
    static std::filesystem::path ProgramFolder(const std::filesystem::path& cache) { return cache / "zentaro"; }
    CacheFolderSetting() {
        if (const char* value = std::getenv(kVariable)) saved_ = value;
    }
    ~CacheFolderSetting() {
        // The variable is removed when it was unset before, so later tests see the environment as
        // it was.
        if (saved_) ::setenv(kVariable, saved_->c_str(), 1);
        else ::unsetenv(kVariable);
    }
    void Set(const std::filesystem::path& cache) { ::setenv(kVariable, cache.c_str(), 1); }

private:
    std::optional<std::string> saved_;
#endif
};

using testing::Lines;

class SampleSiteTest : public ::testing::Test {
protected:
    // The sample database is built once for the whole suite; file_ and report_ are created here
    // and freed in TearDownTestSuite, so every test reads the same file and report.
    static void SetUpTestSuite() {
        file_ = new std::filesystem::path(testing::TestFolder() / "sample.sqlite");
        report_ = new ImportReport(CreateSampleSite(*file_));
    }
    static void TearDownTestSuite() {
        delete file_;
        delete report_;
    }
    // Opens a fresh connection for each call and returns the rows as Lines text, or the error
    // prefixed with "error: ", so a failing query shows up in the EXPECT_EQ message instead of
    // stopping the test.
    std::string Answer(const std::string& sql) {
        std::string error;
        auto site = OpenSqliteSite(*file_, &error);
        if (!site) return error;
        const QueryResult result = site->Query(sql);
        return result.ok() ? Lines(result) : "error: " + result.error;
    }
    static std::filesystem::path* file_;
    static ImportReport* report_;
};
std::filesystem::path* SampleSiteTest::file_ = nullptr;
ImportReport* SampleSiteTest::report_ = nullptr;

TEST_F(SampleSiteTest, ImportsWithoutAProblem) {
    EXPECT_TRUE(report_->written);
    EXPECT_EQ(report_->problemCount, 0) << (report_->problems.empty() ? "" : report_->problems.front());
    // The dump must create exactly 90 tables.
    EXPECT_EQ(report_->tables, 90);
}

TEST_F(SampleSiteTest, HasSomethingForEveryCommonTag) {
    // Each pair is a query and its exact Lines output, one value per line with a trailing newline;
    // the count(*) > 0 forms check presence only and give "1".
    const std::pair<const char*, const char*> answers[] = {
        // list, cover, single page (cover with content), external link; article, image, software, special models
        {"SELECT DISTINCT ispart FROM dede_arctype ORDER BY ispart", "0\n1\n2\n"},
        {"SELECT DISTINCT channeltype FROM dede_arctype ORDER BY channeltype", "-1\n1\n2\n3\n"},
        {"SELECT count(*) FROM dede_arctype WHERE ispart=1 AND content<>''", "1\n"},
        {"SELECT count(*) >= 35 FROM dede_archives WHERE channel=1 AND arcrank=0", "1\n"},
        {"SELECT count(*) FROM dede_addonarticle WHERE body LIKE '%#p#%#e#%'", "1\n"},
        {"SELECT count(*) FROM dede_archives WHERE arcrank=-1", "1\n"},
        {"SELECT count(*) FROM dede_archives a JOIN dede_arctiny t ON a.id=t.id AND a.sortrank=t.sortrank", "48\n"},
        {"SELECT count(*) > 0 FROM dede_addonimages WHERE imgurls LIKE '%{dede:img %'", "1\n"},
        {"SELECT count(*) > 0 FROM dede_addonsoft WHERE softlinks LIKE '%{dede:link %'", "1\n"},
        {"SELECT count(*) FROM dede_addonspec WHERE note LIKE '%{dede:specnote %'", "1\n"},
        {"SELECT count(*) > 0 FROM dede_archives WHERE FIND_IN_SET('h', flag) > 0", "1\n"},
        {"SELECT count(*) > 0 FROM dede_archives WHERE FIND_IN_SET('p', flag) > 0 AND litpic <> ''", "1\n"},
        {"SELECT count(*) > 0 FROM dede_tagindex t JOIN dede_taglist l ON l.tid = t.id", "1\n"},
        {"SELECT count(*) > 0 FROM dede_flink WHERE ischeck > 0", "1\n"},
        {"SELECT count(*) FROM dede_myad WHERE timeset=1", "1\n"},
        {"SELECT tagname FROM dede_mytag", "contact\n"},
        {"SELECT count(*) FROM dede_vote WHERE votenote LIKE '%<v:note%'", "1\n"},
        {"SELECT count(*) FROM dede_member", "3\n"},
        {"SELECT count(*) > 0 FROM dede_feedback WHERE ischeck=1", "1\n"},
        {"SELECT count(*) > 0 FROM dede_search_keywords", "1\n"},
        {"SELECT addtable FROM dede_channeltype ORDER BY id",
         "dede_addonspec\ndede_addonarticle\ndede_addonimages\ndede_addonsoft\n"},
    };
    for (const auto& [sql, rows] : answers) EXPECT_EQ(Answer(sql), rows) << sql;
}

TEST_F(SampleSiteTest, SettingsAreTheSitesOwn) {
    std::string error;
    auto site = OpenSqliteSite(*file_, &error);
    ASSERT_TRUE(site) << error;
    const SiteSettings settings = ReadSiteSettings(*site);
    ASSERT_EQ(settings.error, "");
    EXPECT_EQ(settings.tablePrefix, "dede_");
    EXPECT_EQ(settings.Value("cfg_basehost"), "http://127.0.0.1:8457");
    EXPECT_EQ(settings.Value("cfg_cmspath"), "");
    EXPECT_EQ(settings.Value("cfg_df_style"), "default");
    EXPECT_EQ(settings.Value("cfg_webname"), "青岚网络");
    EXPECT_EQ(settings.Value("cfg_medias_dir"), "/uploads");
    EXPECT_TRUE(settings.values.at("cfg_cli_time").number);
}

// Every picture the data links to is served: litpic, image sets, logos, ads.
TEST_F(SampleSiteTest, EveryPictureItLinksToIsThere) {
    std::string error;
    auto site = OpenSqliteSite(*file_, &error);
    ASSERT_TRUE(site) << error;
    std::string text;
    for (const char* sql : {"SELECT litpic FROM dede_archives", "SELECT imgurls FROM dede_addonimages",
                            "SELECT logo FROM dede_flink", "SELECT normbody FROM dede_myad"})
        text += Lines(site->Query(sql));
    // Only .svg paths under /uploads are matched, and more than 20 matches are required, so query
    // text with no links cannot pass.
    const std::regex picture(R"(/uploads/[A-Za-z0-9_/.-]+\.svg)");
    int found = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), picture); it != std::sregex_iterator(); ++it, ++found)
        EXPECT_TRUE(SampleSitePicture(it->str())) << it->str();
    EXPECT_GT(found, 20);
    // The first listed path must give SVG text, while a path not in the list and the dump's own
    // file name, with or without a slash, give nothing.
    const auto picture0 = SampleSitePicture(SampleSitePicturePaths().front());
    ASSERT_TRUE(picture0);
    EXPECT_TRUE(picture0->starts_with("<svg"));
    EXPECT_FALSE(SampleSitePicture("/uploads/none.svg"));
    EXPECT_FALSE(SampleSitePicture("site.sql"));
    EXPECT_FALSE(SampleSitePicture("/site.sql"));
}

TEST(SampleSiteDatabase, MadeOnceInTheCacheFolder) {
    const auto cache = testing::TestFolder() / "cache";
    CacheFolderSetting setting;
    setting.Set(cache);
    std::string error;
    const auto file = SampleSiteDatabase(&error);
    ASSERT_FALSE(file.empty()) << error;
    // The database lies directly in the program folder that ProgramFolder derives from the cache
    // variable.
    EXPECT_EQ(file.parent_path(), CacheFolderSetting::ProgramFolder(cache));
    const auto written = std::filesystem::last_write_time(file);
    // A second call returns the same path and leaves the write time unchanged, so the file is not
    // rebuilt.
    EXPECT_EQ(SampleSiteDatabase(&error), file);
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    auto site = OpenSqliteSite(file, &error);
    ASSERT_TRUE(site) << error;
    EXPECT_EQ(Lines(site->Query("SELECT typename FROM dede_arctype WHERE id=1")), "新闻动态\n");

    // A cache folder that cannot be made: a clear error, no file.
    std::ofstream(testing::TestFolder() / "a-file") << "x";
    // Pointing the cache at a regular file means the folder cannot be made, so an empty path and a
    // non-empty error are expected.
    setting.Set(testing::TestFolder() / "a-file");
    EXPECT_TRUE(SampleSiteDatabase(&error).empty());
    EXPECT_NE(error, "");
}

// Several programs started at once on a machine without the file: each
// gets the database (the first one's, or its own), and readers of one file
// at the same time all get their rows.
TEST(SampleSiteDatabase, ManyAtOnceAllGetIt) {
    // The setting outlives the joins below, so the variable stays pointed at this folder while
    // every run reads it.
    CacheFolderSetting setting;
    setting.Set(testing::TestFolder() / "cache-many");
    constexpr int kRuns = 6;
    std::vector<std::string> answers(kRuns);
    std::vector<std::thread> runs;
    for (int i = 0; i < kRuns; ++i) {
        // Each thread writes only answers[i], and all threads are joined before the answers are
        // read.
        runs.emplace_back([&answers, i] {
            std::string error;
            const auto file = SampleSiteDatabase(&error);
            if (file.empty()) {
                answers[i] = "no file: " + error;
                return;
            }
            auto site = OpenSqliteSite(file, &error);
            if (!site) {
                answers[i] = "not opened: " + error;
                return;
            }
            // Twenty reads per run let the runs read the shared file at the same time.
            for (int query = 0; query < 20; ++query) {
                const QueryResult result = site->Query("SELECT typename FROM dede_arctype WHERE id=1");
                if (!result.ok() || Lines(result) != "新闻动态\n") {
                    answers[i] = "query " + std::to_string(query) + ": " + (result.ok() ? Lines(result) : result.error);
                    return;
                }
            }
            answers[i] = "ok";
        });
    }
    for (std::thread& run : runs) run.join();
    // Every run must report "ok"; any other answer tells whether making, opening or querying the
    // file failed.
    for (int i = 0; i < kRuns; ++i) EXPECT_EQ(answers[i], "ok") << "run " << i;
}

}  // namespace
}  // namespace zentaro::dedecms::site
