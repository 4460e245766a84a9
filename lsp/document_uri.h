// file: URIs and the paths they name.
#pragma once

#include <string>
#include <string_view>

namespace zentaro::lsp {

// The path of a file: URI ("file:///a/b%20c.htm" gives "/a/b c.htm", a
// Windows drive "file:///c%3A/x" gives "c:/x"); empty for other schemes.
std::string PathFromUri(std::string_view uri);

// The file: URI of an absolute path, characters other than letters, digits,
// "-._~/" percent-encoded.
std::string UriFromPath(std::string_view path);

}  // namespace zentaro::lsp
