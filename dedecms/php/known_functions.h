// The names of the functions template code may call on any DedeCMS 5.7.88
// site: PHP's own (PHP 7 and 8) and those DedeCMS has defined by the time it
// makes a page. Apart from functions.h, which holds the few the preview can
// run; these are only names.
#pragma once

#include <string_view>

namespace zentaro::dedecms::php {

// Without regard to case, as PHP finds functions.
bool IsPhpFunction(std::string_view name);
bool IsDedeCmsFunction(std::string_view name);
// Declared anywhere in DedeCMS's own PHP: its admin, member centre and plus
// scripts declare what the templates they load through the member engine call.
bool IsDedeCmsScriptFunction(std::string_view name);

}  // namespace zentaro::dedecms::php
