// Google Benchmark's own report goes to --benchmark_out if asked for; the
// terminal gets one progress line per benchmark and then the table of goals.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace zentaro::bench {

class ProgressReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
            else std::fprintf(stderr, "done: %s\n", run.benchmark_name().c_str());
        }
    }
};

}  // namespace zentaro::bench
