// Driving the check window in tests: its table as text, waiting for a check
// to end, and template files written at test time.
#pragma once

#include "shell_test_support.h"

#include "check_window.h"
#include "check_window_parts.h"
#include "findings_model.h"
#include "source_view.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <string>
#include <string_view>

namespace zentaro::testing {

inline QTableView* TableOf(const QWidget* window) { return Find<QTableView>(window, "检查结果表"); }
inline SourceView* SourceOf(const QWidget* window) { return Find<SourceView>(window, "源文本"); }
inline QString SummaryOf(const QWidget* window) { return Find<QLabel>(window, "检查摘要")->text(); }

// What the window remembers goes to a folder of this test process's own, never
// the user's settings, nor those of another test run at the same time (which
// would open the window where that one left it).
inline void UseTestSettings() {
    static const QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("zentaro-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("check-window-tests"));
}

// Each row as the table shows it: "file|line|level|code".
inline QStringList TableRows(const QWidget* window) {
    const QAbstractItemModel* model = TableOf(window)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (const int column : {FindingsModel::FileColumn, FindingsModel::LineColumn, FindingsModel::LevelColumn,
                                 FindingsModel::CodeColumn})
            cells << model->index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

// True once no check runs and the summary tells how the last one ended.
inline bool CheckEnded(const QWidget* window) {
    const QString summary = SummaryOf(window);
    return !Find<QProgressBar>(window, "检查进度")->isVisible() &&
           (summary.startsWith(QStringLiteral("共检查")) || summary.startsWith(QStringLiteral("已取消")));
}

// A real click on the table's row `row` (scrolled into view first).
inline void ClickRow(const QWidget* window, int row) {
    QTableView* table = TableOf(window);
    const QModelIndex index = table->model()->index(row, FindingsModel::MessageColumn);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(index).center());
}

// The row whose cells start with `prefix` ("file|line|level|code"), or -1.
inline int RowStarting(const QWidget* window, const QString& prefix) {
    const QStringList rows = TableRows(window);
    for (int row = 0; row < rows.size(); ++row)
        if (rows[row].startsWith(prefix)) return row;
    return -1;
}

// The text of the highlighted finding in the source view (empty: none).
inline QString HighlightedText(const QWidget* window) {
    const QList<QTextEdit::ExtraSelection> selections = SourceOf(window)->extraSelections();
    for (const QTextEdit::ExtraSelection& selection : selections)
        if (selection.cursor.hasSelection()) return selection.cursor.selectedText();
    return {};
}

inline bool WriteBytes(const QString& path, std::string_view bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

}  // namespace zentaro::testing
