// The check window with a real window manager (openbox on Xvfb): it opens
// centred and resizable beside a main window that still takes real clicks,
// Esc closes only it, another program reads the copied report with CR LF,
// and closing the main window closes it and ends the program.
// Run under run_with_window_manager.sh; started with --program it is the
// program itself (a main window with the check window open), for the last test.
#include "check_window_test_support.h"
#include "window_manager_support.h"

#include <QClipboard>
#include <QComboBox>
#include <QAbstractItemView>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string_view>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// Waits until the window manager has made `window` the active window.
bool BecomesActive(const QWidget* window, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (ActiveWindowId() != Id(window) && clock.elapsed() < timeoutMs) QTest::qWait(50);
    return ActiveWindowId() == Id(window);
}

// xclip asks this process for the selection: the event loop keeps running
// while it waits.
QByteArray ReadClipboardFromOutside() {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-o", "-target", "UTF8_STRING"});
    QElapsedTimer clock;
    clock.start();
    while (xclip.state() != QProcess::NotRunning && clock.elapsed() < 20000) QTest::qWait(20);
    return xclip.readAllStandardOutput();
}

// The program as app/main.cpp runs it, with the check window open.
int RunProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    CheckWindow* check = ShowCheckWindow(&window);
    QTimer::singleShot(0, [&] {
        std::printf("%llu %llu\n", static_cast<unsigned long long>(window.winId()),
                    static_cast<unsigned long long>(check->winId()));
        std::fflush(stdout);
    });
    return app.exec();
}

}  // namespace

class CheckWindowX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"), "run it through run_with_window_manager.sh");
        QApplication::setQuitOnLastWindowClosed(false);
        // The window opens at its own size, not one a run before left.
        UseTestSettings();
        QSettings().clear();
    }

    void init() {
        main_ = std::make_unique<MainWindow>();
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
        QVERIFY(SettledGeometry(main_.get()).isValid());
        check_ = ShowCheckWindow(main_.get());
        QVERIFY(QTest::qWaitForWindowExposed(check_));
        // No test here opens a dialog. A real click that lands elsewhere than
        // meant (a window still moving) may open one, whose exec() would hold
        // the test until it is killed: it is closed, and the test fails.
        strayDialog_.clear();
        dialogGuard_.callOnTimeout(this, [this] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                strayDialog_ = dialog->windowTitle().isEmpty() ? dialog->metaObject()->className() : dialog->windowTitle();
                dialog->close();
            }
        });
        dialogGuard_.start(500);
    }
    void cleanup() {
        dialogGuard_.stop();
        dialogGuard_.disconnect();
        main_.reset();  // the check window goes with it
        QVERIFY2(strayDialog_.isEmpty(), qPrintable(QStringLiteral("a dialog opened: ") + strayDialog_));
    }

    void opensCentredAndResizableWithoutBlockingTheMainWindow() {
        const QRect outer = SettledGeometry(check_);
        QVERIFY(outer.isValid());
        QCOMPARE(outer.topLeft(), CentredOnScreen(outer.size()));
        QVERIFY2(outer.width() > 900 && outer.height() > 700, qPrintable(QStringLiteral("%1x%2").arg(outer.width()).arg(outer.height())));
        const QStringList actions = NetProperty(check_, "_NET_WM_ALLOWED_ACTIONS");
        for (const char* offered : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_CLOSE"})
            QVERIFY2(actions.contains(QString::fromLatin1(offered)), offered);
        QVERIFY(BecomesActive(check_));
        QVERIFY(!QApplication::activeModalWidget());

        // Made smaller and put aside, as a user keeps it beside the main
        // window: real clicks on the main window pick tags.
        Tool("xdotool", {"windowsize", "--sync", Id(check_), "420", "600"});
        Tool("xdotool", {"windowmove", "--sync", Id(check_), "840", "40"});
        QTest::qWait(300);
        const QRect aside = FramedGeometry(check_).adjusted(-4, -4, 4, 4);
        QString clicked;
        for (const char* name : {"导航开始标签", "导航结束标签", "栏目名称"}) {
            QWidget* target = Find(main_.get(), name);
            ShowPageOf(main_.get(), target);
            const QPoint at = ScreenPointOf(target);
            if (aside.contains(at)) continue;
            ScreenClick(at);
            clicked = QString::fromUtf8(name);
            break;
        }
        QVERIFY2(!clicked.isEmpty(), "every target lay under the check window");
        QTRY_VERIFY_WITH_TIMEOUT(!BoxText(main_.get()).empty(), 5000);
        QVERIFY(check_->isVisible());
    }

    void escClosesOnlyTheCheckWindow() {
        QVERIFY(BecomesActive(check_));
        Tool("xdotool", {"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!check_->isVisible(), 5000);
        QVERIFY(main_->isVisible());
        // Opened again, it is centred again and active.
        QCOMPARE(ShowCheckWindow(main_.get()), check_.data());
        QVERIFY(BecomesActive(check_));
        const QRect outer = SettledGeometry(check_);
        QCOMPARE(outer.topLeft(), CentredOnScreen(outer.size()));
    }

    // Closed as soon as it opens, before the window manager has framed it,
    // it remembers no place of its own (its frame's corner was not known):
    // opened again, it is centred, its frame included.
    void closedAsItOpensItOpensCentredAgain() {
        check_->close();
        QVERIFY(QTest::qWaitFor([&] { return !check_->isVisible(); }, 5000));
        QCOMPARE(ShowCheckWindow(main_.get()), check_.data());
        check_->close();
        QCOMPARE(ShowCheckWindow(main_.get()), check_.data());
        const QRect outer = SettledGeometry(check_);
        QVERIFY(outer.isValid());
        QCOMPARE(outer.topLeft(), CentredOnScreen(outer.size()));
    }

    // With the level drop-down opened by a real click, a real Esc closes
    // the drop-down only; the next one the window.
    void escWithTheDropDownOpenClosesOnlyTheDropDown() {
        QVERIFY(SettledGeometry(check_).isValid());  // where the drop-down stays
        QVERIFY(BecomesActive(check_));
        auto* level = Find<QComboBox>(check_, "级别筛选");
        ScreenClick(level->mapToGlobal(level->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(level->view()->isVisible(), 5000);
        Tool("xdotool", {"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!level->view()->isVisible(), 5000);
        QTest::qWait(300);
        QVERIFY(check_->isVisible());
        Tool("xdotool", {"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!check_->isVisible(), 5000);
    }

    void anotherProgramReadsTheCopiedReportWithCrLf() {
        QTemporaryDir dir;
        const QString file = dir.filePath("page.htm");
        QVERIFY(WriteBytes(file, "<p>{/dede:list }</p>\n{dede:field.title/}\n"));
        check_->OpenPaths({file});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(check_), 10000);
        QVERIFY(SettledGeometry(check_).isValid());  // where the button stays
        QVERIFY(BecomesActive(check_));
        QGuiApplication::clipboard()->clear();
        auto* copy = Find<QPushButton>(check_, "复制结果");
        QSignalSpy clicked(copy, &QPushButton::clicked);
        ScreenClick(copy->mapToGlobal(copy->rect().center()));
        QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 5000);
        const QByteArray copied = ReadClipboardFromOutside();
        const QByteArray head = QFile::encodeName(file) + ":1:4: error: ";
        QVERIFY2(copied.startsWith(head), copied.constData());
        QVERIFY(copied.contains("[D004]\r\n"));
        QVERIFY(copied.endsWith("共检查 1 个文件：1 个错误，0 个警告\r\n"));
        QVERIFY(!QByteArray(copied).replace("\r\n", "").contains('\n'));
    }

    void closingTheMainWindowClosesIt() {
        QPointer<CheckWindow> check = check_.data();
        Tool("wmctrl", {"-i", "-c", Id(main_.get())});
        QTRY_VERIFY_WITH_TIMEOUT(!main_->isVisible(), 5000);
        QVERIFY(check && !check->isVisible());
    }

    // The program itself: closing its main window through the window manager
    // ends it, the check window open or not.
    void closingTheMainWindowEndsTheProgram() {
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(), {"--program"});
        QVERIFY(program.waitForStarted(10000));
        QElapsedTimer clock;
        clock.start();
        while (!program.canReadLine() && program.state() == QProcess::Running && clock.elapsed() < 20000) QTest::qWait(50);
        const QStringList ids = QString::fromLatin1(program.readLine()).split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(ids.size(), 2);
        // Both windows mapped, then the main window closed as a user closes it.
        const QString mainId = ids[0].trimmed(), checkId = ids[1].trimmed();
        QTRY_VERIFY_WITH_TIMEOUT(Tool("xwininfo", {"-id", checkId}).contains("IsViewable"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(Tool("xwininfo", {"-id", mainId}).contains("IsViewable"), 10000);
        Tool("wmctrl", {"-i", "-c", mainId});
        const bool ended = program.waitForFinished(10000);
        if (!ended) program.kill(), program.waitForFinished(5000);
        QVERIFY2(ended, "the program still ran after its main window was closed");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private:
    QTimer dialogGuard_;
    QString strayDialog_;
    std::unique_ptr<MainWindow> main_;
    QPointer<CheckWindow> check_;
};

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--program") return RunProgram(argc, argv);
    QApplication app(argc, argv);
    CheckWindowX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "check_window_x11_test.moc"
