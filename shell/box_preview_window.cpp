/*
 * Builds the output-box preview window: a top-level window owned by the main window, holding one
 * PiecePreview pane that follows the box's text and placed beside the main window.
 * ShowBoxPreviewWindow makes it on first use through ShowToolWindow.
 */
#include "box_preview_window.h"

#include "piece_preview.h"
#include "tool_window.h"

#include <QVBoxLayout>

namespace zentaro {

BoxPreviewWindow::BoxPreviewWindow(QWidget* mainWindow, QPlainTextEdit* box) : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("输出框预览"));
    setWindowTitle(QStringLiteral("输出框预览"));
    setAccessibleName(QStringLiteral("输出框预览"));
    resize(460, 520);
    auto* layout = new QVBoxLayout(this);
    preview_ = new PiecePreview(this);
    preview_->setObjectName(QStringLiteral("输出框结果"));
    preview_->setAccessibleName(QStringLiteral("输出框的结果"));
    layout->addWidget(preview_);
    preview_->Watch(box);
    BehaveAsToolWindow(this, mainWindow, ToolWindowPlace::BesideMainWindow);
}

BoxPreviewWindow* ShowBoxPreviewWindow(QWidget* mainWindow, QPlainTextEdit* box) {
    // The factory is called only when the main window has no preview yet; later calls show the one
    // already made.
    return ShowToolWindow<BoxPreviewWindow>(mainWindow, [mainWindow, box] { return new BoxPreviewWindow(mainWindow, box); });
}

}  // namespace zentaro
