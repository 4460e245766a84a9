/*
 * Checks ParseMysqlOptions, which turns semicolon-separated name=value settings into MysqlOptions
 * and, on a bad entry, returns false with that entry quoted in its error text.
 */
#include <gtest/gtest.h>

#include "dedecms/site/mysql_site.h"

namespace zentaro::dedecms::site {
namespace {

// Only the first '=' splits a setting, so the password keeps its own '='; charset is never given
// and comes back as utf8.
TEST(ParseMysqlOptions, ReadsWhatMysqlTakes) {
    MysqlOptions options;
    std::string error;
    ASSERT_TRUE(ParseMysqlOptions("host=db.example;port=3307;user=dede;password=p=w;db=site;prefix=abc_", options, error))
        << error;
    EXPECT_EQ(options.host, "db.example");
    EXPECT_EQ(options.port, 3307u);
    EXPECT_EQ(options.user, "dede");
    EXPECT_EQ(options.database, "site");
    EXPECT_EQ(options.prefix, "abc_");
    EXPECT_EQ(options.password, "p=w");
    EXPECT_EQ(options.charset, "utf8");
}

TEST(ParseMysqlOptions, SaysWhatIsWrong) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each input must fail and name its culprit: ports 0 and 65536 fall outside 1..65535, a
    // non-digit port and an unknown name are quoted, and a piece without '=' gets the expected
    // form as a hint.
    const Case cases[] = {
        {"host=x;port=0", "port=0"},
        {"port=65536", "port=65536"},
        {"port=33o6", "port=33o6"},
        {"hots=x", "hots"},
        {"host", "名称=值"},
    };
    for (const Case& c : cases) {
        MysqlOptions options;
        std::string error;
        EXPECT_FALSE(ParseMysqlOptions(c.text, options, error)) << c.text;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.text << ": " << error;
    }
    MysqlOptions options;
    std::string error;
    // Empty input and blank pieces between semicolons are accepted, and spaces around a value are
    // trimmed.
    EXPECT_TRUE(ParseMysqlOptions("", options, error));
    EXPECT_TRUE(ParseMysqlOptions(" ; socket=/run/mysqld.sock ;", options, error)) << error;
    EXPECT_EQ(options.socket, "/run/mysqld.sock");
}

}  // namespace
}  // namespace zentaro::dedecms::site
