// Dumps into SQLite: the reference site's whole mysqldump, DedeCMS's own
// backup files, and small dumps with what real dumps hold or break on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dedecms/site/statement_splitter.h"
#include "site_fixture.h"

namespace zentaro::dedecms::site {
namespace {

using testing::Lines;

// Opens the imported file as a site. On failure it marks the test failed with the opener's error
// and returns a null pointer for the caller to check.
std::unique_ptr<SiteDatabase> Open(const std::filesystem::path& file) {
    std::string error;
    auto site = OpenSqliteSite(file, &error);
    EXPECT_NE(site, nullptr) << error;
    return site;
}

// Opens the file afresh for each query, so it sees only what the import left on disk. An error
// comes back as text prefixed "error: ", so a mismatch shows the message rather than an empty
// answer.
std::string Answer(const std::filesystem::path& file, const std::string& sql) {
    auto site = Open(file);
    if (!site) return "(no site)";
    const QueryResult result = site->Query(sql);
    return result.ok() ? Lines(result) : "error: " + result.error;
}

// Wraps the dump text in a stream, so inline dumps go through the same stream reader as a file.
ImportReport ImportText(const std::string& dump, const std::filesystem::path& target) {
    std::istringstream input(dump);
    return ImportMysqlDump(input, target);
}

TEST(DumpImport, TheReferenceSitesDumpWhole) {
    const auto target = testing::TestFolder() / "whole.sqlite";
    // ZENTARO_ORACLE_DUMP names the reference dump and is supplied from outside this file.
    const ImportReport report = ImportMysqlDumpFile(ZENTARO_ORACLE_DUMP, target);
    EXPECT_TRUE(report.written);
    EXPECT_EQ(report.problemCount, 0);
    EXPECT_EQ(report.statementsSkipped, 0);
    // information_schema.tables on the site's MariaDB: 90 tables, 4429 rows.
    EXPECT_EQ(report.tables, 90);
    EXPECT_EQ(report.rows, 4429);
    // The same answers as the site's MariaDB.
    const std::pair<const char*, const char*> answers[] = {
        {"SELECT count(*) FROM dede_archives", "69\n"},
        {"SELECT count(*) FROM dede_sysconfig", "157\n"},
        {"SELECT sum(length(body)) FROM dede_addonarticle", "30904\n"},
        {"SELECT count(*) FROM dede_archives WHERE title LIKE '%&%'", "1\n"},
        {"SELECT value FROM dede_sysconfig WHERE varname='cfg_webname'", "示例站点\n"},
    };
    // Expected strings are written as Lines gives them: one line per row and columns joined by
    // '|', so each single-row answer ends in a newline.
    for (const auto& [sql, rows] : answers) EXPECT_EQ(Answer(target, sql), rows) << sql;
}

// One small dump and what importing it must give: the report's counts, a piece of its first
// problem, and one query's answer on the result.
struct DumpCase {
    const char* what;
    const char* dump;
    std::int64_t tables, rows, skipped;
    const char* problem;  // a part of the first problem, "" when none
    const char* sql;
    const char* answer;
};

const DumpCase kDumpCases[] = {
    {"mariadb-dump's frame: sandbox line, conditional comments, LOCK TABLES, DISABLE KEYS",
     "/*M!999999\\- enable the sandbox mode */ \n-- MariaDB dump 10.19\n"
     "/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;\n/*!40101 SET NAMES utf8mb4 */;\n"
     "DROP TABLE IF EXISTS `t`;\n/*!40101 SET @saved_cs_client     = @@character_set_client */;\n"
     "CREATE TABLE `t` (\n  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,\n  `name` varchar(30) NOT NULL DEFAULT '',\n"
     "  PRIMARY KEY (`id`),\n  KEY `name` (`name`(10))\n) ENGINE=MyISAM AUTO_INCREMENT=3 DEFAULT CHARSET=utf8mb3 COLLATE=utf8mb3_general_ci;\n"
     "LOCK TABLES `t` WRITE;\n/*!40000 ALTER TABLE `t` DISABLE KEYS */;\nINSERT INTO `t` VALUES\n(1,'一'),\n(2,'二');\n"
     "/*!40000 ALTER TABLE `t` ENABLE KEYS */;\nUNLOCK TABLES;\n/*!40101 SET SQL_MODE=@OLD_SQL_MODE */;\n-- Dump completed\n",
     1, 2, 0, "", "SELECT id, name FROM t", "1|一\n2|二\n"},
    {"MySQL's string escapes",
     "CREATE TABLE t (s text);\nINSERT INTO t VALUES ('a\\nb'),('c\\td'),('it\\'s'),('say \\\"hi\\\"'),('back\\\\slash'),('x''y'),"
     "(\"dq\"),('\\Z'),('50\\%');\n",
     1, 9, 0, "", "SELECT replace(replace(s, char(10), '<n>'), char(9), '<t>') FROM t",
     "a<n>b\nc<t>d\nit's\nsay \"hi\"\nback\\slash\nx'y\ndq\n\x1a\n50\\%\n"},
    {"hex, _binary and bit literals, NULL, signs and decimals",
     "CREATE TABLE t (b varbinary(10), n int, d decimal(8,2), f double, m bit(3));\n"
     "INSERT INTO t VALUES (0x414243,-5,12.5,1.5e3,b'101'),(X'4445',+7,-0.10,2,b'0'),(_binary 'gh',NULL,3,-1.25,NULL),"
     "(_utf8mb4'中',0,0,0,0);\n",
     1, 4, 0, "", "SELECT b, n, d, f, m FROM t", "ABC|-5|12.50|1500|5\nDE|7|-0.10|2|0\ngh|NULL|3.00|-1.25|NULL\n中|0|0.00|0|0\n"},
    {"integer columns compare as numbers, text ones as text",
     "CREATE TABLE t (n int, s varchar(5));\nINSERT INTO t VALUES ('10','10'),('9','9'),('100','100');\n",
     1, 3, 0, "", "SELECT n FROM t ORDER BY n", "9\n10\n100\n"},
    {"a column list, and INSERT IGNORE",
     "CREATE TABLE t (a int, b varchar(5) DEFAULT 'x');\nINSERT IGNORE INTO `t` (`b`,`a`) VALUES ('one',1),('two',2);\n",
     1, 2, 0, "", "SELECT a, b FROM t ORDER BY a", "1|one\n2|two\n"},
    {"columns left out get their defaults, as MySQL gives them",
     "CREATE TABLE t (a int, b varchar(5) NOT NULL DEFAULT 'x', c smallint(6) NOT NULL DEFAULT -1, d int NOT NULL,"
     " e char(3) NOT NULL, f text, g enum('p','q') NOT NULL DEFAULT 'q');\nINSERT INTO t (a) VALUES (1);\n",
     1, 1, 0, "", "SELECT * FROM t", "1|x|-1|0||NULL|q\n"},
    {"a ';' inside strings, names and comments does not end a statement",
     "CREATE TABLE `we;ird` (`a;b` varchar(9) COMMENT 'x;y', e enum('p;q','r'));\n/* a; comment */\n# another;\n"
     "INSERT INTO `we;ird` VALUES ('1;2','p;q');\n",
     1, 1, 0, "", "SELECT `a;b`, e FROM `we;ird`", "1;2|p;q\n"},
    {"a table made again after DROP TABLE keeps only its new rows",
     "CREATE TABLE t (a int);\nINSERT INTO t VALUES (1);\nDROP TABLE IF EXISTS `t`;\nCREATE TABLE t (a int, b int);\n"
     "INSERT INTO t VALUES (2,3);\n",
     2, 2, 0, "", "SELECT * FROM t", "2|3\n"},
    {"a string without its closing quote at the end: what came before is kept",
     "CREATE TABLE t (a varchar(9));\nINSERT INTO t VALUES ('kept');\nINSERT INTO t VALUES ('lost);\n",
     1, 1, 1, "第 3 行", "SELECT a FROM t", "kept\n"},
    {"a row with the wrong number of values: its statement is skipped, no row of it kept",
     "CREATE TABLE t (a int, b int);\nINSERT INTO t VALUES (1,2),(3);\nINSERT INTO t VALUES (4,5);\n",
     1, 1, 1, "第 2 行", "SELECT a FROM t", "4\n"},
    {"rows for a table never made",
     "CREATE TABLE t (a int);\n\n\nINSERT INTO nothing VALUES (1);\nINSERT INTO t VALUES (1);\n",
     1, 1, 1, "第 4 行：INSERT 的表 nothing", "SELECT a FROM t", "1\n"},
    {"a value that is not a constant",
     "CREATE TABLE t (a int);\nINSERT INTO t VALUES (NOW());\nINSERT INTO t VALUES (1);\n",
     1, 1, 1, "不是常量", "SELECT a FROM t", "1\n"},
    {"a statement nobody writes in a dump",
     "CREATE TABLE t (a int);\nGRANT ALL ON *.* TO 'x';\nINSERT INTO t VALUES (1);\n",
     1, 1, 1, "读不懂的语句「GRANT", "SELECT a FROM t", "1\n"},
    {"a CREATE TABLE that cannot be read",
     "CREATE TABLE t2 LIKE t;\nCREATE TABLE t (a int);\n",
     1, 0, 1, "LIKE", "SELECT count(*) FROM t", "0\n"},
    {"a byte order mark before the first statement, as Windows editors save a dump",
     "\xEF\xBB\xBF" "CREATE TABLE t (a varchar(9));\nINSERT INTO t VALUES ('\xEF\xBB\xBFkept');\n",
     1, 1, 0, "", "SELECT length(a) FROM t", "7\n"},
    {"a byte order mark then a comment (MySQL-Front's header)",
     "\xEF\xBB\xBF# Host: localhost\n/*!40101 SET NAMES utf8 */;\nCREATE TABLE t (a int);\nINSERT INTO t VALUES (1);\n",
     1, 1, 0, "", "SELECT a FROM t", "1\n"},
    {"phpMyAdmin's frame: \"--\" alone on a line above each table and its rows, CREATE TABLE IF NOT EXISTS",
     "--\n-- 表的结构 `t`\n--\n\nCREATE TABLE IF NOT EXISTS `t` (\n  `a` int(11) NOT NULL\n) ENGINE=MyISAM;\n\n--\n"
     "-- 转存表中的数据 `t`\n--\n\nINSERT INTO `t` (`a`) VALUES\n(1),\n(2);\n--\t tab\nINSERT INTO t VALUES (3);\n",
     1, 3, 0, "", "SELECT a FROM t", "1\n2\n3\n"},
    {"nothing at all", "", 0, 0, 0, "", "SELECT count(*) FROM sqlite_master", "0\n"},
    {"bytes that are no SQL", "\x01\x02\xff\xfe\x00\x00;;;\n", 0, 0, 1, "读不懂的语句", "SELECT 1", "1\n"},
    {"a comment that never ends", "CREATE TABLE t (a int);\n/* to the end", 1, 0, 1, "第 2 行：语句在文件结束时还没有结束", "SELECT count(*) FROM t", "0\n"},
};

TEST(DumpImport, SmallDumpsWithWhatRealOnesHoldOrBreakOn) {
    int number = 0;
    for (const DumpCase& c : kDumpCases) {
        // A file per case, so rows or tables left by one case never reach the next.
        const auto target = testing::TestFolder() / ("case" + std::to_string(++number) + ".sqlite");
        // A string literal with a NUL inside needs its length.
        const std::string dump = std::string(c.what).starts_with("bytes") ? std::string(c.dump, 10) : std::string(c.dump);
        const ImportReport report = ImportText(dump, target);
        EXPECT_TRUE(report.written) << c.what;
        EXPECT_EQ(report.tables, c.tables) << c.what;
        EXPECT_EQ(report.rows, c.rows) << c.what;
        EXPECT_EQ(report.statementsSkipped, c.skipped) << c.what;
        // A non-empty problem piece must appear in the first kept problem. An empty one requires
        // no problem at all, and the first problem found is printed to explain a failure.
        if (*c.problem) {
            ASSERT_FALSE(report.problems.empty()) << c.what;
            EXPECT_NE(report.problems.front().find(c.problem), std::string::npos) << c.what << ": " << report.problems.front();
        } else {
            EXPECT_EQ(report.problemCount, 0) << c.what << ": " << (report.problems.empty() ? "" : report.problems.front());
        }
        // The query runs even on cases with skipped statements, showing which rows were kept
        // around the failure.
        EXPECT_EQ(Answer(target, c.sql), c.answer) << c.what;
    }
}

// The dump is read in pieces of any size: a piece may end inside the mark, a
// string or a comment. Byte by byte gives the statements whole.
TEST(StatementSplitter, PiecesCutAnywhereGiveTheSameStatements) {
    // The dump holds a byte order mark and a ';' inside a block comment, a line comment and a
    // string. It ends with a statement that has no ';'.
    const std::string dump = "\xEF\xBB\xBF/* c; */ CREATE TABLE t (a text);\n-- x;\nINSERT INTO t VALUES ('a;b');\nSELECT 1";
    // Piece sizes of 1, 2 and 4 cut inside the three-byte mark, the comments and the string; the
    // full size gives one piece.
    for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{4}, dump.size()}) {
        std::vector<std::string> statements;
        // Each statement reaches the callback as text; the second argument is ignored here.
        StatementSplitter splitter([&](std::string_view text, std::int64_t) { statements.emplace_back(text); });
        for (std::size_t at = 0; at < dump.size(); at += size) splitter.Feed(std::string_view(dump).substr(at, size));
        // Finish hands over the trailing statement left without ';'. As expected below, the mark
        // is dropped, each ';' ends a statement without being kept, and the newline after it
        // starts the next statement's text.
        EXPECT_TRUE(splitter.Finish());
        EXPECT_EQ(statements, (std::vector<std::string>{"/* c; */ CREATE TABLE t (a text)", "\n-- x;\nINSERT INTO t VALUES ('a;b')",
                                                        "\nSELECT 1"}))
            << "pieces of " << size;
    }
    // What only begins like the mark is text, not dropped.
    std::vector<std::string> statements;
    StatementSplitter splitter([&](std::string_view text, std::int64_t) { statements.emplace_back(text); });
    // Two of the mark's three bytes, then the end: the splitter does not drop them and gives them
    // back as one statement.
    splitter.Feed("\xEF\xBB");
    EXPECT_TRUE(splitter.Finish());
    EXPECT_EQ(statements, std::vector<std::string>{"\xEF\xBB"});
}

TEST(DumpImport, KeepsFewProblemsButCountsThemAll) {
    std::string dump = "CREATE TABLE t (a int);\n";
    // Each of the 500 inserts names a table never made, so each is skipped and counted as a
    // problem.
    for (int i = 0; i < 500; ++i) dump += "INSERT INTO missing VALUES (1);\n";
    const ImportReport report = ImportText(dump, testing::TestFolder() / "many.sqlite");
    EXPECT_EQ(report.statementsSkipped, 500);
    EXPECT_EQ(report.problemCount, 500);
    // At most 50 problem messages are kept, while problemCount keeps the full total.
    EXPECT_LE(report.problems.size(), 50u);
}

TEST(DumpImport, ReplacesTheFileOnlyWhenDone) {
    const auto target = testing::TestFolder() / "replaced.sqlite";
    // The second import writes over the same target; the query after it must see only the second
    // row.
    ASSERT_TRUE(ImportText("CREATE TABLE t (a int);\nINSERT INTO t VALUES (1);\n", target).written);
    ASSERT_TRUE(ImportText("CREATE TABLE t (a int);\nINSERT INTO t VALUES (2);\n", target).written);
    EXPECT_EQ(Answer(target, "SELECT a FROM t"), "2\n");
    // No file with the .importing extension may be left in the test folder once the imports have
    // finished.
    for (const auto& entry : std::filesystem::directory_iterator(testing::TestFolder()))
        EXPECT_NE(entry.path().extension(), ".importing") << entry.path();

    // The target's folder does not exist, so nothing can be written and the report must say why.
    const ImportReport nowhere = ImportText("CREATE TABLE t (a int);\n", testing::TestFolder() / "no-folder" / "x.sqlite");
    EXPECT_FALSE(nowhere.written);
    EXPECT_FALSE(nowhere.problems.empty());
    // A dump file that cannot be opened writes nothing; the query after it shows that the file
    // from the second import was left as it was.
    const ImportReport noFile = ImportMysqlDumpFile(testing::TestFolder() / "no-such.sql", target);
    EXPECT_FALSE(noFile.written);
    EXPECT_EQ(Answer(target, "SELECT a FROM t"), "2\n");
}

// What DedeCMS's 数据备份 writes to data/backupdata/: SHOW CREATE TABLE after
// a DROP in the structure file, then per table files of one INSERT a line,
// every value quoted, line breaks written as \r\n escapes. The files' names
// changed in 5.7.80; sites on 5.7 SP2 and before keep backups named the old way.
struct BackupNaming {
    // Each field is a file name as one release writes it; the structure name also names the folder
    // the files are put in.
    const char* release;
    const char* structure;
    const char* arctype;
    const char* flink;
};
const BackupNaming kBackupNamings[] = {
    {"5.7.80 and later", "4f1e2d3c4b5a69788796_tables_struct.txt", "0a1b2c3d4e5f60718293_dede_arctype.txt",
     "99aa88bb77cc66dd55ee_dede_flink.txt"},
    {"5.7 SP2 and before", "tables_struct_4f1e2d3c4b5a6978.txt", "dede_arctype_0_0a1b2c3d4e5f6071.txt",
     "dede_flink_0_99aa88bb77cc66dd.txt"},
};

TEST(DedeBackupImport, ReadsTheStructureThenTheTables) {
    for (const BackupNaming& naming : kBackupNamings) {
        // Each naming gets its own folder, so the two runs never see each other's files.
        const auto folder = testing::TestFolder() / "backupdata" / naming.structure;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / naming.structure, std::ios::binary)
            << "DROP TABLE IF EXISTS `dede_arctype`;\r\nCREATE TABLE `dede_arctype` (\n  `id` smallint(5) unsigned NOT NULL "
               "AUTO_INCREMENT,\n  `typename` char(30) NOT NULL DEFAULT '',\n  PRIMARY KEY (`id`)\n) ENGINE=MyISAM DEFAULT "
               "CHARSET=utf8;\r\nDROP TABLE IF EXISTS `dede_flink`;\r\nCREATE TABLE `dede_flink` (\n  `id` smallint(5) "
               "unsigned NOT NULL,\n  `msg` char(90) NOT NULL DEFAULT ''\n) ENGINE=MyISAM DEFAULT CHARSET=utf8;\r\n";
        std::ofstream(folder / naming.arctype, std::ios::binary)
            << "INSERT INTO `dede_arctype` VALUES('10','新闻');\r\nINSERT INTO `dede_arctype` VALUES('9','产品');\r\n";
        std::ofstream(folder / naming.flink, std::ios::binary)
            << "INSERT INTO `dede_flink` VALUES('1','第一行\\r\\n第二行');\r\nINSERT INTO `dede_flink` VALUES('2');\r\n";
        // A file that is not part of the backup; the counts below show it adds no table, row or
        // skipped statement.
        std::ofstream(folder / "readme.htm") << "<p>not a backup</p>";
        // The target sits beside the folder rather than inside it.
        const auto target = folder.parent_path() / (std::string(naming.structure) + ".sqlite");
        const ImportReport report = ImportDedeBackup(folder, target);
        EXPECT_TRUE(report.written) << naming.release;
        EXPECT_EQ(report.tables, 2) << naming.release;
        EXPECT_EQ(report.rows, 3) << naming.release;
        // Three rows: two in dede_arctype and the first in dede_flink. The second flink INSERT has
        // one value for two columns, and that whole statement is skipped.
        EXPECT_EQ(report.statementsSkipped, 1) << naming.release;
        ASSERT_FALSE(report.problems.empty()) << naming.release;
        // The problem names the table file and the statement's line within it.
        EXPECT_NE(report.problems.front().find(std::string(naming.flink) + " 第 2 行"), std::string::npos)
            << report.problems.front();
        // The ids were written quoted, yet the smallint column orders 9 before 10 as numbers.
        EXPECT_EQ(Answer(target, "SELECT id, typename FROM dede_arctype ORDER BY id"), "9|产品\n10|新闻\n") << naming.release;
        // The \r\n escapes in the backup become real carriage return and line feed bytes in the
        // stored text.
        EXPECT_EQ(Answer(target, "SELECT msg FROM dede_flink"), "第一行\r\n第二行\n") << naming.release;
    }

    // Pointed at the test folder itself, whose own top level holds no structure file, the import
    // writes nothing and the first problem names the tables_struct file.
    const ImportReport empty = ImportDedeBackup(testing::TestFolder(), testing::TestFolder() / "none.sqlite");
    EXPECT_FALSE(empty.written);
    ASSERT_FALSE(empty.problems.empty());
    EXPECT_NE(empty.problems.front().find("tables_struct"), std::string::npos);
}

}  // namespace
}  // namespace zentaro::dedecms::site

// main is defined here so that a TestFolderCleanup environment is registered before any test runs;
// GoogleTest takes ownership of the environment passed to it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new zentaro::dedecms::site::testing::TestFolderCleanup);
    return RUN_ALL_TESTS();
}
