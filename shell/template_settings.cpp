#include "template_settings.h"

#include "fix_engine.h"
#include "suppressions.h"

namespace zentaro {

TemplateSettings::TemplateSettings() : source_(noOptions_) {}

std::optional<dedecms::FileSettings> TemplateSettings::For(const std::string& path, std::string& error) {
    return source_.For(path, error);
}

dedecms::Encoding EncodingFor(std::string_view bytes, const dedecms::FileSettings& settings) {
    return settings.encoding.value_or(dedecms::DetectEncoding(bytes));
}

std::vector<dedecms::Finding> FindingsOf(std::string_view bytes, dedecms::Encoding encoding,
                                         const dedecms::FileSettings& settings) {
    std::vector<dedecms::Finding> findings = dedecms::CheckTemplate(bytes, encoding, settings.check);
    dedecms::VerifyFixes(bytes, encoding, settings.check, findings);
    return dedecms::ApplySuppressions(bytes, encoding, std::move(findings), settings.check.ignored);
}

}  // namespace zentaro
