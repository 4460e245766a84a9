/*
 * Shared core of the report writers: places findings in lines and columns, keeps the counts that
 * every summary is built from, turns them into the Chinese summary sentences, and picks the writer
 * for a format. ReportTotals is filled through CountFile or CountFinding and can be added to or
 * subtracted from another totals object; SummarySentence reads only those counts. The gcc and
 * GitHub formats share StreamingWriter, which forwards each file to a per-file write function and
 * prints the summary at Finish; the other formats come from their own factory functions.
 */
#include "dedecms/report/report.h"

#include "dedecms/report/writers.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

namespace zentaro::dedecms {

std::vector<LocatedFinding> LocateFindings(const FileFindings& file, const text::TextLocator& locator) {
    // Pre-sized so each finding's slot can be filled in whatever order its offsets come up.
    std::vector<LocatedFinding> located(file.findings.size());
    // Every begin and end in increasing order, so the locator only moves forward.
    std::vector<std::pair<std::size_t, std::size_t>> places;  // offset, 2 * index (+1 for an end)
    places.reserve(2 * file.findings.size());
    for (std::size_t i = 0; i < file.findings.size(); ++i) {
        const ByteRange range = file.findings[i].range;
        places.emplace_back(range.begin, 2 * i);
        // An end before its begin is taken as the begin, so a reversed range locates as empty
        // instead of taking the locator backwards.
        places.emplace_back(std::max(range.begin, range.end), 2 * i + 1);
    }
    // Pairs sort by offset, then by slot, so at one offset a finding's begin (even slot) comes
    // before its end. Example: ranges [5,9) and [3,4) give (5,0),(9,1),(3,2),(4,3), sorted to
    // (3,2),(4,3),(5,0),(9,1).
    std::sort(places.begin(), places.end());
    for (const auto& [offset, slot] : places) {
        // slot / 2 recovers the finding's index, so the result stays in the findings' order
        // although positions were computed in offset order.
        LocatedFinding& l = located[slot / 2];
        l.finding = &file.findings[slot / 2];
        (slot % 2 == 0 ? l.begin : l.end) = locator.Locate(offset);
    }
    return located;
}

void ReportTotals::Count(std::span<const Finding> findings) {
    for (const Finding& f : findings) CountFinding(SeverityOf(f), CodeOf(f));
}

void ReportTotals::CountFinding(Severity severity, std::string_view code) {
    switch (severity) {
        case Severity::Error: ++errors; break;
        case Severity::Warning: ++warnings; break;
        // Info findings are counted under notes.
        case Severity::Info: ++notes; break;
    }
    // The transparent comparator lets a string_view be looked up directly; a std::string is built
    // only when the code is new.
    const auto it = byCode.find(code);
    if (it == byCode.end()) byCode.emplace(std::string(code), 1);
    else ++it->second;
}

void ReportTotals::CountFile(TemplateEngine engine, std::span<const Finding> findings) {
    ++files;
    // A Page-engine file counts only toward files.
    if (engine == TemplateEngine::Member) ++memberEngine;
    if (engine == TemplateEngine::None) ++noEngine;
    Count(findings);
}

namespace {

template <typename Op>
void Combine(ReportTotals& totals, const ReportTotals& other, Op op) {
    using Pairs = std::initializer_list<std::pair<std::size_t*, std::size_t>>;
    // Each pair holds the address of a counter here and the matching value of other, so one loop
    // covers every plain counter; byCode is merged below and shown is left untouched.
    for (auto [mine, theirs] : Pairs{{&totals.files, other.files}, {&totals.errors, other.errors},
                                {&totals.warnings, other.warnings}, {&totals.notes, other.notes},
                                {&totals.unreadable, other.unreadable}, {&totals.memberEngine, other.memberEngine},
                                {&totals.noEngine, other.noEngine}, {&totals.fixed, other.fixed},
                                {&totals.filesFixed, other.filesFixed}, {&totals.baselineMatched, other.baselineMatched},
                                {&totals.baselineGone, other.baselineGone}}) {
        *mine = op(*mine, theirs);
    }
    for (const auto& [code, count] : other.byCode) {
        // operator[] inserts 0 for a code not yet counted here, so the op starts from zero.
        std::size_t& mine = totals.byCode[code];
        mine = op(mine, count);
        // A code whose count falls to zero after subtraction is removed, so the by-code list never
        // shows "×0".
        if (mine == 0) totals.byCode.erase(code);
    }
}

}  // namespace

ReportTotals& ReportTotals::operator+=(const ReportTotals& other) {
    Combine(*this, other, std::plus<std::size_t>());
    return *this;
}

ReportTotals& ReportTotals::operator-=(const ReportTotals& other) {
    Combine(*this, other, std::minus<std::size_t>());
    return *this;
}

std::string SummaryCounts(const ReportTotals& totals) {
    std::string text = std::to_string(totals.errors) + " 个错误，" + std::to_string(totals.warnings) + " 个警告";
    // Errors and warnings always appear, even as 0; notes and unreadable paths only when there are
    // some.
    if (totals.notes > 0) text += "，" + std::to_string(totals.notes) + " 个附注";
    if (totals.unreadable > 0) text += "；" + std::to_string(totals.unreadable) + " 个路径无法读取";
    return text;
}

std::string SummarySentence(const ReportTotals& totals, bool details) {
    std::string text = "共检查 " + std::to_string(totals.files) + " 个文件：" + SummaryCounts(totals);
    const auto n = [](std::size_t count) { return std::to_string(count); };
    if (totals.filesFixed > 0) text += "；修复了 " + n(totals.filesFixed) + " 个文件中的 " + n(totals.fixed) + " 处";
    if (totals.baselineMatched > 0) text += "；基线里已知的 " + n(totals.baselineMatched) + " 个结果没有报告";
    if (totals.baselineGone > 0) {
        text += "；基线里有 " + n(totals.baselineGone) + " 个结果已不再出现（再写一次基线可以删掉它们）";
    }
    // The per-engine counts and the by-code list are shown only when more than one file was
    // checked.
    if (details && totals.files > 1) {
        if (totals.memberEngine > 0) text += "；其中 " + n(totals.memberEngine) + " 个由会员中心的模板引擎读取";
        if (totals.noEngine > 0) {
            // Joined with a comma when the member count already opened the "其中" clause, otherwise
            // the clause starts here.
            text += (totals.memberEngine > 0 ? "，" : "；其中 ") + n(totals.noEngine) + " 个作为 PHP 引入、不由模板引擎读取";
        }
        if (!totals.byCode.empty()) {
            text += "（";
            bool first = true;
            // Codes come in the map's key order, separated by "、", e.g. "（D102×5、D104×3）".
            for (const auto& [code, count] : totals.byCode) {
                text += (first ? "" : "、") + code + "×" + n(count);
                first = false;
            }
            text += "）";
        }
    }
    return text;
}

std::string ShownSentence(const ReportTotals::Shown& shown) {
    return "筛选后显示 " + std::to_string(shown.files) + " 个文件的 " + std::to_string(shown.findings) + " 条结果";
}

namespace {

// gcc and GitHub write as they go; both end with the summary line.
class StreamingWriter : public ReportWriter {
public:
    StreamingWriter(void (*write)(const FileFindings&, std::ostream&), std::ostream& out) : write_(write), out_(out) {}
    void AddFile(const FileFindings& file) override { write_(file, out_); }
    // These formats print no line per unreadable path; only the unreadable count in the summary
    // reflects them.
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
    // Reached only for a value outside the enumerators; JSON is used then.
    return MakeJsonWriter(out);
}

}  // namespace zentaro::dedecms
