// Which file a URL may show. Only files inside the served folders are sent:
// every form of a path that would leave them is refused, whatever the
// system's file names allow.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zentaro::preview {

// The path of a request target (before any '?'), percent-decoded, when it is
// a plain path inside the site: it starts with '/', its escapes are whole,
// and it has no encoded '/' or '\', no NUL, no backslash, no empty, "." or
// ".." segment, no drive or stream (':') and no name Windows reserves
// (CON, NUL, COM1, ...). nullopt otherwise.
std::optional<std::string> DecodeSitePath(std::string_view target);

// A folder whose files the site shows under a URL path: the theme under
// "/templets/default/", where its pages link its stylesheets, the site's
// pictures under "/uploads/"; or "/" for the folder as the site's top.
struct ServedFolder {
    std::string urlPath = "/";  // begins and ends with '/'
    std::filesystem::path folder;
    // Only what a page loads (stylesheets, scripts, pictures, fonts, media):
    // for a site's own folders, which may hold PHP and settings besides.
    bool assetsOnly = false;
};

// A stylesheet, script, picture, font or media file, by its extension.
bool IsPageAsset(const std::filesystem::path& file);

// The regular file `sitePath` (DecodeSitePath's) names in the first of
// `folders` that has it, when the file, after following every link, is
// still inside that folder. The folders must be canonical
// (std::filesystem::canonical).
std::optional<std::filesystem::path> FindServedFile(std::string_view sitePath, std::span<const ServedFolder> folders);

}  // namespace zentaro::preview
