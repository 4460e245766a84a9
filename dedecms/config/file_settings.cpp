/*
 * Builds what applies to each checked file by laying the run's overrides over a configuration: one
 * file named for the run, loaded once at construction, else whatever the cache gives for the
 * template's path, else none when noConfig is set. For gives nothing, with the configuration's
 * error described, when that configuration failed to load. SeverityOverrides then points findings
 * at copies of their checks with the severities the configuration sets. The copies sit in a
 * std::map, whose nodes never move, so those pointers stay usable for as long as the
 * SeverityOverrides object lives.
 */
#include "dedecms/config/file_settings.h"

#include "dedecms/reading/template_engine.h"
#include "dedecms/files/file_path.h"

#include <utility>

namespace zentaro::dedecms {

// Loading here means every For call shares one result, including one error.
FileSettingsSource::FileSettingsSource(SettingsOverrides overrides) : overrides_(std::move(overrides)) {
    if (overrides_.config) named_ = LoadConfig(PathFromUtf8(*overrides_.config));
}

std::optional<FileSettings> FileSettingsSource::For(const std::string& path, std::string& error) {
    const LoadedConfig* loaded = nullptr;
    if (named_) {
        loaded = &*named_;
    } else if (!overrides_.noConfig) {
        // A null result is handled below as having no configuration.
        loaded = cache_.For(PathFromUtf8(path));
    }
    if (loaded && loaded->error) {
        error = loaded->error->Describe();
        return std::nullopt;
    }
    FileSettings settings;
    // Without a configuration, WithoutConfig still fills in the template's path, so the printed
    // settings look the same either way.
    settings.fromConfig = loaded && loaded->config ? ResolveFor(*loaded->config, PathFromUtf8(path)) : WithoutConfig(PathFromUtf8(path));
    const EffectiveSettings& file = settings.fromConfig;
    settings.skipped = file.IsSkipped();
    // What the user said for the run wins over the file.
    settings.encoding = overrides_.encoding;
    if (!settings.encoding && file.encoding) settings.encoding = file.encoding->value;
    // Example: no run override and no fail-level in the file gives Error; a run override of
    // warning beats a file's note.
    settings.failLevel = overrides_.failLevel.value_or(file.failLevel ? file.failLevel->value : Severity::Error);
    settings.check.path = TemplatePlace(path);
    settings.check.engine = overrides_.engine;
    if (!settings.check.engine && file.engine) settings.check.engine = file.engine->value;
    settings.check.ignored.insert(overrides_.ignored.begin(), overrides_.ignored.end());
    if (file.functions) settings.check.functions = file.functions->value;
    for (const CheckSettings& check : file.checks) {
        // A per-check ignore pattern that matches reaches here as enabled = false, since
        // ResolveFor turns it into that.
        if (check.enabled && !check.enabled->value) settings.check.ignored.insert(check.code);
        if (check.severity) settings.severities[check.code] = check.severity->value;
    }
    return settings;
}

void SeverityOverrides::Apply(const std::map<std::string, Severity, std::less<>>& severities,
                              std::vector<Finding>& findings) {
    if (severities.empty()) return;
    for (Finding& f : findings) {
        if (!f.check) continue;
        const auto it = severities.find(f.check->code);
        // Findings without a check, or already at the configured severity, keep their original
        // pointer.
        if (it == severities.end() || it->second == f.check->severity) continue;
        // try_emplace copies *f.check only the first time a (code, severity) pair is seen; later
        // findings reuse that copy.
        CheckInfo& copy = copies_.try_emplace({std::string(f.check->code), it->second}, *f.check).first->second;
        copy.severity = it->second;
        f.check = &copy;
    }
}

}  // namespace zentaro::dedecms
