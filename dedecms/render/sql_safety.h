// DedeCMS's check of each SELECT its database class runs (CheckSql): a
// statement that looks like an injection ends the page with a red alert
// instead of running.
#pragma once

#include <string>
#include <string_view>

namespace zentaro::dedecms::render {

// The alert DedeCMS prints before it stops, or "" when `sql` may run.
std::string SqlSafetyAlert(std::string_view sql);

}  // namespace zentaro::dedecms::render
