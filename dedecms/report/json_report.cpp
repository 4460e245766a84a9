/*
 * Writes findings as one JSON array, streamed: each finding becomes a compact object written as
 * soon as its file is added, and Finish closes the array. JsonWriter only remembers whether
 * anything has been written yet, so every AddFile call must come before the single Finish call.
 * MakeJsonWriter hands out that writer, and WriteJsonReport drives the same writer over a span of
 * files.
 */
#include "dedecms/reading/php_json.h"
#include "dedecms/report/report.h"
#include "dedecms/report/writers.h"

#include <nlohmann/json.hpp>

namespace zentaro::dedecms {
namespace {

using Json = nlohmann::ordered_json;

// Compact single-line output (indent -1), non-ASCII kept as UTF-8 rather than escaped, and invalid
// UTF-8 replaced instead of throwing.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// {"title": …, "edits": [{"offset": …, "length": …, "replacement": …}]}: byte
// ranges of the file as stored, the replacement in UTF-8.
Json FixJson(const Fix& fix) {
    Json edits = Json::array();
    for (const TextEdit& e : fix.edits) {
        edits.push_back({{"offset", e.range.begin},
                         {"length", e.range.end - e.range.begin},
                         {"replacement", ValidUtf8(e.replacement)}});
    }
    return {{"title", ValidUtf8(fix.title)}, {"edits", std::move(edits)}};
}

class JsonWriter : public ReportWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void AddFile(const FileFindings& file) override {
        // A file without findings writes nothing, not even its path.
        if (file.findings.empty()) return;
        const text::TextLocator locator(file.bytes, file.encoding);
        const std::string path = ValidUtf8(file.path);
        for (const LocatedFinding& l : LocateFindings(file, locator)) {
            const Finding& f = *l.finding;
            Json entry = {
                {"file", path},
                {"engine", EngineName(file.engine)},
                {"line", l.begin.line},
                {"column", l.begin.column},
                {"endLine", l.end.line},
                {"endColumn", l.end.column},
                {"offset", f.range.begin},
                {"length", f.range.end > f.range.begin ? f.range.end - f.range.begin : 0},
                {"severity", SeverityName(SeverityOf(f))},
                {"code", CodeOf(f)},
                {"message", ValidUtf8(f.message)},
                {"hint", ValidUtf8(f.hint)},
            };
            if (f.fix) entry["fix"] = FixJson(*f.fix);
            if (!f.suggestions.empty()) {
                Json suggestions = Json::array();
                for (const Fix& suggestion : f.suggestions) suggestions.push_back(FixJson(suggestion));
                entry["suggestions"] = std::move(suggestions);
            }
            // The first entry opens the array and every later one is preceded by a comma, so no
            // trailing comma is ever written.
            out_ << (any_ ? ",\n" : "[\n") << Dump(entry);
            any_ = true;
        }
    }

    // Unreadable paths have no place in the JSON array and are dropped.
    void AddUnreadable(std::string_view, std::string_view) override {}

    void Finish(const ReportTotals&) override {
        // With no entry written, the array is opened and closed here, giving "[]".
        out_ << (any_ ? "\n]\n" : "[]\n");
        out_.flush();
    }

private:
    std::ostream& out_;
    bool any_ = false;
};

}  // namespace

std::unique_ptr<ReportWriter> MakeJsonWriter(std::ostream& out) { return std::make_unique<JsonWriter>(out); }

void WriteJsonReport(std::span<const FileFindings> files, std::ostream& out) {
    JsonWriter writer(out);
    // Finish ignores the totals, so an empty set is enough.
    ReportTotals totals;
    for (const FileFindings& file : files) writer.AddFile(file);
    writer.Finish(totals);
}

}  // namespace zentaro::dedecms
