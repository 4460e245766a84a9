// Small text rules of DedeCMS's PHP that the engine and the tags share.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zentaro::dedecms::render {

// DedeCMS ends the request (PHP's die/exit): no page is made; what it said.
class PageStopped : public std::runtime_error {
public:
    explicit PageStopped(const std::string& said) : std::runtime_error(said) {}
};

// PHP's trim with its default characters (space, \t, \n, \r, \0, \x0B).
std::string_view TrimPhp(std::string_view text);

// Assign's filter: each word of the site's `cfg_replacestr` ("a|b|c", a
// case-insensitive pattern) becomes "***".
std::string ReplaceBannedWords(std::string text, std::string_view pattern);

// The first of the site's disabled functions (`cfg_disable_funs`, comma
// separated) that `code` calls, as DedeCMS's check before runphp finds it;
// "" when none.
std::string_view FindDisabledCall(std::string_view code, std::string_view disabledList);

// DedeCMS's dede_htmlspecialchars: PHP's htmlspecialchars with ENT_QUOTES
// on UTF-8 (& " ' < >), which gives "" for text that is not valid UTF-8.
std::string HtmlSpecialChars(std::string_view text);

// PHP's urlencode: letters, digits and -_. kept, space as +, the rest %XX.
std::string UrlEncode(std::string_view text);

// PHP's (int) of a numeric prefix: "12abc" 12, "" 0, " 7" 7.
long long PhpInt(std::string_view text);
// PHP's empty() for a string value: "" and "0".
inline bool PhpEmpty(std::string_view text) { return text.empty() || text == "0"; }

}  // namespace zentaro::dedecms::render

namespace zentaro::dedecms::render {

// DedeCMS's cn_substr on a UTF-8 site: whole characters are added while the
// text is shorter than `length` plus the next character's bytes (so it can
// run up to a character past `length`); text that is not valid UTF-8 gives "".
std::string CnSubstrUtf8(std::string_view text, long long length, long long start = 0);

// Whether PCRE's /u (and htmlspecialchars) take `text` as UTF-8.
bool ValidUtf8(std::string_view text);

}  // namespace zentaro::dedecms::render
