// What a check of one template is told from outside: the codes turned off,
// the file's place and the engine the user named. Apart from checker.h so
// that the checks themselves need not know how a whole file is checked.
#pragma once

#include "dedecms/reading/template_engine.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zentaro::dedecms {

struct CheckOptions {
    std::set<std::string, std::less<>> ignored;  // codes turned off, e.g. "D101"
    // The file's path, absolute where known: its place tells which engine
    // reads it (see ChooseEngine). Empty for a text without a file.
    std::string path;
    std::optional<TemplateEngine> engine;  // the engine the user named, if any
    // Functions the site defines besides its include/extend.func.php (the
    // configuration's `functions`): calls of them are not unknown.
    std::vector<std::string> functions;
    friend bool operator==(const CheckOptions&, const CheckOptions&) = default;
};

}  // namespace zentaro::dedecms
