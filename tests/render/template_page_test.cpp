// The page a template of the reference site's theme makes, found by the
// rules its pages are served by: page templates, pieces they include,
// templates no page uses.
#include "render_fixture.h"

#include "dedecms/render/site_path.h"
#include "dedecms/render/template_page.h"

namespace zentaro::dedecms::render::testing {
namespace {

struct TemplateCase {
    std::string templateName;  // in themes/default
    std::string path;          // empty: no page uses it
    PageKind kind = PageKind::Index;
    bool included = false;
};

TEST(TemplatePage, EachTemplateLeadsToAPageItMakesOrIsIncludedIn) {
    const TemplateCase cases[] = {
        {"index.htm", "/", PageKind::Index},
        // A list channel's list, a cover, a channel whose own templates are
        // missing (DedeCMS's defaults then), a channel of another model.
        {"list_article.htm", "/a/news/", PageKind::List},
        {"index_article.htm", "/a/products/", PageKind::List},
        {"list_default.htm", "/a/tech/", PageKind::List},
        {"index_default.htm", "/a/about/", PageKind::List},
        {"list_soft.htm", "/a/products/soft/", PageKind::List},
        // Documents: a channel's article template, a channel's missing one (the
        // default, here for a document with its own file name), a special topic.
        {"article_article.htm", "/a/news/2024/0519/57.html", PageKind::Article},
        {"article_default.htm", "/a/tech/writing-guide.html", PageKind::Article},
        {"article_image.htm", "/a/products/photo/2024/0428/65.html", PageKind::Article},
        {"article_spec.htm", "/a/special/2024/0520/69.html", PageKind::Article},
        // Pieces: the first page that includes them.
        {"head.htm", "/", PageKind::Index, true},
        {"footer.htm", "/", PageKind::Index, true},
        // Nothing of the site uses these.
        {"article_image_cl.htm", ""},
        {"search.htm", ""},
        {"no_such_template.htm", ""},
    };
    const RenderRequest defaults = OracleRequest(PageKind::Index, kRenderTests / "themes" / "default" / "index.htm");
    // Alone, and one after another with what the finder keeps (twice over).
    TemplatePageFinder finder(OracleSite(), defaults);
    for (int round = 0; round < 3; ++round) {
        for (const TemplateCase& c : cases) {
            SCOPED_TRACE(c.templateName + " round " + std::to_string(round));
            const std::filesystem::path file = kRenderTests / "themes" / "default" / c.templateName;
            const TemplatePage page = round == 0 ? PageForTemplate(file, OracleSite(), defaults) : finder.Find(file);
            EXPECT_EQ(page.found, !c.path.empty());
            EXPECT_FALSE(page.description.empty());
            if (!page.found) continue;
            EXPECT_EQ(page.path, c.path);
            EXPECT_EQ(page.kind, c.kind);
            EXPECT_EQ(page.included, c.included);
        }
    }
}

void Write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// What the finder keeps gives way to what the designer changes: a template
// that appears takes its channel over, an include moved to another piece
// moves the page with it.
TEST(TemplatePage, FollowsTheThemeAsItChanges) {
    const auto folder = std::filesystem::temp_directory_path() / ("zentaro-template-page-" + std::to_string(::getpid()));
    const std::filesystem::path theme = folder / "default";
    std::filesystem::create_directories(folder);
    std::filesystem::copy(kRenderTests / "themes" / "default", theme, std::filesystem::copy_options::recursive);
    RenderRequest defaults = OracleRequest(PageKind::Index, theme / "index.htm");
    defaults.templetsDir = theme;
    TemplatePageFinder finder(OracleSite(), defaults);

    EXPECT_EQ(finder.Find(theme / "list_default.htm").path, "/a/tech/");
    Write(theme / "list_tech.htm", "{dede:list pagesize='2'}[field:title/]{/dede:list}");
    EXPECT_EQ(finder.Find(theme / "list_tech.htm").path, "/a/tech/");
    EXPECT_FALSE(finder.Find(theme / "list_default.htm").found);

    Write(theme / "piece_a.htm", "<p>a</p>");
    Write(theme / "piece_b.htm", "<p>b</p>");
    Write(theme / "index.htm", "<html>{dede:include filename='piece_a.htm'/}</html>");
    EXPECT_EQ(finder.Find(theme / "piece_a.htm").path, "/");
    EXPECT_FALSE(finder.Find(theme / "piece_b.htm").found);
    Write(theme / "index.htm", "<html>{dede:include filename='piece_b.htm'/} moved</html>");
    EXPECT_FALSE(finder.Find(theme / "piece_a.htm").found);
    const TemplatePage moved = finder.Find(theme / "piece_b.htm");
    EXPECT_EQ(moved.path, "/");
    EXPECT_TRUE(moved.included);

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace zentaro::dedecms::render::testing
