// Small tables whose sort keys are mostly equal, read through MySQL's
// priority queue (ORDER BY k DESC LIMIT n over a MyISAM table), against the
// rows MariaDB 10.11 returned for them. Which of the equal rows come out,
// and in which order, follows the queue's history: rows the queue drops at
// once are not copied out, and when the last row read is one of them and
// still comes out (it ties with a kept row), the answer must not change.
#include <gtest/gtest.h>

#include <sstream>

#include "site_fixture.h"

namespace zentaro::dedecms::site {
namespace {

struct TieCase {
    const char* keys;  // k of rows 1, 2, … in the order they were inserted
    const char* first3;  // LIMIT 0,3
    const char* after1;  // LIMIT 1,2
    const char* first5;  // LIMIT 0,5
};

const TieCase kTieCases[] = {
    {"2 3 1 1 3 1 2 3", "2,5,8", "5,8", "2,8,5,1,7"},
    {"3 2 1 1 3 3", "1,5,6", "5,6", "1,5,6,2,3"},
    {"2 1 3 3 1 3", "6,3,4", "3,4", "3,4,6,1,2"},
    {"2 3 1 3 3 3", "6,2,5", "2,5", "2,4,5,6,1"},
    {"2 1 3 2 2 3", "6,3,1", "3,1", "3,6,1,4,5"},
    {"3 1 3 2 3 2 1", "1,5,3", "5,3", "1,3,5,4,6"},
    {"2 1 3 1 3 1 3", "5,3,7", "3,7", "7,3,5,1,4"},
    {"3 3 3 2 3 3 3", "1,2,3", "2,3", "1,2,3,7,5"},
    {"2 2 2 2 1 3 2 3", "6,8,3", "8,3", "8,6,1,2,3"},
    {"2 3 2 3 1 1 3 3 2", "7,2,4", "2,4", "2,4,7,8,9"},
    {"2 3 3 1 1 3 3 2", "2,3,6", "3,6", "2,3,7,6,1"},
    {"2 3 3 3 3 1 1 2", "2,3,4", "3,4", "2,3,4,5,1"},
    {"1 1 2 3 3 2 3 2 1", "5,7,4", "7,4", "7,4,5,3,6"},
    {"2 2 3 1 3 1 2 2 2", "3,5,9", "5,9", "3,5,1,2,7"},
    {"3 3 3 1 2 3 3", "1,2,3", "2,3", "1,2,3,7,6"},
    {"2 3 3 2 3 2 3 2", "5,2,3", "2,3", "7,2,3,5,8"},
    {"1 2 2 2 2 1 3", "7,2,3", "2,3", "7,2,3,4,5"},
    {"2 2 1 2 3 3 2", "6,5,1", "5,1", "5,6,1,2,7"},
    {"2 3 3 1 3 3 3 3", "8,2,3", "2,3", "8,2,3,7,5"},
    {"3 1 3 3 1 2 1 2 3", "1,9,3", "9,3", "1,3,4,9,8"},
    {"1 2 3 1 1 1 3", "7,3,2", "3,2", "7,3,2,4,5"},
    {"3 1 2 3 1 1 2", "1,4,7", "4,7", "1,4,7,3,5"},
    {"2 2 2 3 2 3 1 1 3", "6,9,4", "9,4", "9,4,6,2,3"},
    {"3 3 2 1 2 1 2 2 3", "1,2,9", "2,9", "1,2,9,3,7"},
    {"3 1 2 3 2 2 3", "1,7,4", "7,4", "1,7,4,3,5"},
    {"3 2 1 2 3 2", "1,5,2", "5,2", "1,5,2,4,6"},
    {"2 2 3 3 3 2 2", "5,3,4", "3,4", "3,4,5,7,2"},
    {"2 3 2 2 3 3 2", "5,2,6", "2,6", "2,5,6,7,3"},
    {"1 2 3 2 2 3", "6,3,2", "3,2", "3,6,2,4,5"},
    {"3 2 2 1 2 1 2 3", "1,8,2", "8,2", "1,8,2,3,7"},
    {"2 2 3 3 3 1 3", "5,7,3", "7,3", "3,4,5,7,1"},
    {"1 1 3 2 3 2 3 2", "5,7,3", "7,3", "7,3,5,8,4"},
    {"3 3 3 1 2 2", "1,2,3", "2,3", "1,2,3,5,6"},
    {"1 2 3 3 2 3 3", "6,7,3", "7,3", "7,3,4,6,2"},
    {"2 2 3 3 2 1 1 1 3", "9,3,4", "3,4", "3,4,9,1,2"},
    {"3 2 2 1 2 2 2", "1,2,3", "2,3", "1,2,3,7,5"},
    {"3 2 2 3 3 2 1", "1,5,4", "5,4", "1,4,5,3,6"},
    {"3 3 3 3 3 2 3 2", "2,3,4", "3,4", "1,2,3,4,5"},
    {"3 2 3 1 2 2", "1,3,2", "3,2", "1,3,2,5,6"},
    {"3 3 1 3 1 2 3", "1,2,7", "2,7", "1,2,7,4,6"},
};

std::string TieDump() {
    std::ostringstream dump;
    for (std::size_t t = 0; t < std::size(kTieCases); ++t) {
        dump << "CREATE TABLE `t" << t << "` (`id` int NOT NULL, `k` int NOT NULL, PRIMARY KEY (`id`)) "
             << "ENGINE=MyISAM DEFAULT CHARSET=utf8;\nINSERT INTO `t" << t << "` VALUES ";
        std::istringstream keys(kTieCases[t].keys);
        int k = 0;
        for (int id = 1; keys >> k; ++id) dump << (id > 1 ? "," : "") << '(' << id << ',' << k << ')';
        dump << ";\n";
    }
    return dump.str();
}

std::string Ids(const QueryResult& result) {
    std::string ids;
    for (const auto& row : result.rows) {
        if (!ids.empty()) ids += ',';
        ids += row[0].value_or("NULL");
    }
    return ids;
}

TEST(PriorityQueueTies, ComeOutAsMariaDbGivesThem) {
    const auto file = testing::TestFolder() / "ties.sqlite";
    std::istringstream dump(TieDump());
    const ImportReport report = ImportMysqlDump(dump, file);
    ASSERT_TRUE(report.written);
    ASSERT_EQ(report.problemCount, 0) << (report.problems.empty() ? "" : report.problems.front());
    std::string error;
    auto site = OpenSqliteSite(file, &error);
    ASSERT_TRUE(site) << error;
    for (std::size_t t = 0; t < std::size(kTieCases); ++t) {
        const TieCase& c = kTieCases[t];
        const std::string select = "SELECT id FROM t" + std::to_string(t) + " ORDER BY k DESC LIMIT ";
        EXPECT_EQ(Ids(site->Query(select + "0,3")), c.first3) << c.keys;
        EXPECT_EQ(Ids(site->Query(select + "1,2")), c.after1) << c.keys;
        EXPECT_EQ(Ids(site->Query(select + "0,5")), c.first5) << c.keys;
    }
}

}  // namespace
}  // namespace zentaro::dedecms::site
