// Finding the configuration file that applies to a template: the nearest
// .zentaro-check.toml in the template's folder or a folder above it. Files
// in one folder share everything: each folder is looked up once and each
// configuration file read once, however many templates it serves.
#pragma once

#include "dedecms/config/configuration.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>

namespace zentaro::dedecms {

// The nearest configuration file above the template (its own folder first),
// or nothing. The path is made absolute but not resolved: a template reached
// through a symlink takes the configuration of where it was reached.
std::optional<std::filesystem::path> FindConfigFile(const std::filesystem::path& templatePath);

// Not thread-safe: one per thread, or behind a lock.
class ConfigCache {
public:
    // The configuration that applies to the template, loaded (or failed) once
    // per file; null when there is none.
    const LoadedConfig* For(const std::filesystem::path& templatePath);

    // How many configuration files were read so far.
    std::size_t filesLoaded() const { return loaded_.size(); }

private:
    // The nearest configuration file in the folder or above, memoised for
    // every folder on the way up.
    const std::optional<std::filesystem::path>& NearestFrom(const std::filesystem::path& folder);

    std::map<std::filesystem::path, std::optional<std::filesystem::path>> nearest_;  // by folder
    std::map<std::filesystem::path, LoadedConfig> loaded_;                            // by file
};

}  // namespace zentaro::dedecms
