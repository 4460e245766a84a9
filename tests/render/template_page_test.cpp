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
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.templateName);
        const std::filesystem::path file = kRenderTests / "themes" / "default" / c.templateName;
        const TemplatePage page = PageForTemplate(file, OracleSite(), defaults);
        EXPECT_EQ(page.found, !c.path.empty());
        EXPECT_FALSE(page.description.empty());
        if (!page.found) continue;
        EXPECT_EQ(page.path, c.path);
        EXPECT_EQ(page.kind, c.kind);
        EXPECT_EQ(page.included, c.included);
    }
}

}  // namespace
}  // namespace zentaro::dedecms::render::testing
