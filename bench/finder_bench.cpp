// The finder: a keystroke in its field until its list holds the results for
// the new text, over the way a designer types a query: an attribute name
// letter by letter, corrected with Backspace, and a Chinese caption
// committed by the input method.
#include "main_window.h"
#include "results_table.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

using namespace zentaro;
using namespace zentaro::bench;

namespace {

using Clock = std::chrono::steady_clock;

// One step of the typing: a key, or a text the input method commits.
struct Keystroke {
    Qt::Key key = Qt::Key_unknown;
    const char16_t* commit = nullptr;
};

// "arclist", Backspace twice, " titlelen", all erased; then "栏目" as a Chinese input
// method commits it, one character at a time; then the field emptied.
std::vector<Keystroke> TypingSequence() {
    std::vector<Keystroke> keys;
    for (const char c : std::string_view("arclist")) keys.push_back({Qt::Key(Qt::Key_A + (c - 'a'))});
    keys.push_back({Qt::Key_Backspace});
    keys.push_back({Qt::Key_Backspace});
    keys.push_back({Qt::Key_Space});
    for (const char c : std::string_view("titlelen")) keys.push_back({Qt::Key(Qt::Key_A + (c - 'a'))});
    for (int i = 0; i < 14; ++i) keys.push_back({Qt::Key_Backspace});  // "arcli titlelen" gone
    keys.push_back({Qt::Key_unknown, u"栏"});
    keys.push_back({Qt::Key_unknown, u"目"});
    keys.push_back({Qt::Key_Backspace});
    keys.push_back({Qt::Key_Backspace});
    return keys;
}

void Press(QLineEdit* field, const Keystroke& stroke) {
    if (stroke.commit) {
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf16(stroke.commit));
        QApplication::sendEvent(field, &commit);
    } else {
        QTest::keyClick(field, stroke.key);
    }
}

void BM_FinderKeystrokeUntilResults(benchmark::State& state) {
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        state.SkipWithError("the main window was not exposed");
        return;
    }
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    auto* field = window->findChild<QLineEdit*>(QStringLiteral("查找框"));
    auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("查找结果"));
    if (!field || !list || !field->isVisible()) {
        state.SkipWithError("Ctrl+F did not open the finder");
        return;
    }
    QCoreApplication::processEvents();

    // The list holds the new results when the model has been reset: the
    // model's reset comes last in the field's handling of the key.
    Clock::time_point reset{};
    QObject::connect(list->model(), &QAbstractItemModel::modelReset, [&] { reset = Clock::now(); });

    const std::vector<Keystroke> typing = TypingSequence();
    std::vector<double> seconds;
    std::size_t next = 0;
    for (auto _ : state) {
        const Keystroke& stroke = typing[next];
        next = (next + 1) % typing.size();
        reset = {};
        const Clock::time_point start = Clock::now();
        Press(field, stroke);
        if (reset == Clock::time_point{}) {
            state.SkipWithError("a keystroke did not change the results");
            break;
        }
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        seconds.push_back(elapsed);
        state.SetIterationTime(elapsed);
        QCoreApplication::processEvents();  // the list's repaint, outside the timing
    }
    window.reset();
    QCoreApplication::processEvents();
    if (seconds.empty()) return;

    const double medianMs = Median(seconds) * 1e3;
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    const double worstMs = sorted.back() * 1e3;
    state.counters["median_ms"] = medianMs;
    Record({"finder: keystroke until results shown", Format("%.3f ms (worst %.3f ms)", medianMs, worstMs), "<= 2 ms",
            medianMs <= 2.0});
}
BENCHMARK(BM_FinderKeystrokeUntilResults)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
