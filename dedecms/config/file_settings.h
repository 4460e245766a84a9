// What applies to each checked file: the configuration file nearest to it
// (or one named for every file, or none), with what the user said for this
// run on top (the command line's options, the language server's).
#pragma once

#include "dedecms/checks/check_options.h"
#include "dedecms/checks/check_table.h"
#include "dedecms/config/config_cache.h"
#include "dedecms/config/settings.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zentaro::dedecms {

// What the user said for a whole run, over every configuration file.
struct SettingsOverrides {
    std::optional<text::Encoding> encoding;
    std::optional<TemplateEngine> engine;
    std::vector<std::string> ignored;   // codes, upper case
    std::optional<Severity> failLevel;  // unset: the configuration's, else error
    std::optional<std::string> config;  // the one configuration file for every template
    bool noConfig = false;              // no configuration file at all
    friend bool operator==(const SettingsOverrides&, const SettingsOverrides&) = default;
};

// Everything that is decided per file before it is checked.
struct FileSettings {
    EffectiveSettings fromConfig;
    bool skipped = false;
    std::optional<text::Encoding> encoding;  // unset: detect
    CheckOptions check;                // ignored codes, place, engine
    // Whether a finding of this severity fails the run.
    bool Fails(Severity severity) const { return static_cast<int>(severity) <= static_cast<int>(failLevel); }
    Severity failLevel = Severity::Error;
    std::map<std::string, Severity, std::less<>> severities;  // by code, where the configuration changes them
};

class FileSettingsSource {
public:
    explicit FileSettingsSource(SettingsOverrides overrides = {});

    // The settings for `path`; nothing, with the configuration's mistake in
    // `error` ("file:line:column: message"), when its configuration is bad.
    std::optional<FileSettings> For(const std::string& path, std::string& error);

private:
    SettingsOverrides overrides_;
    std::optional<LoadedConfig> named_;  // overrides_.config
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
