/*
 * Picks the Content-Type for a static file from its extension alone, looking it up
 * case-insensitively in a fixed table and falling back to application/octet-stream.
 */
#include "preview/content_types.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace zentaro::preview {

std::string_view ContentTypeOf(const std::filesystem::path& file) {
    // What a theme and a site's uploads hold. Text types carry no charset:
    // a stylesheet says its own (@charset) or takes the page's.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 34> kTypes = {{
        {"html", "text/html"},
        {"htm", "text/html"},
        {"shtml", "text/html"},
        {"css", "text/css"},
        {"js", "text/javascript"},
        {"mjs", "text/javascript"},
        {"json", "application/json"},
        {"xml", "application/xml"},
        {"txt", "text/plain"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"gif", "image/gif"},
        {"svg", "image/svg+xml"},
        {"ico", "image/x-icon"},
        {"webp", "image/webp"},
        {"avif", "image/avif"},
        {"bmp", "image/bmp"},
        {"woff", "font/woff"},
        {"woff2", "font/woff2"},
        {"ttf", "font/ttf"},
        {"otf", "font/otf"},
        {"eot", "application/vnd.ms-fontobject"},
        {"mp4", "video/mp4"},
        {"webm", "video/webm"},
        {"mp3", "audio/mpeg"},
        {"ogg", "audio/ogg"},
        {"wav", "audio/wav"},
        {"swf", "application/x-shockwave-flash"},
        {"flv", "video/x-flv"},
        {"pdf", "application/pdf"},
        {"zip", "application/zip"},
        {"rar", "application/vnd.rar"},
        {"map", "application/json"},
    }};
    // path::extension keeps the dot and takes only the last one: "Logo.PNG" gives ".PNG",
    // "site.tar.gz" gives ".gz", and a dot-file such as ".htaccess" gives an empty extension,
    // which matches no entry.
    std::string extension = file.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    // Lower-cased through unsigned char, so ".PNG" matches "png" and a byte above 127 is never
    // passed to tolower as a negative value.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A linear scan of the 34 entries that returns the first match; several extensions share one
    // type, as htm and html do.
    for (const auto& [known, type] : kTypes) {
        if (extension == known) return type;
    }
    return "application/octet-stream";
}

}  // namespace zentaro::preview
