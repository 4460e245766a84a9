// 导出报告…: the findings the table shows, written to a file by the same
// report writers as zentaro-check (SARIF, JSON, CSV, HTML).
#pragma once

#include "check_results.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace zentaro {

// The file dialog's entries, and the format of the one chosen (none: not a
// report type; the file's extension then decides, else SARIF).
QStringList ReportFilters();
dedecms::ReportFormat ReportFormatFor(const QString& filter, const QString& path);

// A finding as the table knows it: its bytes and code.
using FindingKey = std::tuple<std::size_t, std::size_t, std::string>;

// One file of the table and which of its findings are shown (all: every one).
struct ReportItem {
    const CheckedFile* file = nullptr;
    bool all = true;
    std::set<FindingKey> shown;
};

// Checks the items' files again (their bytes as they are now) and writes the
// report to `target` in one atomic step. Returns what the status line says.
// `filteredFrom`: when the items are what a filter shows, the whole check's
// totals, which the report states, and then what the filter showed.
QString ExportReport(dedecms::ReportFormat format, const std::vector<ReportItem>& items, const QString& target,
                     const std::optional<dedecms::ReportTotals>& filteredFrom = std::nullopt);

}  // namespace zentaro
