// The text a stepselect field (a linked choice, such as 地区) shows: its value
// looked up in the site's sys_enum, as DedeCMS's field library does it.
#pragma once

#include <string>
#include <string_view>

namespace zentaro::dedecms::render {

class PageContext;

// DedeCMS's GetEnumsValue2(group, value): "" below 500; a top entry (a
// multiple of 500) alone; otherwise the parents and the entry joined with
// " -- ". A group the site has no entries for gives "".
std::string StepSelectText(std::string_view group, std::string_view value, PageContext& context);

}  // namespace zentaro::dedecms::render
