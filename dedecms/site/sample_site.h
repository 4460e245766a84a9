// The sample site built into the program (assets/sample_site, written by
// tools/sample_site/make_sample_site.py): a small DedeCMS site of every
// channel kind, with its pictures, for a designer who has no site's data at
// hand. Its database is made from the embedded dump the first time it is
// needed, in the user's cache folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dedecms/site/dump_import.h"

namespace zentaro::dedecms::site {

struct EmbeddedFile {
    const char* path;  // under assets/sample_site, '/' between names
    std::string_view bytes;
};
extern const EmbeddedFile kSampleSiteFiles[];
extern const std::size_t kSampleSiteFileCount;

// The site's dump (MySQL, UTF-8).
std::string_view SampleSiteSql();

// A picture of the sample site by its URL path ("/uploads/allimg/…"), as the
// site's pages link to it; nullopt when the site has none there.
std::optional<std::string_view> SampleSitePicture(std::string_view urlPath);
std::vector<std::string> SampleSitePicturePaths();

// Writes the sample site's database to `file` (atomically).
ImportReport CreateSampleSite(const std::filesystem::path& file);

// The sample site's database in the user's cache folder, made the first time
// (and again when this program's sample site differs from the one there).
// An empty path, with `error` set, when it cannot be made.
std::filesystem::path SampleSiteDatabase(std::string* error);

}  // namespace zentaro::dedecms::site
