// Benchmarks of the DedeCMS template reader and of the whole check on
// generated template mixes of 1, 4, 16 and 64 MiB: throughput, how time grows
// with size, and the peak memory of a fresh process checking one file. The
// figures end up in one table against their goals.
//
// Run by bench/run_benchmarks.sh. Options of its own (the rest go to Google
// Benchmark):
//   --checker=PATH     measure the peak memory of `PATH FILE` (the command
//                      line checker) instead of this program's own whole check
//   --check-file FILE  the whole check of one file, as one fresh process of
//                      the peak-memory measurement (and for a profiler)
//   --write-mix MIB FILE  writes the generated mix of MIB MiB to FILE
#include "peak_memory.h"
#include "private_folder.h"
#include "progress_reporter.h"
#include "dedecms/checks/baseline.h"
#include "dedecms/checks/checker.h"
#include "dedecms/fixes/fix_engine.h"
#include "dedecms/report/report.h"
#include "results_table.h"
#include "dedecms/checks/suppressions.h"
#include "dedecms/reading/tag_reader.h"
#include "dedecms/pipeline/verified_check.h"
#include "template_mix.h"
#include "text/text_locator.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

using namespace zentaro::dedecms;
using namespace zentaro::text;
using namespace zentaro::bench;

namespace {

using Clock = std::chrono::steady_clock;

struct SizeRun {
    std::size_t mebibytes;
    int iterations;  // enough for a stable median, about a second per size
};
constexpr SizeRun kSizes[] = {{1, 60}, {4, 20}, {16, 8}, {64, 5}};

constexpr double kReaderGoalMBps = 200;
constexpr double kWholeCheckGoalMBps = 100;
// Suppressions and the baseline run on every checked file after the check:
// each should cost at most a fifth of a whole check at its goal speed.
constexpr double kAfterCheckGoalMBps = 5 * kWholeCheckGoalMBps;
// --fix: every round of fixes checks the text again, so half a whole check.
constexpr double kFixGoalMBps = 50;
// Suppression comments and a baseline on top of a whole check.
constexpr double kFilteredCheckGoalPercent = 10;
constexpr std::size_t kFilteredCheckMebibytes = 16;
constexpr double kGrowthGoal = 1.1;
constexpr double kPeakSlackMiB = 10;  // peak memory goal: 2 x file + this

const std::string& Mix(std::size_t mebibytes) {
    static std::map<std::size_t, std::string> mixes;
    auto it = mixes.find(mebibytes);
    if (it == mixes.end()) it = mixes.emplace(mebibytes, GenerateTemplateMix(mebibytes << 20)).first;
    return it->second;
}

// ---------------------------------------------------------------------------
// What is measured.

struct ReadCounts {
    std::size_t tags = 0;       // every {dede:} tag read, kept or dropped
    std::size_t fieldTags = 0;  // every [field:] tag read in the inner texts
    StopKind stop = StopKind::None;
};

// The reading the engine does: every {dede:} tag of the file, and the inner
// text of every kept tag read again for [field:] tags, as the block tags'
// handlers do.
ReadCounts ReadEveryTag(std::string_view fileBytes) {
    const std::string_view text = EngineText(fileBytes);
    ReadCounts counts;
    TagReader reader(text);
    ReadTag tag;
    ReadTag fieldTag;
    while (reader.Next(tag)) {
        ++counts.tags;
        if (!tag.kept() || tag.inner.begin == tag.inner.end) continue;
        TagReader fields(text.substr(tag.inner.begin, tag.inner.end - tag.inner.begin), kFieldTags, tag.inner.begin);
        while (fields.Next(fieldTag)) ++counts.fieldTags;
    }
    counts.stop = reader.stop().kind;
    return counts;
}

// Takes what is written and throws it away.
class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// What the command line checker does with one file after reading it.
std::size_t WholeCheck(std::string_view fileBytes, std::ostream& out) {
    const Encoding encoding = DetectEncoding(fileBytes);
    const std::vector<Finding> findings = CheckTemplate(fileBytes, encoding);
    WriteGccReport({"mix.htm", fileBytes, encoding, findings}, out);
    return findings.size();
}

// What the command does for one file without --fix: the check, its fixes
// verified (in the file's own bytes, as the command reads them), the gcc
// report. `fileBytes` ends as it began.
std::size_t CommandCheck(std::string& fileBytes, std::ostream& out) {
    const Encoding encoding = DetectEncoding(fileBytes);
    const std::vector<Finding> findings = CheckFileInPlace(fileBytes, encoding);
    WriteGccReport({"mix.htm", fileBytes, encoding, findings}, out);
    return findings.size();
}

// The mix with a suppression comment before every 40th line, and its
// findings: what the suppressions and the baseline are measured on.
struct SuppressedMix {
    std::string text;
    Encoding encoding = Encoding::Utf8;
    std::vector<Finding> findings;
};

const SuppressedMix& MixWithSuppressions(std::size_t mebibytes) {
    static std::map<std::size_t, SuppressedMix> mixes;
    auto it = mixes.find(mebibytes);
    if (it != mixes.end()) return it->second;
    const std::string& mix = Mix(mebibytes);
    SuppressedMix made;
    made.text.reserve(mix.size() + mix.size() / 40);
    std::size_t line = 0;
    for (std::size_t at = 0; at < mix.size();) {
        const std::size_t end = std::min(mix.find('\n', at), mix.size() - 1) + 1;
        if (++line % 40 == 0) made.text += "<!-- zentaro-check-disable-next-line D101,D102 -->\n";
        made.text.append(mix, at, end - at);
        at = end;
    }
    made.encoding = DetectEncoding(made.text);
    // What the command records in a baseline: the findings after the
    // comments, those of comments that silence nothing among them.
    made.findings = ApplySuppressions(made.text, made.encoding, CheckTemplate(made.text, made.encoding));
    return mixes.emplace(mebibytes, std::move(made)).first->second;
}

std::size_t FilteredWholeCheck(std::string_view fileBytes, const std::string& baselineJson, std::ostream& out);

// ---------------------------------------------------------------------------
// Benchmarks: the median time per size goes to `Medians()`.

enum class Measured {
    Reader,
    WholeCheck,
    CommandCheck,
    Suppressions,
    Baseline,
    Fix,
    // The whole check of the mix with suppression comments, plain and (in
    // the same iterations) with the comments applied and a baseline of the
    // same text filtering it.
    SuppressedCheck,
    FilteredCheck,
};

std::map<Measured, std::map<std::size_t, double>>& Medians() {
    static std::map<Measured, std::map<std::size_t, double>> medians;
    return medians;
}

// FilteredCheck: the median of each iteration's filtered time over its plain
// one, the pairs run back to back.
std::optional<double>& FilteredRatio() {
    static std::optional<double> ratio;
    return ratio;
}

struct MixContents {
    ReadCounts counts;
    std::size_t findings = 0;
};
std::map<std::size_t, MixContents>& Contents() {
    static std::map<std::size_t, MixContents> contents;
    return contents;
}

void BM_Template(benchmark::State& state, Measured measured, std::size_t mebibytes) {
    const std::string& mix = Mix(mebibytes);
    DiscardingBuffer discarded;
    std::ostream out(&discarded);
    // Untimed first round: faults the pages in and checks that the mix is
    // read to its end (a fault that stopped the reader would measure nothing).
    MixContents& contents = Contents()[mebibytes];
    contents.counts = ReadEveryTag(mix);
    if (contents.counts.stop != StopKind::None) {
        state.SkipWithError("the reader stopped before the end of the generated mix");
        return;
    }
    contents.findings = WholeCheck(mix, out);

    if (measured == Measured::Fix) {
        // A mix without a fixable fault would measure one check only.
        const FixOutcome outcome = ApplyFixes(mix, DetectEncoding(mix), {}, FixLevel::Safe);
        if (outcome.fixed.empty()) {
            state.SkipWithError("the generated mix has nothing to fix");
            return;
        }
        state.counters["fixed"] = static_cast<double>(outcome.fixed.size());
    }
    std::vector<double> seconds;
    const SuppressedMix* suppressed = nullptr;
    std::string baselineJson;
    const bool onSuppressedMix = measured == Measured::Suppressions || measured == Measured::Baseline ||
                                 measured == Measured::SuppressedCheck || measured == Measured::FilteredCheck;
    if (onSuppressedMix) {
        suppressed = &MixWithSuppressions(mebibytes);
        BaselineWriter writer("/site/baseline.json");
        writer.Add("/site/mix.htm", suppressed->text, suppressed->encoding, suppressed->findings);
        baselineJson = writer.Json();
        // A baseline that took nothing would measure nothing.
        std::string error;
        std::optional<Baseline> check = Baseline::Parse(baselineJson, "/site", error);
        if (!check || suppressed->findings.empty() ||
            !check->Filter("/site/mix.htm", suppressed->text, suppressed->encoding, suppressed->findings).empty()) {
            state.SkipWithError("the baseline does not take every finding of the mix");
            return;
        }
        state.counters["findings"] = static_cast<double>(suppressed->findings.size());
    }
    std::string ownCopy;  // the command's own bytes, with the room it reads them with
    if (measured == Measured::CommandCheck) {
        ownCopy.reserve(mix.size() + mix.size() / 1024 + 256);
        ownCopy = mix;
    }
    std::vector<double> plainSeconds;  // FilteredCheck: the plain check of each iteration
    for (auto _ : state) {
        if (measured == Measured::FilteredCheck) {
            // Both checks in each iteration, each first in turn: the
            // machine's speed drifts between two runs by more than the
            // difference measured.
            const auto time = [&](auto run) {
                const Clock::time_point start = Clock::now();
                benchmark::DoNotOptimize(run());
                return std::chrono::duration<double>(Clock::now() - start).count();
            };
            const auto plain = [&] { return WholeCheck(suppressed->text, out); };
            const auto filtered = [&] { return FilteredWholeCheck(suppressed->text, baselineJson, out); };
            double elapsed = 0;
            if (seconds.size() % 2 == 0) {
                plainSeconds.push_back(time(plain));
                elapsed = time(filtered);
            } else {
                elapsed = time(filtered);
                plainSeconds.push_back(time(plain));
            }
            state.SetIterationTime(elapsed);
            seconds.push_back(elapsed);
            continue;
        }
        // Outside the time: a fresh copy of the findings and of the baseline.
        const bool filtersOnly = measured == Measured::Suppressions || measured == Measured::Baseline;
        std::vector<Finding> findings = filtersOnly ? suppressed->findings : std::vector<Finding>{};
        std::string error;
        std::optional<Baseline> baseline;
        if (measured == Measured::Baseline) baseline = Baseline::Parse(baselineJson, "/site", error);
        const Clock::time_point start = Clock::now();
        switch (measured) {
            case Measured::Reader: benchmark::DoNotOptimize(ReadEveryTag(mix)); break;
            case Measured::WholeCheck: benchmark::DoNotOptimize(WholeCheck(mix, out)); break;
            case Measured::CommandCheck: benchmark::DoNotOptimize(CommandCheck(ownCopy, out)); break;
            case Measured::Suppressions:
                benchmark::DoNotOptimize(
                    ApplySuppressions(suppressed->text, suppressed->encoding, std::move(findings)));
                break;
            case Measured::Baseline:
                benchmark::DoNotOptimize(
                    baseline->Filter("/site/mix.htm", suppressed->text, suppressed->encoding, std::move(findings)));
                break;
            case Measured::Fix:
                benchmark::DoNotOptimize(ApplyFixes(mix, DetectEncoding(mix), {}, FixLevel::Safe));
                break;
            case Measured::SuppressedCheck:
            case Measured::FilteredCheck: break;  // both above
        }
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds.push_back(elapsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mix.size()));
    Medians()[measured][mebibytes] = Median(seconds);
    if (!plainSeconds.empty()) {
        Medians()[Measured::SuppressedCheck][mebibytes] = Median(plainSeconds);
        std::vector<double> ratios;
        for (std::size_t i = 0; i < plainSeconds.size(); ++i) ratios.push_back(seconds[i] / plainSeconds[i]);
        FilteredRatio() = Median(ratios);
    }
}

// The check of one file as the command runs it with a baseline: the baseline
// read, the file checked, its suppression comments and the baseline applied,
// what is left reported.
std::size_t FilteredWholeCheck(std::string_view fileBytes, const std::string& baselineJson, std::ostream& out) {
    std::string error;
    std::optional<Baseline> baseline = Baseline::Parse(baselineJson, "/site", error);
    const Encoding encoding = DetectEncoding(fileBytes);
    // As the faces check a file: its suppression comments applied in the
    // same call (read meanwhile, for a large file).
    std::vector<Finding> findings = CheckFileWithoutFixes(fileBytes, encoding);
    findings = baseline->Filter("/site/mix.htm", fileBytes, encoding, std::move(findings));
    WriteGccReport({"mix.htm", fileBytes, encoding, findings}, out);
    return findings.size();
}

void RegisterBenchmarks() {
    for (const auto& [measured, name] : {std::pair{Measured::Reader, "Reader"}, std::pair{Measured::WholeCheck, "WholeCheck"},
                                         std::pair{Measured::CommandCheck, "CommandCheck"},
                                         std::pair{Measured::Suppressions, "Suppressions"},
                                         std::pair{Measured::Baseline, "Baseline"}}) {
        for (const SizeRun& size : kSizes) {
            benchmark::RegisterBenchmark((std::string(name) + "/" + std::to_string(size.mebibytes) + "MiB").c_str(),
                                         BM_Template, measured, size.mebibytes)
                ->Iterations(size.iterations)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    // Fixing checks the text once per round: fewer iterations, the same sizes.
    for (const SizeRun& size : kSizes) {
        benchmark::RegisterBenchmark(("Fix/" + std::to_string(size.mebibytes) + "MiB").c_str(), BM_Template,
                                     Measured::Fix, size.mebibytes)
            ->Iterations(std::max(3, size.iterations / 4))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    // One size; the plain check runs in the same iterations (see BM_Template).
    benchmark::RegisterBenchmark(("FilteredCheck/" + std::to_string(kFilteredCheckMebibytes) + "MiB").c_str(), BM_Template,
                                 Measured::FilteredCheck, kFilteredCheckMebibytes)
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// ---------------------------------------------------------------------------
// Peak memory: one fresh process per size, checking a file written to a
// private temporary folder.

// The checker exits 1 when it found something; only a failure to run, read
// or check (status 2 and up) makes the figure useless.
constexpr int kCheckerFoundSomething = 1;

struct PeakMemory {
    std::size_t mebibytes;
    long kib;  // -1: the check did not run to its end
};

// Before the benchmarks, while this process holds no mix: each mix is made,
// written and freed before its check runs.
std::vector<PeakMemory> MeasurePeakMemory(const std::string& checker) {
    PrivateFolder folder;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<PeakMemory> peaks;
    for (const SizeRun& size : kSizes) {
        const std::filesystem::path file = folder.path() / ("mix-" + std::to_string(size.mebibytes) + ".htm");
        {
            const std::string mix = GenerateTemplateMix(size.mebibytes << 20);
            std::ofstream(file, std::ios::binary).write(mix.data(), static_cast<std::streamsize>(mix.size()));
        }
        malloc_trim(0);
        peaks.push_back({size.mebibytes, checker.empty() ? PeakOfProcessKiB({self, "--check-file", file.string()}, kCheckerFoundSomething)
                                                         : PeakOfProcessKiB({checker, file.string()}, kCheckerFoundSomething)});
        std::filesystem::remove(file);
    }
    return peaks;
}

void RecordPeakMemory(const std::vector<PeakMemory>& peaks) {
    for (const PeakMemory& peak : peaks) {
        const double goalMiB = 2.0 * static_cast<double>(peak.mebibytes) + kPeakSlackMiB;
        const std::string what = Format("peak memory (VmHWM), check of a %zu MiB file", peak.mebibytes);
        const std::string goal = Format("<= %.0f MiB", goalMiB);
        if (peak.kib < 0) {
            Record({what, "failed to run", goal, false});
            continue;
        }
        const double mib = static_cast<double>(peak.kib) / 1024;
        Record({what, Format("%.1f MiB", mib), goal, mib <= goalMiB});
    }
}

// One fresh process of the peak-memory measurement: reads the file as the
// command line checker does, whole, then checks it.
int RunCheckFile(const char* path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return 2;
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return 2;
    DiscardingBuffer discarded;
    std::ostream out(&discarded);
    WholeCheck(bytes, out);
    return 0;
}

// ---------------------------------------------------------------------------
// A site's template folder checked by the command, as a designer runs it:
// 2,000 pages of 4 to 28 KiB in 20 folders under templets/, with the site's
// .zentaro-check.toml at its root. The whole command in a fresh process,
// with the configuration and with --no-config, runs alternating.

constexpr int kSiteTemplates = 2000;
constexpr int kSiteRuns = 20;  // pairs, half of them with the configuration first: each pair alone varies by ±30 %
constexpr double kConfigCostGoalPercent = 10;

constexpr std::string_view kSiteConfig = R"(# a site's shared settings
fail-level = "warning"
ignore = ["templets/old/**", "**/*.bak.htm"]

[engine]
"templets/**" = "page"
"member/templets/**" = "member"

[checks.D101]
severity = "warning"
[checks.D104]
severity = "error"
ignore = ["templets/default/channel1*/**"]
[checks.D202]
enabled = false
)";

struct SiteRun {
    std::size_t bytes = 0;
    double withConfig = -1;     // median seconds; negative: the command failed
    double withoutConfig = -1;
    double ratio = 0;           // with / without, from pairs run back to back (see MeasureSite)
};

SiteRun MeasureSite(const std::string& checker) {
    SiteRun run;
    if (checker.empty()) return run;
    PrivateFolder folder;
    const std::filesystem::path site = folder.path() / "site";
    for (int i = 0; i < kSiteTemplates; ++i) {
        const std::filesystem::path dir = site / "templets" / "default" / ("channel" + std::to_string(i % 20));
        std::filesystem::create_directories(dir);
        const std::size_t bytes = (4 + static_cast<std::size_t>(i * 7919 % 25)) * 1024;
        const std::string page = GenerateTemplateMix(bytes, 1000 + static_cast<std::uint32_t>(i));
        std::ofstream(dir / ("page" + std::to_string(i) + ".htm"), std::ios::binary)
            .write(page.data(), static_cast<std::streamsize>(page.size()));
        run.bytes += page.size();
    }
    std::ofstream(site / ".zentaro-check.toml", std::ios::binary) << kSiteConfig;
    const std::vector<std::string> withConfig = {checker, site.string()};
    const std::vector<std::string> withoutConfig = {checker, "--no-config", site.string()};
    // One untimed run each: the files are in the page cache for all.
    if (SecondsOfProcess(withConfig, kCheckerFoundSomething) < 0 ||
        SecondsOfProcess(withoutConfig, kCheckerFoundSomething) < 0) {
        return run;
    }
    // Each pair back to back, each first in turn: the machine's speed drifts
    // between runs by more than the difference measured.
    std::vector<double> with, without, ratios;
    for (int i = 0; i < kSiteRuns; ++i) {
        const bool withFirst = i % 2 == 0;
        const double first = SecondsOfProcess(withFirst ? withConfig : withoutConfig, kCheckerFoundSomething);
        const double second = SecondsOfProcess(withFirst ? withoutConfig : withConfig, kCheckerFoundSomething);
        with.push_back(withFirst ? first : second);
        without.push_back(withFirst ? second : first);
        if (with.back() < 0 || without.back() < 0) return run;
        ratios.push_back(with.back() / without.back());
    }
    // Whichever runs second in a pair gains or loses a little (caches, the
    // processor's clock): each two pairs, one in each order, give one ratio
    // (their geometric mean), in which that cancels out.
    std::vector<double> balanced;
    for (std::size_t i = 0; i + 1 < ratios.size(); i += 2) balanced.push_back(std::sqrt(ratios[i] * ratios[i + 1]));
    run.withConfig = Median(with);
    run.withoutConfig = Median(without);
    run.ratio = Median(balanced);
    return run;
}

void RecordSite(const SiteRun& run) {
    if (run.bytes == 0) {
        Record({"command line, 2,000 templates with .zentaro-check.toml", "not run (no zentaro-check built)", "", std::nullopt});
        return;
    }
    const std::string what = Format("zentaro-check on 2,000 templates (%.1f MB) with .zentaro-check.toml",
                                    static_cast<double>(run.bytes) / 1e6);
    if (run.withConfig < 0 || run.withoutConfig < 0) {
        Record({what, "failed to run", "", false});
        return;
    }
    Record({what, Format("%.0f ms (%.0f MB/s)", run.withConfig * 1e3, static_cast<double>(run.bytes) / 1e6 / run.withConfig),
            "", std::nullopt});
    const double percent = (run.ratio - 1) * 100;
    Record({"  what the configuration adds (against --no-config)",
            Format("%+.1f %% (median of pairs; %.0f -> %.0f ms)", percent, run.withoutConfig * 1e3, run.withConfig * 1e3),
            Format("< %.0f %%", kConfigCostGoalPercent), percent < kConfigCostGoalPercent});
}

// ---------------------------------------------------------------------------
// The table.

// Least-squares slope of log(time) over log(size): time ~ size^k.
double GrowthExponent(const std::map<std::size_t, double>& secondsBySize) {
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    const double n = static_cast<double>(secondsBySize.size());
    for (const auto& [mebibytes, seconds] : secondsBySize) {
        const double x = std::log(static_cast<double>(mebibytes));
        const double y = std::log(seconds);
        sumX += x, sumY += y, sumXX += x * x, sumXY += x * y;
    }
    return (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
}

void RecordSpeeds(Measured measured, const std::string& label, double goalMBps) {
    const auto& medians = Medians()[measured];
    for (const auto& [mebibytes, seconds] : medians) {
        const double mbps = static_cast<double>(mebibytes << 20) / 1e6 / seconds;
        Record({Format("%s, %zu MiB mix", label.c_str(), mebibytes), Format("%.0f MB/s (%.1f ms)", mbps, seconds * 1e3),
                Format(">= %.0f MB/s", goalMBps), mbps >= goalMBps});
    }
    if (medians.size() == std::size(kSizes)) {
        const double k = GrowthExponent(medians);
        Record({label + " growth 1 -> 64 MiB, time ~ size^k", Format("k = %.2f (least squares, 4 sizes)", k),
                Format("k <= %.1f", kGrowthGoal), k <= kGrowthGoal});
    }
}

// What suppression comments and a baseline add to a whole check of the same
// text.
void RecordFilterCost() {
    const auto& plain = Medians()[Measured::SuppressedCheck];
    const auto& filtered = Medians()[Measured::FilteredCheck];
    if (!plain.contains(kFilteredCheckMebibytes) || !filtered.contains(kFilteredCheckMebibytes) || !FilteredRatio()) {
        return;
    }
    const double before = plain.at(kFilteredCheckMebibytes);
    const double after = filtered.at(kFilteredCheckMebibytes);
    const double percent = (*FilteredRatio() - 1) * 100;
    Record({Format("whole check + suppression comments + baseline, %zu MiB", kFilteredCheckMebibytes),
            Format("%+.1f %% (median of pairs; %.0f -> %.0f ms)", percent, before * 1e3, after * 1e3),
            Format("< %.0f %%", kFilteredCheckGoalPercent), percent < kFilteredCheckGoalPercent});
}

void RecordContents() {
    const auto it = Contents().find(kSizes[std::size(kSizes) - 1].mebibytes);
    if (it == Contents().end()) return;
    const double mebibytes = static_cast<double>(it->first);
    const MixContents& c = it->second;
    Record({"  per MiB of the mix: {dede:} tags, [field:] tags, findings",
            Format("%.0f, %.0f, %.0f", static_cast<double>(c.counts.tags) / mebibytes,
                   static_cast<double>(c.counts.fieldTags) / mebibytes, static_cast<double>(c.findings) / mebibytes),
            "", std::nullopt});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--check-file") return RunCheckFile(argv[2]);
    if (argc == 4 && std::string_view(argv[1]) == "--write-mix") {
        const std::string mix = GenerateTemplateMix(std::strtoull(argv[2], nullptr, 10) << 20);
        return std::ofstream(argv[3], std::ios::binary).write(mix.data(), static_cast<std::streamsize>(mix.size())) ? 0 : 2;
    }
    std::string checker;
    std::vector<char*> passOn;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--checker=")) checker = arg.substr(10);
        else passOn.push_back(argv[i]);
    }
    int passOnCount = static_cast<int>(passOn.size());
    benchmark::Initialize(&passOnCount, passOn.data());
    if (benchmark::ReportUnrecognizedArguments(passOnCount, passOn.data())) return 1;

    const std::vector<PeakMemory> peaks = MeasurePeakMemory(checker);
    const SiteRun site = MeasureSite(checker);
    RegisterBenchmarks();
    ProgressReporter progress;
    benchmark::RunSpecifiedBenchmarks(&progress);
    benchmark::Shutdown();

    RecordSpeeds(Measured::Reader, "reader ({dede:} and [field:] tags)", kReaderGoalMBps);
    RecordContents();
    RecordSpeeds(Measured::WholeCheck, "whole check (read, checks, gcc report)", kWholeCheckGoalMBps);
    RecordSpeeds(Measured::CommandCheck, "the command's check (also its fixes verified)", kWholeCheckGoalMBps);
    RecordSpeeds(Measured::Suppressions, "suppression comments (one per 40 lines)", kAfterCheckGoalMBps);
    RecordSpeeds(Measured::Baseline, "baseline filter (every finding in the baseline)", kAfterCheckGoalMBps);
    RecordFilterCost();
    RecordSpeeds(Measured::Fix, "--fix (ApplyFixes, safe fixes)", kFixGoalMBps);
    RecordPeakMemory(peaks);
    RecordSite(site);

    const int missed = PrintTable();
    std::printf("\nGoals missed: %d. MB = 10^6 bytes. Peak memory of %s in a fresh process per size.\n", missed,
                checker.empty() ? "this benchmark's own whole check (--check-file)"
                                : std::filesystem::path(checker).filename().c_str());
    return 0;
}
