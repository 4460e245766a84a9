#include "dedecms/reading/php_json.h"
#include "dedecms/report/report.h"
#include "dedecms/report/writers.h"

namespace zentaro::dedecms {
namespace {

// A cell as RFC 4180 quotes it. A spreadsheet runs a cell that starts like
// a formula; a path or message from a template must not, so such a text
// gets a leading apostrophe (which spreadsheets show as text).
std::string Cell(std::string_view text) {
    std::string value = ValidUtf8(text);
    if (!value.empty() && std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos)
        value.insert(value.begin(), '\'');
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

class CsvWriter : public ReportWriter {
public:
    explicit CsvWriter(std::ostream& out) : out_(out) {
        out_ << "\xEF\xBB\xBF" << "file,line,column,endLine,endColumn,severity,code,message,hint,fix\r\n";
    }

    void AddFile(const FileFindings& file) override {
        if (file.findings.empty()) return;
        const text::TextLocator locator(file.bytes, file.encoding);
        const std::string path = Cell(file.path);
        for (const LocatedFinding& l : LocateFindings(file, locator)) {
            const Finding& f = *l.finding;
            out_ << path << ',' << l.begin.line << ',' << l.begin.column << ',' << l.end.line << ',' << l.end.column
                 << ',' << SeverityName(SeverityOf(f)) << ',' << CodeOf(f) << ',' << Cell(f.message) << ','
                 << Cell(f.hint) << ',' << (f.fix ? Cell(f.fix->title) : std::string()) << "\r\n";
        }
    }

    void AddUnreadable(std::string_view path, std::string_view reason) override {
        out_ << Cell(path) << ",,,,,unreadable,," << Cell(reason) << ",,\r\n";
    }

    void Finish(const ReportTotals&) override { out_.flush(); }

private:
    std::ostream& out_;
};

}  // namespace

std::unique_ptr<ReportWriter> MakeCsvWriter(std::ostream& out) { return std::make_unique<CsvWriter>(out); }

}  // namespace zentaro::dedecms
