// The pages of a DedeCMS site for the preview server: the page DedeCMS's
// static generation wrote at each path, made by the renderer from the
// theme's templates and the site's data.
#pragma once

#include "dedecms/site/site_database.h"
#include "preview/page.h"
#include "preview/served_path.h"
#include "preview/template_requests.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace zentaro::preview {

struct SitePagesOptions {
    std::filesystem::path themeDir;   // the theme: templets/<style>
    std::optional<std::int64_t> now;  // the pages' "now" (Unix time); unset: the time of each request
    bool samplePictures = false;      // the built-in sample site's pictures under /uploads/
    bool liveData = false;            // a running database, whose content may change while served
};

// Pages one at a time: the site's database is one connection. Everything
// that reads it through the same `lock` takes its turn.
PageSource SitePages(std::shared_ptr<dedecms::site::SiteDatabase> database, SitePagesOptions options,
                     std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>());

// The page of the site each template makes (template_page.h), as SitePages
// with the same options serves it; what it learns of the site is kept for
// the next template while it holds.
TemplatePageSource TemplatePages(std::shared_ptr<dedecms::site::SiteDatabase> database, SitePagesOptions options,
                                 std::shared_ptr<std::mutex> lock);

// The folders a site's pages link to, as the site's settings place them:
// the theme under cfg_templets_dir/<style>/, and, when the theme sits in a
// site's templets folder, that site's uploads/ and images/ folders.
std::vector<ServedFolder> SiteFolders(dedecms::site::SiteDatabase& database, const std::filesystem::path& themeDir);

}  // namespace zentaro::preview
