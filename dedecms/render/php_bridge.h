// A tag's function="…" and runphp code, evaluated for the page being
// rendered. What cannot be evaluated keeps its value and leaves a note.
#pragma once

#include <string>
#include <string_view>

namespace zentaro::dedecms::render {

class PageContext;

// DedeCMS's EvalFunc: `function` with @me = `me`; a result PHP finds empty
// ("" or "0") prints as "".
std::string ApplyTagFunction(PageContext& context, std::string_view function, std::string_view me);
// DedeCMS's RunPHP: the code run with @me = `me`; the final @me is the value.
std::string RunTagPhp(PageContext& context, std::string_view code, std::string_view me);

}  // namespace zentaro::dedecms::render
