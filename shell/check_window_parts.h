// The check window's controls, built from data, and the texts it shows: the
// summary line and the source's title.
#pragma once

#include <vector>

#include "check_results.h"
#include "check_runner.h"

#include <QLabel>
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QAction;
class QLineEdit;
class QMimeData;
class QProgressBar;
class QPushButton;
class QTableView;
class QWidget;

namespace zentaro {

class SourceView;
struct LoadedSource;

// A one-line text cut at its start to its width (a path keeps its file
// name); the whole text in its tooltip.
class ElidedLabel : public QWidget {
public:
    using QWidget::QWidget;
    void setText(const QString& text);
    QString text() const { return text_; }
    void clear() { setText({}); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

struct CheckWindowParts {
    QPushButton* openFile = nullptr;
    QPushButton* openFolder = nullptr;
    QPushButton* recheck = nullptr;
    QPushButton* copy = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* fix = nullptr;
    QPushButton* fixAll = nullptr;
    QPushButton* undo = nullptr;
    QPushButton* exportReport = nullptr;
    QPushButton* settings = nullptr;
    QPushButton* copyFinding = nullptr;   // 复制此条: the finding as the command line prints it
    QPushButton* copyPlace = nullptr;     // path:line:column
    QComboBox* levelFilter = nullptr;
    QLineEdit* textFilter = nullptr;
    QTableView* table = nullptr;
    QLabel* summary = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* finding = nullptr;     // the selected finding in full: message, hint, the check's meaning
    QLabel* checkDoc = nullptr;    // a link to the finding's check in checks.md
    QLabel* details = nullptr;     // the configuration that applied and the selected finding's fix
    QLabel* status = nullptr;      // what the last step did (copied, exported, fixed), or why not
    ElidedLabel* sourceTitle = nullptr;
    QWidget* legend = nullptr;
    SourceView* source = nullptr;
};

// Lays the controls out in `window` (title, default size, layout).
CheckWindowParts BuildCheckWindowParts(QWidget* window);

// Column widths of the findings table once its model is set.
void ConfigureFindingsColumns(QTableView* table);

// The levels the severity filter's entry at `index` shows (none: every level).
std::vector<RowLevel> LevelFilterChoice(int index);

// The severity filter's entry for errors and warnings together: chosen for
// the user when more files pass than the table has room for.
inline constexpr int kProblemsOnlyChoice = 6;

// Local files and folders among dropped data.
QStringList LocalPaths(const QMimeData* data);

QString SummaryText(const dedecms::ReportTotals& counts, const CheckProgress& progress, bool running, bool cancelled,
                    double seconds);

QString SourceTitle(const QString& shownPath, const LoadedSource& source);

// The selected finding in words for the details pane: level, code and place,
// the whole message, its hint, and what the check means with its section of
// docs/checks.md.
QString FindingDetails(const FindingRow& finding);

// The link under it to the finding's section of checks.md (empty for a
// finding without a check).
QString CheckDocLink(const FindingRow& finding);

}  // namespace zentaro
