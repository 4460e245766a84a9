#pragma once
// Which page DedeCMS's static generation wrote at a path of the site: the
// home page at "/", a channel's cover or list pages, a document's pages. The
// preview answers a browser's request for that path with that page.

#include "dedecms/render/render_page.h"
#include "dedecms/site/site_database.h"

#include <optional>
#include <string_view>

namespace zentaro::dedecms::render {

// The request that makes the page at `urlPath` ("/", "/a/news/list_1_2.html",
// "/a/news/company/2024/0525/60_2.html"), with the channel's or document's own
// template from the theme of `defaults`, and its other settings; or the
// dynamic page DedeCMS's scripts show at "/plus/list.php?tid=9&PageNo=2" and
// "/plus/view.php?aid=60&pageno=2" (the query is read only there). nullopt:
// DedeCMS makes no page there (a static file or nothing).
std::optional<RenderRequest> ResolveSitePath(std::string_view urlPath, site::SiteDatabase& database,
                                             const RenderRequest& defaults);

}  // namespace zentaro::dedecms::render
