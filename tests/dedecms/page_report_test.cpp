// The CSV and HTML reports, on findings made here: quoting and escaping of
// what a template or its path may hold, the excerpt and caret, unreadable
// paths, and that a spreadsheet cannot be made to run a formula.
#include "dedecms/report/report.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zentaro::dedecms {
namespace {

Finding Make(std::string_view code, std::size_t begin, std::size_t end, std::string message, std::string hint = {}) {
    return {FindCheck(code), {begin, end}, std::move(message), std::move(hint)};
}

std::string Write(ReportFormat format, std::span<const FileFindings> files,
                  std::span<const std::pair<std::string, std::string>> unreadable = {}) {
    std::ostringstream out;
    const auto writer = MakeReportWriter(format, {}, out);
    ReportTotals totals;
    for (const FileFindings& file : files) {
        writer->AddFile(file);
        ++totals.files;
        totals.Count(file.findings);
    }
    for (const auto& [path, reason] : unreadable) {
        writer->AddUnreadable(path, reason);
        ++totals.unreadable;
    }
    writer->Finish(totals);
    return out.str();
}

TEST(CsvReportTest, RowsQuotedAsRfc4180WithoutFormulas) {
    const std::string text = "<p>\n  {dede:x}中\n";
    const std::vector<Finding> findings = {Make("D003", 6, 14, "说 \"吞掉\", 然后", "改成\n两行"),
                                           Make("D101", 8, 12, "=HYPERLINK(\"x\")")};
    const std::vector<FileFindings> files = {{"-a,b.htm", text, text::Encoding::Utf8, findings},
                                             {"clean.htm", "<p></p>", text::Encoding::Utf8, {}}};
    const std::pair<std::string, std::string> unreadable[] = {{"bad\xFF.htm", "权限不够"}};
    EXPECT_EQ(Write(ReportFormat::Csv, files, unreadable),
              "\xEF\xBB\xBF"
              "file,line,column,endLine,endColumn,severity,code,message,hint,fix\r\n"
              "\"'-a,b.htm\",2,3,2,11,error,D003,\"说 \"\"吞掉\"\", 然后\",\"改成\n两行\",\r\n"
              "\"'-a,b.htm\",2,5,2,9,warning,D101,\"'=HYPERLINK(\"\"x\"\")\",,\r\n"
              "bad\uFFFD.htm,,,,,unreadable,,权限不够,,\r\n");
}

TEST(HtmlReportTest, SelfContainedEscapedWithExcerptAndCaret) {
    const std::string text = "<p>\n\t{dede:x}<script>\n";
    const std::vector<Finding> findings = {Make("D003", 5, 13, "<b>吞掉</b> & 'x'", "写成 {/dede:x}")};
    const std::vector<FileFindings> files = {{"t/<img src=x>.htm", text, text::Encoding::Utf8, findings}};
    const std::pair<std::string, std::string> unreadable[] = {{"gone\".htm", "路径不存在"}};
    const std::string page = Write(ReportFormat::Html, files, unreadable);
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    // Nothing loaded from elsewhere, nothing run.
    for (const char* outside : {"<script", "src=\"", "href=\"", "<link", "@import"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_NE(page.find("<h2>t/&lt;img src=x&gt;.htm</h2>"), std::string::npos);
    EXPECT_NE(page.find("t/&lt;img src=x&gt;.htm:2:2</span> <span class=\"level\">错误</span> <code>D003</code> "
                        "&lt;b&gt;吞掉&lt;/b&gt; &amp; &#39;x&#39;</p>"),
              std::string::npos)
        << page;
    // The line as the gcc format prints it (tabs kept); under it the same
    // text, hidden up to the tag and drawn as a bar under the tag, so that
    // the mark stands under the tag in any font.
    EXPECT_NE(page.find("<pre>\t{dede:x}&lt;script&gt;\n<span class=\"pad\">\t</span><span class=\"mark\">{dede:x}</span></pre>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<p class=\"hint\">提示: 写成 {/dede:x}</p>"), std::string::npos);
    EXPECT_NE(page.find("<li>gone&quot;.htm：路径不存在</li>"), std::string::npos);
    EXPECT_NE(page.find("共检查 1 个文件：1 个错误，0 个警告；1 个路径无法读取"), std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
}

// Chinese text before the tag, a mark after the line's end, and a line cut
// before the tag: the mark is placed by the text itself, not by columns.
TEST(HtmlReportTest, TheMarkFollowsTheTextNotItsColumns) {
    const std::string text = "<p>中文标题{dede:x}\n{dede:y\n" + std::string(600, 'a') + "{dede:z}\n";
    const std::size_t z = text.find("{dede:z}");
    const std::vector<Finding> findings = {Make("D003", 15, 23, "x", ""), Make("D001", 31, 31, "y", ""),
                                           Make("D003", z, z + 8, "z", "")};
    const std::vector<FileFindings> files = {{"t.htm", text, text::Encoding::Utf8, findings}};
    const std::string page = Write(ReportFormat::Html, files);
    EXPECT_NE(page.find("\n<span class=\"pad\">&lt;p&gt;中文标题</span><span class=\"mark\">{dede:x}</span></pre>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("\n<span class=\"pad\">{dede:y</span><span class=\"mark\"> </span></pre>"), std::string::npos)
        << page;
    const std::size_t cut = page.find("<span class=\"pad\">…");
    ASSERT_NE(cut, std::string::npos) << page;
    EXPECT_NE(page.find("</span><span class=\"mark\">{dede:z}</span>", cut), std::string::npos) << page;
}

TEST(HtmlReportTest, NoFindingsStillMakesAPage) {
    const std::string page = Write(ReportFormat::Html, {});
    EXPECT_NE(page.find("共检查 0 个文件：0 个错误，0 个警告"), std::string::npos);
    EXPECT_EQ(page.find("<div class=\"finding"), std::string::npos);
}

}  // namespace
}  // namespace zentaro::dedecms
