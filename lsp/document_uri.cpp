/*
 * Converts between file: URIs and local paths. PathFromUri drops the scheme and any authority,
 * percent-decodes the rest up to a query or fragment, and strips the slash before a drive letter.
 * UriFromPath does the reverse: it turns backslashes into slashes and percent-encodes every byte
 * outside a small set.
 */
#include "lsp/document_uri.h"

namespace zentaro::lsp {
namespace {

// Value of one hex digit in either case, or -1 so that callers can reject a malformed escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string PathFromUri(std::string_view uri) {
    constexpr std::string_view kScheme = "file://";
    if (uri.size() < kScheme.size() || uri.substr(0, kScheme.size()) != kScheme) return {};
    uri.remove_prefix(kScheme.size());
    // An authority ("file://localhost/...") names the machine, not the path.
    const std::size_t slash = uri.find('/');
    if (slash == std::string_view::npos) return {};
    uri.remove_prefix(slash);
    std::string path;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        // Decoded bytes are pushed as they are, so "%3F" yields a literal '?' in the path rather
        // than ending it; a '%' without two hex digits after it is kept as an ordinary character.
        if (uri[i] == '%' && i + 2 < uri.size() && HexValue(uri[i + 1]) >= 0 && HexValue(uri[i + 2]) >= 0) {
            path.push_back(static_cast<char>(HexValue(uri[i + 1]) * 16 + HexValue(uri[i + 2])));
            i += 2;
        } else if (uri[i] == '?' || uri[i] == '#') {
            break;
        } else {
            path.push_back(uri[i]);
        }
    }
    if (path.size() >= 3 && path[0] == '/' && IsLetter(path[1]) && path[2] == ':') path.erase(0, 1);
    return path;
}

std::string UriFromPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    if (path.size() >= 2 && IsLetter(path[0]) && path[1] == ':') uri.push_back('/');
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            uri.push_back(c);
        } else if (c == '\\') {
            uri.push_back('/');
        } else {
            uri.push_back('%');
            uri.push_back(kHex[byte >> 4]);
            uri.push_back(kHex[byte & 15]);
        }
    }
    return uri;
}

}  // namespace zentaro::lsp
