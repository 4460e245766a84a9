// Paths of the reference site, as its pages link them, and the page each was
// generated from, or that DedeCMS's scripts show; paths with no page.
#include "render_fixture.h"

#include "dedecms/render/site_path.h"

#include <optional>
#include <sstream>

namespace zentaro::dedecms::render::testing {
namespace {

struct PathCase {
    std::string path;
    std::optional<PageKind> kind;  // nullopt: no page there
    int typeId = 0, aid = 0, page = 1;
    std::string templateName;      // in themes/default
    bool staticMode = true;        // false: a page of DedeCMS's scripts under /plus/
};

TEST(SitePath, LinksOfTheReferenceSiteLeadToThePagesDedeCmsMadeThere) {
    const PathCase cases[] = {
        {"/", PageKind::Index, 0, 0, 1, "index.htm"},
        {"/index.html", PageKind::Index, 0, 0, 1, "index.htm"},
        // List channels: the folder and index.html are page 1.
        {"/a/news/", PageKind::List, 1, 0, 1, "list_article.htm"},
        {"/a/news/index.html", PageKind::List, 1, 0, 1, "list_article.htm"},
        {"/a/news/list_1_2.html", PageKind::List, 1, 0, 2, "list_article.htm"},
        {"/a/news/company/list_2_1.html", PageKind::List, 2, 0, 1, "list_article.htm"},
        {"/a/hidden/", PageKind::List, 13, 0, 1, "list_article.htm"},
        // The tech channel's own rule and templates, which the theme lacks: DedeCMS's defaults.
        {"/a/tech/list_3.html", PageKind::List, 7, 0, 3, "list_default.htm"},
        // A cover and a single page (its index_about.htm is missing too).
        {"/a/products/", PageKind::List, 4, 0, 1, "index_article.htm"},
        {"/a/about/index.html", PageKind::List, 10, 0, 1, "index_default.htm"},
        // Documents, their later pages, their own file names, other models.
        {"/a/news/company/2024/0525/60.html", PageKind::Article, 0, 60, 1, "article_article.htm"},
        {"/a/tech/frontend/2024/0523/59_2.html", PageKind::Article, 0, 59, 2, "article_article.htm"},
        {"/a/tech/12.html", PageKind::Article, 0, 12, 1, "article_default.htm"},
        {"/a/tech/writing-guide.html", PageKind::Article, 0, 23, 1, "article_default.htm"},
        {"/a/products/photo/2024/0401/62.html", PageKind::Article, 0, 62, 1, "article_image.htm"},
        {"/a/special/2024/0520/69.html", PageKind::Article, 0, 69, 1, "article_spec.htm"},
        {"/a/news/company/2024/0525/60.html?x=1", PageKind::Article, 0, 60, 1, "article_article.htm"},
        // No page: a redirect, a pending document, a document in another folder, a list
        // page number written otherwise, a dynamic page, a static file, a way out.
        {"/a/tech/frontend/2023/0912/26.html", std::nullopt},
        {"/a/news/company/2024/0531/61.html", std::nullopt},
        {"/a/news/company/2024/0523/59.html", std::nullopt},
        {"/a/news/list_1_02.html", std::nullopt},
        {"/a/news/list_1_0.html", std::nullopt},
        {"/templets/default/style/dedecms.css", std::nullopt},
        {"/a/news/../news/", std::nullopt},
        // DedeCMS's scripts: a channel's list or cover, a document's page, shown dynamically.
        {"/plus/list.php?tid=1&TotalResult=60&PageNo=2", PageKind::List, 1, 0, 2, "list_article.htm", false},
        {"/plus/list.php?tid=4", PageKind::List, 4, 0, 1, "index_article.htm", false},
        {"/plus/list.php?PageNo=3&tid=7", PageKind::List, 7, 0, 3, "list_default.htm", false},
        {"/plus/view.php?aid=59&pageno=2", PageKind::Article, 0, 59, 2, "article_article.htm", false},
        {"/plus/view.php?arcID=26", PageKind::Article, 0, 26, 1, "article_article.htm", false},
        // Not shown there: a channel that is a link, no such channel or document, a
        // pending document (a message to its author), names in the wrong case, no number.
        {"/plus/list.php?tid=11", std::nullopt},
        {"/plus/list.php?tid=999", std::nullopt},
        {"/plus/view.php?aid=999", std::nullopt},
        {"/plus/view.php?aid=61", std::nullopt},
        {"/plus/list.php?TID=1", std::nullopt},
        {"/plus/view.php?aid=abc", std::nullopt},
        {"/plus/view-60-1.html", std::nullopt},  // only with cfg_rewrite
    };
    const RenderRequest defaults = OracleRequest(PageKind::Index, kRenderTests / "themes" / "default" / "index.htm");
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<RenderRequest> request = ResolveSitePath(c.path, OracleSite(), defaults);
        ASSERT_EQ(request.has_value(), c.kind.has_value());
        if (!request) continue;
        EXPECT_EQ(request->kind, *c.kind);
        EXPECT_EQ(request->typeId, c.typeId);
        EXPECT_EQ(request->aid, c.aid);
        EXPECT_EQ(request->page, c.page);
        EXPECT_EQ(request->templateFile.lexically_normal(),
                  (kRenderTests / "themes" / "default" / c.templateName).lexically_normal());
        EXPECT_EQ(request->staticMode, c.staticMode);
        EXPECT_EQ(request->now, defaults.now);
    }
}

// Each page found at a path is the one recorded for the same request.
TEST(SitePath, ThePageAtAPathIsTheRecordedOne) {
    const RenderRequest defaults = OracleRequest(PageKind::Index, kRenderTests / "themes" / "default" / "index.htm");
    const std::pair<std::string, std::string> pages[] = {
        {"/a/news/list_1_2.html", "list-list_article-t1-p2.html"},
        {"/a/tech/frontend/2024/0523/59_3.html", "article-article_article-a59-p3.html"},
        {"/a/products/", "list-index_article-t4.html"},
        {"/plus/list.php?tid=1&TotalResult=60&PageNo=2", "list-list_article-t1-p2-dynamic.html"},
        {"/plus/view.php?aid=59&pageno=2", "article-article_article-a59-p2-dynamic.html"},
    };
    for (const auto& [path, recorded] : pages) {
        SCOPED_TRACE(path);
        const std::optional<RenderRequest> request = ResolveSitePath(path, OracleSite(), defaults);
        ASSERT_TRUE(request.has_value());
        const RenderResult result = RenderPage(*request, OracleSite());
        ASSERT_TRUE(result.made) << result.refusal;
        EXPECT_TRUE(result.page == ReadBytes(kRenderTests / "oracle" / "pages" / recorded));
    }
}

// A site's own models: a document of a model of its own, and one of a
// single-table model (分类信息), which has no archives row, at its static
// file and through view.php; each is the page recorded for it.
TEST(SitePath, DocumentsOfASitesOwnModelsAreFound) {
    const RenderRequest defaults = OracleRequest(PageKind::Index, kRenderTests / "themes" / "default" / "index.htm");
    const std::pair<std::string, int> cases[] = {
        {"/a/goods/home/72.html", 72},
        {"/a/infos/80.html", 80},
        {"/plus/view.php?aid=81", 81},
        {"/a/infos/72.html", 0},  // another channel's document
        {"/a/infos/83.html", 0},
    };
    for (const auto& [path, aid] : cases) {
        SCOPED_TRACE(path);
        const std::optional<RenderRequest> request = ResolveSitePath(path, OracleSite("custom-model"), defaults);
        ASSERT_EQ(request.has_value(), aid != 0);
        if (!request) continue;
        EXPECT_EQ(request->aid, aid);
    }
    const std::optional<RenderRequest> infos = ResolveSitePath("/a/infos/80.html", OracleSite("custom-model"), defaults);
    ASSERT_TRUE(infos.has_value());
    EXPECT_EQ(infos->templateFile.filename(), "article_infos.htm");
    const RenderResult result = RenderPage(*infos, OracleSite("custom-model"));
    ASSERT_TRUE(result.made) << result.refusal;
    EXPECT_TRUE(result.page == ReadBytes(kRenderTests / "oracle" / "pages" / "custom-model-article-infos-80.html"));
}

// A naming rule that ends in "_{aid}" names first pages as a later page's
// suffix does: wz_10.html is document 10's first page, wz_10_2.html its second.
TEST(SitePath, ARuleEndingInUnderscoreAndTheIdNamesFirstPages) {
    const auto folder = std::filesystem::temp_directory_path() / ("zentaro-site-path-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "site.sqlite";
    // The reference site with every channel's rule {typedir}/{Y}/{M}{D}/{aid}.html made {typedir}/wz_{aid}.html.
    std::string dump = ReadBytes(kRenderTests / "oracle" / "site.sql");
    const std::string rule = "{typedir}/{Y}/{M}{D}/{aid}.html";
    for (std::size_t at = 0; (at = dump.find(rule, at)) != std::string::npos;) {
        dump.replace(at, rule.size(), "{typedir}/wz_{aid}.html");
    }
    std::istringstream input(dump);
    ASSERT_TRUE(site::ImportMysqlDump(input, file).written);
    std::string error;
    const auto site = site::OpenSqliteSite(file, &error);
    ASSERT_NE(site, nullptr) << error;
    const RenderRequest defaults = OracleRequest(PageKind::Index, kRenderTests / "themes" / "default" / "index.htm");
    const std::pair<std::string, std::pair<int, int>> cases[] = {
        {"/a/news/company/wz_60.html", {60, 1}},
        {"/a/news/company/wz_60_2.html", {60, 2}},
        {"/a/news/company/wz_7.html", {7, 1}},
        {"/a/news/company/wz.html", {0, 0}},
        {"/a/news/company/wz_60_1.html", {0, 0}},  // page 1 has no number
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        const std::optional<RenderRequest> request = ResolveSitePath(path, *site, defaults);
        ASSERT_EQ(request.has_value(), expected.first != 0);
        if (!request) continue;
        EXPECT_EQ(request->aid, expected.first);
        EXPECT_EQ(request->page, expected.second);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace zentaro::dedecms::render::testing
