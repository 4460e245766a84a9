// What the configuration file says for one template: whether it is checked
// at all, and the settings that apply to it, each with the line (and, for a
// setting by path, the pattern) it came from. Command-line options override
// these, so every setting the file leaves out stays unset.
#pragma once

#include "dedecms/config/configuration.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zentaro::dedecms {

// A check the file names, as it applies to this template.
struct CheckSettings {
    std::string code;
    std::optional<Setting<bool>> enabled;  // false also where one of its ignore patterns matched
    std::optional<Setting<Severity>> severity;
};

struct EffectiveSettings {
    std::filesystem::path configFile;  // empty when no configuration file applies
    std::string templatePath;          // absolute, '/'-separated
    // The template relative to the configuration's folder, '/'-separated;
    // empty when it lies outside that folder (then no pattern applies).
    std::string relativePath;
    std::optional<Setting<bool>> skipped;  // true, with the pattern, when ignored
    std::optional<Setting<text::Encoding>> encoding;
    std::optional<Setting<Severity>> failLevel;
    std::optional<Setting<TemplateEngine>> engine;  // the last [engine] pattern that matched
    std::optional<Setting<std::vector<std::string>>> functions;  // the site's own PHP functions
    std::vector<CheckSettings> checks;             // code order

    bool IsSkipped() const { return skipped && skipped->value; }
};

// The settings for the template at `templatePath` (relative paths are taken
// from the current folder).
EffectiveSettings ResolveFor(const Configuration& config, const std::filesystem::path& templatePath);

// The settings when no configuration file applies: nothing set.
EffectiveSettings WithoutConfig(const std::filesystem::path& templatePath);

// A readable listing for --print-config: TOML with comments that say where
// each setting came from and what an unset one means; always in the same
// order.
void PrintEffective(const EffectiveSettings& settings, std::ostream& out);

}  // namespace zentaro::dedecms
