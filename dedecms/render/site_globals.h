// DedeCMS's global variables for a page: the site's settings (dede_sysconfig)
// and what common.inc.php derives from them (cfg_cmspath normalised,
// cfg_mainsite, cfg_templeturl, cfg_phpurl, …), with the theme the request
// names as cfg_df_style and cfg_templets_skin.
#pragma once

namespace zentaro::dedecms::render {

class PageContext;

void LoadSiteGlobals(PageContext& context);

// The page object's fields every page starts with (DedeCMS's $PubFields).
void AddPublicFields(PageContext& context);

}  // namespace zentaro::dedecms::render
