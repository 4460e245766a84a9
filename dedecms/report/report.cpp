#include "dedecms/report/report.h"

#include "dedecms/report/writers.h"

#include <algorithm>
#include <utility>

namespace zentaro::dedecms {

std::vector<LocatedFinding> LocateFindings(const FileFindings& file, const TextLocator& locator) {
    std::vector<LocatedFinding> located(file.findings.size());
    // Every begin and end in increasing order, so the locator only moves forward.
    std::vector<std::pair<std::size_t, std::size_t>> places;  // offset, 2 * index (+1 for an end)
    places.reserve(2 * file.findings.size());
    for (std::size_t i = 0; i < file.findings.size(); ++i) {
        const ByteRange range = file.findings[i].range;
        places.emplace_back(range.begin, 2 * i);
        places.emplace_back(std::max(range.begin, range.end), 2 * i + 1);
    }
    std::sort(places.begin(), places.end());
    for (const auto& [offset, slot] : places) {
        LocatedFinding& l = located[slot / 2];
        l.finding = &file.findings[slot / 2];
        (slot % 2 == 0 ? l.begin : l.end) = locator.Locate(offset);
    }
    return located;
}

std::string_view CodeOf(const Finding& finding) { return finding.check ? finding.check->code : "D000"; }

Severity SeverityOf(const Finding& finding) { return finding.check ? finding.check->severity : Severity::Error; }

void ReportTotals::Count(std::span<const Finding> findings) {
    for (const Finding& f : findings) {
        switch (SeverityOf(f)) {
            case Severity::Error: ++errors; break;
            case Severity::Warning: ++warnings; break;
            case Severity::Info: ++notes; break;
        }
        ++byCode[std::string(CodeOf(f))];
    }
}

namespace {

// gcc and GitHub write as they go; both end with the summary line.
class StreamingWriter : public ReportWriter {
public:
    StreamingWriter(void (*write)(const FileFindings&, std::ostream&), std::ostream& out) : write_(write), out_(out) {}
    void AddFile(const FileFindings& file) override { write_(file, out_); }
    void AddUnreadable(std::string_view, std::string_view) override {}
    void Finish(const ReportTotals& totals) override {
        WriteGccSummary(totals, out_);
        out_.flush();
    }

private:
    void (*write_)(const FileFindings&, std::ostream&);
    std::ostream& out_;
};

}  // namespace

std::unique_ptr<ReportWriter> MakeReportWriter(ReportFormat format, SarifRun run, std::ostream& out) {
    switch (format) {
        case ReportFormat::Gcc: return std::make_unique<StreamingWriter>(&WriteGccReport, out);
        case ReportFormat::Github: return std::make_unique<StreamingWriter>(&WriteGithubReport, out);
        case ReportFormat::Json: return MakeJsonWriter(out);
        case ReportFormat::Sarif: return MakeSarifWriter(std::move(run), out);
        case ReportFormat::Csv: return MakeCsvWriter(out);
        case ReportFormat::Html: return MakeHtmlWriter(out);
    }
    return MakeJsonWriter(out);
}

}  // namespace zentaro::dedecms
