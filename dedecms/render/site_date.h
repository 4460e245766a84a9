// Dates as DedeCMS prints them: gmdate() of a time moved by the site's
// hours from UTC (cfg_cli_time), as MyDate does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zentaro::dedecms::render {

class PageContext;

// For the letters the pages' own code uses (Y m d H i s); other bytes are copied.
std::string SiteDate(std::string_view format, std::int64_t time, const PageContext& context);

}  // namespace zentaro::dedecms::render
