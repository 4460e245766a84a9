// A tag's function="…" and runphp code, evaluated for the page being
// rendered. What cannot be evaluated keeps its value and leaves a note.
#pragma once

#include "dedecms/render/record.h"

#include <string>
#include <string_view>

namespace zentaro::dedecms::render {

class PageContext;

// DedeCMS's EvalFunc: `function` with @me = `me`; a result PHP finds empty
// ("" or "0") prints as "".
std::string ApplyTagFunction(PageContext& context, std::string_view function, std::string_view me);
// The same with a whole record as @me (name='array').
std::string ApplyTagFunction(PageContext& context, std::string_view function, const Record& me);

// DedeCMS's RunPHP: the code run with @me = `me`; the final @me is the value.
std::string RunTagPhp(PageContext& context, std::string_view code, std::string_view me);
std::string RunTagPhp(PageContext& context, std::string_view code, const Record& me);

}  // namespace zentaro::dedecms::render
