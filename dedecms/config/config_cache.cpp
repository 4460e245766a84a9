/*
 * Finds the configuration file for a template by walking from the template's absolute, normalised
 * folder up to the filesystem root, and loads each file found only once. FindConfigFile walks with
 * no memory. ConfigCache::For goes through NearestFrom, which records the answer for every folder
 * it passed, then keeps LoadConfig's result per file in loaded_. Later templates in the same or
 * nearby folders therefore stop at the first folder already recorded.
 */
#include "dedecms/config/config_cache.h"

#include <vector>

namespace zentaro::dedecms {
namespace {

namespace fs = std::filesystem;

fs::path FolderOf(const fs::path& templatePath) {
    std::error_code ignored;
    fs::path absolute = fs::absolute(templatePath, ignored);
    // When absolute fails, the error is swallowed and its empty result is replaced by the path as
    // given. lexically_normal drops . and .. so a/b/../t.htm and a/t.htm share folder a.
    if (absolute.empty()) absolute = templatePath;
    return absolute.lexically_normal().parent_path();
}

// A folder named like the file is not a configuration.
std::optional<fs::path> ConfigIn(const fs::path& folder) {
    fs::path candidate = folder / kConfigFileName;
    std::error_code ignored;
    // A directory, a missing path or a status error all give false here, so each of them means no
    // configuration in this folder.
    if (fs::is_regular_file(candidate, ignored)) return candidate;
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> FindConfigFile(const fs::path& templatePath) {
    for (fs::path folder = FolderOf(templatePath);; folder = folder.parent_path()) {
        if (auto file = ConfigIn(folder)) return file;
        // The root is its own parent, and an empty path's parent is empty, so either one ends the
        // walk instead of looping.
        if (folder == folder.parent_path() || folder.empty()) return std::nullopt;
    }
}

const std::optional<fs::path>& ConfigCache::NearestFrom(const fs::path& start) {
    std::vector<fs::path> unknown;  // folders on the way up not yet looked at
    std::optional<fs::path> found;
    fs::path folder = start;
    while (true) {
        // A recorded folder answers for itself and everything above it, so the walk stops there.
        // Its answer, found or not, is then copied to every folder walked before it.
        if (const auto known = nearest_.find(folder); known != nearest_.end()) {
            found = known->second;
            break;
        }
        unknown.push_back(folder);
        if ((found = ConfigIn(folder))) break;
        if (folder == folder.parent_path() || folder.empty()) break;
        folder = folder.parent_path();
    }
    // After this loop nearest_[start] always exists, because start is either the recorded folder
    // or the first one pushed. The reference stays valid because std::map insertion never moves
    // elements.
    for (const fs::path& seen : unknown) nearest_[seen] = found;
    return nearest_[start];
}

const LoadedConfig* ConfigCache::For(const fs::path& templatePath) {
    const std::optional<fs::path>& file = NearestFrom(FolderOf(templatePath));
    if (!file) return nullptr;
    auto loaded = loaded_.find(*file);
    // A failed load is stored as well, so a broken file is parsed and reported once rather than on
    // every template.
    if (loaded == loaded_.end()) loaded = loaded_.emplace(*file, LoadConfig(*file)).first;
    return &loaded->second;
}

}  // namespace zentaro::dedecms
