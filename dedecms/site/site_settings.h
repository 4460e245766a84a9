// A site's settings as DedeCMS's pages see them: the admin writes each row of
// the sysconfig table into data/config.cache.inc.php (`$cfg_… = '…';`, or a
// bare number for the number type), in the table's order, and every page
// includes that file. Also the table prefix (`#@__`), found from the tables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dedecms/site/site_database.h"

namespace zentaro::dedecms::site {

struct SiteSetting {
    std::string value;    // as PHP prints the variable
    bool number = false;  // written without quotes: PHP holds an int or a float
};

struct SiteSettings {
    std::string tablePrefix = "dede_";
    std::map<std::string, SiteSetting, std::less<>> values;  // "cfg_basehost" → …
    std::string error;  // empty = read; else why (Chinese), and `values` is empty

    // The value, or "" for a setting the site does not have (PHP's unset variable).
    std::string Value(std::string_view name) const;
};

// The prefix of DedeCMS's tables among `tables`: the one that has sysconfig,
// arctype and archives after it. "dede_" when it is among several, and when
// none is found.
std::string FindTablePrefix(const std::vector<std::string>& tables);

// Reads the settings with the prefix found in the site's tables.
SiteSettings ReadSiteSettings(SiteDatabase& site);
SiteSettings ReadSiteSettings(SiteDatabase& site, const std::string& tablePrefix);

// What include/common.inc.php derives from them on every page: the cleaned
// cfg_cmspath, cfg_mainsite, cfg_templets_dir, cfg_templeturl,
// cfg_templets_skin, cfg_cmsurl, the plus, data, member, special and media
// folders and their URLs, cfg_df_ext and cfg_df_namerule. Added to `settings`.
void AddDerivedSettings(SiteSettings& settings);

}  // namespace zentaro::dedecms::site
