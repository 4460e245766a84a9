/*
 * Holds the checked files as a flat table of rows, one per finding or one per file that has none,
 * and a proxy that filters and sorts them. Files are owned in files_ and looked up by path through
 * fileIndex_, while each row in rows_ holds only a file index and a finding index, grouped by file
 * in index order. AddFiles appends a new file's rows at the end or replaces a known file's rows
 * where they stand, keeping counts_ in step with the files. Views read text, icons and tips from
 * data, and FindingsFilter filters and orders rows through the model's row accessors.
 */
#include "findings_model.h"
#include "qt_text.h"

#include <QApplication>
#include <QFile>
#include <QStyle>

#include <algorithm>

namespace zentaro {
namespace {

// A finding's own message; a file without findings reads as having no problem if it was read, or
// as its problem if not.
QString MessageOf(const CheckedFile& file, const FindingRow* finding) {
    if (finding) return finding->message;
    return file.readable ? QStringLiteral("没有发现问题") : file.problem;
}

}  // namespace

QString FixText(const FixPreview& fix) {
    return QStringLiteral("可以修复：%1\n  修复前：%2\n  修复后：%3").arg(fix.title, fix.before, fix.after);
}

namespace {

template <typename T>
int Compare(const T& a, const T& b) {
    // A three-way compare built from operator< alone: -1, 1, or 0 when neither is less.
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

FindingsModel::FindingsModel(QObject* parent) : QAbstractTableModel(parent) {}

void FindingsModel::Clear() {
    beginResetModel();
    files_.clear();
    fileIndex_.clear();
    rows_.clear();
    // The totals are reset together with the files they were summed from.
    counts_ = {};
    endResetModel();
}

void FindingsModel::AppendRows(std::uint32_t file, const CheckedFile& checked, std::vector<Row>& rows) {
    if (checked.findings.empty()) {
        // A file with no findings still gets one row, with finding -1, so clean and unreadable
        // files show in the table.
        rows.push_back({file, -1});
        return;
    }
    for (std::size_t i = 0; i < checked.findings.size(); ++i) rows.push_back({file, static_cast<std::int32_t>(i)});
}

void FindingsModel::AddFiles(std::vector<CheckedFile> files) {
    std::vector<Row> added;
    for (CheckedFile& checked : files) {
        // A path already known is replaced, so checking a file again does not add a second set of
        // rows.
        const auto known = fileIndex_.find(checked.path);
        if (known == fileIndex_.end()) {
            const auto index = static_cast<std::uint32_t>(files_.size());
            fileIndex_.emplace(checked.path, index);
            // The totals are added before the move, while `checked` still holds the file.
            counts_ += TotalsOf(checked);
            // Each file lives in its own allocation, so pointers from FileOfRow and Files keep
            // pointing at it when files_ grows.
            files_.push_back(std::make_unique<CheckedFile>(std::move(checked)));
            // New files' rows are gathered and inserted at the end in one batch after the loop.
            AppendRows(index, *files_.back(), added);
            continue;
        }
        // Replaced where it stands: rows are grouped by file in index order.
        const std::uint32_t index = known->second;
        const auto byFile = [](const Row& row, std::uint32_t file) { return row.file < file; };
        // lower_bound relies on rows_ being sorted by file index, which holds because each new
        // file gets the next index and its rows go at the end: for rows of files 0, 0, 1, 2, 2 and
        // index 2, first is row 3.
        const auto first = std::lower_bound(rows_.begin(), rows_.end(), index, byFile);
        auto last = first;
        while (last != rows_.end() && last->file == index) ++last;
        // In the example last stops at 5, so rows 3 and 4 are removed.
        const int firstRow = static_cast<int>(first - rows_.begin());
        if (last != first) {
            beginRemoveRows({}, firstRow, firstRow + static_cast<int>(last - first) - 1);
            rows_.erase(first, last);
            endRemoveRows();
        }
        // The old totals are taken out and the new ones added before the file itself is
        // overwritten.
        counts_ -= TotalsOf(*files_[index]);
        counts_ += TotalsOf(checked);
        *files_[index] = std::move(checked);
        std::vector<Row> replacement;
        AppendRows(index, *files_[index], replacement);
        // Reinserted at the same position, so rows before it keep their numbers and rows after
        // shift by the change in its row count.
        beginInsertRows({}, firstRow, firstRow + static_cast<int>(replacement.size()) - 1);
        rows_.insert(rows_.begin() + firstRow, replacement.begin(), replacement.end());
        endInsertRows();
    }
    if (added.empty()) return;
    // Appended after every replacement, so these row numbers count from the final size.
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
    rows_.insert(rows_.end(), added.begin(), added.end());
    endInsertRows();
}

// Null for any row out of range; the other accessors and the filter go through it.
const CheckedFile* FindingsModel::FileOfRow(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
    return files_[rows_[static_cast<std::size_t>(row)].file].get();
}

const FindingRow* FindingsModel::FindingOfRow(int row) const {
    const CheckedFile* file = FileOfRow(row);
    if (!file) return nullptr;
    const std::int32_t finding = rows_[static_cast<std::size_t>(row)].finding;
    // -1 marks a file's own row, which has no finding.
    return finding < 0 ? nullptr : &file->findings[static_cast<std::size_t>(finding)];
}

RowLevel FindingsModel::LevelOfRow(int row) const {
    if (const FindingRow* finding = FindingOfRow(row)) return finding->severity;
    const CheckedFile* file = FileOfRow(row);
    // A row without a finding takes the file's state: unreadable, or else clean.
    return file && !file->readable ? FileState::Unreadable : FileState::Clean;
}

const CheckedFile* FindingsModel::FileWithPath(const std::string& path) const {
    const auto it = fileIndex_.find(path);
    return it == fileIndex_.end() ? nullptr : files_[it->second].get();
}

std::vector<const CheckedFile*> FindingsModel::Files() const {
    std::vector<const CheckedFile*> files;
    files.reserve(files_.size());
    for (const auto& file : files_) files.push_back(file.get());
    return files;
}

int FindingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QIcon FindingsModel::IconOf(RowLevel level) const {
    // Built on first use and cached; LevelRank of a level is its index, so the order of this list
    // has to follow it.
    if (icons_.empty()) {  // in the order of LevelRank
        const QStyle* style = QApplication::style();
        for (QStyle::StandardPixmap pixmap : {QStyle::SP_MessageBoxCritical, QStyle::SP_BrowserStop,
                                              QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxInformation,
                                              QStyle::SP_DialogApplyButton})
            icons_.push_back(style->standardIcon(pixmap));
    }
    return icons_[static_cast<std::size_t>(LevelRank(level))];
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
    const CheckedFile* file = FileOfRow(index.row());
    if (!file) return {};
    const FindingRow* finding = FindingOfRow(index.row());
    const RowLevel level = LevelOfRow(index.row());
    switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case FileColumn: return file->shownPath;
                // Line and column stay blank on a file's own row.
                case LineColumn: return finding ? QVariant(static_cast<qulonglong>(finding->begin.line)) : QVariant();
                case ColumnColumn: return finding ? QVariant(static_cast<qulonglong>(finding->begin.column)) : QVariant();
                case LevelColumn: return LevelWord(level);
                case CodeColumn: return finding ? finding->code : QString();
                case MessageColumn: return MessageOf(*file, finding);
                default: return {};
            }
        case Qt::DecorationRole:
            return index.column() == LevelColumn ? QVariant(IconOf(level)) : QVariant();
        case Qt::ToolTipRole:
            switch (index.column()) {
                case FileColumn:
                    // A file read from disk shows its full path as the tip; other origins show the
                    // shown path.
                    return file->origin == CheckedFile::Origin::File ? PathFromText(file->path)
                                                                     : file->shownPath;
                case LineColumn:
                case ColumnColumn:
                    if (!finding) return {};
                    return QStringLiteral("第 %1 行，第 %2 列").arg(finding->begin.line).arg(finding->begin.column);
                case MessageColumn: {
                    QString tip = MessageOf(*file, finding);
                    if (finding && !finding->hint.isEmpty()) tip += QStringLiteral("\n提示: ") + finding->hint;
                    if (finding && finding->fix) tip += QStringLiteral("\n") + FixText(*finding->fix);
                    return tip;
                }
                default: return {};
            }
        case Qt::TextAlignmentRole:
            // Line and column numbers are right-aligned.
            return index.column() == LineColumn || index.column() == ColumnColumn
                       ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                       : QVariant();
        default: return {};
    }
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case FileColumn: return QStringLiteral("文件");
        case LineColumn: return QStringLiteral("行");
        case ColumnColumn: return QStringLiteral("列");
        case LevelColumn: return QStringLiteral("级别");
        case CodeColumn: return QStringLiteral("代码");
        case MessageColumn: return QStringLiteral("说明");
        default: return {};
    }
}

FindingsFilter::FindingsFilter(FindingsModel* model, QObject* parent) : QSortFilterProxyModel(parent), model_(model) {
    setSourceModel(model);
}

void FindingsFilter::SetLevels(std::vector<RowLevel> levels) {
    levels_ = std::move(levels);
    // invalidateFilter runs filterAcceptsRow again for every source row.
    invalidateFilter();
}

void FindingsFilter::SetText(const QString& text) {
    // Trimmed, so a query of only spaces filters nothing.
    text_ = text.trimmed();
    invalidateFilter();
}

bool FindingsFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    // An empty level list accepts every level.
    if (!levels_.empty() && std::find(levels_.begin(), levels_.end(), model_->LevelOfRow(sourceRow)) == levels_.end())
        return false;
    if (text_.isEmpty()) return true;
    const CheckedFile* file = model_->FileOfRow(sourceRow);
    const FindingRow* finding = model_->FindingOfRow(sourceRow);
    if (!file) return false;
    // A case-insensitive substring match on the shown path, the message or the code: "abc" matches
    // "xABCy".
    const auto has = [this](const QString& text) { return text.contains(text_, Qt::CaseInsensitive); };
    return has(file->shownPath) || has(MessageOf(*file, finding)) || (finding && has(finding->code));
}

bool FindingsFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int a = left.row(), b = right.row();
    const CheckedFile* fileA = model_->FileOfRow(a);
    const CheckedFile* fileB = model_->FileOfRow(b);
    const FindingRow* findingA = model_->FindingOfRow(a);
    const FindingRow* findingB = model_->FindingOfRow(b);
    if (!fileA || !fileB) return false;
    // A file's own row counts as line, column and offset 0, so in ascending order it comes before
    // the findings.
    const auto line = [](const FindingRow* f) { return f ? f->begin.line : 0; };
    const auto column = [](const FindingRow* f) { return f ? f->begin.column : 0; };
    const auto offset = [](const FindingRow* f) { return f ? f->range.begin : 0; };
    const auto code = [](const FindingRow* f) { return f ? f->code : QString(); };
    int order = 0;
    switch (left.column()) {
        case FindingsModel::LineColumn: order = Compare(line(findingA), line(findingB)); break;
        case FindingsModel::ColumnColumn: order = Compare(column(findingA), column(findingB)); break;
        case FindingsModel::LevelColumn:
            order = Compare(LevelRank(model_->LevelOfRow(a)), LevelRank(model_->LevelOfRow(b)));
            break;
        case FindingsModel::CodeColumn: order = Compare(code(findingA), code(findingB)); break;
        case FindingsModel::MessageColumn:
            order = Compare(MessageOf(*fileA, findingA), MessageOf(*fileB, findingB));
            break;
        default: break;
    }
    // Ties on the chosen column fall back to shown path, full path, offset in the file and source
    // row, in that order.
    if (order == 0) order = Compare(fileA->shownPath, fileB->shownPath);
    if (order == 0) order = Compare(fileA->path, fileB->path);
    if (order == 0) order = Compare(offset(findingA), offset(findingB));
    // Source rows differ, so two distinct rows never compare equal and the order stays fixed
    // between sorts.
    if (order == 0) order = Compare(a, b);
    return order < 0;
}

}  // namespace zentaro
