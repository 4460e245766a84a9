// The guard that lets only reads through, and what MySQL's syntax becomes
// for SQLite.
#include <gtest/gtest.h>

#include "dedecms/site/mysql_statement.h"

namespace zentaro::dedecms::site {
namespace {

// A statement runs only when error is empty; keywords inside strings, quoted identifiers and line
// comments are not counted, and trailing empty statements are allowed. A second statement,
// versioned comments, INTO, locking reads, SLEEP, BENCHMARK and LOAD_FILE are refused, as are
// unterminated strings or comments and blank input.
TEST(ReadOnlyStatement, LetsOnlyOneSelectThrough) {
    struct Case {
        const char* sql;
        bool runs;
    };
    const Case cases[] = {
        {"SELECT * FROM `dede_archives` WHERE id='1'", true},
        {"  select id from dede_arctype;  ", true},
        {"(SELECT 1)", true},
        {"SELECT 'delete; drop table x' AS t", true},
        {"SELECT `into` FROM t", true},
        {"SELECT 1 -- ; DELETE FROM t", true},
        {"SELECT 1 # ; DELETE FROM t", true},
        {"DELETE FROM dede_archives", false},
        {"UPDATE dede_archives SET click=1", false},
        {"INSERT INTO t VALUES(1)", false},
        {"insert into t values(1)", false},
        {"REPLACE INTO t VALUES(1)", false},
        {"DROP TABLE t", false},
        {"CREATE TABLE t (a int)", false},
        {"ALTER TABLE t ADD b int", false},
        {"TRUNCATE t", false},
        {"LOCK TABLES t WRITE", false},
        {"SET @a=1", false},
        {"SHOW TABLES", false},
        {"SELECT 1; DELETE FROM t", false},
        {"SELECT 1;;", true},
        {"SELECT * FROM t INTO OUTFILE '/tmp/x'", false},
        {"SELECT * INTO @v FROM t", false},
        {"SELECT * FROM t FOR UPDATE", false},
        {"SELECT * FROM t LOCK IN SHARE MODE", false},
        {"SELECT SLEEP(5)", false},
        {"SELECT benchmark(1000000, md5('a'))", false},
        {"SELECT load_file('/etc/passwd')", false},
        {"/*!50000 DELETE FROM t */", false},
        {"SELECT 1 /*!50000 ; DELETE FROM t */", false},
        {"/* SELECT */ DELETE FROM t", false},
        {"SELECT 'unfinished", false},
        {"SELECT 1 /* unfinished", false},
        {"", false},
        {"   ", false},
    };
    for (const Case& c : cases) {
        const ReadStatement statement = ReadOnlyStatement(c.sql);
        EXPECT_EQ(statement.error.empty(), c.runs) << c.sql << ": " << statement.error;
    }
}

// A single write is refused with its keyword in the message, and a second statement gets a
// different message, checked by a fragment of its wording.
TEST(ReadOnlyStatement, SaysWhyAWriteIsRefused) {
    EXPECT_NE(ReadOnlyStatement("DELETE FROM t").error.find("DELETE"), std::string::npos);
    EXPECT_NE(ReadOnlyStatement("SELECT 1; DELETE FROM t").error.find("一条"), std::string::npos);
}

// Backticks become double quotes; backslash escapes and double-quoted strings become single-quoted
// literals with doubled quotes, though '\%' keeps its backslash. Only the literal-to-literal '='
// gains COLLATE mysql_general_ci. || and && become OR and AND, '/' gets *1.0 so it divides as
// reals while DIV becomes '/', LEFT( and RIGHT( calls are renamed but LEFT JOIN is not, comments
// become spaces and a versioned comment keeps its content.
TEST(SqliteText, WritesMysqlSyntaxAsSqliteReadsIt) {
    struct Case {
        const char* mysql;
        const char* sqlite;
    };
    const Case cases[] = {
        {"SELECT `id` FROM `dede_archives` LIMIT 0,10", R"(SELECT "id" FROM "dede_archives" LIMIT 0,10)"},
        {R"(SELECT 'it\'s', "say ""hi""", 'a\\b', 'x\%')", R"(SELECT 'it''s', 'say "hi"', 'a\b', 'x\%')"},
        {"SELECT id FROM t WHERE id='5' AND 'a' = 'A' AND name LIKE 'x%'",
         "SELECT id FROM t WHERE id='5' AND 'a' COLLATE mysql_general_ci = 'A' COLLATE mysql_general_ci AND name LIKE 'x%'"},
        {"SELECT a AS 'name'", "SELECT a AS 'name'"},
        {"SELECT a || b && c", "SELECT a  OR  b  AND  c"},
        {"SELECT click/2, 7 DIV 2", "SELECT click*1.0/2, 7 / 2"},
        {"SELECT LEFT(title, 2), RIGHT (title,1) FROM t LEFT JOIN u", "SELECT mysql_left(title, 2), mysql_right (title,1) FROM t LEFT JOIN u"},
        {"SELECT 1 # comment\n, 2 -- comment\n", "SELECT 1   , 2"},
        {"SELECT /*!40101 SQL_NO_CACHE */ id", "SELECT  SQL_NO_CACHE   id"},
    };
    for (const Case& c : cases) {
        const ReadStatement statement = ReadOnlyStatement(c.mysql);
        ASSERT_EQ(statement.error, "") << c.mysql;
        EXPECT_EQ(SqliteText(statement.tokens), c.sqlite) << c.mysql;
    }
}

// Writing back for MySQL, a doubled quote becomes a backslash escape, the double-quoted string
// becomes single-quoted and a doubled backtick inside an identifier stays doubled.
TEST(MysqlText, WritesTheStatementBackForMysql) {
    const ReadStatement statement = ReadOnlyStatement(R"(SELECT 'it''s', "a\\b", `we``ird` FROM t)");
    ASSERT_EQ(statement.error, "");
    EXPECT_EQ(MysqlText(statement.tokens), R"(SELECT 'it\'s', 'a\\b', `we``ird` FROM t)");
}

}  // namespace
}  // namespace zentaro::dedecms::site
