#include "tool_window.h"

#include "open_centred.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

#include <utility>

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

// An open popup of the window: a drop-down's list, a menu.
QWidget* OpenPopup(QWidget* window) {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    for (QComboBox* choice : window->findChildren<QComboBox*>())
        if (choice->view() && choice->view()->isVisible()) return choice->view();
    return nullptr;
}

bool PopupOpen(QWidget* window) { return OpenPopup(window) != nullptr; }

// Esc in the window: CloseInnermost. A drop-down's list closes itself on
// Esc, after which the same key press may still reach the window's shortcut
// (Qt hands on a key its popup did not accept): a press that found a popup
// open has closed that popup, and nothing more.
class EscapeClosesInnermost : public QObject {
public:
    explicit EscapeClosesInnermost(QWidget* window) : QObject(window), window_(window) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        escape->setContext(Qt::WindowShortcut);
        connect(escape, &QShortcut::activated, this, [this] {
            if (!std::exchange(popupClosedByThisPress_, false)) CloseInnermost(window_);
        });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
        if (key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && PopupOpen(window_)) {
            popupClosedByThisPress_ = true;
            QTimer::singleShot(0, this, [this] { popupClosedByThisPress_ = false; });
        }
        return false;
    }

private:
    QWidget* window_;
    bool popupClosedByThisPress_ = false;
};

}  // namespace

void CloseInnermost(QWidget* window) {
    // A drop-down's list is a popup of its own; should Esc reach the window
    // while one is open, the popup goes, not the window.
    if (QWidget* popup = OpenPopup(window)) {
        popup->window()->close();
        return;
    }
    auto* field = qobject_cast<QLineEdit*>(window->focusWidget());
    if (field && field->isClearButtonEnabled() && !field->isReadOnly() && !field->text().isEmpty()) {
        field->clear();
        return;
    }
    // The window's own filter is cleared from wherever the focus is (the
    // table it filters, most often).
    for (QLineEdit* filter : window->findChildren<QLineEdit*>()) {
        if (filter->property(kClearedByEscape).toBool() && filter->isVisible() && !filter->text().isEmpty()) {
            filter->clear();
            return;
        }
    }
    window->close();
}

void BehaveAsToolWindow(QWidget* window, QWidget* mainWindow, std::function<std::optional<QPoint>()> remembered) {
    new EscapeClosesInnermost(window);
    if (mainWindow) new ClosesWithMainWindow(window, mainWindow);
    KeepRememberedOrCentredWhenOpened(window, std::move(remembered));
}

void BehaveAsToolWindow(QWidget* window, QWidget* mainWindow, ToolWindowPlace place) {
    new EscapeClosesInnermost(window);
    if (mainWindow) new ClosesWithMainWindow(window, mainWindow);
    if (place == ToolWindowPlace::BesideMainWindow && mainWindow) {
        // The main window's output panel: the box and its buttons, which a
        // tool writing there must leave in sight.
        QWidget* outputPanel = mainWindow->findChild<QWidget*>(QStringLiteral("分组框2"));
        KeepBesideWhenOpened(window, mainWindow, outputPanel);
    }
    else KeepCentredWhenOpened(window);
}

}  // namespace zentaro
