/*
 * Builds one page. It creates a PageContext over the request and the database, sets the page's
 * clock and random seeds, and loads the site's globals. It then hands the context to the view for
 * the request's kind. Notes and the files read are moved out of the context whether the page was
 * made or stopped.
 */
#include "dedecms/render/render_page.h"

#include "dedecms/render/archive_view.h"
#include "dedecms/render/list_view.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/part_view.h"
#include "dedecms/render/site_globals.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {

namespace {
// The oracle's fixed seeds for MySQL's RAND(): the session's rand_seed1/2.
constexpr std::uint32_t kRandSeed1 = 20240601;
constexpr std::uint32_t kRandSeed2 = 20240602;
}  // namespace

RenderResult RenderPage(const RenderRequest& request, site::SiteDatabase& database) {
    RenderResult result;
    PageContext context(database, request);
    // This comes before LoadSiteGlobals, so every query the page makes runs after the time and
    // seeds are set.
    database.BeginPage({context.now(), kRandSeed1, kRandSeed2});
    try {
        LoadSiteGlobals(context);
        switch (request.kind) {
            case PageKind::Index:
                // Only the home page sets arclistEnv; otherwise Index and PartView render the same
                // way.
                context.arclistEnv = "index";
                result.page = RenderPartView(context, request.typeId);
                result.made = true;
                break;
            case PageKind::PartView:
                result.page = RenderPartView(context, request.typeId);
                result.made = true;
                break;
            case PageKind::List:
                result.page = RenderListView(context);
                result.made = true;
                break;
            case PageKind::Article:
                result.page = RenderArchiveView(context);
                result.made = true;
                break;
        }
    } catch (const PageStopped& stopped) {
        result.made = false;
        result.page.clear();
        result.refusal = stopped.what();
    }
    // This runs after the try, so notes gathered before a stop are still returned.
    result.notes = std::move(context.notes());
    result.filesRead = std::move(context.filesRead());
    return result;
}

}  // namespace zentaro::dedecms::render
