// The site the windows render pieces of template text with: the sample site
// built into the program (its database in the user's cache folder, made on
// first use), or another a test gives. Renders come from background threads,
// one at a time, since a site's database answers one statement at a time.
#pragma once

#include "dedecms/render/piece_render.h"
#include "dedecms/site/site_database.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zentaro {

struct PreviewSite {
    // Opens the site's database; null with `error` set when it cannot.
    std::function<std::unique_ptr<dedecms::site::SiteDatabase>(std::string* error)> open;
    dedecms::render::PieceSettings settings;
};

// The site every later render uses (the one open so far is closed). For
// tests and benchmarks; the program renders with the sample site.
void UsePreviewSite(PreviewSite site);

// Whether a render could start now with the site open (not opening or
// making it first, nor waiting for another render).
bool PreviewSiteIsOpen();

// `text` rendered on `place` of the preview's site; from any thread. A site
// that cannot be opened gives a result that says why.
dedecms::render::PieceResult RenderOnPreviewSite(std::string_view text, const dedecms::render::PiecePlace& place);

}  // namespace zentaro
