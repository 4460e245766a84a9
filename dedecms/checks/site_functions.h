// The functions a site adds for its templates. DedeCMS loads the site's
// include/extend.func.php, include/common.func.php and its helpers
// (include/helpers/*.helper.php) before it makes any page, so what a site
// declares there, besides DedeCMS's own, may be called from function="…"
// and runphp code.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

struct SiteFunctions {
    std::optional<std::filesystem::path> include;  // the site's include folder, if found
    std::vector<std::string> names;                // lower case, sorted
};

// Looks for include/extend.func.php in the template's folder and each
// folder above it (a template lies somewhere under its site's templets/),
// and reads the functions declared in that folder's files named above.
// Nothing when `templatePath` is empty or no such folder is found.
SiteFunctions ReadSiteFunctions(const std::string& templatePath);

// Whether PHP finds the function on such a site: one of PHP's own, one of
// DedeCMS's, or one the site declares. Without regard to case, as PHP
// finds functions; a leading \ names the same global function.
bool PhpFindsFunction(const SiteFunctions& site, std::string_view name);

}  // namespace zentaro::dedecms
