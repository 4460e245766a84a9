// How the window shows a safe fix: the text around its edits, before and
// after, decoded from the file's encoding, on one line.
#pragma once

#include "check_results.h"

#include <string_view>

namespace zentaro {

// A few characters of the line before and after the edited bytes frame them.
FixPreview PreviewOf(std::string_view bytes, text::Encoding encoding, const dedecms::Fix& fix);

}  // namespace zentaro
