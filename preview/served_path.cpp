/*
 * Turns a request target into a decoded site path, then into a file under one of the served
 * folders. DecodeSitePath is the first gate: it refuses any path whose text could name something
 * outside a folder on any system. FindServedFile then follows links with canonical, checks again
 * that the result lies inside the folder, and for assets-only folders allows only page assets.
 */
#include "preview/served_path.h"

#include <array>
#include <cctype>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace zentaro::preview {
namespace {

// Returns the value of one hex digit in either case, or -1 for any other character, so the caller
// can refuse a malformed escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Windows opens a device for these names, whatever the extension; a
// folder on another system may hold such a file, but no site links to one.
bool IsReservedName(std::string_view segment) {
    // The stem is the text before the first dot, so "con.txt.htm" gives "CON". It is compared in
    // upper case because Windows ignores case in these names.
    const std::string stem = Upper(segment.substr(0, segment.find('.')));
    static constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (std::string_view device : kDevices) {
        if (stem == device) return true;
    }
    // Matches COM0 to COM9 and LPT0 to LPT9: exactly four characters ending in a digit, so "COM10"
    // and "COMX" pass.
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '0' && stem[3] <= '9';
}

bool IsPlainSegment(std::string_view segment) {
    if (segment.empty() || segment == "." || segment == "..") return false;
    // A colon could name a drive or an alternate data stream.
    if (segment.find(':') != std::string_view::npos) return false;
    // Windows drops a trailing dot or space: "a.htm." would name a.htm.
    if (segment.back() == '.' || segment.back() == ' ') return false;
    return !IsReservedName(segment);
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

std::optional<std::string> DecodeSitePath(std::string_view target) {
    target = target.substr(0, target.find('?'));
    if (target.empty() || target.front() != '/') return std::nullopt;
    std::string decoded;
    decoded.reserve(target.size());
    for (std::size_t i = 0; i < target.size(); ++i) {
        char c = target[i];
        if (c == '%') {
            // Two hex digits must follow the '%', so a "%4" at the end of the target is refused
            // rather than read past the end.
            if (i + 2 >= target.size()) return std::nullopt;
            const int high = HexValue(target[i + 1]);
            const int low = HexValue(target[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // For example, "%41" gives 4 * 16 + 1 = 65, which is 'A'.
            c = static_cast<char>(high * 16 + low);
            // An escaped separator would be one segment to the site but two
            // to the file system.
            if (c == '/') return std::nullopt;
            i += 2;
        }
        // This check runs after decoding, so a raw or escaped NUL or backslash is refused alike.
        if (c == '\0' || c == '\\') return std::nullopt;
        decoded += c;
    }
    if (decoded == "/") return decoded;
    std::string_view rest = std::string_view(decoded).substr(1);
    // A trailing '/' names a folder: its segments before it must be plain.
    if (rest.ends_with('/')) rest.remove_suffix(1);
    while (true) {
        const std::size_t slash = rest.find('/');
        // An empty segment, as in "/a//b", fails here. When no slash is left, substr takes the
        // last segment whole.
        if (!IsPlainSegment(rest.substr(0, slash))) return std::nullopt;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return decoded;
}

bool IsPageAsset(const std::filesystem::path& file) {
    static const std::set<std::string, std::less<>> kAssets = {
        ".css", ".js",  ".png", ".jpg", ".jpeg", ".gif", ".webp", ".svg", ".ico", ".bmp", ".avif", ".woff",
        ".woff2", ".ttf", ".otf", ".eot", ".mp4", ".webm", ".ogg", ".mp3", ".wav", ".swf", ".map"};
    const std::u8string bytes = file.extension().u8string();  // never the system's code page: it may not hold the name
    std::string extension(bytes.begin(), bytes.end());
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return kAssets.contains(extension);
}

std::optional<std::filesystem::path> FindServedFile(std::string_view sitePath, std::span<const ServedFolder> folders) {
    if (sitePath.empty() || sitePath.front() != '/' || sitePath.back() == '/') return std::nullopt;
    for (const ServedFolder& served : folders) {
        // The folder's own URL with nothing after it names no file, so the search moves on to the
        // next folder.
        if (!sitePath.starts_with(served.urlPath) || sitePath.size() == served.urlPath.size()) continue;
        const std::filesystem::path relative = PathFromUtf8(sitePath.substr(served.urlPath.size()));
        if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) continue;
        std::error_code error;
        // canonical follows every link and fails for a missing file; either failure moves the
        // search to the next folder.
        const std::filesystem::path real = std::filesystem::canonical(served.folder / relative, error);
        if (error) continue;
        const std::filesystem::path inside = real.lexically_relative(served.folder);
        // A link that leads outside the folder gives a relative path that starts with "..".
        // Because the folders are canonical too, the two paths are compared like with like.
        if (inside.empty() || inside.is_absolute() || *inside.begin() == "..") continue;
        if (!std::filesystem::is_regular_file(real, error)) continue;
        if (served.assetsOnly && !IsPageAsset(real)) continue;
        return real;
    }
    return std::nullopt;
}

}  // namespace zentaro::preview
