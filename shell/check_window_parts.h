// The check window's controls, built from data, and the texts it shows: the
// summary line and the source's title.
#pragma once

#include "check_results.h"
#include "check_runner.h"

#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QProgressBar;
class QPushButton;
class QTableView;
class QWidget;

namespace zentaro {

class SourceView;
struct LoadedSource;

struct CheckWindowParts {
    QPushButton* openFile = nullptr;
    QPushButton* openFolder = nullptr;
    QPushButton* recheck = nullptr;
    QPushButton* copy = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* fix = nullptr;
    QPushButton* fixAll = nullptr;
    QPushButton* undo = nullptr;
    QComboBox* levelFilter = nullptr;
    QLineEdit* textFilter = nullptr;
    QTableView* table = nullptr;
    QLabel* summary = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* details = nullptr;     // the configuration that applied and the selected finding's fix
    QLabel* fixMessage = nullptr;  // what the last fix or undo did, or why not
    QLabel* sourceTitle = nullptr;
    QWidget* legend = nullptr;
    SourceView* source = nullptr;
};

// Lays the controls out in `window` (title, default size, layout).
CheckWindowParts BuildCheckWindowParts(QWidget* window);

// Column widths of the findings table once its model is set.
void ConfigureFindingsColumns(QTableView* table);

// The level the severity filter's entry at `index` shows (none: every level).
std::optional<RowLevel> LevelFilterChoice(int index);

// Local files and folders among dropped data.
QStringList LocalPaths(const QMimeData* data);

QString SummaryText(const CheckCounts& counts, const CheckProgress& progress, bool running, bool cancelled,
                    double seconds);

QString SourceTitle(const QString& shownPath, const LoadedSource& source);

}  // namespace zentaro
