// Benchmarks of the fixes' text work on large templates: applying edits and
// writing the --dry-run diff, with a few edits and with one on every 50th
// line. Both should grow linearly with the file's size (the BigO line).
//   BUILD_DIR/bench/fix_bench
#include "dedecms/checks/text_edits.h"
#include "dedecms/fixes/unified_diff.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using zentaro::dedecms::TextEdit;

// About `bytes` of CRLF template lines.
std::string Template(std::size_t bytes) {
    std::string text;
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += "<li>{dede:field name=title/} " + std::to_string(i) + "</li>\r\n";
    }
    return text;
}

// "name=title" quoted on every `every`th line, or on `count` lines spread out.
std::vector<TextEdit> Edits(const std::string& text, std::size_t every) {
    std::vector<TextEdit> edits;
    std::size_t line = 0;
    for (std::size_t at = text.find("name=title"); at != std::string::npos; at = text.find("name=title", at + 1)) {
        if (line++ % every == 0) edits.push_back({{at + 5, at + 10}, "'title'"});
    }
    return edits;
}

void Run(benchmark::State& state, std::size_t every, bool diff) {
    const std::string text = Template(static_cast<std::size_t>(state.range(0)) << 20);
    const std::vector<TextEdit> edits = Edits(text, every);
    for (auto _ : state) {
        if (diff) {
            std::ostringstream out;
            zentaro::dedecms::WriteUnifiedDiff("index.htm", text, edits, out);
            benchmark::DoNotOptimize(out.tellp());
        } else {
            benchmark::DoNotOptimize(zentaro::dedecms::ApplyEdits(text, edits));
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(static_cast<std::int64_t>(text.size()));
    state.counters["edits"] = static_cast<double>(edits.size());
}

void BM_ApplyFewEdits(benchmark::State& state) { Run(state, 100000, false); }
void BM_ApplyManyEdits(benchmark::State& state) { Run(state, 50, false); }
void BM_DiffFewEdits(benchmark::State& state) { Run(state, 100000, true); }
void BM_DiffManyEdits(benchmark::State& state) { Run(state, 50, true); }

#define SIZES ->RangeMultiplier(4)->Range(1, 64)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK(BM_ApplyFewEdits) SIZES;
BENCHMARK(BM_ApplyManyEdits) SIZES;
BENCHMARK(BM_DiffFewEdits) SIZES;
BENCHMARK(BM_DiffManyEdits) SIZES;

}  // namespace

BENCHMARK_MAIN();
