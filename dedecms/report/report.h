// The report formats: gcc-style text for people, JSON and SARIF for programs,
// GitHub workflow commands for annotations on a pull request, CSV for a
// spreadsheet and a self-contained HTML page to send to someone. No command-line
// concerns here: the writers take checked files and write to a stream.
//
// Lines and columns count characters of the decoded text, from 1 (see
// TextLocator); end positions are the character just after the range, like
// SARIF's endColumn. Offsets and lengths are bytes of the file as stored.
#pragma once

#include "dedecms/checks/check_table.h"
#include "dedecms/reading/template_engine.h"
#include "text/text_locator.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

// One checked file.
struct FileFindings {
    std::string path;         // as named or found; any bytes (writers make it valid where they must)
    std::string_view bytes;   // the file as stored
    text::Encoding encoding = text::Encoding::Utf8;
    std::span<const Finding> findings;  // in order of position
    TemplateEngine engine = TemplateEngine::Page;  // the engine that reads it
};

// A finding with its place in lines and columns.
struct LocatedFinding {
    const Finding* finding = nullptr;
    text::TextPosition begin;  // the character holding range.begin
    text::TextPosition end;    // where range.end stands: the character just after the range
};

// Every finding of the file located, in the findings' order, in time linear
// in the file's size.
std::vector<LocatedFinding> LocateFindings(const FileFindings& file, const text::TextLocator& locator);

struct ReportTotals {
    std::size_t files = 0;       // files checked
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::size_t notes = 0;
    std::size_t unreadable = 0;  // paths that could not be read
    std::size_t memberEngine = 0;  // files read by the member engine
    std::size_t noEngine = 0;      // files included as PHP, read by no engine
    std::size_t fixed = 0;         // findings fixed (--fix)
    std::size_t filesFixed = 0;
    std::size_t baselineMatched = 0;  // findings left out as known in the baseline
    std::size_t baselineGone = 0;     // baseline entries no longer found
    std::map<std::string, std::size_t, std::less<>> byCode;  // findings per check code
    // Set when a report shows part of what was checked (a filtered table):
    // the totals above stay those of the whole check.
    struct Shown {
        std::size_t files = 0;     // files and unreadable paths shown
        std::size_t findings = 0;  // findings shown
    };
    std::optional<Shown> shown;

    // The one way findings and files are counted, for every face.
    void Count(std::span<const Finding> findings);
    void CountFinding(Severity severity, std::string_view code);
    // A file checked: it, the engine that read it and its findings.
    void CountFile(TemplateEngine engine, std::span<const Finding> findings = {});
    // For totals kept up to date as files are checked again.
    ReportTotals& operator+=(const ReportTotals& other);
    ReportTotals& operator-=(const ReportTotals& other);
};

// The one summary of a check, for every face. SummaryCounts: "2 个错误，1 个
// 警告" (notes and unreadable paths added when there are any).
// SummarySentence: "共检查 3 个文件：" and those counts, what --fix and the
// baseline did; with more than one file and `details`, the files the member
// engine reads and the findings by code ("D102×5、D104×3") follow. When the
// report shows part of the check (`shown`), a second line says what part.
std::string SummaryCounts(const ReportTotals& totals);
std::string SummarySentence(const ReportTotals& totals, bool details = true);
// "筛选后显示 2 个文件的 5 条结果": what a filtered report holds of the check.
std::string ShownSentence(const ReportTotals::Shown& shown);

// ---- gcc-style text --------------------------------------------------------

// The part of a source line printed under a diagnostic, and the caret line
// below it: '^' under the first character of the range, '~' under the rest
// of the range on that line. A line wider than `maxColumns` terminal columns
// is cut to a window around the caret, with "…" where it was cut. Control
// characters are shown visibly (AppendVisible), tabs stay tabs and the caret
// line follows them with tabs, wide characters take two columns: the caret
// lines up on a terminal with tab stops every 8 columns.
struct SourceExcerpt {
    std::string line;   // UTF-8, no line break
    std::string caret;  // no trailing spaces
    // Where the marked text lies in `line` (bytes): for a page that places the
    // mark by the text's rendered width (fonts differ in width; columns do not
    // tell where a proportional or fallback font puts a character).
    std::size_t markBegin = 0;
    std::size_t markEnd = 0;
};
SourceExcerpt MakeSourceExcerpt(const text::TextLocator& locator, ByteRange range, std::size_t maxColumns = 100);

// The lines printed under a finding's excerpt: "提示: hint" when there is a
// hint, "修复: …" for its safe fix and "建议: …" for each suggestion. Every
// face that shows a finding's hints shows these.
std::vector<std::string> FindingNotes(const Finding& finding);

// For each finding: "path:line:column: error: message [D003]", the source
// excerpt, then its FindingNotes.
void WriteGccReport(const FileFindings& file, std::ostream& out);
// One finding of WriteGccReport's, located with `locator` (of the file's bytes).
void WriteGccFinding(const FileFindings& file, const text::TextLocator& locator, const LocatedFinding& finding,
                     std::ostream& out);

// SummarySentence, and ShownSentence on a line of its own when set.
void WriteGccSummary(const ReportTotals& totals, std::ostream& out);

// ---- GitHub workflow commands ----------------------------------------------

// One "::error file=…,line=…,col=…,endLine=…,endColumn=…,title=D003::message"
// line per finding (::warning, ::notice for notes); the hint follows the
// message on a second line of the annotation.
void WriteGithubReport(const FileFindings& file, std::ostream& out);

// GitHub's escaping of a workflow command's message (%, CR, LF) and of a
// property's value (also ':' and ',').
std::string EscapeGithubData(std::string_view text);
std::string EscapeGithubProperty(std::string_view text);

// ---- JSON and SARIF --------------------------------------------------------

// A JSON array with one object per finding: file, engine ("page" or
// "member"), line, column, endLine, endColumn, offset, length, severity
// ("error", "warning", "note"), code, message, hint; and "fix" and
// "suggestions" where there are any: {title, edits: [{offset, length,
// replacement}]}, byte ranges of the file as stored. Strings are valid UTF-8 (invalid bytes of a path replaced).
void WriteJsonReport(std::span<const FileFindings> files, std::ostream& out);

// What a SARIF log tells beyond the findings.
struct SarifRun {
    std::string_view toolVersion;
    std::vector<std::string> ignoredCodes;  // checks turned off: rules disabled in the invocation
    // Paths that could not be read: tool notifications, and the invocation not successful.
    std::vector<std::pair<std::string, std::string>> unreadable;  // path, reason
};

// A SARIF 2.1.0 log with one run: every check as a rule (help pointing at
// docs/checks.md), the files as artifacts with their encoding, one result per
// finding with its region in lines and columns (Unicode code points) and
// bytes.
void WriteSarifReport(std::span<const FileFindings> files, const SarifRun& run, std::ostream& out);

// The URI of a path in a SARIF log: relative paths as relative references
// (without a leading "./"), absolute ones as file:// URIs; every byte that is
// not unreserved or '/' percent-encoded.
std::string PathToUri(std::string_view path);

// ---- CSV and HTML, for people who open or send a report ----------------

// A CSV table (RFC 4180, CR LF line ends, UTF-8 with a byte-order mark so
// that spreadsheet programs read Chinese right): a header, then one row per
// finding with file, line, column, endLine, endColumn, severity, code,
// message, hint, fix; a path that could not be read is one row of severity
// "unreadable" with the reason as its message. A text cell that a
// spreadsheet would take for a formula (starting with =, +, -, @, a tab or
// CR) is written with a leading apostrophe.
// (ReportFormat::Csv)

// A self-contained HTML page (inline style, no scripts, nothing loaded from
// elsewhere): the totals, then per file each finding's place, level, code,
// message, hint and fix, with the source excerpt and caret as the gcc format
// prints them; paths that could not be read are listed with their reason.
// Every text is HTML-escaped; invalid bytes of a path are replaced.
// (ReportFormat::Html)

// ---- many files, one at a time ---------------------------------------------

enum class ReportFormat : unsigned char { Gcc, Json, Sarif, Github, Csv, Html };

// Writes a report while files are checked one after another, so that only one
// file is held at a time. JSON and SARIF keep what they need of each file.
class ReportWriter {
public:
    virtual ~ReportWriter() = default;
    virtual void AddFile(const FileFindings& file) = 0;
    virtual void AddUnreadable(std::string_view path, std::string_view reason) = 0;
    // Ends the report; gcc and GitHub print the summary line here.
    virtual void Finish(const ReportTotals& totals) = 0;
};

std::unique_ptr<ReportWriter> MakeReportWriter(ReportFormat format, SarifRun run, std::ostream& out);

}  // namespace zentaro::dedecms
