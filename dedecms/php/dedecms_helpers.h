// DedeCMS's helpers that templates call (include/helpers/*.helper.php),
// with their real behaviour, byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dedecms/php/value.h"

namespace zentaro::dedecms::php {

// cn_substr in the UTF-8 edition: whole characters while the bytes taken stay
// below length + the next character's size; invalid UTF-8 gives "".
std::string CnSubstrUtf8(std::string_view s, double length, double start);
// cn_substr in the GBK edition: a byte above 0x80 starts a two-byte character.
std::string CnSubstrGbk(std::string_view s, std::int64_t length, std::int64_t start);
// SpHtml2Text: scripts, styles and comments out, tags to a space, control
// bytes and entities dropped, spaces collapsed.
std::string HtmlToText(std::string_view html, bool utf8);

std::string StripSlashes(std::string_view s);
std::string AddSlashes(std::string_view s);

}  // namespace zentaro::dedecms::php

namespace zentaro::dedecms::php {

// RemoveXSS: drops control bytes and commas, decodes numeric entities of
// letters, digits and punctuation, and breaks the words of scripts, frames
// and event handlers with "<x>" (javascript → ja<x>vascript).
std::string RemoveXss(std::string_view value);

}  // namespace zentaro::dedecms::php
