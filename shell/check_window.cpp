/*
 * Checks opened files, folders or pieces of text through a CheckRunner and shows the results in a
 * sortable, filterable table, with a details pane and a source view for the selected row. Open and
 * Recheck start an Open run that empties the table; rechecks of edited texts or of files changed
 * on disk start a Changes run that replaces only those files' rows and keeps the selection where
 * it was. The runner's handlers feed TakeBatch (rows), ShowProgress (a bar update coalesced into
 * one queued event) and RunFinished. Selecting a row loads its source in the background through
 * loading_, one load at a time with only the latest request kept waiting, and then highlights the
 * finding's range. Files marked changed while a run is in progress are rechecked when it ends.
 */
#include "check_window.h"

#include "background_threads.h"
#include "check_runner.h"
#include "check_window_export.h"
#include "check_window_parts.h"
#include "check_window_settings.h"
#include "checks_doc.h"
#include "file_watch.h"
#include "findings_model.h"
#include "output.h"
#include "qt_output.h"
#include "qt_text.h"
#include "source_document.h"
#include "source_view.h"
#include "template_preview.h"
#include "tool_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

namespace zentaro {
namespace {

// Which source a row shows: a file, or a piece of text by its title.
std::string KeyOf(const CheckedFile& file) {
    // The prefix keeps a text piece and a file apart when their path strings are equal ("text:a"
    // versus "file:a"); ShowSelected and SourceLoaded compare these keys to tell whether the
    // source view already shows the selected row's source.
    return (file.origin == CheckedFile::Origin::Text ? "text:" : "file:") + file.path;
}

// Where the selected row stood, to find it again after its file was checked again.
struct RowPlace {
    // The file's path as the model stores it, compared with each shown row's file path in
    // SelectPlace.
    std::string path;
    // The finding's check code; empty when the row was a file's own row without a finding.
    QString code;
    // Where the finding's range begins, or 0 for a row without a finding; SelectPlace prefers the
    // row with the same code nearest to it.
    std::size_t offset = 0;
};

}  // namespace

// A QObject child of the window, so its connections, timers and queued calls end when the window
// is deleted.
class CheckWindow::Impl : public QObject {
public:
    Impl(CheckWindow* window, QWidget* mainWindow);

    void Open(std::vector<CheckSource> sources);
    // fixes_ is only created in the constructor's body, so this must not run before construction
    // has finished.
    void SetPieceHolder(PieceHolder holder) { fixes_->SetPieceHolder(std::move(holder)); }
    void Recheck();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An Open run replaces everything shown and alone sets the summary's progress, time and cancel
    // state; a Changes run rechecks some sources and leaves every other row in place.
    enum class RunKind { Open, Changes };

    void StartRun(std::vector<CheckSource> sources, RunKind kind);
    void TakeBatch(std::vector<CheckedFile> files);
    void ShowProgress(const CheckProgress& progress);
    void RunFinished(bool cancelled);
    void ShowSummary();
    void CopyResults();
    void CopySelected(bool placeOnly);
    void OpenSelected();
    void ShowRowMenu(const QPoint& at);
    void ExportShown();
    bool ClearsOnEscape(QObject* watched, QEvent* event);
    std::vector<int> ShownSourceRows() const;
    void Say(const QString& message) { parts_.status->setText(message); }
    void KeepSelectionInView();
    // More passing files than the table shows at once: errors and warnings
    // only, unless the user has chosen a level.
    void ShowProblemsOnlyWhenPassesFlood();
    // Set only by the combo box's activated signal, which fires for the user's own choice and not
    // for setCurrentIndex, and never cleared again.
    bool levelChosen_ = false;
    // Several model signals in one event turn become a single zero-delay check.
    bool selectionCheckQueued_ = false;
    void CheckChangedFiles();

    std::optional<RowPlace> CurrentPlace() const;
    void SelectPlace(const RowPlace& place);
    int CurrentSourceRow() const;
    void ShowSelected();
    void LoadSourceOf(const CheckedFile& file);
    void SourceLoaded();
    void HighlightSelected();

    CheckWindow* window_;
    CheckWindowParts parts_;
    FindingsModel* model_;
    FindingsFilter* filter_;
    CheckRunner runner_;
    // The kind of the run in progress, or of the last one; the runner's handlers read it to decide
    // what to keep.
    RunKind runKind_ = RunKind::Open;
    // A copy of the last opened sources: Recheck starts them again and text edits rewrite their
    // text.
    std::vector<CheckSource> opened_;
    QElapsedTimer clock_;
    double lastRunSeconds_ = 0;
    // Progress of Open runs only, as the summary reports it; shownProgress_ holds the latest of
    // any run, for the bar.
    CheckProgress lastProgress_;
    CheckProgress shownProgress_;
    // True while a queued progress update is waiting, so more reports only overwrite
    // shownProgress_.
    bool progressPosted_ = false;
    bool lastRunCancelled_ = false;
    // Set by Recheck and consumed once its file's rows come back; while it is set, StartRun keeps
    // the shown source.
    std::optional<RowPlace> reselect_;
    // While true, currentRowChanged does not reach ShowSelected, so rows replaced or selected by
    // code do not reload the details halfway.
    bool restoringSelection_ = false;

    FileWatch watch_;

    // The source shown, and the one being loaded.
    std::shared_ptr<LoadedSource> shown_;
    // KeyOf the file whose source is shown; also set for an unreadable file, with shown_ empty.
    std::string shownKey_;
    QFutureWatcher<std::shared_ptr<LoadedSource>> loading_;
    std::string loadingKey_;
    // Only the latest request made during a load is kept: a newer one overwrites an older one that
    // had not started.
    std::optional<SourceRequest> nextLoad_;
    std::string nextLoadKey_;
    SystemClipboard clipboard_;
    // 预览 on a row: a zentaro-preview per theme, while the window lives.
    TemplatePreviews* previews_ = new TemplatePreviews(this);
    // Created after the handlers that call it are connected; ShowSummary and ShowSelected call it,
    // so they run only once it exists.
    CheckWindowFixes* fixes_ = nullptr;
};

// The runner's three handlers and the watch's callback call back into this object, so every run
// reports to TakeBatch, ShowProgress and RunFinished.
CheckWindow::Impl::Impl(CheckWindow* window, QWidget* mainWindow)
    : QObject(window),
      window_(window),
      parts_(BuildCheckWindowParts(window)),
      model_(new FindingsModel(this)),
      filter_(new FindingsFilter(model_, this)),
      runner_({[this](std::vector<CheckedFile> files) { TakeBatch(std::move(files)); },
               [this](const CheckProgress& progress) { ShowProgress(progress); },
               [this](bool cancelled) { RunFinished(cancelled); }}),
      watch_([this] { CheckChangedFiles(); }, this) {
    // The table shows the filter's rows; wherever the model's own row numbers are needed they go
    // through mapToSource.
    parts_.table->setModel(filter_);
    parts_.table->sortByColumn(FindingsModel::FileColumn, Qt::AscendingOrder);
    parts_.table->setSortingEnabled(true);
    ConfigureFindingsColumns(parts_.table);
    // Sorting and filtering move the selected row, or take it away: the
    // selection is scrolled back into view, and the details pane follows
    // whatever is selected then (nothing: an empty pane).
    connect(filter_, &QAbstractItemModel::layoutChanged, this, [this] { KeepSelectionInView(); });
    connect(filter_, &QAbstractItemModel::modelReset, this, [this] { KeepSelectionInView(); });
    connect(filter_, &QAbstractItemModel::rowsRemoved, this, [this] { KeepSelectionInView(); });
    connect(filter_, &QAbstractItemModel::rowsInserted, this, [this] { KeepSelectionInView(); });

    connect(parts_.openFile, &QPushButton::clicked, this, [this] {
        const QStringList files = ChooseTemplateFiles(window_);
        if (!files.isEmpty()) window_->OpenPaths(files);
    });
    connect(parts_.openFolder, &QPushButton::clicked, this, [this] {
        const QString folder = ChooseTemplateFolder(window_);
        if (!folder.isEmpty()) window_->OpenPaths({folder});
    });
    connect(parts_.exportReport, &QPushButton::clicked, this, [this] { ExportShown(); });
    connect(parts_.settings, &QPushButton::clicked, this, [this] { ShowCheckSettings(window_); });
    connect(parts_.copyFinding, &QPushButton::clicked, this, [this] { CopySelected(false); });
    connect(parts_.checkDoc, &QLabel::linkActivated, this, [this] { Say(OpenChecksDoc()); });
    connect(parts_.copyPlace, &QPushButton::clicked, this, [this] { CopySelected(true); });
    // Enter or a double click on a finding: the file in the user's editor, at its place.
    connect(parts_.table, &QAbstractItemView::activated, this, [this] { OpenSelected(); });
    connect(parts_.table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowRowMenu(at); });
    connect(parts_.recheck, &QPushButton::clicked, this, [this] { Recheck(); });
    connect(parts_.copy, &QPushButton::clicked, this, [this] { CopyResults(); });
    connect(parts_.cancel, &QPushButton::clicked, this, [this] { runner_.Cancel(); });
    // Also fires when ShowProblemsOnlyWhenPassesFlood sets the index, which is why levelChosen_
    // listens to activated instead.
    connect(parts_.levelFilter, &QComboBox::currentIndexChanged, this, [this](int index) {
        filter_->SetLevels(LevelFilterChoice(index));
        ShowSummary();
    });
    // Only a choice of the user's own keeps the window from choosing for it.
    connect(parts_.levelFilter, &QComboBox::activated, this, [this] { levelChosen_ = true; });
    connect(parts_.textFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_->SetText(text);
        ShowSummary();
    });
    // Esc closes the innermost thing first: an open drop-down, then the
    // filter's text, and only then the window.
    parts_.textFilter->installEventFilter(this);
    parts_.levelFilter->view()->installEventFilter(this);
    // Only the current row counts here; a change of selection alone does not refresh the details.
    connect(parts_.table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!restoringSelection_) ShowSelected();
    });
    connect(&loading_, &QFutureWatcherBase::finished, this, [this] { SourceLoaded(); });
    // The fixes part gets the current file and finding, a way to recheck one file as though it had
    // changed on disk, and a way to put new text into the opened pieces and check them again.
    fixes_ = new CheckWindowFixes(
        parts_,
        {[this] { return model_->FileOfRow(CurrentSourceRow()); },
         [this] { return model_->FindingOfRow(CurrentSourceRow()); },
         [this](const std::string& path) {
             // As a file changed on disk: checked again now, or when the check in progress ends.
             if (!model_->FileWithPath(path)) return;
             watch_.MarkChanged(path);
             CheckChangedFiles();
         },
         [this](std::string text) {
             // Every Text source gets the same new text, so a later Recheck checks the edited text
             // and not the first one.
             for (CheckSource& source : opened_)
                 if (source.kind == CheckSource::Kind::Text) source.text = text;
             std::vector<CheckSource> pieces;
             for (const CheckSource& source : opened_)
                 if (source.kind == CheckSource::Kind::Text) pieces.push_back(source);
             // Only the text pieces are checked again, as a Changes run, so the file rows stay.
             if (!pieces.empty()) StartRun(std::move(pieces), RunKind::Changes);
         }},
        window, this);

    // The window's place and column layout are restored before the first summary and the empty
    // details are shown.
    BehaveAsToolWindow(window, mainWindow, RememberedCheckWindowPlace);
    RestoreCheckWindow(window, parts_.table->horizontalHeader());
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    ShowSummary();
    ShowSelected();
}

// Returns true only for Esc in a text filter that holds text. With "abc" typed, the
// ShortcutOverride is accepted so the window's Esc shortcut does not fire, and the KeyPress then
// clears the text; a second Esc finds it empty, returns false, and the window's shortcut acts.
bool CheckWindow::Impl::ClearsOnEscape(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    if (watched == parts_.levelFilter->view()) {
        // The open list takes its own Esc (it closes); the window's shortcut must not.
        if (event->type() == QEvent::ShortcutOverride) event->accept();
        // Returning false lets the event reach the list, which closes itself.
        return false;
    }
    if (watched != parts_.textFilter || parts_.textFilter->text().isEmpty()) return false;
    if (event->type() == QEvent::KeyPress) parts_.textFilter->clear();
    event->accept();
    return true;
}

// Filters the text filter, the level list and the window itself: Esc first, then drag and drop and
// closing, which concern only the window.
bool CheckWindow::Impl::eventFilter(QObject* watched, QEvent* event) {
    if (ClearsOnEscape(watched, event)) return true;
    if (watched != window_) return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            // The event is consumed either way; only drags that carry local paths are accepted, so
            // others show as refused.
            if (!LocalPaths(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList paths = LocalPaths(drop->mimeData());
            // A drop with no local path is left to the window's normal handling.
            if (paths.isEmpty()) return false;
            drop->acceptProposedAction();
            window_->OpenPaths(paths);
            return true;
        }
        case QEvent::Close:
            // Nothing is checked for a closed window; what was found stays.
            runner_.Cancel();
            SaveCheckWindow(window_, parts_.table->horizontalHeader());
            // Returning false lets the close go ahead after the check is cancelled and the layout
            // saved.
            return false;
        default:
            return false;
    }
}

void CheckWindow::Impl::Open(std::vector<CheckSource> sources) {
    // Copied, because the sources themselves are moved into the run below.
    opened_ = sources;
    // The table's paths are below the folder opened: the title names it.
    const bool oneRoot = sources.size() == 1 && sources.front().kind == CheckSource::Kind::Walk;
    window_->setWindowTitle(oneRoot ? QStringLiteral("模板检查 — ") + PathFromText(sources.front().path)
                                    : QStringLiteral("模板检查"));
    // With no place to restore, StartRun clears the source view of what was open before.
    reselect_.reset();
    Say(QString());  // what the line said was about what was open before
    StartRun(std::move(sources), RunKind::Open);
}

// Does nothing before anything is opened; otherwise the current place is remembered so the
// selection goes back to it once that file's rows return.
void CheckWindow::Impl::Recheck() {
    if (opened_.empty()) return;
    reselect_ = CurrentPlace();
    StartRun(opened_, RunKind::Open);
}

// Start cancels any run in progress, per CheckRunner's header, so a new Open or a text recheck
// started mid-run replaces it. An Open run clears the model, the watched files and the last
// progress.
void CheckWindow::Impl::StartRun(std::vector<CheckSource> sources, RunKind kind) {
    runKind_ = kind;
    if (kind == RunKind::Open) {
        watch_.ForgetAll();
        model_->Clear();
        lastProgress_ = {};
        lastRunCancelled_ = false;
        if (!reselect_) {  // something else is opened: the old source goes
            shown_.reset();
            shownKey_.clear();
            parts_.source->ShowDocument(nullptr);
            parts_.sourceTitle->clear();
            parts_.finding->clear();
        }
    }
    clock_.start();
    runner_.Start(std::move(sources));
    // A range of 0 to 0 shows a busy bar until ShowProgress knows the total.
    parts_.progress->setRange(0, 0);
    parts_.progress->show();
    parts_.cancel->setEnabled(true);
    parts_.cancel->show();
    ShowSummary();
}

// Watches the batch's files first, then notes the current place before AddFiles, because replacing
// a file's rows moves or removes the selected row.
void CheckWindow::Impl::TakeBatch(std::vector<CheckedFile> files) {
    watch_.Watch(files);
    const std::optional<RowPlace> current = CurrentPlace();
    // Rows of a file checked again are replaced: the selection is put back
    // by hand below, not followed row by row.
    restoringSelection_ = true;
    model_->AddFiles(std::move(files));
    restoringSelection_ = false;
    // A Changes run puts the selection back at the same place; a Recheck restores its remembered
    // place as soon as that file is in the model; otherwise, with nothing selected and nothing to
    // restore, the first row is chosen so the details pane is not empty.
    if (runKind_ == RunKind::Changes && current) {
        SelectPlace(*current);
        ShowSelected();
    } else if (reselect_ && model_->FileWithPath(reselect_->path)) {
        SelectPlace(*reselect_);
        reselect_.reset();
        ShowSelected();
    } else if (!current && !reselect_ && filter_->rowCount() > 0) {
        parts_.table->setCurrentIndex(filter_->index(0, 0));
    }
    ShowSummary();
}

void CheckWindow::Impl::ShowProgress(const CheckProgress& progress) {
    // Only an Open run's counts go into lastProgress_; a Changes run moves only the bar.
    if (runKind_ == RunKind::Open) lastProgress_ = progress;
    shownProgress_ = progress;
    // The progress bar repaints the window at once when its value moves, so
    // it moves in an event of its own, after the rows just added.
    if (progressPosted_) return;
    progressPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            progressPosted_ = false;
            // An update that arrives after the run has ended does nothing, since RunFinished has
            // already hidden the bar.
            if (!runner_.Running()) return;
            // Until every folder has been walked the total is unknown, and the bar stays busy.
            if (shownProgress_.totalKnown) {
                parts_.progress->setRange(0, static_cast<int>(shownProgress_.total));
                parts_.progress->setValue(static_cast<int>(shownProgress_.done));
            }
            ShowSummary();
        },
        Qt::QueuedConnection);
}

// Time, cancel state and the level choice belong to Open runs; every run hides the bar and picks
// up files changed in the meantime.
void CheckWindow::Impl::RunFinished(bool cancelled) {
    if (runKind_ == RunKind::Open) {
        lastRunSeconds_ = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
        lastRunCancelled_ = cancelled;
        // If the remembered file never came back in this run there is nothing left to restore.
        reselect_.reset();  // the row's file is gone
        ShowProblemsOnlyWhenPassesFlood();
    }
    parts_.progress->hide();
    parts_.cancel->setEnabled(false);
    parts_.cancel->hide();
    // A run that ends with no current row selects the first shown row.
    if (!parts_.table->selectionModel()->currentIndex().isValid() && filter_->rowCount() > 0)
        parts_.table->setCurrentIndex(filter_->index(0, 0));
    ShowSummary();
    // Files marked changed during the run were skipped by CheckChangedFiles, which does nothing
    // while a run is in progress, and are checked now.
    if (watch_.HasChanged()) CheckChangedFiles();
}

// fixes_ is told first, as the selection or the rows may have changed. Copy needs shown rows;
// export also needs the run to have ended; Recheck needs something opened.
void CheckWindow::Impl::ShowSummary() {
    fixes_->SelectionChanged();
    QString summary = SummaryText(model_->Counts(), lastProgress_, runner_.Running() && runKind_ == RunKind::Open,
                                  lastRunCancelled_, lastRunSeconds_);
    const int all = model_->rowCount(), shown = filter_->rowCount();
    if (all > 0) {
        summary += QStringLiteral("；显示 %1 / 共 %2 行").arg(shown).arg(all);
        if (shown == 0) summary += QStringLiteral("：筛选把结果全部隐藏了");
    }
    parts_.summary->setText(summary);
    parts_.copy->setEnabled(shown > 0);
    parts_.exportReport->setEnabled(shown > 0 && !runner_.Running());
    parts_.recheck->setEnabled(!opened_.empty());
}

// The shown rows in the table's order, each mapped to the model's row number.
std::vector<int> CheckWindow::Impl::ShownSourceRows() const {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(filter_->rowCount()));
    for (int row = 0; row < filter_->rowCount(); ++row) rows.push_back(filter_->mapToSource(filter_->index(row, 0)).row());
    return rows;
}

void CheckWindow::Impl::CopyResults() {
    // As the command line prints it: the paths that could not be read first
    // (it says so on its error output), then the files sorted by path. Only
    // the rows the table shows: what is filtered out is not copied.
    std::map<const CheckedFile*, std::vector<const FindingRow*>> shown;
    std::size_t shownRows = 0;
    for (const int row : ShownSourceRows()) {
        auto& findings = shown[model_->FileOfRow(row)];
        if (const FindingRow* finding = model_->FindingOfRow(row)) findings.push_back(finding);
        ++shownRows;
    }
    std::vector<const CheckedFile*> files;  // in the order they were checked
    for (const CheckedFile* file : model_->Files())
        if (shown.contains(file)) files.push_back(file);
    // Unreadable files come first, in the order they were checked, since two unreadable ones never
    // compare less; readable ones follow by path. For an unreadable a and a readable b the lambda
    // returns true, so a goes first.
    std::stable_sort(files.begin(), files.end(), [](const CheckedFile* a, const CheckedFile* b) {
        if (a->readable != b->readable) return !a->readable;
        return a->readable && a->path < b->path;
    });
    std::ostringstream text;
    // The totals are the whole check's; a filtered copy says what it holds.
    dedecms::ReportTotals totals = model_->Counts();
    dedecms::ReportTotals::Shown copied;
    for (const CheckedFile* file : files) {
        ++copied.files;
        if (!file->readable) {
            text << "无法读取 " << file->path << "：" << ToUtf8(file->problem) << '\n';
            continue;
        }
        // A copy of the file's shown rows, sorted below without touching the map.
        std::vector<const FindingRow*> findings = shown[file];
        std::sort(findings.begin(), findings.end());  // rows point into the file's findings, in its order
        for (const FindingRow* row : findings) text << row->gccText;
        copied.findings += findings.size();
    }
    const int all = model_->rowCount();
    // The summary reports what was copied only when the filter hid some rows; an unfiltered copy
    // has only the whole check's totals.
    if (static_cast<int>(shownRows) != all) totals.shown = copied;
    dedecms::WriteGccSummary(totals, text);
    // Lines are given CRLF breaks before they reach the clipboard.
    clipboard_.PutPlainText(WithCrLfBreaks(std::move(text).str()));
    if (static_cast<int>(shownRows) == all)
        Say(QStringLiteral("已复制全部 %1 行结果到剪贴板").arg(all));
    else
        Say(QStringLiteral("已复制筛选后显示的 %1 行结果到剪贴板（共 %2 行，筛选掉的没有复制）").arg(shownRows).arg(all));
}

// Does nothing for a file row without a finding, where both copy buttons are disabled anyway.
void CheckWindow::Impl::CopySelected(bool placeOnly) {
    const int row = CurrentSourceRow();
    const CheckedFile* file = model_->FileOfRow(row);
    const FindingRow* finding = model_->FindingOfRow(row);
    if (!file || !finding) return;
    if (placeOnly) {
        // Path, line and column joined by colons, as in "a.htm:12:5"; a text piece uses its shown
        // title in place of a path.
        const QString place = QStringLiteral("%1:%2:%3")
                                  .arg(file->origin == CheckedFile::Origin::File ? PathFromText(file->path)
                                                                                 : file->shownPath)
                                  .arg(finding->begin.line)
                                  .arg(finding->begin.column);
        clipboard_.PutPlainText(ToUtf8(place));
        Say(QStringLiteral("已复制位置 %1").arg(place));
        return;
    }
    clipboard_.PutPlainText(WithCrLfBreaks(finding->gccText));
    Say(QStringLiteral("已复制这一条（%1，第 %2 行）").arg(finding->code).arg(finding->begin.line));
}

void CheckWindow::Impl::OpenSelected() {
    const int row = CurrentSourceRow();
    const CheckedFile* file = model_->FileOfRow(row);
    if (!file) return;
    if (file->origin != CheckedFile::Origin::File) {
        Say(QStringLiteral("%1 不是文件，没有可以打开的").arg(file->shownPath));
        return;
    }
    const FindingRow* finding = model_->FindingOfRow(row);
    Say(OpenInEditor(PathFromText(file->path), finding ? static_cast<int>(finding->begin.line) : 1,
                     finding ? static_cast<int>(finding->begin.column) : 1));
}

// A right click selects its row first, so every action works on that row; text pieces get no menu.
void CheckWindow::Impl::ShowRowMenu(const QPoint& at) {
    const QModelIndex index = parts_.table->indexAt(at);
    if (!index.isValid()) return;
    parts_.table->setCurrentIndex(index);
    const CheckedFile* file = model_->FileOfRow(CurrentSourceRow());
    if (!file || file->origin != CheckedFile::Origin::File) return;
    const QString path = PathFromText(file->path);
    // The path is captured by value, so the recheck targets this file even if the selection moves
    // before the action is chosen.
    const std::string key = file->path;
    auto* menu = new QMenu(parts_.table);
    menu->setObjectName(QStringLiteral("结果菜单"));
    // The menu deletes itself once it closes, so each right click builds a new one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("在编辑器里打开"), this, [this] { OpenSelected(); })
        ->setObjectName(QStringLiteral("在编辑器里打开"));
    menu->addAction(QStringLiteral("复制路径"), this, [this, path] {
            clipboard_.PutPlainText(ToUtf8(path));
            Say(QStringLiteral("已复制路径 %1").arg(path));
        })->setObjectName(QStringLiteral("复制路径"));
    menu->addAction(QStringLiteral("打开所在文件夹"), this, [this, path] { Say(OpenFolder(QFileInfo(path).absolutePath())); })
        ->setObjectName(QStringLiteral("打开所在文件夹"));
    menu->addAction(QStringLiteral("预览"), this, [this, path] {
            Say(QStringLiteral("正在准备 %1 的预览…").arg(path));
            previews_->Preview(path, [this](const QString& message) { Say(message); });
        })->setObjectName(QStringLiteral("预览"));
    menu->addAction(QStringLiteral("重新检查这个文件"), this, [this, key] {
            // The file may be gone by then if something else was opened.
            if (!model_->FileWithPath(key)) return;
            watch_.MarkChanged(key);
            CheckChangedFiles();
            Say(QStringLiteral("正在重新检查 %1").arg(PathFromText(key)));
        })->setObjectName(QStringLiteral("重新检查这个文件"));
    menu->popup(parts_.table->viewport()->mapToGlobal(at));
}

// Does nothing when no report file is chosen. One item per file, holding the ranges and codes of
// its shown findings.
void CheckWindow::Impl::ExportShown() {
    QString filter;
    const QString target = ChooseReportFile(window_, ReportFilters(), &filter);
    if (target.isEmpty()) return;
    std::map<const CheckedFile*, ReportItem> items;
    // With no filter active an item is marked complete, so the report can take the file whole.
    const bool all = !filter_->Filtering();
    for (const int row : ShownSourceRows()) {
        const CheckedFile* file = model_->FileOfRow(row);
        ReportItem& item = items[file];
        item.file = file;
        item.all = all;
        if (const FindingRow* finding = model_->FindingOfRow(row))
            item.shown.emplace(finding->range.begin, finding->range.end, ToUtf8(finding->code));
    }
    std::vector<ReportItem> ordered;
    for (auto& entry : items) ordered.push_back(std::move(entry.second));
    // Sorted by path alone, unlike the copy, so unreadable files are not put first.
    std::sort(ordered.begin(), ordered.end(),
              [](const ReportItem& a, const ReportItem& b) { return a.file->path < b.file->path; });
    std::optional<dedecms::ReportTotals> filteredFrom;
    // The whole check's totals are passed only for a filtered report, to say what it was taken
    // from.
    if (!all) filteredFrom = model_->Counts();
    Say(ExportReport(ReportFormatFor(filter, target), ordered, target, filteredFrom));
}

// ---- files changed on disk -------------------------------------------------

void CheckWindow::Impl::CheckChangedFiles() {
    // TakeChanged empties the changed set; a path no longer in the table, or one that belongs to a
    // text piece, is dropped.
    if (!watch_.HasChanged() || runner_.Running()) return;  // a run in progress picks them up when it ends
    std::vector<CheckSource> sources;
    for (const std::string& path : watch_.TakeChanged()) {
        const CheckedFile* file = model_->FileWithPath(path);
        if (!file || file->origin != CheckedFile::Origin::File) continue;
        // Rechecked as exactly this file, under the same shown name, so its rows replace the old
        // ones in place.
        sources.push_back({CheckSource::Kind::File, path, file->shownPath, {}, {}});
    }
    if (!sources.empty()) StartRun(std::move(sources), RunKind::Changes);
}

// ---- the selected row and its source ----------------------------------------

int CheckWindow::Impl::CurrentSourceRow() const {
    // -1 when no row is current; every caller passes it to FileOfRow or FindingOfRow and checks
    // for null.
    const QModelIndex current = parts_.table->selectionModel()->currentIndex();
    return current.isValid() ? filter_->mapToSource(current).row() : -1;
}

// Empty when no row is current, so TakeBatch and Recheck can tell "nothing selected" apart from a
// file row.
std::optional<RowPlace> CheckWindow::Impl::CurrentPlace() const {
    const int row = CurrentSourceRow();
    const CheckedFile* file = model_->FileOfRow(row);
    if (!file) return std::nullopt;
    const FindingRow* finding = model_->FindingOfRow(row);
    return RowPlace{file->path, finding ? finding->code : QString(), finding ? finding->range.begin : 0};
}

// Looks only at shown rows of the same file; if none is shown, the selection is left as it is.
void CheckWindow::Impl::SelectPlace(const RowPlace& place) {
    // The same check nearest the old place, else the file's first row.
    int best = -1;
    std::size_t bestDistance = 0;
    for (int row = 0; row < filter_->rowCount(); ++row) {
        const int sourceRow = filter_->mapToSource(filter_->index(row, 0)).row();
        const CheckedFile* file = model_->FileOfRow(sourceRow);
        if (!file || file->path != place.path) continue;
        const FindingRow* finding = model_->FindingOfRow(sourceRow);
        const bool sameCode = finding && finding->code == place.code;
        const std::size_t offset = finding ? finding->range.begin : 0;
        // A different code adds 2^40, so any row with the same code beats any other. For code C at
        // 100: C at 130 scores 30, C at 90 scores 10 and D at 101 scores 2^40+1, so C at 90 wins;
        // a tie keeps the earlier shown row.
        const std::size_t distance = (sameCode ? 0 : (std::size_t{1} << 40)) +
                                     (offset > place.offset ? offset - place.offset : place.offset - offset);
        if (best < 0 || distance < bestDistance) best = row, bestDistance = distance;
    }
    if (best < 0) return;
    // The caller decides when to refresh the details, so the row change itself does not.
    restoringSelection_ = true;
    parts_.table->setCurrentIndex(filter_->index(best, 0));
    restoringSelection_ = false;
}

// Acts only while the user has never chosen a level and the filter is on its first choice.
void CheckWindow::Impl::ShowProblemsOnlyWhenPassesFlood() {
    if (levelChosen_ || parts_.levelFilter->currentIndex() != 0) return;
    // Counts passing rows in the whole model, not just the shown ones.
    int passing = 0;
    for (int row = 0; row < model_->rowCount(); ++row)
        if (model_->LevelOfRow(row) == RowLevel(FileState::Clean)) ++passing;
    const int rowHeight = std::max(1, parts_.table->verticalHeader()->defaultSectionSize());
    // For example, a 600-pixel viewport with 30-pixel rows shows 20 rows, so 21 passing files
    // switch to problems only; both max(1, …) guards keep the division and the count above zero.
    const int screenful = std::max(1, parts_.table->viewport()->height() / rowHeight);
    if (passing > screenful) parts_.levelFilter->setCurrentIndex(kProblemsOnlyChoice);
}

void CheckWindow::Impl::KeepSelectionInView() {
    if (selectionCheckQueued_) return;
    selectionCheckQueued_ = true;
    // After the view has taken in the change.
    QTimer::singleShot(0, this, [this] {
        selectionCheckQueued_ = false;
        const QModelIndex current = parts_.table->currentIndex();
        // A current row that is no longer selected is cleared, along with the selection, so the
        // details pane empties instead of describing a row the table no longer marks.
        if (current.isValid() && parts_.table->selectionModel()->isSelected(current)) {
            parts_.table->scrollTo(current, QAbstractItemView::EnsureVisible);
        } else {
            parts_.table->selectionModel()->clearCurrentIndex();
            parts_.table->clearSelection();
        }
        ShowSelected();
    });
}

// Fills the details pane and copy buttons, then the source view: the same key and content hash
// only move the highlight, an unreadable file shows no document, and anything else is loaded.
void CheckWindow::Impl::ShowSelected() {
    fixes_->SelectionChanged();
    const int row = CurrentSourceRow();
    const CheckedFile* file = model_->FileOfRow(row);
    const FindingRow* finding = model_->FindingOfRow(row);
    parts_.finding->setText(finding ? FindingDetails(*finding)
                                    : file ? (file->readable ? QStringLiteral("%1：没有发现问题").arg(file->shownPath)
                                                             : QStringLiteral("%1：无法读取：%2").arg(file->shownPath, file->problem))
                                           : QString());
    parts_.checkDoc->setText(finding ? CheckDocLink(*finding) : QString());
    parts_.checkDoc->setVisible(!parts_.checkDoc->text().isEmpty());
    parts_.copyFinding->setEnabled(finding != nullptr);
    parts_.copyPlace->setEnabled(finding != nullptr);
    if (!file) return;
    const std::string key = KeyOf(*file);
    // A file rechecked with new contents has a new hash and is loaded again even though its key is
    // unchanged.
    if (shown_ && shownKey_ == key && shown_->contentHash == file->contentHash) {
        HighlightSelected();
        return;
    }
    if (!file->readable) {
        shown_.reset();
        shownKey_ = key;
        parts_.source->ShowDocument(nullptr);
        parts_.sourceTitle->setText(file->shownPath + QStringLiteral(" — 无法读取：") + file->problem);
        return;
    }
    LoadSourceOf(*file);
}

// Takes the file's text, encoding and engine and the view's font, and shows "loading" in the title
// at once.
void CheckWindow::Impl::LoadSourceOf(const CheckedFile& file) {
    SourceRequest request;
    request.piece = file.origin == CheckedFile::Origin::Text;
    request.path = file.path;
    request.text = file.text;
    request.encoding = file.encoding;
    request.engine = file.engine;
    request.font = parts_.source->font();
    const std::string key = KeyOf(file);
    parts_.sourceTitle->setText(file.shownPath + QStringLiteral(" — 正在载入…"));
    // If a load is running, this request waits in nextLoad_ and replaces any earlier waiting one.
    if (loading_.isRunning()) {  // one load at a time; the latest wish waits
        nextLoad_ = std::move(request);
        nextLoadKey_ = key;
        return;
    }
    loadingKey_ = key;
    loading_.setFuture(RunInBackground([request = std::move(request)] {
        return std::shared_ptr<LoadedSource>(LoadSource(request));
    }));
}

// If a newer request is waiting, this result is dropped and the newer one is started.
void CheckWindow::Impl::SourceLoaded() {
    std::shared_ptr<LoadedSource> loaded = loading_.future().result();
    const std::string key = loadingKey_;
    if (nextLoad_) {
        SourceRequest next = std::move(*nextLoad_);
        nextLoad_.reset();
        loadingKey_ = nextLoadKey_;
        loading_.setFuture(RunInBackground([request = std::move(next)] {
            return std::shared_ptr<LoadedSource>(LoadSource(request));
        }));
        return;  // a newer wish replaces this one
    }
    const CheckedFile* file = model_->FileOfRow(CurrentSourceRow());
    // Compared with the row now current, not the one current when the load began.
    if (!file || key != KeyOf(*file)) {  // the table moved on (or was emptied) while it loaded
        // The newly selected file's own source is requested through ShowSelected.
        if (file) ShowSelected();
        return;
    }
    shown_ = loaded;
    shownKey_ = key;
    parts_.source->ShowDocument(std::move(loaded->document));
    parts_.sourceTitle->setText(SourceTitle(file->shownPath, *loaded));
    // The file changed since it was checked: its findings no longer fit.
    if (file->origin == CheckedFile::Origin::File && loaded->contentHash != file->contentHash &&
        loaded->problem.isEmpty()) {
        watch_.MarkChanged(file->path);
    }
    HighlightSelected();
}

// Highlights only when the shown source has the checked file's hash and loaded without a problem,
// because finding offsets refer to the contents that were checked; otherwise any highlight is
// cleared.
void CheckWindow::Impl::HighlightSelected() {
    const int row = CurrentSourceRow();
    const FindingRow* finding = model_->FindingOfRow(row);
    const CheckedFile* file = model_->FileOfRow(row);
    if (!finding || !shown_ || !file || shown_->contentHash != file->contentHash || !shown_->problem.isEmpty()) {
        parts_.source->ClearHighlight();
        return;
    }
    parts_.source->HighlightRange(shown_->PositionOf(finding->range.begin),
                                  shown_->PositionOf(finding->range.end, true));
}

// ---- the window -----------------------------------------------------------

CheckWindow::CheckWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window), impl_(nullptr) {
    impl_ = new Impl(this, mainWindow);  // a child: deleted with the window
}

CheckWindow::~CheckWindow() = default;

// Empty paths are skipped; each remaining path becomes a Walk source. With none left, nothing is
// opened and the current results stay.
void CheckWindow::OpenPaths(const QStringList& paths) {
    std::vector<CheckSource> sources;
    for (const QString& path : paths) {
        if (path.isEmpty()) continue;
        sources.push_back({CheckSource::Kind::Walk, PathText(path), {}, {}, {}});
    }
    if (!sources.empty()) impl_->Open(std::move(sources));
}

// The holder is handed over before Open, so the fixes part has it when the text's results arrive.
void CheckWindow::OpenText(const QString& text, const QString& title, PieceHolder holder) {
    impl_->SetPieceHolder(std::move(holder));
    impl_->Open({{CheckSource::Kind::Text, {}, {}, ToUtf8(text), title}});
}

void CheckWindow::Recheck() { impl_->Recheck(); }

// The lambda builds the window and, if the settings name a folder to reopen, opens it at once.
CheckWindow* ShowCheckWindow(QWidget* mainWindow) {
    return ShowToolWindow<CheckWindow>(mainWindow, [mainWindow] {
        auto* window = new CheckWindow(mainWindow);
        // The folder of the last session, if the user wants it (设置); a
        // caller that opens something else right after replaces it.
        if (const QString folder = FolderToReopen(); !folder.isEmpty()) window->OpenPaths({folder});
        return window;
    });
}

}  // namespace zentaro
