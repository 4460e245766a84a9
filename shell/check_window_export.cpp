/*
 * Writes the findings the table shows to a report file. Each item's file is checked again, its
 * findings are narrowed to the keys the table shows, and the result goes to a report writer that
 * fills an in-memory stream while totals are counted. For a filtered table, those totals are then
 * swapped for the whole check's totals plus what was shown. The finished text reaches the target
 * through QSaveFile, so the target gets the whole report or keeps what it held.
 */
#include "check_window_export.h"

#include "qt_text.h"
#include "dedecms/config/file_settings.h"
#include "zentaro_version.h"

#include <QFileInfo>
#include <QSaveFile>

#include <sstream>

namespace zentaro {
namespace {

using dedecms::ReportFormat;

// One report type: the dialog filter's words, the extension it is known by and the writer's
// format; ReportFilters and ReportFormatFor both read kFormats, so the two stay in step.
struct FormatEntry {
    const char* filter;
    const char* extension;
    ReportFormat format;
};

constexpr FormatEntry kFormats[] = {
    {"HTML 网页，可以发给别人 (*.html *.htm)", "html", ReportFormat::Html},
    {"CSV 表格 (*.csv)", "csv", ReportFormat::Csv},
    {"SARIF (*.sarif *.sarif.json)", "sarif", ReportFormat::Sarif},
    {"JSON (*.json)", "json", ReportFormat::Json},
};

// The key matched against ReportItem::shown: byte range plus code, so two findings of one code at
// different bytes stay apart.
FindingKey KeyOf(const dedecms::Finding& finding) {
    return {finding.range.begin, finding.range.end, std::string(dedecms::CodeOf(finding))};
}

}  // namespace

QStringList ReportFilters() {
    QStringList filters;
    for (const FormatEntry& entry : kFormats) filters << QString::fromUtf8(entry.filter);
    return filters;
}

// The extension wins over the chosen filter: "a.CSV" saved under the HTML filter gives Csv.
// QFileInfo::suffix takes only the last part, so "r.sarif.json" gives Json. If the extension is
// unknown, the filter decides; if neither matches, the format is SARIF.
ReportFormat ReportFormatFor(const QString& filter, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FormatEntry& entry : kFormats)
        if (suffix == QLatin1StringView(entry.extension)) return entry.format;
    if (suffix == QStringLiteral("htm")) return ReportFormat::Html;
    for (const FormatEntry& entry : kFormats)
        if (filter == QString::fromUtf8(entry.filter)) return entry.format;
    return ReportFormat::Sarif;
}

QString ExportReport(ReportFormat format, const std::vector<ReportItem>& items, const QString& target,
                     const std::optional<dedecms::ReportTotals>& filteredFrom) {
    std::ostringstream out;
    const auto writer = dedecms::MakeReportWriter(format, {ZENTARO_VERSION, {}, {}}, out);
    dedecms::ReportTotals totals;
    dedecms::FileSettingsSource settings;
    std::size_t written = 0;
    for (const ReportItem& item : items) {
        // A file that could not be read when it was checked goes in as unreadable with the problem
        // noted then; it is not read again.
        if (!item.file->readable) {
            writer->AddUnreadable(ToUtf8(item.file->shownPath), ToUtf8(item.file->problem));
            ++totals.unreadable;
            continue;
        }
        std::string reason;
        // The callback keeps only the findings the table shows, or all of them when item.all is
        // set, and renames the file to its table path; `written` sums what was kept.
        const bool read = CheckForReport(*item.file, settings, [&](const dedecms::FileFindings& checked) {
            std::vector<dedecms::Finding> kept;
            for (const dedecms::Finding& finding : checked.findings)
                if (item.all || item.shown.contains(KeyOf(finding))) kept.push_back(finding);
            dedecms::FileFindings shown = checked;
            shown.path = ToUtf8(item.file->shownPath);  // as the table shows it: below the opened folder
            shown.findings = kept;
            writer->AddFile(shown);
            totals.CountFile(checked.engine, shown.findings);
            written += kept.size();
        }, reason);
        // A file that cannot be read now is still listed, as unreadable, with the reason
        // CheckForReport gave.
        if (!read) {
            writer->AddUnreadable(ToUtf8(item.file->shownPath), reason);
            ++totals.unreadable;
        }
    }
    // Taken before the totals may be replaced, so the status line counts the files this export
    // wrote, not the whole check's files.
    const std::size_t exportedFiles = totals.files;
    if (filteredFrom) {
        // Example: a filter showing 3 paths and 5 findings of a 40-file check yields the 40-file
        // totals, with shown set to {3, 5}.
        const std::size_t shownPaths = totals.files + totals.unreadable;
        totals = *filteredFrom;
        totals.shown = dedecms::ReportTotals::Shown{shownPaths, written};
    }
    writer->Finish(totals);
    QSaveFile file(target);
    const std::string text = std::move(out).str();
    // A short write counts as a failure like open or commit; without a commit, QSaveFile leaves
    // the target as it was.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !file.commit())
        return QStringLiteral("没有导出：无法写入 %1（%2）").arg(target, file.errorString());
    return QStringLiteral("已导出 %1 个文件的 %2 条结果到 %3").arg(exportedFiles).arg(written).arg(target);
}

}  // namespace zentaro
