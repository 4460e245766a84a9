/*
 * Writes findings as GitHub Actions workflow commands, one "::error|warning|notice
 * file=…,line=…,col=…,endLine=…,endColumn=…,title=code::message" line each, which the runner turns
 * into annotations. Property values and the message get different escaping, since commas and
 * colons separate properties but may appear freely in the message.
 */
#include "dedecms/reading/php_json.h"
#include "dedecms/report/report.h"

namespace zentaro::dedecms {
namespace {

std::string Escape(std::string_view text, bool property) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            // '%' is encoded so a literal "%0A" in the text is not read back as a newline.
            case '%': out.append("%25"); break;
            case '\r': out.append("%0D"); break;
            case '\n': out.append("%0A"); break;
            // In a property, ':' and ',' would end the value; in the message they are kept.
            case ':': out.append(property ? "%3A" : ":"); break;
            case ',': out.append(property ? "%2C" : ","); break;
            default: out.push_back(c);
        }
    }
    return out;
}

// Info findings map to the "notice" command.
std::string_view CommandOf(Severity severity) {
    switch (severity) {
        case Severity::Error: return "error";
        case Severity::Warning: return "warning";
        case Severity::Info: return "notice";
    }
    // Reached only for a value outside the enum's named cases.
    return "notice";
}

}  // namespace

std::string EscapeGithubData(std::string_view text) { return Escape(text, false); }
std::string EscapeGithubProperty(std::string_view text) { return Escape(text, true); }

void WriteGithubReport(const FileFindings& file, std::ostream& out) {
    if (file.findings.empty()) return;
    const text::TextLocator locator(file.bytes, file.encoding);
    // The path is escaped once and reused for every finding of the file.
    const std::string path = EscapeGithubProperty(ValidUtf8(file.path));
    std::string text;
    for (const LocatedFinding& l : LocateFindings(file, locator)) {
        const Finding& f = *l.finding;
        std::string message = f.message;
        // The hint follows on its own line; the newline is encoded as %0A when the message is
        // escaped.
        if (!f.hint.empty()) message.append("\n提示: ").append(f.hint);
        text.assign("::")
            .append(CommandOf(SeverityOf(f)))
            .append(" file=")
            .append(path)
            .append(",line=")
            .append(std::to_string(l.begin.line))
            .append(",col=")
            .append(std::to_string(l.begin.column))
            .append(",endLine=")
            .append(std::to_string(l.end.line))
            .append(",endColumn=")
            .append(std::to_string(l.end.column))
            .append(",title=")
            .append(EscapeGithubProperty(CodeOf(f)))
            .append("::")
            .append(EscapeGithubData(ValidUtf8(message)))
            .append("\n");
        out << text;
    }
}

}  // namespace zentaro::dedecms
