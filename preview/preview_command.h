// zentaro-preview: serves a theme with a site's data in the browser, or
// renders one page to standard output (`render`).
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace zentaro::preview {

// The arguments after the program's name. Serving returns once stopped
// (Ctrl+C): 0, or 1 when it could not start. `render`: 0 page made, 1 no
// page (the reason on `err`). Bad arguments or data: 2. `in` is read with
// --editor only.
int RunPreviewCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                      std::istream* in = nullptr);

}  // namespace zentaro::preview
