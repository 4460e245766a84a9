// The output box's preview ("输出框预览") on the sample site: for every text
// the catalogue writes, its last character typed into the box, from the key
// press until the pane shows the rendered result and has painted it. The
// goal is on the 99th percentile over all keystrokes.
//
// Run by bench/run_benchmarks.sh, on the same platform as the window
// benchmarks.
#include "box_preview_window.h"
#include "catalogue.h"
#include "main_window.h"
#include "paint_probe.h"
#include "piece_preview.h"
#include "qt_text.h"
#include "results_table.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace zentaro;
using namespace zentaro::bench;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalP99Ms = 5.0;
constexpr int kRounds = 5;  // each text typed this many times

std::vector<QString> CatalogueTexts() {
    std::vector<QString> texts;
    for (const CataloguePage* page : Catalogue().pages)
        for (const TagGroup& group : page->groups)
            for (const GroupControl& control : group.controls)
                if (const auto* entry = std::get_if<TagEntry>(&control); entry && !entry->text.empty())
                    texts.push_back(ToQString(entry->text));
    return texts;
}

// Sleeps in an event loop until the pane shows the latest text's result: a
// GUI thread that polled would take the processor from the render it waits for.
bool WaitUntilShown(PiecePreview* preview) {
    if (preview->IsUpToDate()) return true;
    QEventLoop loop;
    QObject::connect(preview, &PiecePreview::resultShown, &loop, [&] {
        if (preview->IsUpToDate()) loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return preview->IsUpToDate();
}

// A key press and release that types `character`, as a keyboard (or an
// input method, for a Chinese character) delivers it.
void TypeCharacter(QWidget* box, QChar character) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    const std::size_t at = std::min(samples.size() - 1, static_cast<std::size_t>(share * static_cast<double>(samples.size())));
    return samples[at];
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);  // window settings stay out of the user's own
    QApplication app(argc, argv);
    MainWindow main;
    main.show();
    if (!QTest::qWaitForWindowExposed(&main)) return 3;
    main.OpenBoxPreview();
    auto* window = main.findChild<BoxPreviewWindow*>();
    PiecePreview* preview = window->preview();
    auto* page = window->findChild<QTextBrowser*>(QStringLiteral("预览页面"));
    QPlainTextEdit* box = main.findChild<QPlainTextEdit*>(QStringLiteral("编辑框1"));
    if (!QTest::qWaitForWindowExposed(window) || !preview || !page || !box) return 3;
    box->setFocus();

    // The sample site's database is made on the first render: before timing.
    box->setPlainText(QStringLiteral("{dede:global.cfg_webname/}"));
    if (!WaitUntilShown(preview)) return 4;
    if (preview->Shown().outcome == dedecms::render::PieceResult::Outcome::NoPage) {
        std::fprintf(stderr, "preview bench: %s\n", preview->Shown().message.c_str());
        return 4;
    }

    const std::vector<QString> texts = CatalogueTexts();
    std::vector<double> untilPainted, guiThreadCpu;
    PaintProbe probe(page->viewport());
    for (int round = 0; round < kRounds; ++round) {
        for (const QString& text : texts) {
            box->setPlainText(text.chopped(1));
            box->moveCursor(QTextCursor::End);
            if (!WaitUntilShown(preview)) return 5;
            QCoreApplication::processEvents();  // its paint, outside the timing
            probe.Arm();
            const double startCpu = ThreadCpuMs();
            const Clock::time_point start = Clock::now();
            TypeCharacter(box, text.back());
            if (!WaitUntilShown(preview) || !probe.Wait()) return 5;
            untilPainted.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            guiThreadCpu.push_back(ThreadCpuMs() - startCpu);
        }
    }
    const double p99 = Percentile(untilPainted, 0.99);
    Record({"box preview: keystroke until pane painted, p99",
            Format("%.2f ms (median %.2f ms, %zu keystrokes over %zu catalogue texts)", p99, Median(untilPainted),
                   untilPainted.size(), texts.size()),
            Format("<= %.0f ms", kGoalP99Ms), p99 <= kGoalP99Ms});
    // On a machine shared with other work, a keystroke's wall-clock time
    // includes the time others held the processor; the GUI thread's own
    // processor time (the render included, when it ran there) does not.
    Record({"  the same, GUI thread's processor time, p99",
            Format("%.2f ms (median %.2f ms)", Percentile(guiThreadCpu, 0.99), Median(guiThreadCpu)), "", std::nullopt});
    Record({"  the same, slowest keystroke", Format("%.2f ms", *std::max_element(untilPainted.begin(), untilPainted.end())), "",
            std::nullopt});
    // A missed goal is a figure like any other: the benchmarks after this one still run.
    const int missed = PrintTable();
    std::printf("\nGoals missed: %d. Platform: %s.\n", missed, qPrintable(QGuiApplication::platformName()));
    return 0;
}
