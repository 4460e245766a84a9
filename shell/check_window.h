// The window "模板检查": the findings of template files, folders or a piece of
// text, as the checker reports them, with the source shaded by what DedeCMS
// will do with it. It does not block the main window, closes with it, and
// checks folders off the GUI thread.
//
// Control names (objectName), which tests use to find the parts: the window
// "模板检查"; the toolbar's buttons "打开文件", "打开文件夹", "重新检查",
// "复制结果", "导出报告", "设置" (its dialog "检查设置" with the field
// "编辑器命令"); the severity filter "级别筛选" and the text filter "文字筛选";
// the findings table "检查结果表" (FindingsModel's columns; the file column
// holds the title given to OpenText) and its row menu "结果菜单" (with "预览",
// the page that uses the row's template in the browser); the summary
// line "检查摘要", the progress bar "检查进度" and "取消检查"; the details
// pane: the finding in full "问题全文", the configuration and fix "问题详情",
// the buttons "复制此条", "复制位置", "修复", "全部修复" (its confirmation
// "确认全部修复" with "确认修复" and "取消修复"), "撤销", and the status line
// "状态消息"; the source's title "源文件名", the source view "源文本" and its
// legend "图例".
#pragma once

#include "check_window_fixes.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace zentaro {

class CheckWindow : public QWidget {
public:
    // A top-level window that belongs to `mainWindow` (closed with it).
    explicit CheckWindow(QWidget* mainWindow);
    ~CheckWindow() override;

    // Checks these files and folders (folders walked for *.htm, *.html, *.tpl).
    void OpenPaths(const QStringList& paths);
    // Checks a piece of text (the output box's), named `title` in the table;
    // its fixes go to `holder` (none: the piece is not fixed here).
    void OpenText(const QString& text, const QString& title, PieceHolder holder = {});
    // Checks what is open again.
    void Recheck();

private:
    class Impl;
    Impl* impl_;
};

// The check window of `mainWindow`: made on first use, shown, raised and
// activated, centred when it opens.
CheckWindow* ShowCheckWindow(QWidget* mainWindow);

}  // namespace zentaro
