// Text for JSON the way the engine's side prints it (PHP's json_encode with
// unescaped Unicode and slashes, invalid UTF-8 substituted): every invalid
// sequence becomes one U+FFFD by PHP's own grouping of bytes, and U+2028 and
// U+2029 are escaped, so that our lines equal the engine's to the byte.
#pragma once

#include <string>
#include <string_view>

namespace zentaro::dedecms {

// The bytes as valid UTF-8, each invalid sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view bytes);

// A serialised JSON text with U+2028 and U+2029 written as \u escapes.
std::string EscapeLineSeparators(std::string json);

}  // namespace zentaro::dedecms
