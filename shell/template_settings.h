// What applies to a template the window checks or fixes: the nearest
// .zentaro-check.toml, resolved exactly as the command line resolves it
// without options (encoding, engine, checks turned off, severities, files
// left out), and the findings read the way the command line reports them.
#pragma once

#include "command/file_settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace zentaro {

// Not thread-safe: one per thread (a check run makes its own).
class TemplateSettings {
public:
    TemplateSettings();
    TemplateSettings(const TemplateSettings&) = delete;
    TemplateSettings& operator=(const TemplateSettings&) = delete;

    // The settings for `path`; nothing, with "file:line:column: message" in
    // `error`, when the configuration that applies is bad.
    std::optional<dedecms::FileSettings> For(const std::string& path, std::string& error);

private:
    dedecms::CheckCommandOptions noOptions_;  // the source keeps a reference to it
    dedecms::FileSettingsSource source_;
};

// The encoding the settings give, else the one the bytes show.
dedecms::Encoding EncodingFor(std::string_view bytes, const dedecms::FileSettings& settings);

// The template's findings as the command line reports them without fixing:
// checked, safe fixes verified, suppression comments applied. Severities are
// left as the checks set them (SeverityOverrides changes them for showing).
std::vector<dedecms::Finding> FindingsOf(std::string_view bytes, dedecms::Encoding encoding,
                                         const dedecms::FileSettings& settings);

}  // namespace zentaro
