// DedeCMS's helpers (MyDate, cn_substr, Html2Text, …) and date(): expectations
// recorded by calling DedeCMS's own helper files in PHP.
#include <gtest/gtest.h>

#include <string>

#include "dedecms/php/date_format.h"
#include "dedecms/php/dedecms_helpers.h"
#include "dedecms/php/template_code.h"

namespace zentaro::dedecms::php {
namespace {

// Builds a DetachedHost with the same fixed first argument and the UTF-8 flag, runs the function
// attribute on the text value, and returns what it printed. EXPECT_TRUE is non-fatal, so a refused
// evaluation still returns the kept text, and the caller's comparison reports it as well.
std::string Apply(const char* function, const char* me, bool utf8 = true) {
    DetachedHost host(1717214400, utf8);
    const Outcome outcome = ApplyFunction(function, me, host);
    EXPECT_TRUE(outcome.evaluated) << function << ": " << outcome.problem;
    return outcome.text;
}

// MyDate shifts the stamp by eight hours and then formats it in UTC. Input 1716609600 prints 12:00
// with zone UTC and +0000, while 'U' prints 1716638400, which is 28800 seconds later. An empty
// format falls back to a date and time, so 0 prints 1970-01-01 08:00:00. Trailing junk such as
// "1700000000abc" is read up to its last digit. The W/o cases check ISO weeks: a stamp in early
// January can fall in week 53 of the previous year.
TEST(DedeCmsFunctions, MyDateFormatsInDedeCmsTime) {
    const struct {
        const char* function;
        const char* me;
        const char* printed;
    } cases[] = {
        {"MyDate('Y-m-d', @me)", "1716609600", "2024-05-25"},
        {"MyDate('d D j l N S w z W F m M n t L o Y y a A B g G h H i s u v e I O P T Z c r U', @me)", "1716609600",
         "25 Sat 25 Saturday 6 th 6 145 21 May 05 May 5 31 1 2024 2024 24 pm PM 541 12 12 12 12 00 00 000000 000 UTC 0 "
         "+0000 +00:00 GMT 0 2024-05-25T12:00:00+00:00 Sat, 25 May 2024 12:00:00 +0000 1716638400"},
        {"MyDate('m-d', @me)", "1704067199", "01-01"},
        {"MyDate('', @me)", "0", "1970-01-01 08:00:00"},
        {"MyDate('Y\\\\年m\\\\月', @me)", "1716609600", "2024年05月"},
        {"MyDate('Y-m-d H:i', @me)", "1700000000abc", "2023-11-15 06:13"},
        {"MyDate('Y-m-d', @me)", "", "1970-01-01"},  // PHP 8 needs DedeCMS patched for this
        {"MyDate('W o N', @me)", "1609603200", "53 2020 7"},
        {"MyDate('W o', @me)", "1609344000", "53 2020"},
        {"MyDate('W o S', @me)", "1798675200", "53 2026 st"},
        {"GetDateMk(@me)", "0", "暂无"},
        {"GetDateMK(@me)", "", "1970-01-01"},
        {"GetDateTimeMk(@me)", "1716609600", "2024-05-25 12:00:00"},
        {"getdatetimemk(@me)", "1716638400", "2024-05-25 20:00:00"},
        {"date('Y-m-d H:i e T O', @me)", "1716638400", "2024-05-25 20:00 Etc/GMT-8 +08 +0800"},
    };
    // The function string is streamed after a failure, so the one failing row can be found in the
    // table.
    for (const auto& c : cases) EXPECT_EQ(Apply(c.function, c.me), c.printed) << c.function;
    // A final backslash prints the format's terminating NUL.
    EXPECT_EQ(FormatDate("Y\\", 1798646400, UtcZone()), std::string("2026\0", 5));
}

// The UTF-8 cut never splits a multi-byte character, and its length is not a plain character
// count. For "中文字符串测试", length 4 gives three characters and length 1 gives two. "abcdef" with 3
// gives "abcd", and length 0 still gives "a". A bad byte (\xff) yields nothing, and a start past
// the end gives "".
TEST(DedeCmsFunctions, CnSubstrTakesWholeCharacters) {
    const struct {
        const char* text;
        double length, start;
        const char* cut;
    } utf8[] = {
        {"中文字符串测试", 4, 0, "中文字"}, {"中文字符串测试", 1, 0, "中文"}, {"中文字符串测试", 6, 3, "文字符"},
        {"abc中文", 4, 0, "abc中文"}, {"abcdef", 3, 0, "abcd"}, {"abcdef", 3, 2, "cdef"}, {"abc", 0, 0, "a"},
        {"abc", 5, 3, ""}, {"ab\xff", 2, 0, ""}, {"中文", 3, 1, "文"},
    };
    // Each row is run through the UTF-8 cut, which takes its length and start as doubles.
    for (const auto& c : utf8) EXPECT_EQ(CnSubstrUtf8(c.text, c.length, c.start), c.cut) << c.text << " " << c.length;
    // The GBK cut takes integer byte counts. Each Chinese character here is two bytes, so 4 keeps
    // two characters and 3 keeps only one rather than half of the second. Length 0 returns the
    // whole string, unlike the UTF-8 cut.
    const struct {
        const char* text;
        std::int64_t length, start;
        const char* cut;
    } gbk[] = {
        {"\xd6\xd0\xce\xc4\xd7\xd6", 4, 0, "\xd6\xd0\xce\xc4"}, {"\xd6\xd0\xce\xc4\xd7\xd6", 3, 0, "\xd6\xd0"},
        {"a\xd6\xd0" "b", 2, 0, "a"}, {"a\xd6\xd0" "b", 3, 1, "\xd6\xd0" "b"}, {"abcdef", 3, 2, "cde"},
        {"abc", 0, 0, "abc"}, {"ab\xd6", 3, 0, "abb"}, {"abcdef", 2, 5, "f"},
    };
    // Each row is run through the GBK cut with its integer length and start.
    for (const auto& c : gbk) EXPECT_EQ(CnSubstrGbk(c.text, c.length, c.start), c.cut) << c.text << " " << c.length;
    // Passing false for the flag makes the host read bytes as GBK, so cn_substr takes the GBK
    // path: 4 bytes gives two characters.
    EXPECT_EQ(Apply("cn_substr(@me, 4)", "\xd6\xd0\xce\xc4\xd7\xd6", false), "\xd6\xd0\xce\xc4");
}

// Html2Text drops tags and the bodies of style and script blocks and comments, matching tag names
// in any case. It removes entity-like runs. It folds the UTF-8 full-width space and runs of
// spaces, tabs and newlines into one space. So "<p>Hello&nbsp;<b>World</b></p>" becomes " Hello
// World ".
TEST(DedeCmsFunctions, Html2TextKeepsTheText) {
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"<p>Hello&nbsp;<b>World</b></p>", " Hello World "},
        {"<style>a{}</style>x<script>y</script>z<!-- c -->w", "xzw"},
        {"a\xE3\x80\x80" "b  c\t\n d", "a b c d"},
        {"&amp&x;y", "x;y"},
        {"<SCRipt>q</SCRIPT>r", "r"},
        {"<!-->x-->y", "y"},
        {"a<b", "a "},
        {"1 &lt; 2 & 3 > 4", "1 2 & 3 > 4"},
    };
    // The second argument true selects UTF-8 reading of the text.
    for (const auto& c : cases) EXPECT_EQ(HtmlToText(c.html, true), c.text) << c.html;
    // With false the text is read as GBK, where \xA1\xA1 is the full-width space and folds to a
    // single space.
    EXPECT_EQ(HtmlToText("a\xA1\xA1" "b", false), "a b");
    // A backslash-escaped quote in the value passes through untouched, and the <b> tags become the
    // surrounding spaces.
    EXPECT_EQ(Apply("Html2Text(@me, 1)", "<b>it\\'s</b>"), " it\\'s ");
}

TEST(DedeCmsFunctions, FeedbackAndRankHelpers) {
    const struct {
        const char* function;
        const char* me;
        const char* printed;
    } cases[] = {
        {"GetRankStar(@me)", "0", "☆☆☆☆☆"},
        {"GetRankStar(@me)", "3", "★★★☆☆"},
        {"GetRankStar(@me)", "5", "★★★★★"},
        {"GetRankStar(@me)", "7", "★★★★★★★"},
        {"GetRankStar(@me)", "2.5", "★★☆☆☆"},
        {"GetRankStar(@me)", "abc", "☆☆☆☆☆"},  // PHP 8 compares "abc" as a string and never stops
        {"Quote_replace(@me)", "{quote}{title}引用 a 的话:{/title}{content}x&lt;br/&gt;y{/content}{/quote}正文",
         "<div class=\"decmt-box\"><div class=\"decmt-title\"><span class=\"username\">引用 a 的话:</span></div>"
         "<div class=\"decmt-content\">x<br>y</div></div>正文"},
        {"Quote_replace(@me)", "plain &lt;b&gt;", "plain <b>"},
        {"jstrim(@me, 10)", "{quote}q{/quote}回复'内容\"很长很长&lt;br/&gt;的评论\r\n", "回复内容"},
        {"jsTrim(@me, 5)", "{QUOTE}a{/quote}b{quote}c{/Quote}d", "d"},
        {"jsTrim(@me, 1)", "abc", "ab"},
        {"dede_htmlspecialchars(@me)", "<a href='x' title=\"t\">&amp;</a>",
         "&lt;a href=&#039;x&#039; title=&quot;t&quot;&gt;&amp;amp;&lt;/a&gt;"},
        {"dede_htmlspecialchars(@me)", "bad\xff", ""},
        {"RemoveXSS(@me)", "<script>alert(1)</script>", "<sc<x>ript>alert(1)</sc<x>ript>"},
        {"RemoveXSS(@me)", "<a href=\"javascript:x\" onclick=\"y\">a,b</a>", "<a href=\"ja<x>vasc<x>ript:x\" on<x>click=\"y\">ab</a>"},
        {"RemoveXSS(@me)", "j&#x61;vascript: &#106;ava&#x09;script", "ja<x>vasc<x>ript: ja<x>vasc<x>ript"},
        {"RemoveXSS(@me)", "<IFRAME src=x>", "<if<x>rame src=x>"},
        {"RemoveXSS(@me)", "java&#0000009;script &#X3C;", "ja<x>vasc<x>ript &#X3C;"},
        {"RemoveXSS(@me)", "onmouseover=1 title=2 style=3 <base>", "on<x>mouseover=1 ti<x>tle=2 st<x>yle=3 <ba<x>se>"},
        {"RemoveXSS(@me)", "&#00000000097;&#x000000061;", "&#00000000097;a"},
        {"RemoveXSS(@me)", "x\x01y\x1fz\x19w", "xy\x1fzw"},
        {"strftime('%Y-%m-%d %H:%M:%S', @me)", "1714881600", "2024-05-05 12:00:00"},
        {"strftime('%a %A %b %B %h %e %j %u %w %y %I %p %D %F %T %R %x %X %z %Z %%', @me)", "1714881600",
         "Sun Sunday May May May  5 126 7 0 24 12 PM 05/05/24 2024-05-05 12:00:00 12:00 05/05/24 12:00:00 +0800 +08 %"},
    };
    // Each case runs under a fresh UTF-8 host, and the value is echoed in the failure message.
    for (const auto& c : cases) EXPECT_EQ(Apply(c.function, c.me), c.printed) << c.function << " with " << c.me;
    // A GBK host: dede_htmlspecialchars keeps the two GBK bytes and escapes only the quote. Under
    // UTF-8 the invalid "bad\xff" prints empty.
    DetachedHost gbk(0, false);
    EXPECT_EQ(ApplyFunction("dede_htmlspecialchars(@me)", "\xd6\xd0'", gbk).text, "\xd6\xd0&#039;");
}

// An arclist on the reference site, as DedeCMS printed it:
//   [field:pubdate function="MyDate('Y-m-d H:i D',@me)"/]|[field:title function='cn_substr(@me,10)'/]|
//   [field:click runphp='yes'](@me > 500) ? @me='hot' : @me='';[/field:click]|
//   [field:pubdate function='GetDateMK(@me)'/]|[field:senddate function="strftime('%Y/%m/%d %H', @me)"/]
TEST(DedeCmsFunctions, PrintsWhatTheReferenceSitePrinted) {
    // One row of the reference arclist: two stamps, a title and a click count, with the line
    // DedeCMS printed for it.
    const struct {
        const char *pubdate, *senddate, *title, *click;
        const char* printed;
    } rows[] = {
        {"1672907040", "1672908453", "示例科技与多所高校达成合作", "1362", "2023-01-05 16:24 Thu|示例科技与|hot|2023-01-05|2023/01/05 16"},
        {"1673770620", "1673771387", "人工智能辅助写作工具盘点", "392", "2023-01-15 16:17 Sun|人工智能辅||2023-01-15|2023/01/15 16"},
        {"1674624480", "1674626070", "关于调整网站服务时间的公告", "201", "2023-01-25 13:28 Wed|关于调整网||2023-01-25|2023/01/25 13"},
        {"1675499640", "1675501693", "国内备案流程进一步简化", "1346", "2023-02-04 16:34 Sat|国内备案流|hot|2023-02-04|2023/02/04 17"},
    };
    // Each field goes through the same call the template's attribute makes, in the template's
    // order.
    for (const auto& row : rows) {
        // Each row gets its own host built with the same fixed first argument as everywhere else.
        DetachedHost host(1717214400);
        // The parts are joined with | as the template writes them. For the first row, a click
        // count of 1362 is over 500, so "hot" is printed. A count of 392 prints empty.
        // cn_substr(@me,10) keeps five Chinese characters.
        const std::string line = ApplyFunction("MyDate('Y-m-d H:i D',@me)", row.pubdate, host).text + "|" +
                                 ApplyFunction("cn_substr(@me,10)", row.title, host).text + "|" +
                                 RunPhp("(@me > 500) ? @me='hot' : @me='';", row.click, host).text + "|" +
                                 ApplyFunction("GetDateMK(@me)", row.pubdate, host).text + "|" +
                                 ApplyFunction("strftime('%Y/%m/%d %H', @me)", row.senddate, host).text;
        // The whole joined line must match, so a mismatch in any one field fails the row.
        EXPECT_EQ(line, row.printed);
    }
}

}  // namespace
}  // namespace zentaro::dedecms::php
