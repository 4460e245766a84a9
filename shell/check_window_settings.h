// What the check window keeps between runs (QSettings: the last folder, its
// size and place, the table's columns, the editor), its file dialogs in Chinese, and
// opening a file at a finding in the user's editor.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class QHeaderView;
class QWidget;

namespace zentaro {

// The command that opens a file at a place, e.g. "code -g {file}:{line}:{column}";
// empty: the system's default program for the file.
QString EditorCommand();
void SetEditorCommand(const QString& command);

// The program and arguments of `command` for this place: the command split
// as QProcess::splitCommand splits it (double quotes group words; no shell),
// then {file}, {line} and {column} replaced in each argument, so that a path
// with spaces or quotes stays one argument. Empty for an empty command.
QStringList EditorArguments(const QString& command, const QString& file, int line, int column);

// Opens `file` at line and column: with the editor command when one is set
// (started detached), otherwise with the system's default program. Returns
// what a status line says: what was opened, or why not.
QString OpenInEditor(const QString& file, int line, int column);

// Opens a folder in the system's file manager; returns what happened in words.
QString OpenFolder(const QString& folder);

QString LastFolder();
void RememberFolder(const QString& folderOrFile);
// The last folder, when the user wants it checked again as the window opens
// (设置) and it is still there; else empty.
QString FolderToReopen();
void SetReopenLastFolder(bool reopen);

// The window's size and the table's columns, as last left.
void RestoreCheckWindow(QWidget* window, QHeaderView* columns);
void SaveCheckWindow(const QWidget* window, const QHeaderView* columns);
// Where the window's frame stood when it was last closed, if it ever was.
std::optional<QPoint> RememberedCheckWindowPlace();

// File dialogs with Chinese labels (Qt's own dialog: the same words on every
// system), starting in the last folder.
QStringList ChooseTemplateFiles(QWidget* parent);
QString ChooseTemplateFolder(QWidget* parent);
// Asks where to write a report; `filter` gets the chosen type's entry.
QString ChooseReportFile(QWidget* parent, const QStringList& filters, QString* filter);

// The small dialog 设置 (objectName "检查设置", its field "编辑器命令" and
// its box "重新打开上次的文件夹"): stores the editor command and whether the
// last folder is checked again as the window opens, when accepted. Not modal
// to the main window.
void ShowCheckSettings(QWidget* parent);

}  // namespace zentaro
