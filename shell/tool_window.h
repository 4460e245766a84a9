// The tool windows of the menu 工具: one of each kind per main window, made
// on first use, then brought back to the front however it was left.
#pragma once

#include <QWidget>

namespace zentaro {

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

}  // namespace zentaro
