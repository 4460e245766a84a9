/*
 * Thin wrappers over the dedecms checker: TemplateSettings forwards path lookups to a
 * FileSettingsSource built over empty command options, and the two free functions choose a
 * template's encoding and run its checks.
 */
#include "template_settings.h"

#include "dedecms/checks/checker.h"

namespace zentaro {

// source_ is declared after noOptions_, so members initialise in that order and the reference
// source_ keeps is to an already built object.
TemplateSettings::TemplateSettings() : source_(noOptions_) {}

std::optional<dedecms::FileSettings> TemplateSettings::For(const std::string& path, std::string& error) {
    return source_.For(path, error);
}

dedecms::Encoding EncodingFor(std::string_view bytes, const dedecms::FileSettings& settings) {
    return settings.encoding.value_or(dedecms::DetectEncoding(bytes));
}

std::vector<dedecms::Finding> FindingsOf(std::string_view bytes, dedecms::Encoding encoding,
                                         const dedecms::FileSettings& settings) {
    return dedecms::CheckFile(bytes, encoding, settings.check);
}

}  // namespace zentaro
