// MySQL's utf8_general_ci, the collation of DedeCMS's tables: letters compare
// without case and Latin accents, trailing spaces do not count, everything
// else by code point. `=`, ORDER BY, LIKE and FIND_IN_SET follow it.
#pragma once

#include <string>
#include <string_view>

namespace zentaro::dedecms::site {

// The text's weights, one char32_t per character, trailing spaces dropped:
// equal texts have equal weights.
std::u32string GeneralCiWeights(std::string_view utf8);
// The order: the shorter text compares as if padded with spaces (PAD SPACE),
// so "a\t" sorts before "a", "a " equals "a", and "a" comes before "ab".
// -1, 0 or 1.
int CompareGeneralCi(std::string_view a, std::string_view b);
int CompareWeights(std::u32string_view a, std::u32string_view b);
// MySQL's LIKE under the collation: % and _ with `escape` before a literal one.
bool LikeGeneralCi(std::string_view text, std::string_view pattern, char32_t escape = U'\\');

}  // namespace zentaro::dedecms::site
