// A whole text to and from Unicode: the stored bytes decoded to UTF-8 or
// UTF-16 for display, and an editor's UTF-8 text encoded as it is stored.
#pragma once

#include <string>
#include <string_view>

#include "text/encoding.h"

namespace zentaro::text {

// The text as UTF-8, each invalid byte (and an unmapped GB18030 code) as
// U+FFFD. Valid UTF-8 is returned as it is.
std::string DecodeToUtf8(std::string_view bytes, Encoding encoding);
// The text as UTF-16, likewise.
std::u16string DecodeToUtf16(std::string_view bytes, Encoding encoding);

// UTF-8 text in `encoding`, one character for one: each character of the
// text (as Utf8CharacterAt splits it) becomes one character of the result,
// a '?' where there is none in GB18030 (an invalid byte), so that lines
// and character counts agree on both sides. UTF-8 is returned as it is.
std::string EncodeFromUtf8(std::string_view utf8, Encoding encoding);

}  // namespace zentaro::text
