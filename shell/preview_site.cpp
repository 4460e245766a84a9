#include "preview_site.h"

#include "dedecms/site/sample_site.h"

#include <mutex>
#include <utility>

namespace zentaro {
namespace {

using dedecms::render::PieceResult;

PreviewSite SampleSite() {
    PreviewSite site;
    site.open = [](std::string* error) -> std::unique_ptr<dedecms::site::SiteDatabase> {
        const std::filesystem::path file = dedecms::site::SampleSiteDatabase(error);
        if (file.empty()) return nullptr;
        return dedecms::site::OpenSqliteSite(file, error);
    };
    return site;
}

struct OpenSite {
    std::mutex mutex;  // held for each render: the database answers one at a time
    PreviewSite site = SampleSite();
    std::unique_ptr<dedecms::site::SiteDatabase> database;
    std::string error;  // why it could not be opened; tried again on the next render
};

OpenSite& TheSite() {
    static OpenSite open;
    return open;
}

}  // namespace

void UsePreviewSite(PreviewSite site) {
    OpenSite& open = TheSite();
    const std::lock_guard lock(open.mutex);
    open.site = std::move(site);
    open.database.reset();
}

bool PreviewSiteIsOpen() {
    OpenSite& open = TheSite();
    // Busy with another render: as good as closed for a caller that must not wait.
    const std::unique_lock lock(open.mutex, std::try_to_lock);
    return lock.owns_lock() && open.database != nullptr;
}

PieceResult RenderOnPreviewSite(std::string_view text, const dedecms::render::PiecePlace& place) {
    OpenSite& open = TheSite();
    const std::lock_guard lock(open.mutex);
    if (!open.database) {
        open.error.clear();
        open.database = open.site.open(&open.error);
        if (!open.database) {
            PieceResult result;
            result.outcome = PieceResult::Outcome::NoPage;
            result.message = "示例站点的数据打不开：" + open.error;
            return result;
        }
    }
    return dedecms::render::RenderPiece(text, place, *open.database, open.site.settings);
}

}  // namespace zentaro
