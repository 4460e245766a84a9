// DedeCMS's global variables for a page: the site's settings (dede_sysconfig)
// and what common.inc.php derives from them (cfg_cmspath normalised,
// cfg_mainsite, cfg_templeturl, cfg_phpurl, …), with the theme the request
// names as cfg_df_style and cfg_templets_skin.
#pragma once

#include "dedecms/render/record.h"

namespace zentaro::dedecms::render {

class PageContext;

void LoadSiteGlobals(PageContext& context);

// DedeCMS's $PubFields: the addresses every page object's fields start with.
Record PublicFields(PageContext& context);
void AddPublicFields(PageContext& context);

}  // namespace zentaro::dedecms::render
