// The window "输出框预览": what the main window's output box makes, rendered
// with the sample site's data as the box changes (see piece_preview.h). It
// opens beside the main window, so that the box stays in sight, does not
// block it and closes with it. Control names: the window "输出框预览", its
// pane "输出框结果" (its controls named in piece_preview.h).
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace zentaro {

class PiecePreview;

class BoxPreviewWindow : public QWidget {
    Q_OBJECT

public:
    // A top-level window that belongs to `mainWindow`, following `box`.
    BoxPreviewWindow(QWidget* mainWindow, QPlainTextEdit* box);

    PiecePreview* preview() const { return preview_; }

private:
    PiecePreview* preview_ = nullptr;
};

// The box preview of `mainWindow`: made on first use, shown, raised and
// activated.
BoxPreviewWindow* ShowBoxPreviewWindow(QWidget* mainWindow, QPlainTextEdit* box);

}  // namespace zentaro
