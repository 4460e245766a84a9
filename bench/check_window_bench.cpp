// Benchmarks of the check window ("模板检查") on what a designer opens: a
// folder of 2,000 generated templates (time until the table is complete, the
// longest time the GUI thread was busy without a break, peak memory in a fresh
// process), and one large template shown shaded in the source view.
//
// Run by bench/run_benchmarks.sh. The same binary, started with
// --peak-process FOLDER|-, is one fresh process of the peak-memory
// measurement: the window with that folder checked (or left empty).
#include "check_window.h"
#include "check_window_parts.h"
#include "peak_memory.h"
#include "private_folder.h"
#include "results_table.h"
#include "template_mix.h"
#include "theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace zentaro;
using namespace zentaro::bench;

namespace {

constexpr int kTemplates = 2000;
constexpr int kFolderRuns = 5;
constexpr double kTableGoalSeconds = 2.0;
constexpr double kLongestBlockGoalMs = 50.0;
constexpr double kPeakGoalMiB = 64.0;  // over the empty window
constexpr double kLargeShownGoalMs = 1000.0;

// ---------------------------------------------------------------------------
// The GUI thread's longest stretch without a break: a 1 ms timer on it
// notes the longest time between two of its ticks. Anything that holds the
// thread (handling results, laying out, painting) stretches a gap; so does a
// machine that does not run the thread at all for a while (other programs,
// or a virtual machine's processor taken by its host). The thread's own
// processor time in each gap tells the two apart.

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Blocks {
    double longestMs = 0;          // wall clock
    double cpuInLongestMs = 0;     // the GUI thread's own time in that gap
    double longestBusyMs = 0;      // the most processor time the GUI thread used in one gap
};

class BlockProbe : public QObject {
public:
    BlockProbe() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    }
    void Start() {
        blocks_ = {};
        clock_.start();
        lastNs_ = 0;
        lastCpuMs_ = ThreadCpuMs();
        timer_.start();
    }
    Blocks Stop() {
        Tick();
        timer_.stop();
        return blocks_;
    }

private:
    void Tick() {
        const qint64 now = clock_.nsecsElapsed();
        const double cpu = ThreadCpuMs();
        const double gapMs = static_cast<double>(now - lastNs_) / 1e6;
        if (gapMs > blocks_.longestMs) {
            blocks_.longestMs = gapMs;
            blocks_.cpuInLongestMs = cpu - lastCpuMs_;
        }
        blocks_.longestBusyMs = std::max(blocks_.longestBusyMs, cpu - lastCpuMs_);
        lastNs_ = now;
        lastCpuMs_ = cpu;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
    double lastCpuMs_ = 0;
    Blocks blocks_;
};

// Runs the event loop until `done` holds (false after the timeout).
template <typename Done>
bool RunUntil(Done done, int timeoutMs = 120000) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs) loop.quit();
    });
    poll.start();
    if (!done()) loop.exec();
    return done();
}

QString Summary(const QWidget* window) {
    return window->findChild<QLabel*>(QStringLiteral("检查摘要"))->text();
}

bool CheckEnded(const QWidget* window) {
    return !window->findChild<QProgressBar*>(QStringLiteral("检查进度"))->isVisible() &&
           Summary(window).startsWith(QStringLiteral("共检查"));
}

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(3);
}

// The source view has a file's text, shaded, and has painted it.
bool SourceShown(const QWidget* window) {
    // The title is an ElidedLabel, not a QLabel.
    const auto* label = window->findChild<const ElidedLabel*>(QStringLiteral("源文件名"));
    if (label == nullptr) Fail("the check window has no source title");
    const QString title = label->text();
    return !title.isEmpty() && !title.endsWith(QStringLiteral("正在载入…"));
}

// ---------------------------------------------------------------------------
// The folder of templates, in a private temporary folder.

class TemplateFolder {
public:
    // 2,000 pages of 4 to 28 KiB in 20 subfolders, as a site's template
    // folder holds them; returns the bytes written.
    std::size_t WriteSite() {
        std::size_t total = 0;
        for (int i = 0; i < kTemplates; ++i) {
            const std::filesystem::path folder = folder_.path() / "site" / ("channel" + std::to_string(i % 20));
            std::filesystem::create_directories(folder);
            const std::size_t bytes = (4 + static_cast<std::size_t>(i * 7919 % 25)) * 1024;
            const std::string page = GenerateTemplateMix(bytes, 1000 + static_cast<std::uint32_t>(i));
            std::ofstream(folder / ("page" + std::to_string(i) + ".htm"), std::ios::binary)
                .write(page.data(), static_cast<std::streamsize>(page.size()));
            total += page.size();
        }
        return total;
    }

    std::filesystem::path WriteLarge(std::size_t mebibytes) {
        const std::filesystem::path file = folder_.path() / ("large-" + std::to_string(mebibytes) + ".htm");
        const std::string page = GenerateTemplateMix(mebibytes << 20);
        std::ofstream(file, std::ios::binary).write(page.data(), static_cast<std::streamsize>(page.size()));
        return file;
    }

    std::filesystem::path Site() const { return folder_.path() / "site"; }

private:
    PrivateFolder folder_;
};

// ---------------------------------------------------------------------------
// Peak memory: one fresh process per measurement (PeakOfProcessKiB), as the
// program starts.

// The look the program gives every window before the first is made.
void UseProgramLook() {
    UseDefaultGuiFont();
    ApplySkin(kStartupSkin);
}

int RunPeakProcess(int argc, char** argv) {
    QApplication app(argc, argv);
    UseProgramLook();
    CheckWindow window(nullptr);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 3;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (folder != QStringLiteral("-")) {
        window.OpenPaths({folder});
        if (!RunUntil([&] { return CheckEnded(&window) && SourceShown(&window); })) return 3;
    }
    QCoreApplication::processEvents();
    return 0;
}

// ---------------------------------------------------------------------------
// The measurements in this process.

struct FolderRun {
    double seconds;
    Blocks blocks;
};

FolderRun CheckFolder(CheckWindow& window, const QString& folder) {
    BlockProbe probe;
    QElapsedTimer clock;
    probe.Start();
    clock.start();
    window.OpenPaths({folder});
    if (!RunUntil([&] { return CheckEnded(&window); })) Fail("the folder's check did not end");
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    // What follows at once, the first row's source, counts for the blocks too.
    if (!RunUntil([&] { return SourceShown(&window); })) Fail("no source was shown");
    QTest::qWait(50);
    return {seconds, probe.Stop()};
}

struct LargeRun {
    double shownMs;
    Blocks blocks;
};

// Notes the first paint of the source view once it shows a file's text: the
// moment a user sees the shaded source.
class ShownPaint : public QObject {
public:
    ShownPaint(const QWidget* window, QWidget* viewport, const QElapsedTimer& clock)
        : window_(window), viewport_(viewport), clock_(clock) {
        viewport_->installEventFilter(this);
    }
    ~ShownPaint() override { viewport_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && atNs_ < 0 && SourceShown(window_)) atNs_ = clock_.nsecsElapsed();
        return false;
    }
    qint64 atNs() const { return atNs_; }

private:
    const QWidget* window_;
    QWidget* viewport_;
    const QElapsedTimer& clock_;
    qint64 atNs_ = -1;
};

// Opens one large template: from the open until its source is painted,
// shaded, with the longest block of the GUI thread on the way.
LargeRun ShowLarge(CheckWindow& window, const QString& file) {
    auto* view = window.findChild<QPlainTextEdit*>(QStringLiteral("源文本"));
    BlockProbe probe;
    QElapsedTimer clock;
    clock.start();
    ShownPaint painted(&window, view->viewport(), clock);
    probe.Start();
    window.OpenPaths({file});
    if (!RunUntil([&] { return CheckEnded(&window) && painted.atNs() >= 0; })) Fail("the large file was not shown");
    const double shownMs = static_cast<double>(painted.atNs()) / 1e6;
    QTest::qWait(50);
    return {shownMs, probe.Stop()};
}

// The longest block of the runs against the goal, and how much of it the
// GUI thread itself was busy; then the longest the GUI thread was busy in
// one block (a machine that lent the processor elsewhere does not count).
void RecordBlocks(const std::string& what, const std::vector<Blocks>& runs, bool withGoal = true) {
    Blocks worst;
    double busiest = 0;
    std::vector<double> longest;
    for (const Blocks& run : runs) {
        if (run.longestMs > worst.longestMs) worst = run;
        busiest = std::max(busiest, run.longestBusyMs);
        longest.push_back(run.longestMs);
    }
    const std::string goal = withGoal ? Format("< %.0f ms", kLongestBlockGoalMs) : "";
    const auto met = [&](double ms) { return withGoal ? std::optional<bool>(ms < kLongestBlockGoalMs) : std::nullopt; };
    Record({what + ": longest GUI thread block",
            Format("%.1f ms (busy %.1f ms of it; median of %zu runs %.1f ms)", worst.longestMs, worst.cpuInLongestMs,
                   runs.size(), Median(longest)),
            goal, met(worst.longestMs)});
    Record({"  the GUI thread's own work in one block", Format("%.1f ms (thread CPU time)", busiest), goal, met(busiest)});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--peak-process") return RunPeakProcess(argc, argv);

    TemplateFolder folder;
    std::fprintf(stderr, "writing %d templates...\n", kTemplates);
    const std::size_t siteBytes = folder.WriteSite();
    const std::filesystem::path large1 = folder.WriteLarge(1);
    const std::filesystem::path large4 = folder.WriteLarge(4);

    // Before this process holds any window.
    std::fprintf(stderr, "peak memory in fresh processes...\n");
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<double> emptyMiB, checkedMiB;
    for (int round = 0; round < 3; ++round) {
        const long empty = PeakOfProcessKiB({self, "--peak-process", "-"});
        const long checked = PeakOfProcessKiB({self, "--peak-process", folder.Site().string()});
        if (empty < 0 || checked < 0) Fail("a peak-memory process failed");
        emptyMiB.push_back(static_cast<double>(empty) / 1024);
        checkedMiB.push_back(static_cast<double>(checked) / 1024);
    }

    QApplication app(argc, argv);
    UseProgramLook();
    CheckWindow window(nullptr);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) Fail("the check window was not exposed");

    std::fprintf(stderr, "checking the folder %d times...\n", kFolderRuns);
    std::vector<double> seconds;
    std::vector<Blocks> folderBlocks;
    for (int run = 0; run < kFolderRuns; ++run) {
        const FolderRun result = CheckFolder(window, QString::fromStdString(folder.Site().string()));
        seconds.push_back(result.seconds);
        folderBlocks.push_back(result.blocks);
    }
    const int rows = window.findChild<QTableView*>(QStringLiteral("检查结果表"))->model()->rowCount();

    std::fprintf(stderr, "showing large templates...\n");
    std::vector<double> shown1, shown4;
    std::vector<Blocks> blocks1, blocks4;
    for (int run = 0; run < 3; ++run) {
        const LargeRun one = ShowLarge(window, QString::fromStdString(large1.string()));
        shown1.push_back(one.shownMs);
        blocks1.push_back(one.blocks);
        const LargeRun four = ShowLarge(window, QString::fromStdString(large4.string()));
        shown4.push_back(four.shownMs);
        blocks4.push_back(four.blocks);
    }

    const double tableSeconds = Median(seconds);
    Record({"check window, 2,000 templates: open until the table is complete",
            Format("%.2f s (%.0f MB, %d rows, median of %d)", tableSeconds, static_cast<double>(siteBytes) / 1e6, rows,
                   kFolderRuns),
            Format("<= %.1f s", kTableGoalSeconds), tableSeconds <= kTableGoalSeconds});
    RecordBlocks("check window, 2,000 templates", folderBlocks);
    const double extraMiB = Median(checkedMiB) - Median(emptyMiB);
    Record({"check window, 2,000 templates: peak memory (VmHWM) over empty",
            Format("%+.1f MiB (%.1f / %.1f MiB, fresh processes)", extraMiB, Median(checkedMiB), Median(emptyMiB)),
            Format("<= %.0f MiB", kPeakGoalMiB), extraMiB <= kPeakGoalMiB});
    Record({"check window, 1 MiB template: open until shown shaded", Format("%.0f ms (median of 3)", Median(shown1)),
            Format("<= %.0f ms", kLargeShownGoalMs), Median(shown1) <= kLargeShownGoalMs});
    RecordBlocks("check window, 1 MiB template", blocks1);
    Record({"check window, 4 MiB template: open until shown shaded", Format("%.0f ms (median of 3)", Median(shown4)), "",
            std::nullopt});
    RecordBlocks("check window, 4 MiB template", blocks4, false);

    const int missed = PrintTable();
    std::printf("\nGoals missed: %d. MB = 10^6 bytes. Platform: %s.\n", missed,
                qPrintable(QGuiApplication::platformName()));
    return 0;
}
