// The running-MySQL backend against the reference site's MariaDB (label
// oracle): it answers as the imported file does, follows the page's session,
// and refuses every write, which then changes nothing. Skipped when no server
// answers. ZENTARO_TEST_MYSQL names another server, as --mysql does.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dedecms/site/mysql_site.h"
#include "dedecms/site/site_settings.h"
#include "site_fixture.h"

namespace zentaro::dedecms::site {
namespace {

using testing::Lines;

// Each test connects afresh in SetUp and starts a page with the oracle session, so
// session-dependent values such as NOW() and rand() match the imported file.
class MysqlSiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* given = std::getenv("ZENTARO_TEST_MYSQL");
        // An empty ZENTARO_TEST_MYSQL counts as unset, so the default socket connection is tried.
        const std::string text = given && *given ? given
                                                 : "socket=/work/dede-render/run/mysqld.sock;user=root;db=dedecmsv57utf8sp2";
        MysqlOptions options;
        std::string error;
        ASSERT_TRUE(ParseMysqlOptions(text, options, error)) << error;
        site_ = OpenMysqlSite(options, &error);
        // A failed connection skips the test rather than failing it, while a malformed option
        // string still fails the ASSERT above.
        if (!site_) GTEST_SKIP() << "no MySQL server answers (" << text << "): " << error;
        site_->BeginPage(testing::kOracleSession);
    }
    std::unique_ptr<SiteDatabase> site_;
};

TEST_F(MysqlSiteTest, AnswersAsTheImportedFile) {
    auto file = testing::OpenOracleSite();
    ASSERT_TRUE(file);
    const char* const queries[] = {
        "SELECT arc.id,arc.title,tp.typename FROM `dede_archives` arc LEFT JOIN `dede_arctype` tp on arc.typeid=tp.id "
        "WHERE arc.arcrank > -1 AND arc.typeid IN (1,2,3) ORDER BY arc.sortrank desc LIMIT 0,10",
        "SELECT arc.id FROM `dede_archives` arc LEFT JOIN `dede_arctype` tp on arc.typeid=tp.id WHERE arc.arcrank > -1 "
        "ORDER BY rand() LIMIT 0,10",
        "SELECT NOW(), UNIX_TIMESTAMP()",
        "SELECT mid,uname,money,sex FROM dede_member ORDER BY mid",
        "SELECT id FROM dede_archives WHERE title LIKE '%网站%' ORDER BY id",
    };
    for (const char* sql : queries) {
        // Both sides restart the page before every query, so rand() and the clock start from the
        // same state; otherwise the ORDER BY rand() query would depend on what ran before it.
        file->BeginPage(testing::kOracleSession);
        site_->BeginPage(testing::kOracleSession);
        const QueryResult expected = file->Query(sql);
        const QueryResult result = site_->Query(sql);
        EXPECT_EQ(result.error, "") << sql;
        EXPECT_EQ(Lines(result), Lines(expected)) << sql;
        // Column names are compared as well as row text.
        EXPECT_EQ(result.columns, expected.columns) << sql;
    }
}

TEST_F(MysqlSiteTest, SettingsAndPrefixFromTheServer) {
    const SiteSettings settings = ReadSiteSettings(*site_);
    ASSERT_EQ(settings.error, "");
    EXPECT_EQ(settings.tablePrefix, "dede_");
    EXPECT_EQ(settings.Value("cfg_webname"), "示例站点");
}

TEST_F(MysqlSiteTest, WritesAreRefusedAndChangeNothing) {
    // One row of three numbers, read before and after, shows any deleted or inserted archive or
    // link and any changed click total.
    const std::string count = "SELECT (SELECT COUNT(*) FROM dede_archives), (SELECT COUNT(*) FROM dede_flink), "
                              "(SELECT SUM(click) FROM dede_archives)";
    const std::string before = Lines(site_->Query(count));
    const char* const writes[] = {
        "delete from dede_archives",
        "DELETE FROM `dede_flink` WHERE id=1",
        "update dede_archives set click=0",
        "insert into dede_flink(url,webname) values('x','y')",
        "drop table dede_flink",
        "SELECT 1; DELETE FROM dede_flink",
        "/*!40000 DELETE FROM dede_flink */",
        "SELECT * FROM dede_flink INTO OUTFILE '/tmp/zentaro-flink'",
        "SELECT SLEEP(30)",
    };
    for (const char* sql : writes) {
        const QueryResult result = site_->Query(sql);
        // Each statement must come back as an error result; the list includes a second statement
        // after a SELECT, a versioned comment, file output and a long SLEEP.
        EXPECT_FALSE(result.ok()) << sql;
    }
    EXPECT_EQ(Lines(site_->Query(count)), before);
}

// The server's message is passed through, so it names the missing table.
TEST_F(MysqlSiteTest, ServerErrorsComeBackAsErrors) {
    const QueryResult result = site_->Query("SELECT * FROM dede_no_such_table");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("dede_no_such_table"), std::string::npos) << result.error;
}

// No fixture: a socket path that does not exist must make OpenMysqlSite return null and fill the
// error.
TEST(OpenMysqlSite, SaysWhyItCannotConnect) {
    MysqlOptions options;
    options.socket = (testing::TestFolder() / "no.sock").string();
    options.host = "localhost";
    std::string error;
    EXPECT_EQ(OpenMysqlSite(options, &error), nullptr);
    EXPECT_NE(error, "");
}

}  // namespace
}  // namespace zentaro::dedecms::site

// The cleanup environment is registered here, and gtest takes ownership of the pointer and runs
// its TearDown after all tests.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new zentaro::dedecms::site::testing::TestFolderCleanup);
    return RUN_ALL_TESTS();
}
