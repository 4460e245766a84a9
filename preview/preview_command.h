// zentaro-preview: serves a theme with a site's data in the browser, or
// renders one page to standard output (`render`).
#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace zentaro::preview {

// The arguments after the program's name. Serving returns once stopped
// (Ctrl+C): 0, or 1 when it could not start. `render`: 0 page made, 1 no
// page (the reason on `err`). Bad arguments or data: 2.
int RunPreviewCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace zentaro::preview
