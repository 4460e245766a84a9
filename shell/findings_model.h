// The findings table's data: one row per finding, one row for a file checked
// without findings, one for a path that could not be read; and the filter
// and sort order the table shows them in.
#pragma once

#include "check_results.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QSortFilterProxyModel>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zentaro {

// A fix in words: its title, the text before and after it.
QString FixText(const FixPreview& fix);

class FindingsModel : public QAbstractTableModel {
public:
    enum Column { FileColumn, LineColumn, ColumnColumn, LevelColumn, CodeColumn, MessageColumn, ColumnCount };

    explicit FindingsModel(QObject* parent = nullptr);

    void Clear();
    // Adds checked files; a file already there (same path) is replaced in place.
    void AddFiles(std::vector<CheckedFile> files);

    const CheckedFile* FileOfRow(int row) const;
    const FindingRow* FindingOfRow(int row) const;  // null for a file's only row without a finding
    RowLevel LevelOfRow(int row) const;
    const CheckedFile* FileWithPath(const std::string& path) const;
    // Every file, in the order first added.
    std::vector<const CheckedFile*> Files() const;
    const dedecms::ReportTotals& Counts() const { return counts_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        std::uint32_t file;
        std::int32_t finding;  // -1: the file's only row
    };
    static void AppendRows(std::uint32_t file, const CheckedFile& checked, std::vector<Row>& rows);
    QIcon IconOf(RowLevel level) const;

    std::vector<std::unique_ptr<CheckedFile>> files_;
    std::unordered_map<std::string, std::uint32_t> fileIndex_;
    std::vector<Row> rows_;  // grouped by file, files in index order
    dedecms::ReportTotals counts_;
    mutable std::vector<QIcon> icons_;
};

// Filters by level and by a text found in the file, code or message, and
// sorts by any column, ties in file and position order.
class FindingsFilter : public QSortFilterProxyModel {
public:
    explicit FindingsFilter(FindingsModel* model, QObject* parent = nullptr);

    // The levels shown; none: every level.
    void SetLevels(std::vector<RowLevel> levels);
    void SetText(const QString& text);
    bool Filtering() const { return !levels_.empty() || !text_.isEmpty(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    FindingsModel* model_;
    std::vector<RowLevel> levels_;
    QString text_;
};

}  // namespace zentaro
