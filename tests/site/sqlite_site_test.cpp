// The SELECTs DedeCMS's tags and page classes send, answered from the
// reference site imported into SQLite, against what the reference site's
// MariaDB answered (recorded with its session: timestamp 1717214400,
// rand_seed1 20240601, rand_seed2 20240602).
#include <gtest/gtest.h>

#include <fstream>

#include "site_fixture.h"

namespace zentaro::dedecms::site {
namespace {

using testing::Lines;

// One recorded exchange: a label for failure messages, the statement sent verbatim, and the
// expected text in the form Lines produces.
struct OracleCase {
    const char* what;
    const char* sql;
    // Each row ends with a newline and NULL appears as "NULL", while an empty column is nothing
    // between bars; texts such as {cmspath} are column contents, not placeholders filled in.
    const char* rows;  // "a|b" lines as MariaDB gave them
};

// The expected rows pin MySQL behaviours the SQLite side has to reproduce: rand() sequences from
// the session's seeds, utf8_general_ci comparison and PAD SPACE ordering, the page's clock, SET
// columns ordered by member number, and where rows with equal sort keys land under a full sort,
// under a LIMIT small enough for the priority queue, or when the rows are too long for the sort
// buffer.
const OracleCase kOracleCases[] = {
    {"arclist of a channel and its children, newest first",
     R"(SELECT arc.id,arc.title,arc.sortrank,tp.typedir,tp.typename,tp.namerule
        FROM `dede_archives` arc LEFT JOIN `dede_arctype` tp on arc.typeid=tp.id
        WHERE  arc.arcrank > -1 AND arc.typeid IN (1,2,3)  ORDER BY arc.sortrank desc LIMIT 0,10)",
     R"(60|示例科技发布2024年产品路线图|1716628860|{cmspath}/a/news/company|公司动态|{typedir}/{Y}/{M}{D}/{aid}.html
58|示例科技公益图书角落成|1716267480|{cmspath}/a/news/company|公司动态|{typedir}/{Y}/{M}{D}/{aid}.html
57|本站年度内容盘点与展望|1716083700|{cmspath}/a/news|新闻中心|{typedir}/{Y}/{M}{D}/{aid}.html
54|网页性能指标成为排名因素|1715565480|{cmspath}/a/news/industry|行业资讯|{typedir}/{Y}/{M}{D}/{aid}.html
50|网站无障碍设计成为行业新标准|1714897200|{cmspath}/a/news/industry|行业资讯|{typedir}/{Y}/{M}{D}/{aid}.html
47|浏览器兼容性问题的新变化|1712639820|{cmspath}/a/news/industry|行业资讯|{typedir}/{Y}/{M}{D}/{aid}.html
42|低代码平台在企业建站中的应用|1708310460|{cmspath}/a/news/industry|行业资讯|{typedir}/{Y}/{M}{D}/{aid}.html
5|产品团队开展用户体验调研活动|1707900300|{cmspath}/a/news/company|公司动态|{typedir}/{Y}/{M}{D}/{aid}.html
40|示例站点全新改版上线|1706601600|{cmspath}/a/news|新闻中心|{typedir}/{Y}/{M}{D}/{aid}.html
39|内容管理系统市场规模持续增长|1705739040|{cmspath}/a/news/industry|行业资讯|{typedir}/{Y}/{M}{D}/{aid}.html
)"},
    {"arclist by clicks",
     R"(SELECT arc.id,arc.click FROM `dede_archives` arc LEFT JOIN `dede_arctype` tp on arc.typeid=tp.id WHERE arc.arcrank > -1 ORDER BY arc.click desc LIMIT 0,10)",
     R"(23|1983
60|1962
37|1949
15|1938
58|1879
59|1876
54|1875
34|1836
33|1828
30|1762
)"},
    {"arclist with a flag",
     R"(SELECT arc.id,arc.flag FROM `dede_archives` arc LEFT JOIN `dede_arctype` tp on arc.typeid=tp.id WHERE arc.arcrank > -1 AND FIND_IN_SET('c', arc.flag)>0 ORDER BY arc.sortrank desc LIMIT 0,10)",
     R"(59|c
69|c
56|c
54|c
50|c
64|c,p
47|c
66|c
41|c
36|c
)"},
    {"arclist with a flag and without another",
     R"(SELECT arc.id,arc.litpic FROM `dede_archives` arc LEFT JOIN `dede_arctype` tp on arc.typeid=tp.id WHERE arc.arcrank > -1 AND FIND_IN_SET('p', arc.flag)>0 AND FIND_IN_SET('j', arc.flag)<1 ORDER BY arc.id desc LIMIT 0,5)",
     R"(65|/uploads/allimg/240428/65-0.jpg
64|/uploads/allimg/240419/64-0.jpg
63|/uploads/allimg/240410/63-0.jpg
62|/uploads/allimg/240401/62-0.jpg
58|/uploads/allimg/240521/1-240521045858.jpg
)"},
    {"arclist orderby rand with the channel joined",
     R"(SELECT arc.id FROM `dede_archives` arc LEFT JOIN `dede_arctype` tp on arc.typeid=tp.id WHERE arc.arcrank > -1 ORDER BY rand() LIMIT 0,10)",
     R"(59
48
10
38
52
32
3
13
65
19
)"},
    {"rand over a whole table",
     R"(SELECT id FROM dede_archives ORDER BY rand() LIMIT 0,10)",
     R"(46
53
29
30
62
57
1
9
39
42
)"},
    {"channel: top channels",
     R"(SELECT id,typename,typedir,isdefault,ispart,defaultname,namerule2,moresite,siteurl,sitepath FROM `dede_arctype` WHERE reid='0' And ishidden<>1 order by sortrank asc limit 0, 10)",
     R"(1|新闻中心|{cmspath}/a/news|1|0|index.html|{typedir}/list_{tid}_{page}.html|0||
4|产品中心|{cmspath}/a/products|1|1|index.html|{typedir}/list_{tid}_{page}.html|0||
7|技术文章|{cmspath}/a/tech|1|0|index.html|{typedir}/list_{page}.html|0||
10|关于我们|{cmspath}/a/about|1|1|index.html|{typedir}/list_{tid}_{page}.html|0||
11|官方论坛|http://bbs.example.com|1|2|index.html|{typedir}/list_{tid}_{page}.html|0||
12|专题|{cmspath}/a/special|1|0|index.html|{typedir}/list_{tid}_{page}.html|0||
)"},
    {"first child channel",
     R"(SELECT id,typename FROM `dede_arctype` WHERE reid='1' And ispart<2 And ishidden<>'1' ORDER BY sortrank asc limit 0,1)",
     R"(2|公司动态
)"},
    {"list page: count",
     R"(SELECT COUNT(*) AS `dd` FROM `dede_arctiny` arc WHERE  arc.arcrank > -1  AND ( arc.typeid IN(1,2,3) OR CONCAT(',', arc.typeid2, ',') like  '%,1,%'   ))",
     R"(32
)"},
    {"list page: ids of page 2",
     R"(SELECT `id` FROM `dede_arctiny` arc WHERE  arc.arcrank > -1  AND ( arc.typeid IN(1,2,3) OR CONCAT(',', arc.typeid2, ',') like  '%,1,%'   )  ORDER BY arc.sortrank desc LIMIT 10,10)",
     R"(38
36
31
29
28
27
22
20
18
17
)"},
    {"list page: a second channel through typeid2",
     R"(SELECT `id` FROM `dede_arctiny` arc WHERE  arc.arcrank > -1  AND ( (arc.typeid='9') OR CONCAT(',', arc.typeid2, ',') LIKE  '%,9,%' ) ORDER BY arc.sortrank desc LIMIT 0,10)",
     R"(56
53
52
49
46
44
41
35
34
32
)"},
    {"list page: the rows with the addon table joined by name",
     R"(SELECT arc.id,tp.typedir,dede_addonarticle.redirecturl FROM `dede_archives` arc LEFT JOIN `dede_arctype` tp ON arc.typeid=tp.id LEFT JOIN `dede_addonarticle` ON arc.id = dede_addonarticle.aid WHERE arc.id in(60,59,58,57) ORDER BY arc.sortrank desc)",
     R"(60|{cmspath}/a/news/company|
59|{cmspath}/a/tech/frontend|
58|{cmspath}/a/news/company|
57|{cmspath}/a/news|
)"},
    {"flink",
     R"(SELECT id,url,webname,sortrank FROM `dede_flink` WHERE ischeck>0 ORDER BY sortrank asc LIMIT 0,24)",
     R"(2|http://www.dedecms.com|织梦CMS官方|1
9|http://docs.dedecms.com/|DedeCMS维基手册|1
8|http://bbs.dedecms.com|织梦技术论坛|1
20|http://partner.example.com|示例合作伙伴|3
21|http://photo.example.com|示例图片站|4
22|http://edu.example.com|示例教育网|5
)"},
    {"tag by count",
     R"(SELECT id,tag,count FROM `dede_tagindex` ORDER BY count desc LIMIT 0,30)",
     R"(8|SEO|13
7|设计|12
1|DedeCMS|10
10|性能|10
4|PHP|9
6|前端|9
3|CSS|7
9|安全|7
5|MySQL|6
2|模板|1
)"},
    {"tag by rand",
     R"(SELECT id,tag FROM `dede_tagindex` ORDER BY rand() LIMIT 0,5)",
     R"(1|DedeCMS
9|安全
2|模板
10|性能
3|CSS
)"},
    {"LIKE on Chinese text",
     R"(SELECT arc.id FROM `dede_archives` arc WHERE arc.title LIKE '%网站%' ORDER BY arc.id)",
     R"(3
10
17
21
22
36
41
50
69
)"},
    {"LIKE ignores case",
     R"(SELECT arc.id FROM `dede_archives` arc WHERE arc.keywords LIKE '%css%' ORDER BY arc.id)",
     R"(19
24
37
43
51
59
)"},
    {"prenext: previous",
     R"(SELECT arc.id,arc.title FROM `dede_archives` arc where arc.id<60 And arc.arcrank>-1 And typeid='1' order by id desc)",
     R"(57|本站年度内容盘点与展望
40|示例站点全新改版上线
17|网站导航栏目结构说明
3|关于调整网站服务时间的公告
)"},
    {"prenext: next",
     R"(SELECT arc.id,arc.title FROM `dede_archives` arc where arc.id>3 And arc.arcrank>-1 And typeid='1' order by id asc)",
     R"(17|网站导航栏目结构说明
40|示例站点全新改版上线
57|本站年度内容盘点与展望
)"},
    {"the clock",
     R"(SELECT NOW(), UNIX_TIMESTAMP(), UNIX_TIMESTAMP(NOW()), UNIX_TIMESTAMP('2024-01-01 00:00:00'), FROM_UNIXTIME(1717214400, '%Y-%m-%d'))",
     R"(2024-06-01 12:00:00|1717214400|1717214400|1704038400|2024-06-01
)"},
    {"IF, IFNULL, CONCAT",
     R"(SELECT IF(1>0,'y','n'), IF('0','y','n'), IF('abc','y','n'), IFNULL(NULL,'x'), CONCAT('a',1,NULL), CONCAT('a',2.5), CONCAT_WS('-','a',NULL,'b'))",
     R"(y|n|n|x|NULL|a2.5|a-b
)"},
    {"FIND_IN_SET",
     R"(SELECT FIND_IN_SET('b','a,b,c'), FIND_IN_SET('B','a,b,c'), FIND_IN_SET('d','a,b,c'), FIND_IN_SET(NULL,'a'))",
     R"(2|2|0|NULL
)"},
    {"comparison and LIKE under utf8_general_ci",
     R"(SELECT 'abc' = 'ABC', 'a' = 'a  ', 'é' = 'E', 'abc' LIKE 'A%', 'a_c' LIKE 'a\_c', 'abc' LIKE 'a\_c', 'a ' LIKE 'a')",
     R"(1|1|1|1|1|0|0
)"},
    {"PAD SPACE: the shorter text compares as if padded with spaces, so a tab after it sorts first",
     R"(SELECT 'a' > 'a\t', 'a\n' < 'a', 'a' = 'a ', 'b' > 'a\t')",
     R"(1|1|1|1
)"},
    {"ORDER BY text under PAD SPACE",
     R"(SELECT id, REPLACE(typename, '\t', '<t>') FROM (SELECT 1 AS id, 'a' AS typename UNION ALL SELECT 2, 'a\t' UNION ALL SELECT 3, 'ab' UNION ALL SELECT 4, 'A ') x ORDER BY typename, id)",
     R"(2|a<t>
1|a
4|A 
3|ab
)"},
    {"MySQL's date functions and keywords answer the page's now, not the machine's",
     R"(SELECT CURDATE(), CURRENT_DATE, CURRENT_DATE(), CURTIME(), CURRENT_TIMESTAMP, LOCALTIME, YEAR(NOW()), MONTH('2024-06-01'), DAY('2024-06-01 12:00:00'), DAYOFMONTH('2024-06-09'), TO_DAYS('2024-06-01'), DATE_FORMAT('2024-06-01 08:05:09','%Y/%m/%d %H:%i:%s'), DATE('2024-06-01 12:00:00'), UNIX_TIMESTAMP(CURDATE()), MONTH('not a date'))",
     R"(2024-06-01|2024-06-01|2024-06-01|12:00:00|2024-06-01 12:00:00|2024-06-01 12:00:00|2024|6|1|9|739403|2024/06/01 08:05:09|2024-06-01|1717171200|NULL
)"},
    {"string functions, MySQL's operators",
     R"(SELECT 7 DIV 2, 10 % 3, LEFT('中文字符',2), RIGHT('abc',2), LENGTH('中'), CHAR_LENGTH('中'), 1 || 0, 1 && 0, "double quoted")",
     R"(3|1|中文|bc|3|1|1|0|double quoted
)"},
    {"RAND's sequence and a seeded RAND",
     R"(SELECT rand(), rand(), rand(3))",
     R"(0.07540211554188478|0.32045902248514724|0.9057697559760601
)"},
    {"equal sort keys, ascending",
     R"(SELECT id FROM dede_arctype ORDER BY sortrank asc)",
     R"(1
2
5
8
3
4
6
9
7
10
11
12
13
)"},
    {"text ordered under the collation",
     R"(SELECT typename FROM dede_arctype ORDER BY typename)",
     R"(专题
产品中心
公司动态
关于我们
前端开发
后端开发
图片展示
官方论坛
技术文章
新闻中心
行业资讯
软件下载
隐藏栏目
)"},
    {"a SET column orders by its members' numbers",
     R"(SELECT id,flag FROM dede_archives WHERE flag<>'' ORDER BY flag, id LIMIT 0,12)",
     R"(3|c
9|c
15|c
22|c
28|c
36|c
41|c
47|c
50|c
54|c
56|c
59|c
)"},
    {"sysconfig",
     R"(SELECT varname,value,type FROM dede_sysconfig WHERE varname IN ('cfg_basehost','cfg_cmspath','cfg_df_style','cfg_webname','cfg_cli_time'))",
     R"(cfg_basehost|http://www.example.com|string
cfg_cli_time|8|number
cfg_cmspath||string
cfg_df_style|default|string
cfg_webname|示例站点|string
)"},
    {"NULL, decimals and member names",
     R"(SELECT mid,uname,userid,money,sex FROM dede_member ORDER BY mid)",
     R"(1|admin|admin|0|男
2|设计师小王|designer|0|女
3|程序员老李|coder|0|男
4|编辑小张|editor|0|保密
)"},
    {"software",
     R"(SELECT aid,filetype,language,softtype,softrank FROM dede_addonsoft)",
     R"(66|.zip|简体中文|国产软件|5
67|.exe|简体中文|国产软件|4
68|.rar|简体中文|国产软件|3
)"},
    {"keywords by count",
     R"(SELECT keyword,count FROM dede_search_keywords ORDER BY count desc LIMIT 0,6)",
     R"(去年的热词|999
DedeCMS模板|120
CSS|85
伪静态|40
)"},
    {"group by with count",
     R"(SELECT typeid, COUNT(*) AS n FROM dede_archives GROUP BY typeid ORDER BY typeid)",
     R"(1|4
2|15
3|14
5|3
6|4
7|2
8|13
9|13
12|1
)"},
    {"equal sort keys, descending: MySQL's quicksort moves them",
     R"(SELECT id FROM dede_arctype ORDER BY sortrank desc)",
     R"(13
12
11
10
7
6
9
4
3
5
8
2
1
)"},
    {"equal sort keys under a LIMIT a third of the table: the priority queue",
     R"(SELECT id FROM dede_arctype ORDER BY sortrank asc LIMIT 1,5)",
     R"(2
5
8
3
6
)"},
    {"equal sort keys under a larger LIMIT: the whole sort, then the first rows",
     R"(SELECT id FROM dede_arctype ORDER BY sortrank desc LIMIT 0,8)",
     R"(13
12
11
10
7
6
9
4
)"},
    {"a column's position in ORDER BY",
     R"(SELECT id, sortrank FROM dede_arctype ORDER BY 2 desc, 1 LIMIT 0,4)",
     R"(13|7
12|6
11|5
10|4
)"},
    {"flink's own query, whole rows (too long for the sort buffer): equal keys by place in the table",
     R"(SELECT * FROM dede_flink where ischeck >= '1' And typeid = '1' order by sortrank asc limit 0,2)",
     R"(2|1|http://www.dedecms.com|织梦CMS官方||||1226375403|1|2
9|1|http://docs.dedecms.com/|DedeCMS维基手册||||1227772717|1|2
)"},
    {"the same rows, short: equal keys through the priority queue",
     R"(SELECT id,msg FROM dede_flink where ischeck >= '1' And typeid = '1' order by sortrank asc limit 0,2)",
     R"(9|
8|
)"},

};

// Each test opens its own connection on the file imported once for the program.
class SqliteSiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        site_ = testing::OpenOracleSite();
        // A fatal failure in SetUp skips the test body, so no test dereferences a null site_.
        ASSERT_TRUE(site_);
        // Starts a page with the oracle's session, so NOW() and rand() begin where the recording
        // began.
        site_->BeginPage(testing::kOracleSession);
    }
    std::unique_ptr<SiteDatabase> site_;
};

TEST_F(SqliteSiteTest, AnswersAsTheSitesMariaDb) {
    // The second time round, what the connection kept answers.
    for (const char* round : {"first", "again"}) {
        for (const OracleCase& c : kOracleCases) {
            // Restarting the page before every case makes each rand() case begin from the seeds,
            // so its rows do not depend on how many random numbers the cases before it drew.
            site_->BeginPage(testing::kOracleSession);
            const QueryResult result = site_->Query(c.sql);
            // Messages carry the case and the round, so a failure seen only on the second pass,
            // caused by what the connection kept, can be told apart.
            EXPECT_EQ(result.error, "") << c.what << ", " << round;
            EXPECT_EQ(Lines(result), c.rows) << c.what << ", " << round;
        }
    }
}

// Column names come back without backticks, in select-list order: the alias dd for COUNT(*) and
// the bare name typeid for an unaliased column.
TEST_F(SqliteSiteTest, ColumnNamesAreTheAliasesOrTheColumns) {
    const QueryResult result = site_->Query("SELECT COUNT(*) AS `dd`, typeid FROM `dede_arctiny` arc GROUP BY typeid LIMIT 1");
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.columns, (std::vector<std::string>{"dd", "typeid"}));
}

// The generator lives in the connection, and BeginPage reseeds it.
TEST_F(SqliteSiteTest, EachPageStartsRandFromTheSeeds) {
    const std::string sql = "SELECT id FROM dede_archives ORDER BY rand() LIMIT 0,5";
    const std::string first = Lines(site_->Query(sql));
    // The same statement twice on one page gives a different order, because the second call
    // continues the sequence.
    EXPECT_NE(Lines(site_->Query(sql)), first);  // the session's generator moved on
    site_->BeginPage(testing::kOracleSession);
    // The same session again reproduces the first five ids exactly.
    EXPECT_EQ(Lines(site_->Query(sql)), first);
    // Same timestamp, but seeds 1 and 2: the order changes, so rand() follows the seeds, not the
    // clock.
    site_->BeginPage({1717214400, 1, 2});
    EXPECT_NE(Lines(site_->Query(sql)), first);
}

// The page's timestamp alone drives NOW() and UNIX_TIMESTAMP(). The expected NOW() text sits eight
// hours ahead of UTC for those seconds: 1700000000 is 22:13:20 UTC and reads as 06:13:20, as in
// the oracle's clock case.
TEST_F(SqliteSiteTest, NowIsThePagesNow) {
    site_->BeginPage({1700000000, 0, 0});
    EXPECT_EQ(Lines(site_->Query("SELECT NOW(), UNIX_TIMESTAMP()")), "2023-11-15 06:13:20|1700000000\n");
    // The same statement on the next page: that page's time, not the answer before.
    site_->BeginPage({1700000060, 0, 0});
    // Sixty seconds later the minute moves from 13 to 14, so no answer kept from the earlier page
    // is served for the identical statement.
    EXPECT_EQ(Lines(site_->Query("SELECT NOW(), UNIX_TIMESTAMP()")), "2023-11-15 06:14:20|1700000060\n");
    // At that moment 32 of the 69 archives have a senddate before now.
    EXPECT_EQ(Lines(site_->Query("SELECT COUNT(*) FROM dede_archives WHERE senddate < UNIX_TIMESTAMP()")), "32\n");
    site_->BeginPage({0, 0, 0});
    // At timestamp 0 no senddate is earlier, so the count drops to 0: the condition takes the
    // current page's time on every call.
    EXPECT_EQ(Lines(site_->Query("SELECT COUNT(*) FROM dede_archives WHERE senddate < UNIX_TIMESTAMP()")), "0\n");
}

// Statements that would change the site, in several guises: lower case with backticks, a write
// after a SELECT, a write inside a version comment or parentheses, SELECT INTO OUTFILE, FOR
// UPDATE, REPLACE and TRUNCATE.
TEST_F(SqliteSiteTest, WritesAreRefusedAndChangeNothing) {
    const char* const writes[] = {
        "DELETE FROM dede_archives",
        "delete from `dede_archives` where id=1",
        "UPDATE dede_archives SET click=0",
        "INSERT INTO dede_arccache(md5hash) VALUES('x')",
        "DROP TABLE dede_archives",
        "SELECT 1; DELETE FROM dede_archives",
        "SELECT * FROM dede_archives INTO OUTFILE '/tmp/x'",
        "SELECT id FROM dede_archives FOR UPDATE",
        "REPLACE INTO dede_flink VALUES(1)",
        "TRUNCATE dede_archives",
        "/*!40000 DELETE FROM dede_archives */",
        "(DELETE FROM dede_archives)",
    };
    for (const char* sql : writes) {
        const QueryResult result = site_->Query(sql);
        // Each one must come back not ok and with no rows.
        EXPECT_FALSE(result.ok()) << sql;
        EXPECT_TRUE(result.rows.empty()) << sql;
    }
    // The archives table still holds all 69 rows afterwards, so none of the attempts took effect,
    // not even in part.
    EXPECT_EQ(Lines(site_->Query("SELECT COUNT(*) FROM dede_archives")), "69\n");
}

// DedeCMS's orderby='near' sorts by ABS(arc.id - 60); the id is unsigned, and
// MySQL stops the statement once a row's id is below 60.
TEST_F(SqliteSiteTest, UnsignedColumnsDoNotGoBelowZero) {
    // A null expectation means the statement must fail with MySQL's unsigned range error. Traced:
    // id 59 minus 60 would be -1, which an unsigned id cannot hold; limiting to id >= 60 keeps
    // every difference at zero or above; 60 - 59 is 1; arcrank is signed, so 0 - 5 gives -5.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT arc.id FROM dede_archives arc WHERE arc.arcrank > -1 ORDER BY ABS(arc.id - 60) LIMIT 0,5", nullptr},
        {"SELECT arc.id - 60 FROM dede_archives arc WHERE arc.id = 59", nullptr},
        {"SELECT arc.id FROM dede_archives arc WHERE arc.id >= 60 ORDER BY ABS(arc.id - 60) LIMIT 0,5",
         "60\n61\n62\n63\n64\n"},
        {"SELECT 60 - arc.id FROM dede_archives arc WHERE arc.id = 59", "1\n"},
        {"SELECT arc.arcrank - 5 FROM dede_archives arc WHERE arc.id = 1", "-5\n"},  // arcrank is signed
    };
    for (const auto& [sql, rows] : cases) {
        const QueryResult result = site_->Query(sql);
        if (!rows) {
            // Matched by substring, so only MySQL's wording of this message is fixed, not the rest
            // of the error text.
            EXPECT_NE(result.error.find("BIGINT UNSIGNED value is out of range"), std::string::npos) << sql;
            continue;
        }
        // Where rows are expected, the statement must also succeed with no error text.
        EXPECT_EQ(result.error, "") << sql;
        EXPECT_EQ(Lines(result), rows) << sql;
    }
}

// A missing table, a missing column, a statement with no select list, an unterminated string,
// sleep() and an empty statement must each come back not ok.
TEST_F(SqliteSiteTest, MysqlErrorsComeBackAsErrors) {
    for (const char* sql : {"SELECT * FROM dede_nothing", "SELECT nothing FROM dede_archives", "SELECT FROM",
                            "SELECT 'unfinished", "SELECT sleep(10)", ""}) {
        const QueryResult result = site_->Query(sql);
        EXPECT_FALSE(result.ok()) << sql;
    }
}

// Three paths that are not sites: a name with no file, a file holding dump text instead of a
// database, and the folder itself.
TEST(OpenSqliteSite, SaysWhyAFileCannotBeASite) {
    const auto folder = testing::TestFolder();
    const auto notSqlite = folder / "not-a-site.sqlite";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // OpenSqliteSite reads it.
    std::ofstream(notSqlite) << "-- MySQL dump\nCREATE TABLE x (a int);\n";
    for (const auto& path : {folder / "missing.sqlite", notSqlite, folder}) {
        std::string error;
        // Each path must give nullptr and also fill the error text.
        EXPECT_EQ(OpenSqliteSite(path, &error), nullptr) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

}  // namespace
}  // namespace zentaro::dedecms::site

// Registers the cleanup environment before RUN_ALL_TESTS, so the per-process folder, with the
// imported oracle file and the test sites, is removed after every test has run; Google Test takes
// ownership of the environment object.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new zentaro::dedecms::site::testing::TestFolderCleanup);
    return RUN_ALL_TESTS();
}
