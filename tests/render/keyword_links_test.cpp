// Keyword links as DedeCMS's Archives::ReplaceKeyword makes them. The
// expectations are what that function printed on PHP for the same body,
// keywords and cfg_replace_num.
#include <gtest/gtest.h>

#include "dedecms/render/keyword_links.h"
#include "dedecms/render/md5_hex.h"

namespace zentaro::dedecms::render {
namespace {

struct KeywordCase {
    std::string body;
    std::vector<KeywordLink> words;
    std::string replaceNum;
    std::string expected;
};

TEST(AddKeywordLinks, IsDedeCmsReplacement) {
    if (!Md5Hex("")) GTEST_SKIP() << "built without OpenSSL: DedeCMS's steps hide text behind MD5s";
    const KeywordCase cases[] = {
        // the first replace_num occurrences
        {"示例 and 示例 and 示例", {{"示例", "/a"}}, "2",
         "<a href='/a' target='_blank'><u>示例</u></a> and <a href='/a' target='_blank'><u>示例</u></a> and 示例"},
        // replace_num 0: all
        {"示例 and 示例 and 示例", {{"示例", "/a"}}, "0",
         "<a href='/a' target='_blank'><u>示例</u></a> and <a href='/a' target='_blank'><u>示例</u></a> and <a href='/a' target='_blank'><u>示例</u></a>"},
        // ASCII letters in any case; the stored keyword is printed
        {"DedeCMS dedecms DEDECMS", {{"dedecms", "/d"}}, "0",
         "<a href='/d' target='_blank'><u>dedecms</u></a> <a href='/d' target='_blank'><u>dedecms</u></a> <a href='/d' target='_blank'><u>dedecms</u></a>"},
        // words inside links stay
        {"<a href=\"/x\">示例</a> 示例 <A HREF='/z'>示例</A>", {{"示例", "/a"}}, "5",
         "<a href=\"/x\">示例</a> <a href='/a' target='_blank'><u>示例</u></a> <A HREF='/z'>示例</A>"},
        // a word in a link's address is not hidden: DedeCMS breaks the link
        {"<a href=\"/示例/\">链接</a> 示例", {{"示例", "/a"}}, "5",
         "<a href=\"/<a href='/a' target='_blank'><u>示例</u></a>/\">链接</a> <a href='/a' target='_blank'><u>示例</u></a>"},
        // a later keyword inside an earlier keyword's link
        {"example com", {{"example", "http://example.com"}, {"com", "/c"}}, "2",
         "<a href='http://example.<a href='/c' target='_blank'><u>com</u></a>' target='_blank'><u>example</u></a> <a href='/c' target='_blank'><u>com</u></a>"},
        // keyword and address trimmed
        {"主流浏览器", {{" 主流 ", " /m/ "}}, "2",
         "<a href='/m/' target='_blank'><u>主流</u></a>浏览器"},
        // a repeated keyword keeps its first place, with its last address
        {"示例 示例", {{"示例", "/1"}, {"问题", "/q"}, {"示例", "/2"}}, "1",
         "<a href='/2' target='_blank'><u>示例</u></a> 示例"},
        // a link without text
        {"<a name=\"top\"></a>示例", {{"示例", "/a"}}, "2",
         "<a name=\"top\"></a><a href='/a' target='_blank'><u>示例</u></a>"},
        // "<abbr" starts a link for DedeCMS: all up to the next </a> stays
        {"<abbr>示例</abbr> 后<a href=\"/y\">y</a> 示例", {{"示例", "/a"}}, "2",
         "<abbr>示例</abbr> 后<a href=\"/y\">y</a> <a href='/a' target='_blank'><u>示例</u></a>"},
        // a keyword of digits
        {"2024 年 2024", {{"2024", "/y"}}, "1",
         "<a href='/y' target='_blank'><u>2024</u></a> 年 2024"},
        // the same link twice
        {"<a href=\"/x\">一</a><a href=\"/x\">一</a> 一", {{"一", "/1"}}, "3",
         "<a href=\"/x\">一</a><a href=\"/x\">一</a> <a href='/1' target='_blank'><u>一</u></a>"},
    };
    for (const KeywordCase& c : cases) {
        EXPECT_EQ(AddKeywordLinks(c.body, c.words, c.replaceNum), c.expected) << c.body;
    }
}

TEST(AddKeywordLinks, LeavesAloneWhatItCannotReadAsDedeCmsDoes) {
    if (!Md5Hex("")) GTEST_SKIP() << "built without OpenSSL";
    // DedeCMS makes a regular expression of each keyword: these mean more
    // than their bytes there (or, empty, match everywhere).
    for (const char* keyword : {"C++", "a.b", "(x)", "a#b", "", "   "}) {
        EXPECT_EQ(AddKeywordLinks("text", {{"示例", "/a"}, {keyword, "/k"}}, "2"), std::nullopt) << keyword;
    }
    EXPECT_EQ(AddKeywordLinks("示例", {}, "2"), "示例");
}

}  // namespace
}  // namespace zentaro::dedecms::render
