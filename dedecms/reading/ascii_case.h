// ASCII case as DedeCMS's parser and handlers treat it: PHP's strtolower
// lower-cases A-Z only and leaves every other byte (GBK and UTF-8 included)
// as it is.
#pragma once

#include <string>
#include <string_view>

namespace zentaro::dedecms {

constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = LowerAscii(c);
    return lower;
}

}  // namespace zentaro::dedecms
