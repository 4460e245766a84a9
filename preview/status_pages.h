// The server's own pages: a path with no page or file behind it, and a page
// that could not be made. In Chinese for the designer, UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zentaro::preview {

std::string HtmlEscaped(std::string_view text);

std::string NotFoundPage(std::string_view path);

// A path of the site DedeCMS makes no page for (a redirect document, a
// page past the last, ...): `reason` says why.
std::string NoPageHere(std::string_view path, std::string_view reason);

// `detail`: what went wrong, as the code that failed said it.
std::string ErrorPage(std::string_view path, std::string_view detail);

}  // namespace zentaro::preview
