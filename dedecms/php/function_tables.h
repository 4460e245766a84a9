// The lists of functions by where they come from; functions.cpp joins them.
#pragma once

#include <string_view>
#include <vector>

#include "dedecms/php/functions.h"

namespace zentaro::dedecms::php {

struct NamedFunction {
    std::string_view name;
    Function function;
};

const std::vector<NamedFunction>& DedeCmsFunctions();  // MyDate, cn_substr, Html2Text, …
const std::vector<NamedFunction>& StringFunctions();   // PHP's string functions
const std::vector<NamedFunction>& OtherFunctions();    // PHP's date, math, array and type functions

}  // namespace zentaro::dedecms::php
