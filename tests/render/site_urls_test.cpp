// Links and files of channels and documents. The reference site's rows with
// the links its pages show (tests/render/oracle/pages), and the same rules
// under other settings, with what DedeCMS's own functions answered for them.
#include "dedecms/render/site_urls.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zentaro::dedecms::render {
namespace {

// Builds settings from a map through the lookup given to UrlSettings::From. A name missing from
// the map answers nullopt, so each constant below sets only the names it needs.
UrlSettings Settings(std::map<std::string, std::string> values) {
    return UrlSettings::From([&](std::string_view name) -> std::optional<std::string> {
        auto found = values.find(std::string(name));
        return found == values.end() ? std::nullopt : std::optional(found->second);
    });
}

// The reference site's settings.
const UrlSettings kPlain = Settings({{"cfg_cmspath", ""}, {"cfg_basehost", "http://www.example.com"},
                                     {"cfg_multi_site", "N"}, {"cfg_cli_time", "8"}});
// Here cmspath has no leading slash, yet the expected links still start with /dede/, the same as
// with the "/dede" of kEverythingElse. With cfg_multi_site unset, links carry no host.
const UrlSettings kSubfolder = Settings({{"cfg_cmspath", "dede/"}, {"cfg_basehost", "http://www.example.com"}});
const UrlSettings kMultiSite = Settings({{"cfg_cmspath", "/"}, {"cfg_basehost", "http://www.example.com"},
                                         {"cfg_multi_site", "Y"}});
// View.php?aid=26 becomes view-26-1.html under cfg_rewrite. Channel 1 links
// /dede/a/news/index.html and document 8 links /dede/a/8/index.html, keeping the index.html that
// the other settings drop.
const UrlSettings kEverythingElse = Settings({{"cfg_cmspath", "/dede"}, {"cfg_basehost", "http://www.example.com"},
                                              {"cfg_multi_site", "Y"}, {"cfg_rewrite", "Y"},
                                              {"cfg_typedir_df", "N"}, {"cfg_arc_dirname", "N"}});

// Documents by aid: the reference site's 60, 23 (own file name), 26
// (redirect), 61 (pending), and made-up ones for the other rules.
const std::map<std::int64_t, DocumentPlace> kDocuments = [] {
    // Fills DocumentPlace's fields in order, with the fixed title "t". Money, file name and the
    // three moresite values default to nothing.
    auto doc = [](std::int64_t aid, std::int64_t typeId, std::int64_t time, int ismake, int arcrank,
                  std::string rule, std::string typedir, double money = 0, std::string filename = "",
                  int moresite = 0, std::string siteurl = "", std::string sitepath = "") {
        return DocumentPlace{aid, typeId, time, "t", ismake, arcrank, rule, typedir, money, filename,
                             moresite, siteurl, sitepath};
    };
    // Worked example: aid 60 at 1716631412 falls on 25 May 2024 both at UTC and at +08, so this
    // rule gives /a/news/company/2024/0525/60.html.
    const std::string dated = "{typedir}/{Y}/{M}{D}/{aid}.html";
    std::map<std::int64_t, DocumentPlace> all;
    // Cases that pick a branch. Aid 26 (ismake -1) and aid 61 (arcrank -1) link through view.php.
    // Aid 23's file name replaces its aid. Aid 7's .HTML comes out lower case. Aid 9's nonzero
    // money and aid 71's type 0 with a rule go to view.php, while aid 70, with type 0 and no rule,
    // gets /special/arc-70.html. Aid 73's zero time prints 暂无 in the date parts. Aid 74, with no
    // {typedir}, gives /./mine.html under every setting.
    for (auto d : {doc(60, 2, 1716631412, 1, 0, dated, "{cmspath}/a/news/company"),
                   doc(23, 7, 1691902224, 1, 0, "{typedir}/{aid}.html", "{cmspath}/a/tech", 0, "writing-guide"),
                   doc(26, 8, 1694499079, -1, 0, dated, "{cmspath}/a/tech/frontend"),
                   doc(61, 2, 1717120800, 1, -1, dated, "{cmspath}/a/news/company"),
                   doc(7, 2, 1678060800, 1, 0, "{typedir}/{cc}/{timestamp}.HTML", "{cmspath}/a/news/company"),
                   doc(8, 2, 1678060800, 1, 0, "{typedir}/{aid}/index.html", ""),
                   doc(9, 2, 1678060800, 1, 0, "{typedir}/{aid}.html", "/a/money", 5),
                   doc(70, 0, 1678060800, 1, 0, "", ""),
                   doc(71, 0, 1678060800, 1, 0, "{typedir}/{aid}.html", "/x"),
                   doc(72, 3, 1678060800, 1, 0, "{typedir}/{aid}.html", "{cmspath}/sub/news", 0, "", 1,
                       "http://sub.example.com", "{cmspath}/sub"),
                   doc(73, 3, 0, 1, 0, dated, "{cmspath}/a/n"),
                   doc(74, 3, 1678060800, 1, 0, "{aid}.html", "{cmspath}/a/n", 0, "mine")}) {
        // emplace keeps the first entry for a repeated aid, so each aid must be listed only once.
        all.emplace(d.aid, d);
    }
    return all;
}();

// Channels by id: the reference site's 1 (list), 4 (cover), 10 (single page,
// own default name here), 11 (external link), and made-up ones.
const std::map<std::int64_t, ChannelPlace> kChannels = [] {
    // The {tid} and {page} parts of this rule give channel 1's page 3 as list_1_3.html.
    const std::string rule = "{typedir}/list_{tid}_{page}.html";
    std::map<std::int64_t, ChannelPlace> all;
    // By position: a third value of 1 links the folder (channel 1, /a/news/). A third value of 0
    // links the first list page (channel 7, list_1.html), or index.html when the fifth value is 1
    // (channel 4). A third value of -1 links list.php. A fifth value of 2 makes the directory
    // itself the link (channel 11). Channel 7's doubled slash is collapsed, and channel 10's
    // about.html shows only under kEverythingElse.
    for (auto c : {ChannelPlace{1, "{cmspath}/a/news", 1, "index.html", 0, rule, 0, "", ""},
                   ChannelPlace{7, "{cmspath}/a/tech//", 0, "index.html", 0, "{typedir}/list_{page}.html", 0, "", ""},
                   ChannelPlace{4, "{cmspath}/a/products", 0, "index.html", 1, rule, 0, "", ""},
                   ChannelPlace{10, "{cmspath}/a/about", 1, "about.html", 1, rule, 0, "", ""},
                   ChannelPlace{11, "http://bbs.example.com", 1, "index.html", 2, "", 0, "", ""},
                   ChannelPlace{13, "{cmspath}/a/dyn", -1, "index.html", 0, rule, 0, "", ""},
                   ChannelPlace{14, "{cmspath}/sub/news", 1, "index.html", 0, rule, 1, "http://sub.example.com",
                                "{cmspath}/sub"}}) {
        all.emplace(c.id, c);
    }
    return all;
}();

TEST(SiteUrls, DocumentLinksAndFilesAreDedeCmsOwn) {
    struct Case {
        const UrlSettings& settings;
        std::int64_t aid;
        std::string url, file;
    } cases[] = {
        {kPlain, 60, "/a/news/company/2024/0525/60.html", "/a/news/company/2024/0525/60.html"},
        {kPlain, 23, "/a/tech/writing-guide.html", "/a/tech/writing-guide.html"},
        {kPlain, 26, "/plus/view.php?aid=26", "/plus/view.php?aid=26"},
        {kPlain, 61, "/plus/view.php?aid=61", "/plus/view.php?aid=61"},
        {kPlain, 7, "/a/news/company/030C2023/1678060800.html", "/a/news/company/030C2023/1678060800.html"},
        {kPlain, 8, "/a/8/", "/a/8/"},
        {kPlain, 9, "/plus/view.php?aid=9", "/plus/view.php?aid=9"},
        {kPlain, 70, "/special/arc-70.html", "/special/arc-70.html"},
        {kPlain, 71, "/plus/view.php?aid=71", "/plus/view.php?aid=71"},
        {kPlain, 72, "/sub/news/72.html", "/sub/news/72.html"},
        {kPlain, 73, "/a/n/暂无//73.html", "/a/n/暂无//73.html"},
        {kPlain, 74, "/./mine.html", "/./mine.html"},
        {kSubfolder, 60, "/dede/a/news/company/2024/0525/60.html", "/dede/a/news/company/2024/0525/60.html"},
        {kSubfolder, 23, "/dede/a/tech/writing-guide.html", "/dede/a/tech/writing-guide.html"},
        {kSubfolder, 26, "/dede/plus/view.php?aid=26", "/dede/plus/view.php?aid=26"},
        {kSubfolder, 61, "/dede/plus/view.php?aid=61", "/dede/plus/view.php?aid=61"},
        {kSubfolder, 7, "/dede/a/news/company/030C2023/1678060800.html", "/dede/a/news/company/030C2023/1678060800.html"},
        {kSubfolder, 8, "/dede/a/8/", "/dede/a/8/"},
        {kSubfolder, 9, "/dede/plus/view.php?aid=9", "/dede/plus/view.php?aid=9"},
        {kSubfolder, 70, "/dede/special/arc-70.html", "/dede/special/arc-70.html"},
        {kSubfolder, 71, "/dede/plus/view.php?aid=71", "/dede/plus/view.php?aid=71"},
        {kSubfolder, 72, "/dede/sub/news/72.html", "/dede/sub/news/72.html"},
        {kSubfolder, 73, "/dede/a/n/暂无//73.html", "/dede/a/n/暂无//73.html"},
        {kSubfolder, 74, "/./mine.html", "/./mine.html"},
        {kMultiSite, 60, "http://www.example.com/a/news/company/2024/0525/60.html", "/a/news/company/2024/0525/60.html"},
        {kMultiSite, 23, "http://www.example.com/a/tech/writing-guide.html", "/a/tech/writing-guide.html"},
        {kMultiSite, 26, "http://www.example.com/plus/view.php?aid=26", "http://www.example.com/plus/view.php?aid=26"},
        {kMultiSite, 61, "http://www.example.com/plus/view.php?aid=61", "http://www.example.com/plus/view.php?aid=61"},
        {kMultiSite, 7, "http://www.example.com/a/news/company/030C2023/1678060800.html", "/a/news/company/030C2023/1678060800.html"},
        {kMultiSite, 8, "http://www.example.com/a/8/", "/a/8/"},
        {kMultiSite, 9, "http://www.example.com/plus/view.php?aid=9", "http://www.example.com/plus/view.php?aid=9"},
        {kMultiSite, 70, "http://www.example.com/special/arc-70.html", "/special/arc-70.html"},
        {kMultiSite, 71, "http://www.example.com/plus/view.php?aid=71", "http://www.example.com/plus/view.php?aid=71"},
        {kMultiSite, 72, "http://sub.example.com/news/72.html", "/sub/news/72.html"},
        {kMultiSite, 73, "http://www.example.com/a/n/暂无//73.html", "/a/n/暂无//73.html"},
        {kMultiSite, 74, "http://www.example.com/./mine.html", "/./mine.html"},
        {kEverythingElse, 60, "http://www.example.com/dede/a/news/company/2024/0525/60.html", "/dede/a/news/company/2024/0525/60.html"},
        {kEverythingElse, 23, "http://www.example.com/dede/a/tech/writing-guide.html", "/dede/a/tech/writing-guide.html"},
        {kEverythingElse, 26, "http://www.example.com/dede/plus/view-26-1.html", "/dede/plus/view-26-1.html"},
        {kEverythingElse, 61, "http://www.example.com/dede/plus/view-61-1.html", "/dede/plus/view-61-1.html"},
        {kEverythingElse, 7, "http://www.example.com/dede/a/news/company/030C2023/1678060800.html", "/dede/a/news/company/030C2023/1678060800.html"},
        {kEverythingElse, 8, "http://www.example.com/dede/a/8/index.html", "/dede/a/8/index.html"},
        {kEverythingElse, 9, "http://www.example.com/dede/plus/view-9-1.html", "/dede/plus/view-9-1.html"},
        {kEverythingElse, 70, "http://www.example.com/dede/special/arc-70.html", "/dede/special/arc-70.html"},
        {kEverythingElse, 71, "http://www.example.com/dede/plus/view-71-1.html", "/dede/plus/view-71-1.html"},
        {kEverythingElse, 72, "http://sub.example.com/news/72.html", "/dede/sub/news/72.html"},
        {kEverythingElse, 73, "http://www.example.com/dede/a/n/暂无//73.html", "/dede/a/n/暂无//73.html"},
        {kEverythingElse, 74, "http://www.example.com/./mine.html", "/./mine.html"},
    };
    for (const Case& c : cases) {
        // The trace names the aid and the cmspath held by the settings, so a failure shows which
        // of the four settings it came from.
        SCOPED_TRACE("aid " + std::to_string(c.aid) + " under cmspath '" + c.settings.cmspath + "'");
        // at() throws for an aid not in kDocuments, so every case must name one of the documents
        // above.
        const DocumentPlace& doc = kDocuments.at(c.aid);
        EXPECT_EQ(DocumentUrl(doc, c.settings), c.url);
        EXPECT_EQ(DocumentFile(doc, c.settings), c.file);
    }
}

// Channels carry only a link, no file. Channel 11's external address is returned as it is under
// every setting.
TEST(SiteUrls, ChannelLinksAreDedeCmsOwn) {
    struct Case {
        const UrlSettings& settings;
        std::int64_t id;
        std::string url;
    } cases[] = {
        {kPlain, 1, "/a/news/"},
        {kPlain, 7, "/a/tech/list_1.html"},
        {kPlain, 4, "/a/products/index.html"},
        {kPlain, 10, "/a/about/"},
        {kPlain, 11, "http://bbs.example.com"},
        {kPlain, 13, "/plus/list.php?tid=13"},
        {kPlain, 14, "/sub/news/"},
        {kSubfolder, 1, "/dede/a/news/"},
        {kSubfolder, 7, "/dede/a/tech/list_1.html"},
        {kSubfolder, 4, "/dede/a/products/index.html"},
        {kSubfolder, 10, "/dede/a/about/"},
        {kSubfolder, 11, "http://bbs.example.com"},
        {kSubfolder, 13, "/dede/plus/list.php?tid=13"},
        {kSubfolder, 14, "/dede/sub/news/"},
        {kMultiSite, 1, "http://www.example.com/a/news/"},
        {kMultiSite, 7, "http://www.example.com/a/tech/list_1.html"},
        {kMultiSite, 4, "http://www.example.com/a/products/index.html"},
        {kMultiSite, 10, "http://www.example.com/a/about/"},
        {kMultiSite, 11, "http://bbs.example.com"},
        {kMultiSite, 13, "http://www.example.com/plus/list.php?tid=13"},
        {kMultiSite, 14, "http://sub.example.com/news/"},
        {kEverythingElse, 1, "http://www.example.com/dede/a/news/index.html"},
        {kEverythingElse, 7, "http://www.example.com/dede/a/tech/list_1.html"},
        {kEverythingElse, 4, "http://www.example.com/dede/a/products/index.html"},
        {kEverythingElse, 10, "http://www.example.com/dede/a/about/about.html"},
        {kEverythingElse, 11, "http://bbs.example.com"},
        {kEverythingElse, 13, "http://www.example.com/dede/plus/list.php?tid=13"},
        {kEverythingElse, 14, "http://sub.example.com/news/index.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.id) + " under cmspath '" + c.settings.cmspath + "'");
        EXPECT_EQ(ChannelUrl(kChannels.at(c.id), c.settings), c.url);
    }
}

// A later list page comes from the channel's rule: channel 1's page 3 is /a/news/list_1_3.html.
// DocumentPageFile leaves page 1 as it is and puts _n before the extension, so 59.html becomes
// 59_3.html.
TEST(SiteUrls, PagesOfListsAndDocumentsAreNamedAsThePagesLinkThem) {
    // list-list_article-t1-p2.html links list_1_3.html; the tech channel's own
    // rule gives list_3.html; 59_2.html is page 2 of document 59.
    EXPECT_EQ(ListPageFile(kChannels.at(1), 3, kPlain), "/a/news/list_1_3.html");
    EXPECT_EQ(ListPageFile(kChannels.at(7), 3, kPlain), "/a/tech/list_3.html");
    EXPECT_EQ(ListPageFile(kChannels.at(1), 2, kSubfolder), "/dede/a/news/list_1_2.html");
    // The index file is index.html for channel 4 and the channel's own about.html for channel 10,
    // even where ChannelUrl links channel 10 by its folder.
    EXPECT_EQ(ChannelIndexFile(kChannels.at(4), kPlain), "/a/products/index.html");
    EXPECT_EQ(ChannelIndexFile(kChannels.at(10), kSubfolder), "/dede/a/about/about.html");
    EXPECT_EQ(DocumentPageFile("/a/tech/frontend/2024/0523/59.html", 1), "/a/tech/frontend/2024/0523/59.html");
    EXPECT_EQ(DocumentPageFile("/a/tech/frontend/2024/0523/59.html", 3), "/a/tech/frontend/2024/0523/59_3.html");
    // The dot here is in a folder name, not in the last name, so _2 goes at the end rather than
    // before ".2".
    EXPECT_EQ(DocumentPageFile("/a/v1.2/page", 2), "/a/v1.2/page_2");
}

// The spell callback gets the title and whether only initials are wanted. {pinyin} takes the full
// spelling and {py} the initials, and either is followed by _ and the aid.
TEST(SiteUrls, PinyinRulesAskForTheTitleSpelled) {
    DocumentPlace doc = kDocuments.at(60);
    doc.namerule = "{typedir}/{pinyin}.html";
    doc.title = "示例";
    // Becomes true when a pinyin rule gets no callback, as the last call shows.
    bool unfollowed = false;
    auto spell = [](std::string_view, bool initials) -> std::optional<std::string> {
        return initials ? "sl" : "shili";
    };
    EXPECT_EQ(DocumentFile(doc, kPlain, spell, &unfollowed), "/a/news/company/shili_60.html");
    EXPECT_FALSE(unfollowed);
    doc.namerule = "{typedir}/{py}.html";
    EXPECT_EQ(DocumentFile(doc, kPlain, spell, &unfollowed), "/a/news/company/sl_60.html");
    // With no callback the spelling is empty, which leaves _60.html, and unfollowed reports it.
    EXPECT_EQ(DocumentFile(doc, kPlain, {}, &unfollowed), "/a/news/company/_60.html");
    EXPECT_TRUE(unfollowed);
}

}  // namespace
}  // namespace zentaro::dedecms::render
