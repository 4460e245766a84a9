/*
 * Keeps the check window's remembered state in QSettings under the keys below, opens files and
 * folders with the editor command or the desktop's programs, and shows Qt's own file dialogs with
 * Chinese labels. Each getter builds a fresh QSettings and reads one key, so a value stored by
 * SetEditorCommand, RememberFolder or the settings dialog is seen by the next call. The dialogs
 * start in LastFolder, and the file and folder choosers store the chosen place back through
 * RememberFolder, so the next dialog starts there. The open functions return a sentence for the
 * status line, both on success and on failure.
 */
#include "check_window_settings.h"

#include "open_centred.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace zentaro {
namespace {

// Keys under the application's QSettings; kFolderKey is shared by LastFolder, FolderToReopen and
// RememberFolder.
constexpr auto kEditorKey = "editor/command";
constexpr auto kFolderKey = "checkWindow/lastFolder";
constexpr auto kReopenKey = "checkWindow/reopenLastFolder";
constexpr auto kSizeKey = "checkWindow/size";
constexpr auto kColumnsKey = "checkWindow/columns";
constexpr auto kPlaceKey = "checkWindow/place";  // the frame's top-left corner

// Returns a dialog that the caller owns: delete on close is switched off because each caller holds
// it in a unique_ptr and reads selectedFiles after exec returns. Qt's non-native dialog is forced
// so that the Chinese labels set here are the ones shown.
QFileDialog* ChineseDialog(QWidget* parent, const QString& title) {
    auto* dialog = new QFileDialog(parent, title, LastFolder());
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("位置："));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("名称："));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("类型："));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return dialog;
}

}  // namespace

QString EditorCommand() { return QSettings().value(kEditorKey).toString().trimmed(); }

void SetEditorCommand(const QString& command) { QSettings().setValue(kEditorKey, command.trimmed()); }

QStringList EditorArguments(const QString& command, const QString& file, int line, int column) {
    QStringList arguments = QProcess::splitCommand(command);
    for (QString& argument : arguments) {
        // One pass, so that a path holding "{line}" is not replaced again.
        QString out;
        // At each position the placeholders are tried in the order file, line, column; text that
        // matches none of them, a lone brace included, is copied one character at a time.
        for (qsizetype i = 0; i < argument.size();) {
            const auto take = [&](QLatin1StringView name, const QString& value) {
                if (!QStringView(argument).sliced(i).startsWith(name)) return false;
                out += value;
                i += name.size();
                return true;
            };
            if (take(QLatin1StringView("{file}"), file) || take(QLatin1StringView("{line}"), QString::number(line)) ||
                take(QLatin1StringView("{column}"), QString::number(column)))
                continue;
            out += argument[i++];
        }
        argument = out;
    }
    return arguments;
}

QString OpenInEditor(const QString& file, int line, int column) {
    const QString command = EditorCommand();
    // Without a command there is no way to pass the line and column, so even the success message
    // points to the settings.
    if (command.isEmpty()) {
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
            return QStringLiteral("已用系统默认的程序打开 %1（在 设置… 里可以指定编辑器，打开时跳到行和列）").arg(file);
        return QStringLiteral("没有打开 %1：系统没有打开它的程序；在 设置… 里指定编辑器").arg(file);
    }
    QStringList arguments = EditorArguments(command, file, line, column);
    if (arguments.isEmpty()) return QStringLiteral("没有打开：编辑器命令是空的");
    // The first word is the program; placeholders in it have been replaced like any other
    // argument.
    const QString program = arguments.takeFirst();
    // startDetached leaves the editor running after this window closes; only a failure to start is
    // reported, not what the editor does with the arguments.
    if (!QProcess::startDetached(program, arguments))
        return QStringLiteral("没有打开 %1：无法启动编辑器 %2（在 设置… 里检查编辑器命令）").arg(file, program);
    return QStringLiteral("已在编辑器里打开 %1:%2:%3").arg(file).arg(line).arg(column);
}

namespace {

// Whether the desktop names a program for folders. Where freedesktop.org's
// xdg-open stands in for the desktop, it starts in the background and says
// nothing when no program is set for folders: ask xdg-mime which one is.
bool FolderProgramKnown() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Whenever no answer can be had (no xdg-mime, or no reply within three seconds, after which
    // the process is killed), this returns true, so only a definite empty answer counts as no
    // program.
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (mime.isEmpty()) return true;  // no way to ask: trust the start
    QProcess query;
    query.start(mime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("inode/directory")});
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    // A failing query is also taken as known; only exit code 0 with empty output means no program
    // is set for folders.
    return query.exitCode() != 0 || !query.readAllStandardOutput().trimmed().isEmpty();
#else
    return true;
#endif
}

}  // namespace

QString OpenFolder(const QString& folder) {
    // openUrl runs first and the xdg-mime query only after it succeeds, so a failed start never
    // runs the query.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder)) && FolderProgramKnown())
        return QStringLiteral("已打开文件夹 %1").arg(folder);
    return QStringLiteral("没有打开文件夹 %1：系统没有设置打开文件夹的程序").arg(folder);
}

QString LastFolder() {
    const QString folder = QSettings().value(kFolderKey).toString();
    // Falls back to the home folder when nothing is stored or the stored folder is no longer a
    // directory.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString FolderToReopen() {
    // Empty unless the reopen box was ticked; unlike LastFolder there is no fallback, so an empty
    // result means nothing is checked on opening.
    if (!QSettings().value(kReopenKey, false).toBool()) return {};
    const QString folder = QSettings().value(kFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void SetReopenLastFolder(bool reopen) { QSettings().setValue(kReopenKey, reopen); }

void RememberFolder(const QString& folderOrFile) {
    const QFileInfo info(folderOrFile);
    // A file stores its containing folder, and both cases are made absolute, so a relative
    // argument still names the same place later.
    QSettings().setValue(kFolderKey, info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

void RestoreCheckWindow(QWidget* window, QHeaderView* columns) {
    const QSettings settings;
    const QSize size = settings.value(kSizeKey).toSize();
    // A stored size smaller than the window's current minimum is widened to it; an unset key gives
    // an invalid size, which leaves the window's size as it was.
    if (size.isValid()) window->resize(size.expandedTo(window->minimumSize()));
    const QByteArray state = settings.value(kColumnsKey).toByteArray();
    // Column widths and order are restored only when a state was saved; otherwise the header keeps
    // its current layout.
    if (!state.isEmpty()) columns->restoreState(state);
}

std::optional<QPoint> RememberedCheckWindowPlace() {
    const QVariant place = QSettings().value(kPlaceKey);
    // An invalid variant means the key was never written, which is told apart from a stored point
    // of (0, 0).
    if (!place.isValid()) return std::nullopt;
    return place.toPoint();
}

void SaveCheckWindow(const QWidget* window, const QHeaderView* columns) {
    QSettings settings;
    settings.setValue(kSizeKey, window->size());
    // When PlaceToRemember gives nothing, the place stored earlier is kept rather than cleared.
    if (const std::optional<QPoint> place = PlaceToRemember(window)) settings.setValue(kPlaceKey, *place);
    settings.setValue(kColumnsKey, columns->saveState());
}

QStringList ChooseTemplateFiles(QWidget* parent) {
    std::unique_ptr<QFileDialog> dialog(ChineseDialog(parent, QStringLiteral("打开模板文件")));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilters({QStringLiteral("模板文件 (*.htm *.html *.tpl)"), QStringLiteral("所有文件 (*)")});
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("打开"));
    // Cancelling returns an empty list and leaves the remembered folder unchanged; with several
    // files chosen, the first one's folder is remembered.
    if (dialog->exec() != QDialog::Accepted) return {};
    const QStringList files = dialog->selectedFiles();
    if (!files.isEmpty()) RememberFolder(files.first());
    return files;
}

QString ChooseTemplateFolder(QWidget* parent) {
    std::unique_ptr<QFileDialog> dialog(ChineseDialog(parent, QStringLiteral("打开模板文件夹")));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("选择"));
    // selectedFiles is checked for emptiness before first() is taken from it.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    const QString folder = dialog->selectedFiles().first();
    RememberFolder(folder);
    return folder;
}

QString ChooseReportFile(QWidget* parent, const QStringList& filters, QString* filter) {
    std::unique_ptr<QFileDialog> dialog(ChineseDialog(parent, QStringLiteral("导出报告")));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("保存"));
    // A name typed without an extension gets the chosen format's (before the
    // dialog asks whether to replace a file of that name).
    const auto useSuffixOf = [dialog = dialog.get()](const QString& nameFilter) {
        // The first *.ext in the filter becomes the default suffix: for "JSON 报告 (*.json)" it is
        // "json", so a typed name "report" is saved as "report.json"; a filter such as "所有文件 (*)"
        // has no match and clears the suffix.
        const QRegularExpressionMatch pattern = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(nameFilter);
        dialog->setDefaultSuffix(pattern.hasMatch() ? pattern.captured(1) : QString());
    };
    if (!filters.isEmpty()) useSuffixOf(filters.first());
    // Choosing another type in the dialog runs the lambda again, so the suffix follows the chosen
    // type; the connection ends with the dialog.
    QObject::connect(dialog.get(), &QFileDialog::filterSelected, dialog.get(), useSuffixOf);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    // filter may be null when the caller does not need the chosen type.
    if (filter) *filter = dialog->selectedNameFilter();
    return dialog->selectedFiles().first();
}

void ShowCheckSettings(QWidget* parent) {
    // The dialog deletes itself when closed and every widget below is its child, so this function
    // can return right after show without leaking them.
    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("检查设置"));
    dialog->setWindowTitle(QStringLiteral("设置"));
    auto* layout = new QVBoxLayout(dialog);
    auto* label = new QLabel(QStringLiteral("打开文件用的编辑器命令（{file}、{line}、{column} 换成文件、行和列；"
                                            "空着就用系统默认的程序）："),
                             dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* command = new QLineEdit(EditorCommand(), dialog);
    command->setObjectName(QStringLiteral("编辑器命令"));
    command->setPlaceholderText(QStringLiteral("例如 code -g {file}:{line}:{column}"));
    command->setMinimumWidth(420);
    label->setBuddy(command);
    layout->addWidget(command);
    auto* reopen = new QCheckBox(QStringLiteral("打开这个窗口时，重新检查上次打开的文件夹"), dialog);
    reopen->setObjectName(QStringLiteral("重新打开上次的文件夹"));
    // Read with the same default of false as FolderToReopen, so the box starts unticked until the
    // setting has been stored.
    reopen->setChecked(QSettings().value(kReopenKey, false).toBool());
    layout->addWidget(reopen);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    layout->addWidget(buttons);
    // Both settings are written only on OK; Cancel or closing the window stores nothing.
    // SetEditorCommand trims the command before storing it.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog, command, reopen] {
        SetEditorCommand(command->text());
        SetReopenLastFolder(reopen->isChecked());
        dialog->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
}

}  // namespace zentaro
