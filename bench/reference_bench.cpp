// Benchmarks of the window 标签大全: from its menu item to its first paint,
// and a keystroke in a value field until the composed tag (and its live
// check) holds the new text. Part of zentaro_bench; figures go to its table.
#include "main_window.h"
#include "paint_probe.h"
#include "qt_text.h"
#include "reference_window.h"
#include "results_table.h"
#include "dedecms/reference/tag_reference.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace zentaro;
using namespace zentaro::bench;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

[[noreturn]] void GiveUp(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::exit(3);
}

// A main window of its own, shown, for as long as one benchmark runs.
std::unique_ptr<MainWindow> ShownMainWindow() {
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) GiveUp("the main window was not exposed");
    return window;
}

QAction* ReferenceMenuItem(MainWindow& window) {
    for (QAction* menu : window.menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == QStringLiteral("标签大全…")) return item;
    GiveUp("no menu item 标签大全…");
}

// ReferenceWindow has no meta-object of its own: findChild would take any widget.
ReferenceWindow* ReferenceWindowOf(MainWindow& window) {
    for (QObject* child : window.children())
        if (auto* reference = dynamic_cast<ReferenceWindow*>(child)) return reference;
    return nullptr;
}

// Watches the whole application for the first paint of a reference window:
// the window does not exist before the menu item makes it, and it may be
// painted before the item's trigger returns (an expose delivered at once).
class FirstPaintOfReferenceWindow : public QObject {
public:
    FirstPaintOfReferenceWindow() { qApp->installEventFilter(this); }
    ~FirstPaintOfReferenceWindow() override { qApp->removeEventFilter(this); }

    // False when no paint came within the timeout.
    bool Wait(int timeoutMs = 10000) {
        const Clock::time_point start = Clock::now();
        while (!painted_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (!painted_ && Seconds(start, Clock::now()) * 1e3 > timeoutMs) return false;
        }
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && dynamic_cast<ReferenceWindow*>(watched)) painted_ = true;
        return false;
    }

private:
    bool painted_ = false;
};

// Seconds from the menu item's trigger until the new window's first paint has
// been delivered and the pass that painted it has ended (as PaintProbe
// tells); the window is then destroyed, so that each round opens a fresh one.
double OpenUntilFirstPaint(MainWindow& main, QAction* item) {
    double seconds = 0;
    {
        FirstPaintOfReferenceWindow probe;
        const Clock::time_point start = Clock::now();
        item->trigger();
        if (!probe.Wait()) GiveUp("no paint of the reference window");
        seconds = Seconds(start, Clock::now());
    }
    ReferenceWindow* window = ReferenceWindowOf(main);
    if (!window) GiveUp("the menu item opened no reference window");
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return seconds;
}

void BM_ReferenceWindowOpenUntilFirstPaint(benchmark::State& state) {
    std::unique_ptr<MainWindow> main = ShownMainWindow();
    QAction* item = ReferenceMenuItem(*main);
    OpenUntilFirstPaint(*main, item);  // one-time costs: the reference's tables, fonts of its sizes
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.push_back(OpenUntilFirstPaint(*main, item));
        state.SetIterationTime(seconds.back());
    }
    const double ms = Median(seconds) * 1e3;
    state.counters["median_ms"] = ms;
    Record({"reference window: open until first paint", Format("%.1f ms (median)", ms), "<= 50 ms", ms <= 50});
}
BENCHMARK(BM_ReferenceWindowOpenUntilFirstPaint)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// Typing "5" into arclist's row, then Backspace, in turns: from the key press
// until the composed box holds the new tag (the live check has run by then:
// both happen in the keystroke's own handling), and until the box is
// repainted with it.
void BM_ReferenceKeystrokeUntilComposed(benchmark::State& state) {
    std::unique_ptr<MainWindow> main = ShownMainWindow();
    main->OpenReferenceWindow();
    ReferenceWindow* window = ReferenceWindowOf(*main);
    if (!window || !QTest::qWaitForWindowExposed(window)) GiveUp("the reference window was not exposed");
    window->ShowTag(dedecms::FindTag("arclist").front());
    auto* row = window->findChild<QLineEdit*>(QStringLiteral("属性值_row"));
    auto* composed = window->findChild<QPlainTextEdit*>(QStringLiteral("组合标签"));
    auto* findings = window->findChild<QListWidget*>(QStringLiteral("检查结果"));
    if (!row || !composed || !findings) GiveUp("no row field, composed box or findings list in the reference window");
    row->setFocus();
    QCoreApplication::processEvents();

    PaintProbe composedProbe(composed->viewport());
    std::vector<double> untilComposed, untilShown;
    bool typeNext = true;
    for (auto _ : state) {
        composedProbe.Arm();
        const Clock::time_point start = Clock::now();
        QTest::keyClick(row, typeNext ? Qt::Key_5 : Qt::Key_Backspace);
        const bool holdsRow = composed->toPlainText().contains(QStringLiteral("row='5'"));
        const Clock::time_point composedAt = Clock::now();
        if (holdsRow != typeNext || findings->count() != 1) {
            state.SkipWithError("the composed box does not hold the typed value");
            return;
        }
        if (!composedProbe.Wait()) {
            state.SkipWithError("the composed box was not repainted");
            return;
        }
        untilComposed.push_back(Seconds(start, composedAt));
        untilShown.push_back(Seconds(start, Clock::now()));
        state.SetIterationTime(untilComposed.back());
        typeNext = !typeNext;
    }
    const double composedMs = Median(untilComposed) * 1e3, shownMs = Median(untilShown) * 1e3;
    state.counters["composed_ms"] = composedMs;
    state.counters["shown_ms"] = shownMs;
    Record({"reference window: keystroke until composed text updated",
            Format("%.3f ms (repainted after %.3f ms)", composedMs, shownMs), "<= 1 ms", composedMs <= 1});
}
BENCHMARK(BM_ReferenceKeystrokeUntilComposed)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
