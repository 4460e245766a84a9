// The three windows on a given screen and scale (the X server's screen size
// and QT_SCALE_FACTOR, set per run): each opens with its frame inside the
// screen's free room and with its menu, toolbar and buttons whole on the
// screen, read as assistive technology reads them. The main window keeps its
// designed page, scrolled where the screen is too small for it.
#include "check_window.h"
#include "main_window.h"
#include "open_centred.h"
#include "reference_window.h"
#include "window_manager_support.h"

#include <QAccessible>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// The physical rectangle of the screen's free room: the X server's own
// measure, as FramedGeometry reads frames.
QRect PhysicalArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    return {qRound(area.x() * ratio), qRound(area.y() * ratio), qRound(area.width() * ratio),
            qRound(area.height() * ratio)};
}

// Every control of `window` that a user must reach, found through the
// accessibility tree (push buttons and the menu bar's items), that is not
// wholly on the screen inside the window: named, with where it stands.
QStringList CutControls(QWidget* window, const std::function<bool(QAccessibleInterface*)>& counts) {
    QStringList cut;
    const QRect client(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node || node->state().invisible) return;
        const QAccessible::Role role = node->role();
        if ((role == QAccessible::PushButton || role == QAccessible::MenuItem) && counts(node)) {
            const QRect rect = node->rect();
            if (rect.isEmpty() || !client.contains(rect) || !area.contains(rect))
                cut << QStringLiteral("%1 at %2,%3 %4x%5 (window %6,%7 %8x%9)")
                           .arg(node->text(QAccessible::Name))
                           .arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())
                           .arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height());
        }
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return cut;
}

bool Within(QAccessibleInterface* node, const QWidget* part) {
    const QObject* object = node->object();
    for (; object; object = object->parent())
        if (object == part) return true;
    return false;
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        main_ = ShowMainWindow();
        QVERIFY(SettledGeometry(main_.get()).isValid());
    }
    void cleanup() { main_.reset(); }

    void windowsFitTheScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main";
        QTest::newRow("check window") << "check";
        QTest::newRow("标签大全") << "reference";
    }
    void windowsFitTheScreen() {
        QFETCH(QString, window);
        QWidget* shown = main_.get();
        std::function<bool(QAccessibleInterface*)> counts = [](QAccessibleInterface*) { return true; };
        if (window == "main") {
            // The menus and the output panel's buttons; the catalogue's
            // pages below may scroll.
            QWidget* panel = Find(main_.get(), "分组框2");
            QWidget* menus = main_->menuBar();
            counts = [panel, menus](QAccessibleInterface* node) { return Within(node, panel) || Within(node, menus); };
        } else if (window == "check") {
            shown = ShowCheckWindow(main_.get());
        } else {
            shown = ShowReferenceWindow(main_.get(), [](std::string_view) {});
        }
        const QRect frame = SettledGeometry(shown);
        const QRect area = PhysicalArea();
        const QString seen = QStringLiteral("frame %1,%2 %3x%4 in %5,%6 %7x%8")
                                 .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                 .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
        QVERIFY2(frame.isValid(), qPrintable(seen));
        QVERIFY2(area.contains(frame), qPrintable(seen));
        QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(shown->frameGeometry()), qPrintable(seen));
        const QStringList cut = CutControls(shown, counts);
        QVERIFY2(cut.isEmpty(), qPrintable(seen + QStringLiteral("; cut: ") + cut.join(QStringLiteral("; "))));
        if (window == "reference") {
            // 标签大全 writes into the output box: the box and its buttons stay
            // in sight wherever the screen leaves the window room below them.
            QWidget* panel = Find(main_.get(), "分组框2");
            const QRect output(panel->mapToGlobal(QPoint(0, 0)), panel->size());
            const QRect logical = QGuiApplication::primaryScreen()->availableGeometry();
            const QRect placed = shown->frameGeometry();
            if (logical.bottom() - output.bottom() >= kLeastHeightBelow)
                QVERIFY2(!placed.intersects(output),
                         qPrintable(seen + QStringLiteral("; logical frame %1,%2 %3x%4, output box %5,%6 %7x%8")
                                               .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                                               .arg(output.x()).arg(output.y()).arg(output.width()).arg(output.height())));
        }
    }

    // With room enough the main window is exactly as designed, without a
    // scroll bar; with less, it scrolls to every part of the designed page.
    void mainWindowKeepsItsPage() {
        auto* scroll = Find<QScrollArea>(main_.get(), "主窗口滚动");
        QVERIFY(scroll);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const bool room = area.width() >= kMainWindowOuterSize.width() && area.height() >= kMainWindowOuterSize.height();
        // At a fractional scale the frame's margins are rounded to logical pixels.
        const qreal ratio = main_->devicePixelRatioF();
        const int slack = ratio == qRound(ratio) ? 0 : 1;
        const auto near = [slack](QSize a, QSize b) {
            return qAbs(a.width() - b.width()) <= slack && qAbs(a.height() - b.height()) <= slack;
        };
        if (room) {
            QVERIFY(near(main_->frameGeometry().size(), kMainWindowOuterSize));
            QVERIFY(!scroll->verticalScrollBar()->isVisible());
            QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        } else {
            QVERIFY(scroll->verticalScrollBar()->isVisible());
            QVERIFY(!scroll->horizontalScrollBar()->isVisible());  // widened for the scroll bar instead
        }
        // The page is as large as at the designed size either way.
        const QSize frameMargins = main_->frameGeometry().size() - main_->size();
        QVERIFY(near(scroll->widget()->size() + frameMargins + QSize(0, main_->menuBar()->height()), kMainWindowOuterSize));
    }

private:
    std::unique_ptr<MainWindow> main_;
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_x11_test.moc"
