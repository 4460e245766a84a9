#pragma once
// The page of a site that a template makes, for a designer who edits the
// template and wants to see it: the home page for the home template, a
// channel's first page for its list or cover template, a document for an
// article template (the channel's, or the document's own), and for a piece
// that pages include (head.htm) the first page that includes it. The rules
// for which template a page uses are the ones the preview serves pages by
// (site_path.h), so the address found always shows this template.

#include "dedecms/render/render_page.h"
#include "dedecms/site/site_database.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zentaro::dedecms::render {

struct TemplatePage {
    bool found = false;
    std::string path;         // from the site's root: "/", "/a/news/", "/a/news/2024/0525/60.html"
    PageKind kind = PageKind::Index;
    bool included = false;    // the template is a piece the page includes
    std::string description;  // Chinese: which page ("栏目 1 的列表页"), or why there is none
};

// Finds the page for one template after another on one site, keeping what
// it learnt while it still holds: which template each page is made from,
// while the theme's files keep their names, and which files making a page
// reads, while those files are unchanged. With `dataFixed` false (a running
// database that may change under it) it keeps nothing.
class TemplatePageFinder {
public:
    // `defaults` carries the theme (templetsDir) and "now" as for ResolveSitePath.
    TemplatePageFinder(site::SiteDatabase& database, RenderRequest defaults, bool dataFixed = true);
    ~TemplatePageFinder();
    TemplatePageFinder(const TemplatePageFinder&) = delete;
    TemplatePageFinder& operator=(const TemplatePageFinder&) = delete;

    // The first page, in the order home page, channels' pages, documents,
    // that is made from `templateFile` or includes it.
    TemplatePage Find(const std::filesystem::path& templateFile);

private:
    struct SitePage;
    struct FilesRead;
    const std::vector<SitePage>& Pages();
    const FilesRead& ReadBy(const SitePage& page);

    site::SiteDatabase& database_;
    RenderRequest defaults_;
    bool dataFixed_;
    std::vector<std::string> themeNames_;  // the theme's files when pages_ was made
    std::vector<SitePage> pages_;
    bool pagesKnown_ = false;
    std::map<std::filesystem::path, FilesRead> filesRead_;  // by page template
};

// One template, found without keeping anything.
TemplatePage PageForTemplate(const std::filesystem::path& templateFile, site::SiteDatabase& database,
                             const RenderRequest& defaults);

}  // namespace zentaro::dedecms::render
