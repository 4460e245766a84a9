// String work shared by several functions: PHP's htmlspecialchars and
// str_replace on plain strings, and its sprintf.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dedecms/php/value.h"

namespace zentaro::dedecms::php {

// ENT_* flags as PHP numbers them.
inline constexpr int kEntCompat = 2;
inline constexpr int kEntQuotes = 3;

// htmlspecialchars(s, flags, charset) with double encoding. With `utf8`, an
// invalid UTF-8 string gives "" (PHP's answer without ENT_SUBSTITUTE); a
// single-byte charset (ISO-8859-1, as DedeCMS's GBK edition asks) escapes bytes as they are.
std::string HtmlSpecialChars(std::string_view s, int flags, bool utf8);

// UTF-8 as PHP's checks take it: no overlong forms, no surrogates, nothing
// above U+10FFFF.
bool IsStrictUtf8(std::string_view s);

std::string ReplaceAll(std::string_view subject, std::string_view from, std::string_view to);
// str_ireplace on plain strings: ASCII letters match in any case (as PHP,
// whatever the locale). At most `limit` replacements, all when negative (the
// count preg_replace takes). An empty `from` changes nothing.
std::string ReplaceAllNoCase(std::string_view subject, std::string_view from, std::string_view to,
                             long long limit = -1);
// ASCII letters in lower case, other bytes as they are (strtolower since PHP 8.2).
std::string LowerBytes(std::string s);

// sprintf(format, args…) as PHP 7; throws Unsupported for what it does not
// print exactly (the g and G conversions, a left-aligned zero pad).
std::string Sprintf(std::string_view format, std::span<const Value> args);

}  // namespace zentaro::dedecms::php
