// The tool windows of the menu 工具: one of each kind per main window, made
// on first use, then brought back to the front however it was left; and
// their buttons.
#pragma once

#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

namespace zentaro {

// Where a tool window opens.
enum class ToolWindowPlace : unsigned char {
    Centred,           // centred on the screen
    BesideMainWindow,  // beside the main window, covering as little of it as the screen allows
                       // and never its output box and buttons where the screen leaves room below them
};

// What every tool window does: Esc closes the innermost thing open in it
// (see CloseInnermost); it is placed whenever it is opened; it closes when
// the main window closes or is hidden by the program.
void BehaveAsToolWindow(QWidget* window, QWidget* mainWindow, ToolWindowPlace place = ToolWindowPlace::Centred);
// The same for a window that opens where it was left (`remembered`: its
// frame's last top-left corner, if any), else centred.
void BehaveAsToolWindow(QWidget* window, QWidget* mainWindow, std::function<std::optional<QPoint>()> remembered);

// A field whose property of this name is true is the window's filter: Esc
// clears it wherever the focus is in the window.
inline constexpr char kClearedByEscape[] = "clearedByEscape";

// What Esc closes in `window`, innermost first: an open drop-down or menu;
// else the text of the search or filter field that has the focus (a field
// with a clear button); else the text of the window's filter (see
// kClearedByEscape); else the window itself.
void CloseInnermost(QWidget* window);

// The main window's `Window` (a child of it), made by `make()` when it has
// none; shown, restored if minimised, raised and activated.
template <typename Window, typename Make>
Window* ShowToolWindow(QWidget* mainWindow, Make make) {
    Window* window = nullptr;
    if (mainWindow) {
        for (QObject* child : mainWindow->children()) {
            if ((window = dynamic_cast<Window*>(child))) break;
        }
    }
    if (!window) window = make();
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// A push button of a tool window: found by `name`, read by its `words`, with
// `tip` as its tooltip; it does not take Enter from the window's fields.
inline QPushButton* ToolButton(const char* name, const char* words, const char* tip, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(words), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setToolTip(QString::fromUtf8(tip));
    button->setAccessibleName(QString::fromUtf8(words));
    button->setAutoDefault(false);
    return button;
}

}  // namespace zentaro
