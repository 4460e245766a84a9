/*
 * Carries out 修复, 全部修复 and 撤销 for the check window. A file's fix is planned in the background from
 * its path and content hash. PlanFinished takes the plan, asks first when every fix was planned,
 * writes the bytes, pushes the before and after onto undo_ under "file:" plus the path, and has
 * the window check the file again. A piece of text is fixed at once, only while the holder's text
 * still equals the checked text, and recorded under "text:". Only one plan runs at a time;
 * planningAll_ tells PlanFinished which kind it was. SelectionChanged must run after each change
 * to keep the buttons right.
 */
#include "check_window_fixes.h"

#include "background_threads.h"
#include "findings_model.h"
#include "dedecms/pipeline/piece_check.h"
#include "qt_text.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace zentaro {
namespace {

// "D004×1、D103×2", as the command line counts what it fixed.
QString CountByCode(const std::vector<PlannedFix>& fixes) {
    // The map sorts by code, so the order in which the fixes were planned does not change the
    // text.
    std::map<QString, int> byCode;
    for (const PlannedFix& fix : fixes) ++byCode[fix.code];
    QStringList parts;
    for (const auto& [code, count] : byCode) parts << QStringLiteral("%1×%2").arg(code).arg(count);
    return parts.join(QStringLiteral("、"));
}

}  // namespace

// The finished signal is connected before any plan can start. The closing SelectionChanged sets
// the buttons' first state, all disabled while nothing is selected.
CheckWindowFixes::CheckWindowFixes(const CheckWindowParts& parts, Hooks hooks, QWidget* window, QObject* parent)
    : QObject(parent), parts_(parts), hooks_(std::move(hooks)), window_(window) {
    connect(parts_.fix, &QPushButton::clicked, this, [this] { FixSelected(); });
    connect(parts_.fixAll, &QPushButton::clicked, this, [this] { FixAll(); });
    connect(parts_.undo, &QPushButton::clicked, this, [this] { UndoLast(); });
    connect(&planning_, &QFutureWatcherBase::finished, this, [this] { PlanFinished(); });
    SelectionChanged();
}

// The prefix keeps a disk file's undo stack apart from a piece whose title happens to equal that
// path.
std::string CheckWindowFixes::KeyOf(const CheckedFile& file) {
    return (file.origin == CheckedFile::Origin::Text ? "text:" : "file:") + file.path;
}

// File undo stacks are kept when the holder changes; only the piece's stacks are dropped.
void CheckWindowFixes::SetPieceHolder(PieceHolder holder) {
    piece_ = std::move(holder);
    // What was undone in an earlier piece no longer belongs to the box's text.
    std::erase_if(undo_, [](const auto& entry) { return entry.first.starts_with("text:"); });
    SelectionChanged();
}

void CheckWindowFixes::SelectionChanged() {
    const CheckedFile* file = hooks_.selectedFile();
    const FindingRow* finding = hooks_.selectedFinding();
    // While a plan runs, all three buttons are off, so no second plan or undo can start against
    // bytes that may be about to change.
    const bool busy = planning_.isRunning();
    // Fixable means readable and either a file on disk or a piece whose holder can both read and
    // replace its text.
    const bool fixable = file && file->readable && (file->origin == CheckedFile::Origin::File || piece_.Holds());
    const bool anyFix = fixable && std::any_of(file->findings.begin(), file->findings.end(),
                                               [](const FindingRow& row) { return row.fix.has_value(); });
    parts_.fix->setEnabled(!busy && fixable && finding && finding->fix);
    // A piece has no 全部修复: its fixes are few and each is checked on the piece alone.
    parts_.fixAll->setEnabled(!busy && anyFix && file->origin == CheckedFile::Origin::File);
    // 撤销 is on only when the selected file's own stack has an entry.
    const auto undo = file ? undo_.find(KeyOf(*file)) : undo_.end();
    parts_.undo->setEnabled(!busy && undo != undo_.end() && !undo->second.empty());

    // The details show the configuration for a disk file or the piece note, then the selected
    // row's fix or the words saying it has none.
    QStringList details;
    if (file && file->origin == CheckedFile::Origin::File && !file->configuration.isEmpty())
        details << file->configuration;
    if (file && file->origin == CheckedFile::Origin::Text) details << QStringLiteral("按片段检查，修复只改输出框里的文字");
    if (finding && finding->fix) details << FixText(*finding->fix);
    else if (finding) details << QStringLiteral("这一条没有可以安全修复的办法");
    parts_.details->setText(details.join(u'\n'));
}

void CheckWindowFixes::Say(const QString& message) { parts_.status->setText(message); }

void CheckWindowFixes::FixSelected() {
    const CheckedFile* file = hooks_.selectedFile();
    const FindingRow* finding = hooks_.selectedFinding();
    // The same conditions as the button, checked again because the selection or planning state may
    // have changed since the button was enabled.
    if (!file || !finding || !finding->fix || planning_.isRunning()) return;
    if (file->origin == CheckedFile::Origin::Text) {
        FixPiece(*file, *finding);
        return;
    }
    planningAll_ = false;
    Say(QStringLiteral("正在修复…"));
    // Path, hash, code and range are captured by value, so the worker never reads table rows that
    // may change while it runs.
    planning_.setFuture(RunInBackground([path = file->path, hash = file->contentHash, code = finding->code,
                                         range = finding->range] { return PlanFindingFix(path, hash, code, range); }));
    // Called after setFuture, so isRunning is already true and the buttons turn off.
    SelectionChanged();
}

void CheckWindowFixes::FixAll() {
    const CheckedFile* file = hooks_.selectedFile();
    if (!file || file->origin != CheckedFile::Origin::File || planning_.isRunning()) return;
    planningAll_ = true;
    Say(QStringLiteral("正在找出全部可以修复的地方…"));
    planning_.setFuture(RunInBackground(
        [path = file->path, hash = file->contentHash] { return PlanAllFixes(path, hash); }));
    SelectionChanged();
}

bool CheckWindowFixes::Confirmed(const FixPlan& plan, const CheckedFile& file) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("全部修复"),
                    QStringLiteral("在 %1 里修复下面 %2 处？").arg(file.shownPath).arg(plan.fixes.size()),
                    QMessageBox::NoButton, window_);
    box.setObjectName(QStringLiteral("确认全部修复"));
    QStringList lines;
    for (const PlannedFix& fix : plan.fixes) lines << fix.code + QStringLiteral("  ") + fix.title;
    box.setInformativeText(lines.join(u'\n'));
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("修复"), QMessageBox::AcceptRole);
    yes->setObjectName(QStringLiteral("确认修复"));
    box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole)->setObjectName(QStringLiteral("取消修复"));
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

void CheckWindowFixes::PlanFinished() {
    // A plan with a problem is only reported. A stale one re-checks the file the plan was for,
    // which may not be the selected file.
    const FixPlan plan = planning_.future().result();
    const CheckedFile* file = hooks_.selectedFile();
    if (!plan.problem.isEmpty()) {
        Say(plan.problem);
        if (plan.stale) hooks_.recheckFile(plan.path);
        SelectionChanged();
        return;
    }
    const QString shown = PathFromText(plan.path);
    if (planningAll_) {
        // The table may have moved on while it was planned; the dialog names the file the plan is for.
        CheckedFile named;
        // The table path is kept only while the selected row is still the planned file; otherwise
        // the plan's own path is shown.
        named.shownPath = file && file->path == plan.path ? file->shownPath : shown;
        if (!Confirmed(plan, named)) {
            Say(QStringLiteral("没有修复：已取消"));
            SelectionChanged();
            return;
        }
    }
    // The recheck runs whether or not the write succeeded, but only a written fix gets an undo
    // entry, so 撤销 never restores bytes that were not changed.
    const FixWritten written = WriteFileBytes(
        plan.path, plan.before, plan.after,
        QStringLiteral("已修复 %1 的 %2 处（%3）").arg(shown).arg(plan.fixes.size()).arg(CountByCode(plan.fixes)));
    Say(written.message);
    if (written.written) undo_["file:" + plan.path].push_back({plan.before, plan.after});
    hooks_.recheckFile(plan.path);
    SelectionChanged();
}

void CheckWindowFixes::FixPiece(const CheckedFile& piece, const FindingRow& finding) {
    if (!piece_.Holds()) return;
    const std::string now = piece_.text();
    // Fixing stale text could edit the wrong bytes, so the current text is checked instead and
    // nothing is changed.
    if (now != piece.text) {  // typed into since it was checked: the fix's place may have moved
        Say(QStringLiteral("输出框里的文字在检查之后改过，没有修复；已重新检查"));
        hooks_.recheckPiece(now);
        return;
    }
    const std::string fixed = dedecms::ApplyPieceFix(now, dedecms::Fix{{}, finding.fixEdits});
    piece_.replace(fixed);
    // Both texts are stored: UndoLast restores `now` only while the box still holds `fixed`.
    undo_[KeyOf(piece)].push_back({now, fixed});
    Say(QStringLiteral("已修复输出框里的 1 处（%1）").arg(finding.code));
    hooks_.recheckPiece(fixed);
}

// Undoes only the top entry of the selected file's stack; each 撤销 goes one fix further back.
void CheckWindowFixes::UndoLast() {
    const CheckedFile* file = hooks_.selectedFile();
    if (!file) return;
    const auto entry = undo_.find(KeyOf(*file));
    if (entry == undo_.end() || entry->second.empty()) return;
    const Undo last = entry->second.back();
    if (file->origin == CheckedFile::Origin::Text) {
        if (!piece_.Holds()) return;
        const std::string now = piece_.text();
        // Later typing in the box would be lost by restoring `before`, so the undo is refused and
        // the entry kept.
        if (now != last.after) {
            Say(QStringLiteral("没有撤销：输出框里的文字在修复之后又改过"));
            return;
        }
        piece_.replace(last.before);
        entry->second.pop_back();
        Say(QStringLiteral("已撤销输出框里的修复"));
        hooks_.recheckPiece(last.before);
        return;
    }
    // A copy, so the path given to WriteFileBytes and recheckFile does not point into the selected
    // row.
    const std::string path = file->path;
    // The bytes are in reverse order to PlanFinished's write, with last.after as the expected
    // content and last.before as the new one. The entry is popped only when the write happened, so
    // a failed undo can be tried again.
    const FixWritten written = WriteFileBytes(
        path, last.after, last.before,
        QStringLiteral("已撤销对 %1 的修复").arg(PathFromText(path)));
    Say(written.written ? written.message : written.message + QStringLiteral("（文件在修复之后又改过，或者不能写）"));
    if (written.written) entry->second.pop_back();
    hooks_.recheckFile(path);
    SelectionChanged();
}

}  // namespace zentaro
