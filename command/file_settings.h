// What applies to each checked file: the configuration file nearest to it
// (or the one named with --config, or none with --no-config), with the
// command line's options on top.
#pragma once

#include "command/check_options.h"
#include "dedecms/checks/checker.h"
#include "dedecms/config/config_cache.h"
#include "dedecms/config/settings.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace zentaro::dedecms {

// Everything that is decided per file before it is checked.
struct FileSettings {
    EffectiveSettings fromConfig;
    bool skipped = false;
    std::optional<Encoding> encoding;  // unset: detect
    CheckOptions check;                // ignored codes, place, engine
    Severity failLevel = Severity::Error;
    std::map<std::string, Severity, std::less<>> severities;  // by code, where the configuration changes them
};

class FileSettingsSource {
public:
    explicit FileSettingsSource(const CheckCommandOptions& options);

    // The settings for `path`; nothing, with the configuration's mistake in
    // `error` ("file:line:column: message"), when its configuration is bad.
    std::optional<FileSettings> For(const std::string& path, std::string& error);

private:
    const CheckCommandOptions& options_;
    std::optional<LoadedConfig> named_;  // --config
    ConfigCache cache_;
};

// The findings with the check severities the configuration sets: each such
// finding points at a copy of its check with the other severity, kept here.
class SeverityOverrides {
public:
    void Apply(const std::map<std::string, Severity, std::less<>>& severities, std::vector<Finding>& findings);

private:
    std::map<std::pair<std::string, Severity>, CheckInfo> copies_;
};

}  // namespace zentaro::dedecms
