// 标签大全 under a real window manager (run_with_window_manager.sh, a
// 1920x1080 screen): it opens beside the main window, on whichever side has
// room, covering as little of it as the screen allows; and Esc pressed on
// the keyboard closes an open drop-down's list before the window.
// ZENTARO_PICTURE_DIR, when set, receives reference-window.png for the README.
#include "window_manager_support.h"

#include "reference_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>

#include <memory>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

ReferenceWindow* ShownReferenceWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<ReferenceWindow*>(top); window && window->isVisible()) return window;
    return nullptr;
}

bool BecomesActive(const QWidget* window, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (ActiveWindowId() != Id(window) && clock.elapsed() < timeoutMs) QTest::qWait(50);
    return ActiveWindowId() == Id(window);
}

void Key(const char* keys) { Tool("xdotool", {"key", "--clearmodifiers", QString::fromLatin1(keys)}); }

}  // namespace

class ReferenceWindowX11Test : public QObject {
    Q_OBJECT

private slots:
    void init() {
        main_ = ShowMainWindow();
        QVERIFY(SettledGeometry(main_.get()).isValid());
    }
    void cleanup() { main_.reset(); }

    void opensBesideTheMainWindow_data() {
        QTest::addColumn<QString>("main");  // where the main window stands
        QTest::addColumn<QString>("side");  // where 标签大全 opens
        QTest::newRow("main window at the left edge") << "left" << "right";
        QTest::newRow("main window at the right edge") << "right" << "left";
        QTest::newRow("main window centred, no side holds it") << "centre" << "edge";
    }
    void opensBesideTheMainWindow() {
        QFETCH(QString, main);
        QFETCH(QString, side);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect before = FramedGeometry(main_.get());
        if (main == "left") main_->move(screen.left(), before.top());
        else if (main == "right") main_->move(screen.right() + 1 - before.width(), before.top());
        const QRect mainFrame = SettledGeometry(main_.get());
        QVERIFY(mainFrame.isValid());

        main_->OpenReferenceWindow();
        ReferenceWindow* window = ShownReferenceWindow();
        QVERIFY(window);
        const QRect frame = SettledGeometry(window);
        QVERIFY(frame.isValid());
        const QString seen = QStringLiteral("main %1,%2 %3x%4, reference %5,%6 %7x%8")
                                 .arg(mainFrame.x()).arg(mainFrame.y()).arg(mainFrame.width()).arg(mainFrame.height())
                                 .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
        QVERIFY2(screen.contains(frame), qPrintable(seen));
        // Level with the main window, or as high as the screen needs.
        QVERIFY2(qAbs(frame.top() - mainFrame.top()) <= 1 || frame.bottom() == screen.bottom(), qPrintable(seen));
        if (side == "right") {
            QVERIFY2(qAbs(frame.left() - (mainFrame.right() + 1)) <= 1, qPrintable(seen));
        } else if (side == "left") {
            QVERIFY2(qAbs(frame.right() + 1 - mainFrame.left()) <= 1, qPrintable(seen));
        } else {
            // Against a screen edge, as narrow as the window may be: it
            // covers only what the screen cannot spare.
            QVERIFY2(frame.left() == screen.left() || frame.right() == screen.right(), qPrintable(seen));
            const int room = qMax(mainFrame.left() - screen.left(), screen.right() - mainFrame.right());
            QVERIFY2(frame.width() <= qMax(room, window->minimumWidth() + frame.width() - window->width()) + 1,
                     qPrintable(seen));
            // Below the output box and its buttons, which it leaves in sight.
            QWidget* panel = main_->findChild<QWidget*>(QStringLiteral("分组框2"));
            QVERIFY2(!frame.intersects(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size())), qPrintable(seen));
        }
        if (side != "edge") QVERIFY2(!frame.intersects(mainFrame), qPrintable(seen));

        if (const QByteArray dir = qgetenv("ZENTARO_PICTURE_DIR"); !dir.isEmpty() && main == "left") {
            auto* search = window->findChild<QLineEdit*>(QStringLiteral("标签搜索"));
            search->setText(QStringLiteral("arclist"));
            QTest::keyClick(search, Qt::Key_Down);
            window->findChild<QLineEdit*>(QStringLiteral("属性值_row"))->setText(QStringLiteral("8"));
            window->findChild<QLineEdit*>(QStringLiteral("属性值_titlelen"))->setText(QStringLiteral("30"));
            QTest::qWait(300);
            QVERIFY(window->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/reference-window.png")));
        }
    }

    // Real key presses: Alt+Down opens a drop-down's list, Esc closes the
    // list only, the next Esc closes the window; the main window stays.
    void escapeClosesTheOpenListBeforeTheWindow() {
        main_->OpenReferenceWindow();
        ReferenceWindow* window = ShownReferenceWindow();
        QVERIFY(window);
        QVERIFY(SettledGeometry(window).isValid());
        QVERIFY(BecomesActive(window));
        auto* search = window->findChild<QLineEdit*>(QStringLiteral("标签搜索"));
        search->setText(QStringLiteral("arclist"));
        QTest::keyClick(search, Qt::Key_Down);
        auto* choice = window->findChild<QComboBox*>(QStringLiteral("属性值_orderby"));
        QVERIFY(choice);
        choice->setFocus();
        QTRY_VERIFY(choice->hasFocus());
        Key("alt+Down");
        QTRY_VERIFY(choice->view()->isVisible());
        Key("Escape");
        QTRY_VERIFY(!choice->view()->isVisible());
        QTest::qWait(300);
        QVERIFY(window->isVisible());
        Key("Escape");
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(main_->isVisible());
    }

private:
    std::unique_ptr<MainWindow> main_;
};

QTEST_MAIN(ReferenceWindowX11Test)
#include "reference_window_x11_test.moc"
