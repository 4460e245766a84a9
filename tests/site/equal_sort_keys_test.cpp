// Rows with equal sort keys on a small site made for them
// (data/equal_sort_keys.sql: channels of equal sortrank, articles of equal
// dates and clicks, a SET column), against what MariaDB 10.11 (MyISAM)
// returned for the same dump: the order it reads the rows in (the table's,
// or an index's) and its filesort's order of equal rows.
#include <gtest/gtest.h>

#include "site_fixture.h"

namespace zentaro::dedecms::site {
namespace {

struct Case {
    const char* sql;
    const char* ids;  // the first column of MariaDB's rows
};

const Case kCases[] = {
    {R"(SELECT id FROM `dede_arctype` WHERE reid='0' And ishidden<>1 order by sortrank asc limit 0, 10)",
     "4,1,2,3,5,6"},
    {R"(SELECT id FROM `dede_arctype` WHERE reid='0' And ishidden<>1 order by sortrank asc limit 0, 2)",
     "4,5"},
    {R"(SELECT id FROM `dede_arctype` WHERE reid='2' And ishidden<>1 order by sortrank asc)",
     "7,13,10"},
    {R"(SELECT id FROM `dede_arctype` order by sortrank desc)",
     "1,14,13,11,10,9,15,7,6,5,3,2,4,12,8"},
    {R"(SELECT id FROM `dede_arctype` order by sortrank asc limit 2,3)",
     "4,3,15"},
    {R"(SELECT arc.id FROM `dede_archives` arc LEFT JOIN `dede_arctype` tp on arc.typeid=tp.id WHERE arc.arcrank > -1 AND arc.typeid IN (1,2,3) ORDER BY arc.sortrank desc LIMIT 0,10)",
     "40,36,38,33,35,31,30,28,26,25"},
    {R"(SELECT arc.id FROM `dede_archives` arc LEFT JOIN `dede_arctype` tp on arc.typeid=tp.id WHERE arc.arcrank > -1 ORDER BY arc.click desc LIMIT 0,10)",
     "11,35,23,5,29,28,34,10,40,16"},
    {R"(SELECT arc.id FROM `dede_archives` arc LEFT JOIN `dede_arctype` tp on arc.typeid=tp.id WHERE arc.arcrank > -1 AND FIND_IN_SET('c', arc.flag)>0 ORDER BY arc.sortrank desc LIMIT 0,5)",
     "40,39,36,32,33"},
    {R"(SELECT arc.id FROM `dede_archives` arc WHERE arc.arcrank > -1 AND (arc.typeid='2') ORDER BY arc.sortrank desc LIMIT 3,5)",
     "23,18,13,8,3"},
    {R"(SELECT arc.id FROM `dede_archives` arc WHERE arc.id in(3,9,12,15,21,24,30) ORDER BY arc.sortrank desc)",
     "30,24,21,12,15,9,3"},
    {R"(SELECT arc.id, arc.click AS hot FROM `dede_archives` arc ORDER BY hot desc, 1 LIMIT 0,6)",
     "5,11,17,23,29,35"},
    {R"(SELECT arc.id FROM `dede_archives` arc ORDER BY arc.flag LIMIT 0,8)",
     "21,13,14,27,6,7,28,20"},
};

TEST(EqualSortKeys, InTheOrderMariaDbGivesThem) {
    const auto file = testing::TestFolder() / "equal_sort_keys.sqlite";
    const ImportReport report = ImportMysqlDumpFile(ZENTARO_EQUAL_SORT_KEYS_DUMP, file);
    ASSERT_TRUE(report.written);
    ASSERT_EQ(report.problemCount, 0);
    std::string error;
    auto site = OpenSqliteSite(file, &error);
    ASSERT_TRUE(site) << error;
    for (const Case& c : kCases) {
        const QueryResult result = site->Query(c.sql);
        ASSERT_EQ(result.error, "") << c.sql;
        std::string ids;
        for (const auto& row : result.rows) {
            if (!ids.empty()) ids += ',';
            ids += row[0].value_or("NULL");
        }
        EXPECT_EQ(ids, c.ids) << c.sql;
    }
}

}  // namespace
}  // namespace zentaro::dedecms::site
