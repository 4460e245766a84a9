#include "tool_window.h"

#include "open_centred.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>

namespace zentaro {
namespace {

// Lives as a child of the tool window, watching the main window.
class ClosesWithMainWindow : public QObject {
public:
    ClosesWithMainWindow(QWidget* window, QWidget* mainWindow) : QObject(window), window_(window) {
        mainWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The main window closed or was hidden by the program (a minimised
        // window's hide comes from the window system): this one goes too.
        if (event->type() == QEvent::Hide && !event->spontaneous()) window_->close();
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void BehaveAsToolWindow(QWidget* window, QWidget* mainWindow) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    if (mainWindow) new ClosesWithMainWindow(window, mainWindow);
    KeepCentredWhenOpened(window);
}

}  // namespace zentaro
