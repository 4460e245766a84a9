#include "check_window.h"

#include "background_threads.h"
#include "check_runner.h"
#include "check_window_parts.h"
#include "file_watch.h"
#include "findings_model.h"
#include "output.h"
#include "qt_output.h"
#include "qt_text.h"
#include "source_document.h"
#include "source_view.h"
#include "tool_window.h"

#include <QComboBox>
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

#include <algorithm>
#include <optional>
#include <sstream>

namespace zentaro {
namespace {

// Which source a row shows: a file, or a piece of text by its title.
std::string KeyOf(const CheckedFile& file) {
    return (file.origin == CheckedFile::Origin::Text ? "text:" : "file:") + file.path;
}

// Where the selected row stood, to find it again after its file was checked again.
struct RowPlace {
    std::string path;
    QString code;
    std::size_t offset = 0;
};

}  // namespace

class CheckWindow::Impl : public QObject {
public:
    Impl(CheckWindow* window, QWidget* mainWindow);

    void Open(std::vector<CheckSource> sources);
    void SetPieceHolder(PieceHolder holder) { fixes_->SetPieceHolder(std::move(holder)); }
    void Recheck();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class RunKind { Open, Changes };

    void StartRun(std::vector<CheckSource> sources, RunKind kind);
    void TakeBatch(std::vector<CheckedFile> files);
    void ShowProgress(const CheckProgress& progress);
    void RunFinished(bool cancelled);
    void ShowSummary();
    void CopyResults();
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
    RunKind runKind_ = RunKind::Open;
    std::vector<CheckSource> opened_;
    QElapsedTimer clock_;
    double lastRunSeconds_ = 0;
    CheckProgress lastProgress_;
    CheckProgress shownProgress_;
    bool progressPosted_ = false;
    bool lastRunCancelled_ = false;
    std::optional<RowPlace> reselect_;
    bool restoringSelection_ = false;

    FileWatch watch_;

    // The source shown, and the one being loaded.
    std::shared_ptr<LoadedSource> shown_;
    std::string shownKey_;
    QFutureWatcher<std::shared_ptr<LoadedSource>> loading_;
    std::string loadingKey_;
    std::optional<SourceRequest> nextLoad_;
    std::string nextLoadKey_;
    SystemClipboard clipboard_;
    CheckWindowFixes* fixes_ = nullptr;
};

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
    parts_.table->setModel(filter_);
    parts_.table->sortByColumn(FindingsModel::FileColumn, Qt::AscendingOrder);
    parts_.table->setSortingEnabled(true);
    ConfigureFindingsColumns(parts_.table);

    connect(parts_.openFile, &QPushButton::clicked, this, [this] {
        const QStringList files = QFileDialog::getOpenFileNames(
            window_, QStringLiteral("打开模板文件"), QString(),
            QStringLiteral("模板文件 (*.htm *.html *.tpl);;所有文件 (*)"));
        if (!files.isEmpty()) window_->OpenPaths(files);
    });
    connect(parts_.openFolder, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(window_, QStringLiteral("打开模板文件夹"));
        if (!folder.isEmpty()) window_->OpenPaths({folder});
    });
    connect(parts_.recheck, &QPushButton::clicked, this, [this] { Recheck(); });
    connect(parts_.copy, &QPushButton::clicked, this, [this] { CopyResults(); });
    connect(parts_.cancel, &QPushButton::clicked, this, [this] { runner_.Cancel(); });
    connect(parts_.levelFilter, &QComboBox::currentIndexChanged, this,
            [this](int index) { filter_->SetLevel(LevelFilterChoice(index)); });
    connect(parts_.textFilter, &QLineEdit::textChanged, this, [this](const QString& text) { filter_->SetText(text); });
    connect(parts_.table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!restoringSelection_) ShowSelected();
    });
    connect(&loading_, &QFutureWatcherBase::finished, this, [this] { SourceLoaded(); });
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
             for (CheckSource& source : opened_)
                 if (source.kind == CheckSource::Kind::Text) source.text = text;
             std::vector<CheckSource> pieces;
             for (const CheckSource& source : opened_)
                 if (source.kind == CheckSource::Kind::Text) pieces.push_back(source);
             if (!pieces.empty()) StartRun(std::move(pieces), RunKind::Changes);
         }},
        window, this);

    BehaveAsToolWindow(window, mainWindow);
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    ShowSummary();
}

bool CheckWindow::Impl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (!LocalPaths(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList paths = LocalPaths(drop->mimeData());
            if (paths.isEmpty()) return false;
            drop->acceptProposedAction();
            window_->OpenPaths(paths);
            return true;
        }
        case QEvent::Close:
            // Nothing is checked for a closed window; what was found stays.
            runner_.Cancel();
            return false;
        default:
            return false;
    }
}

void CheckWindow::Impl::Open(std::vector<CheckSource> sources) {
    opened_ = sources;
    reselect_.reset();
    StartRun(std::move(sources), RunKind::Open);
}

void CheckWindow::Impl::Recheck() {
    if (opened_.empty()) return;
    reselect_ = CurrentPlace();
    StartRun(opened_, RunKind::Open);
}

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
        }
    }
    clock_.start();
    runner_.Start(std::move(sources));
    parts_.progress->setRange(0, 0);
    parts_.progress->show();
    parts_.cancel->setEnabled(true);
    parts_.cancel->show();
    ShowSummary();
}

void CheckWindow::Impl::TakeBatch(std::vector<CheckedFile> files) {
    watch_.Watch(files);
    const std::optional<RowPlace> current = CurrentPlace();
    // Rows of a file checked again are replaced: the selection is put back
    // by hand below, not followed row by row.
    restoringSelection_ = true;
    model_->AddFiles(std::move(files));
    restoringSelection_ = false;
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
            if (!runner_.Running()) return;
            if (shownProgress_.totalKnown) {
                parts_.progress->setRange(0, static_cast<int>(shownProgress_.total));
                parts_.progress->setValue(static_cast<int>(shownProgress_.done));
            }
            ShowSummary();
        },
        Qt::QueuedConnection);
}

void CheckWindow::Impl::RunFinished(bool cancelled) {
    if (runKind_ == RunKind::Open) {
        lastRunSeconds_ = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
        lastRunCancelled_ = cancelled;
        reselect_.reset();  // the row's file is gone
    }
    parts_.progress->hide();
    parts_.cancel->setEnabled(false);
    parts_.cancel->hide();
    if (!parts_.table->selectionModel()->currentIndex().isValid() && filter_->rowCount() > 0)
        parts_.table->setCurrentIndex(filter_->index(0, 0));
    ShowSummary();
    if (watch_.HasChanged()) CheckChangedFiles();
}

void CheckWindow::Impl::ShowSummary() {
    fixes_->SelectionChanged();
    parts_.summary->setText(SummaryText(model_->Counts(), lastProgress_, runner_.Running() && runKind_ == RunKind::Open,
                                        lastRunCancelled_, lastRunSeconds_));
    parts_.copy->setEnabled(model_->rowCount() > 0);
    parts_.recheck->setEnabled(!opened_.empty());
}

void CheckWindow::Impl::CopyResults() {
    // As the command line prints it: the paths that could not be read first
    // (it says so on its error output), then the files sorted by path.
    std::vector<const CheckedFile*> files = model_->Files();
    std::stable_sort(files.begin(), files.end(), [](const CheckedFile* a, const CheckedFile* b) {
        if (a->readable != b->readable) return !a->readable;
        return a->readable && a->path < b->path;
    });
    std::ostringstream text;
    for (const CheckedFile* file : files) {
        if (file->readable) text << file->gccReport;
        else text << "无法读取 " << file->path << "：" << ToUtf8(file->problem) << '\n';
    }
    dedecms::ReportTotals totals;
    const CheckCounts& counts = model_->Counts();
    totals.files = counts.files;
    totals.errors = counts.errors;
    totals.warnings = counts.warnings;
    totals.notes = counts.notes;
    totals.unreadable = counts.unreadable;
    // The summary counts the findings by code, as the command line's does.
    for (const CheckedFile* file : files)
        for (const FindingRow& row : file->findings) ++totals.byCode[ToUtf8(row.code)];
    dedecms::WriteGccSummary(totals, text);
    clipboard_.PutPlainText(WithCrLfBreaks(std::move(text).str()));
}

// ---- files changed on disk -------------------------------------------------

void CheckWindow::Impl::CheckChangedFiles() {
    if (!watch_.HasChanged() || runner_.Running()) return;  // a run in progress picks them up when it ends
    std::vector<CheckSource> sources;
    for (const std::string& path : watch_.TakeChanged()) {
        const CheckedFile* file = model_->FileWithPath(path);
        if (!file || file->origin != CheckedFile::Origin::File) continue;
        sources.push_back({CheckSource::Kind::File, path, file->shownPath, {}, {}});
    }
    if (!sources.empty()) StartRun(std::move(sources), RunKind::Changes);
}

// ---- the selected row and its source ----------------------------------------

int CheckWindow::Impl::CurrentSourceRow() const {
    const QModelIndex current = parts_.table->selectionModel()->currentIndex();
    return current.isValid() ? filter_->mapToSource(current).row() : -1;
}

std::optional<RowPlace> CheckWindow::Impl::CurrentPlace() const {
    const int row = CurrentSourceRow();
    const CheckedFile* file = model_->FileOfRow(row);
    if (!file) return std::nullopt;
    const FindingRow* finding = model_->FindingOfRow(row);
    return RowPlace{file->path, finding ? finding->code : QString(), finding ? finding->range.begin : 0};
}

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
        const std::size_t distance = (sameCode ? 0 : (std::size_t{1} << 40)) +
                                     (offset > place.offset ? offset - place.offset : place.offset - offset);
        if (best < 0 || distance < bestDistance) best = row, bestDistance = distance;
    }
    if (best < 0) return;
    restoringSelection_ = true;
    parts_.table->setCurrentIndex(filter_->index(best, 0));
    restoringSelection_ = false;
}

void CheckWindow::Impl::ShowSelected() {
    fixes_->SelectionChanged();
    const int row = CurrentSourceRow();
    const CheckedFile* file = model_->FileOfRow(row);
    if (!file) return;
    const std::string key = KeyOf(*file);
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

void CheckWindow::Impl::LoadSourceOf(const CheckedFile& file) {
    SourceRequest request;
    request.piece = file.origin == CheckedFile::Origin::Text;
    request.path = file.path;
    request.text = file.text;
    request.font = parts_.source->font();
    const std::string key = KeyOf(file);
    parts_.sourceTitle->setText(file.shownPath + QStringLiteral(" — 正在载入…"));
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
    if (!file || key != KeyOf(*file)) {  // the table moved on (or was emptied) while it loaded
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

void CheckWindow::OpenPaths(const QStringList& paths) {
    std::vector<CheckSource> sources;
    for (const QString& path : paths) {
        if (path.isEmpty()) continue;
        sources.push_back({CheckSource::Kind::Walk, QFile::encodeName(path).toStdString(), {}, {}, {}});
    }
    if (!sources.empty()) impl_->Open(std::move(sources));
}

void CheckWindow::OpenText(const QString& text, const QString& title, PieceHolder holder) {
    impl_->SetPieceHolder(std::move(holder));
    impl_->Open({{CheckSource::Kind::Text, {}, {}, ToUtf8(text), title}});
}

void CheckWindow::Recheck() { impl_->Recheck(); }

CheckWindow* ShowCheckWindow(QWidget* mainWindow) {
    return ShowToolWindow<CheckWindow>(mainWindow, [mainWindow] { return new CheckWindow(mainWindow); });
}

}  // namespace zentaro
