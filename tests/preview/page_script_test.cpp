// The script added to pages: where it goes, that it is ASCII whatever the
// notes say, and the charset a page declares.
#include "preview/page_script.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zentaro::preview {
namespace {

// The expected pages put the text before the last closing body tag, matched without regard to case
// and with space allowed before '>'. So a "</body>" inside an earlier comment is passed over. With
// no tag at all, the text goes at the end.
TEST(InsertBeforeBodyEnd, GoesBeforeTheLastBodyEndOrAtTheEnd) {
    const struct {
        std::string_view page, expected;
    } cases[] = {
        {"<html><body>x</body></html>", "<html><body>x<S></body></html>"},
        {"<BODY>x</BODY >\n", "<BODY>x<S></BODY >\n"},
        {"<body><!-- </body> -->x</body>\r\n</html>", "<body><!-- </body> -->x<S></body>\r\n</html>"},
        {"{dede:include/} no body", "{dede:include/} no body<S>"},
        {"", "<S>"},
    };
    for (const auto& c : cases) {
        std::string page(c.page);
        InsertBeforeBodyEnd(page, "<S>");
        EXPECT_EQ(page, c.expected) << c.page;
    }
}

// The cases read the charset from an http-equiv content value or from meta charset, quoted or
// bare, with spaces around '='. The result is lowercased. "charset" in a meta's other content, or
// in plain text, is not taken.
TEST(DeclaredCharset, ReadsEitherMetaForm) {
    const struct {
        std::string_view page, charset;
    } cases[] = {
        {R"(<meta http-equiv="Content-Type" content="text/html; charset=gb2312" />)", "gb2312"},
        {R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; Charset=GBK">)", "gbk"},
        {R"(<meta charset="utf-8">)", "utf-8"},
        {R"(<meta charset=UTF-8>)", "utf-8"},
        {R"(<meta name="keywords" content="charset"><meta charset = 'big5'>)", "big5"},
        {R"(<title>charset=gbk</title>)", ""},
        {R"(<meta name="description" content="x">)", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DeclaredCharset(c.page), c.charset) << c.page;
    // A meta that starts 5000 bytes into the page is not found, so only the page's start is
    // searched.
    EXPECT_EQ(DeclaredCharset(std::string(5000, ' ') + "<meta charset=\"gbk\">"), "");
}

// The notes carry non-ASCII text, a closing script tag, invalid bytes and a comment opener. The
// script must escape all of them, so nothing inside it can end the element or open a comment.
TEST(PageScript, IsAsciiAndCannotEndItsElementEarly) {
    const Note notes[] = {
        {"error", "D001", "DedeCMS 在这里停止读取标签</script><script>alert(1)</script>", "/t/模板/index.htm", 2, 1},
        {"warning", "R900", std::string("bad \xff\xfe bytes <!--"), "a.htm", 0, 0},
    };
    const std::string script = PageScript("0123abcd", 7, notes);
    EXPECT_TRUE(std::all_of(script.begin(), script.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_TRUE(script.starts_with("<script data-zentaro-preview>"));
    EXPECT_TRUE(script.ends_with("</script>"));
    // Drops the final 9 characters, the closing "</script>", so inner is everything before it.
    const std::string inner = script.substr(0, script.size() - 9);
    EXPECT_EQ(inner.find("</"), std::string::npos);
    EXPECT_EQ(inner.find("<!--"), std::string::npos);
    EXPECT_NE(script.find("\"D001\""), std::string::npos);
    EXPECT_NE(script.find("\\u5728\\u8fd9\\u91cc"), std::string::npos);  // 在这里
    EXPECT_NE(script.find("generation = 7"), std::string::npos);
    EXPECT_NE(script.find("run = \"0123abcd\""), std::string::npos);
}

}  // namespace
}  // namespace zentaro::preview
