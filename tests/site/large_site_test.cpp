// A large site (100,000 articles, 50 a day, so dates are equal by fifties)
// where MySQL reads in an index's order for a small LIMIT and sorts without a
// priority queue for a larger one, against what MariaDB 10.11 (MyISAM)
// returned for the same rows; its plan is noted with each.
#include <gtest/gtest.h>

#include <sstream>

#include "site_fixture.h"

namespace zentaro::dedecms::site {
namespace {

struct Case {
    const char* sql;
    const char* ids;
};

const Case kCases[] = {
    {R"(SELECT arc.id FROM `dede_archives` arc WHERE arc.arcrank > -1 AND arc.typeid IN (1,2,3) ORDER BY arc.sortrank desc LIMIT 0,10)",
     "100000,99999,99998,99980,99979,99978,99960,99959,99958,99940"},  // index sortrank; Using where
    {R"(SELECT arc.id FROM `dede_archives` arc WHERE arc.arcrank > -1 ORDER BY arc.click desc LIMIT 0,10)",
     "99979,99929,99879,99829,99779,99729,99679,99629,99579,99529"},  // index lastpost; Using where
    {R"(SELECT `id` FROM `dede_arctiny` arc WHERE arc.arcrank > -1 AND (arc.typeid='5') ORDER BY arc.sortrank desc LIMIT 0,10)",
     "99996,99976,99956,99936,99916,99896,99876,99856,99836,99816"},  // index sortrank; Using where
    {R"(SELECT `id` FROM `dede_arctiny` arc WHERE arc.arcrank > -1 AND (arc.typeid='5') ORDER BY arc.sortrank desc LIMIT 2000,10)",
     "59996,59916,59936,59856,59876,59896,59816,59836,59756,59776"},  // ALL NULL; Using where; Using filesort
    {R"(SELECT arc.id FROM `dede_archives` arc WHERE arc.arcrank > -1 AND FIND_IN_SET('c', arc.flag)>0 ORDER BY arc.sortrank asc LIMIT 0,10)",
     "1,2,6,7,11,12,16,17,21,22"},  // index sortrank; Using where
    {R"(SELECT arc.id FROM `dede_archives` arc WHERE arc.arcrank > -1 AND arc.typeid=7 ORDER BY arc.click desc LIMIT 30,10)",
     "96974,96874,96774,96674,96574,96474,96374,96274,96174,96074"},  // index lastpost; Using where
};

// Row i: typeid (i*7919)%20+1, a date every 50 rows, flag by (i*13)%5,
// arcrank -1 every 997th, clicks (i*31)%50; 5,000 rows per INSERT.
std::string LargeSiteDump() {
    const char* const flags[] = {"", "c", "p", "c,p", "h"};
    std::ostringstream dump;
    dump << "CREATE TABLE `dede_archives` (`id` mediumint(8) unsigned NOT NULL, `typeid` smallint(5) unsigned NOT NULL "
            "DEFAULT 0, `sortrank` int(10) unsigned NOT NULL DEFAULT 0, `flag` set('c','h','p','f','s','j','a','b') "
            "DEFAULT NULL, `arcrank` smallint(6) NOT NULL DEFAULT 0, `click` mediumint(8) unsigned NOT NULL DEFAULT 0, "
            "PRIMARY KEY (`id`), KEY `sortrank` (`sortrank`), KEY `mainindex` (`arcrank`,`typeid`,`flag`), KEY "
            "`lastpost` (`click`)) ENGINE=MyISAM DEFAULT CHARSET=utf8;\n"
            "CREATE TABLE `dede_arctiny` (`id` mediumint(8) unsigned NOT NULL, `typeid` smallint(5) unsigned NOT NULL, "
            "`arcrank` smallint(6) NOT NULL DEFAULT 0, `sortrank` int(10) unsigned NOT NULL DEFAULT 0, PRIMARY KEY "
            "(`id`), KEY `sortrank` (`sortrank`)) ENGINE=MyISAM DEFAULT CHARSET=utf8;\n";
    const int rows = 100000;
    for (int start = 1; start <= rows; start += 5000) {
        std::ostringstream archives, tiny;
        for (int i = start; i < start + 5000 && i <= rows; ++i) {
            const int channel = i * 7919 % 20 + 1;
            const long long sortrank = 1600000000LL + i / 50 * 86400LL;
            const int arcrank = i % 997 == 0 ? -1 : 0;
            archives << (i > start ? "," : "") << "(" << i << "," << channel << "," << sortrank << ",'"
                     << flags[i * 13 % 5] << "'," << arcrank << "," << i * 31 % 50 << ")";
            tiny << (i > start ? "," : "") << "(" << i << "," << channel << "," << arcrank << "," << sortrank << ")";
        }
        dump << "INSERT INTO `dede_archives` VALUES " << archives.str() << ";\n";
        dump << "INSERT INTO `dede_arctiny` VALUES " << tiny.str() << ";\n";
    }
    return dump.str();
}

SiteDatabase& LargeSite() {
    static const std::unique_ptr<SiteDatabase> site = [] {
        const auto file = testing::TestFolder() / "large.sqlite";
        std::istringstream dump(LargeSiteDump());
        const ImportReport report = ImportMysqlDump(dump, file);
        EXPECT_TRUE(report.written);
        EXPECT_EQ(report.rows, 200000);
        std::string error;
        auto opened = OpenSqliteSite(file, &error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }();
    if (!site) std::abort();
    return *site;
}

TEST(LargeSite, EqualKeysInTheOrderMariaDbGivesThem) {
    SiteDatabase& site = LargeSite();
    for (const Case& c : kCases) {
        const QueryResult result = site.Query(c.sql);
        ASSERT_EQ(result.error, "") << c.sql;
        std::string ids;
        for (const auto& row : result.rows) {
            if (!ids.empty()) ids += ',';
            ids += row[0].value_or("NULL");
        }
        EXPECT_EQ(ids, c.ids) << c.sql;
    }
}

// A sort of every row under a LIMIT reads the rows that come out on a
// second pass; RAND() must still move on once per row, as in MySQL, so the
// page's next RAND() is the one after a single pass.
TEST(LargeSite, ASortReadTwiceMovesRandOnOnce) {
    SiteDatabase& site = LargeSite();
    const Session session{1717214400, 11, 22};
    site.BeginPage(session);
    ASSERT_EQ(site.Query("SELECT COUNT(rand()) FROM dede_archives").error, "");
    const QueryResult after = site.Query("SELECT rand()");
    site.BeginPage(session);
    const QueryResult sorted = site.Query("SELECT id FROM dede_archives ORDER BY rand() LIMIT 10,5");
    ASSERT_EQ(sorted.error, "");
    EXPECT_EQ(sorted.rows.size(), 5u);
    EXPECT_EQ(testing::Lines(site.Query("SELECT rand()")), testing::Lines(after));
    // And the same statement on the same page start gives the same rows.
    site.BeginPage(session);
    EXPECT_EQ(testing::Lines(site.Query("SELECT id FROM dede_archives ORDER BY rand() LIMIT 10,5")),
              testing::Lines(sorted));
}

}  // namespace
}  // namespace zentaro::dedecms::site
