// The functions a site adds for its templates: DedeCMS loads the site's
// include/extend.func.php before it makes any page, so what that file
// defines may be called from function="…" and runphp code.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zentaro::dedecms {

struct SiteFunctions {
    std::optional<std::filesystem::path> file;  // the include/extend.func.php found, if any
    std::vector<std::string> names;             // lower case, sorted
};

// Looks for include/extend.func.php in the template's folder and each
// folder above it (a template lies somewhere under its site's templets/),
// and reads the functions it defines. Nothing when `templatePath` is empty
// or no such file is found or it cannot be read.
SiteFunctions ReadSiteFunctions(const std::string& templatePath);

}  // namespace zentaro::dedecms
