// The functions a PHP file defines, such as a site's include/extend.func.php:
// what a site adds to the functions its templates may call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms::php {

// The names of the functions the source declares outside classes (inside
// `if (!function_exists(…)) { … }` too), as written. Strings, comments and
// what lies outside <?php … ?> are skipped; methods are not functions.
std::vector<std::string> DefinedFunctions(std::string_view source);

}  // namespace zentaro::dedecms::php
