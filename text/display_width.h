// How wide text is on a terminal, and how a printed source line shows
// characters that would not show as themselves.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/encoding.h"

namespace zentaro::text {

// Terminal columns of a character: 2 for wide and fullwidth East Asian
// characters, 0 for combining marks, 1 otherwise.
std::size_t CharacterWidth(char32_t codePoint);

// Appends a character as a printed source line shows it and returns its width
// in terminal columns: control characters other than TAB as their Control
// Pictures (U+2400 to U+2421, one column each), C1 controls and invisible
// format characters (zero-width spaces, bidirectional marks, byte-order
// marks, line and paragraph separators) as "<U+XXXX>", a TAB as itself
// (counted as one column; a caller aligning a caret line follows tab stops).
std::size_t AppendVisible(char32_t codePoint, std::string& out);

// The width of the decoded bytes as a source line is printed (AppendVisible).
std::size_t DisplayWidth(std::string_view bytes, Encoding encoding);

}  // namespace zentaro::text
