// Benchmarks of the language server through its real message loop:
// zentaro-check --lsp as a child process on pipes, as an editor runs it, on
// generated template mixes written to a private folder.
//   - a keystroke (an incremental didChange of one character) until its
//     publishDiagnostics arrives, on documents of 10 KB, 100 KB and 1 MB;
//   - hover and completion until their answer;
//   - resident memory with 100 open documents of 50 KB;
//   - hover answered while a 10 MB document is being checked.
// Each figure ends up in one table against its goal.
//   lsp_bench [--checker=PATH]   (default: the zentaro-check built with it)
#include "lsp_client.h"
#include "lsp/document_uri.h"
#include "lsp/text_document.h"
#include "private_folder.h"
#include "results_table.h"
#include "template_mix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace zentaro::bench;
using zentaro::lsp::Position;
using zentaro::lsp::PositionEncoding;
using zentaro::lsp::TextDocument;

namespace {

struct KeystrokeRun {
    std::size_t bytes;
    const char* label;
    int keystrokes;  // enough for a 99th percentile that is not the worst alone
    double goalP99Ms;  // 0: shown for context
};
constexpr KeystrokeRun kKeystrokeRuns[] = {
    {10'000, "10 KB", 400, 0},
    {100'000, "100 KB", 400, 2},
    {1'000'000, "1 MB", 200, 30},
};
constexpr int kAnswers = 300;          // hovers and completions per kind and size
constexpr double kAnswerGoalMs = 1;    // hover and completion, 99th percentile
constexpr int kOpenDocuments = 100;
constexpr std::size_t kOpenDocumentBytes = 50'000;
constexpr double kOpenMemoryGoalMiB = 40;
constexpr std::size_t kLargeBytes = 10'000'000;

double Percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const std::size_t rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Json PositionJson(Position p) { return {{"line", p.line}, {"character", p.character}}; }

// A template mix written where a site keeps its templates, opened in the
// server, its first diagnostics awaited.
struct OpenMix {
    std::string uri;
    TextDocument document;
};

OpenMix Open(LspClient& server, const PrivateFolder& folder, const std::string& name, std::size_t bytes,
             std::uint32_t seed = 20240611, bool waitForDiagnostics = true) {
    const std::filesystem::path dir = folder.path() / "templets" / "default";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / name;
    std::string text = GenerateTemplateMix(bytes, seed);
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    const std::string uri = zentaro::lsp::UriFromPath(file.string());
    server.Notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "html"}, {"version", 1}, {"text", text}}}});
    if (waitForDiagnostics) server.WaitForDiagnostics(uri, 1);
    return {uri, TextDocument(uri, std::move(text), 1)};
}

// One keystroke: the character typed (or taken away again) at the start of a
// line, sent as an incremental change, until the diagnostics of the new
// version arrive.
double Keystroke(LspClient& server, OpenMix& mix, std::size_t line, bool typing) {
    const Position start{line, 0};
    const Position end{line, typing ? 0u : 1u};
    const std::string typed = typing ? "x" : "";
    const long long version = mix.document.version() + 1;
    const Json change = {{"textDocument", {{"uri", mix.uri}, {"version", version}}},
                         {"contentChanges", {{{"range", {{"start", PositionJson(start)}, {"end", PositionJson(end)}}}, {"text", typed}}}}};
    const Clock::time_point sent = Clock::now();
    server.Notify("textDocument/didChange", change);
    server.WaitForDiagnostics(mix.uri, version);
    const double ms = MillisecondsSince(sent);
    mix.document.Replace(start, end, typed, PositionEncoding::Utf16);
    mix.document.SetVersion(version);
    return ms;
}

void MeasureKeystrokes(LspClient& server, OpenMix& mix, const KeystrokeRun& run) {
    std::mt19937 random(7);
    std::vector<double> ms;
    // Pairs of keys on a random line: one typed, then taken away, so that the
    // text and its findings stay those of the mix.
    for (int i = 0; i < run.keystrokes / 2; ++i) {
        const std::size_t line = random() % mix.document.lines().LineCount(mix.document.text());
        ms.push_back(Keystroke(server, mix, line, true));
        ms.push_back(Keystroke(server, mix, line, false));
    }
    const double p99 = Percentile(ms, 0.99);
    Record({Format("keystroke until its diagnostics, %s document", run.label),
            Format("p99 %.2f ms (median %.2f ms, %zu keys)", p99, Percentile(ms, 0.5), ms.size()),
            run.goalP99Ms > 0 ? Format("p99 <= %.0f ms", run.goalP99Ms) : "",
            run.goalP99Ms > 0 ? std::optional<bool>(p99 <= run.goalP99Ms) : std::nullopt});
}

// The first place of `needle` from the middle of the text on, as the
// protocol's position, `after` bytes into it.
Position PlaceOf(const TextDocument& document, std::string_view needle, std::size_t after) {
    std::size_t at = document.text().find(needle, document.text().size() / 2);
    if (at == std::string::npos) at = document.text().find(needle);
    if (at == std::string::npos) {
        std::fprintf(stderr, "lsp_bench: the generated mix has no %.*s\n", static_cast<int>(needle.size()), needle.data());
        std::exit(2);
    }
    return document.PositionAt(at + after, PositionEncoding::Utf16);
}

std::vector<double> AnswerTimes(LspClient& server, const OpenMix& mix, const std::string& method, Position at, int count) {
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        const Clock::time_point sent = Clock::now();
        const Json result = server.ResultOf(
            server.Request(method, {{"textDocument", {{"uri", mix.uri}}}, {"position", PositionJson(at)}}));
        ms.push_back(MillisecondsSince(sent));
        if (result.is_null()) {
            std::fprintf(stderr, "lsp_bench: %s gave nothing at %zu:%zu\n", method.c_str(), at.line, at.character);
            std::exit(2);
        }
    }
    return ms;
}

void MeasureAnswers(LspClient& server, const OpenMix& mix, const char* label) {
    struct Asked {
        const char* what;
        const char* method;
        Position at;
    };
    const Asked asked[] = {
        {"hover over a tag name", "textDocument/hover", PlaceOf(mix.document, "{dede:arclist ", 8)},
        {"completion of an attribute", "textDocument/completion", PlaceOf(mix.document, "{dede:arclist ", 14)},
        {"completion of a [field:] name", "textDocument/completion", PlaceOf(mix.document, "[field:", 7)},
    };
    for (const Asked& a : asked) {
        const std::vector<double> ms = AnswerTimes(server, mix, a.method, a.at, kAnswers);
        const double p99 = Percentile(ms, 0.99);
        Record({Format("%s, %s document", a.what, label),
                Format("p99 %.3f ms (median %.3f ms)", p99, Percentile(ms, 0.5)),
                Format("p99 <= %.0f ms", kAnswerGoalMs), p99 <= kAnswerGoalMs});
    }
}

void MeasureOpenDocuments(const std::string& checker) {
    const PrivateFolder folder;
    LspClient server(checker);
    const long idleKiB = server.ResidentKiB();
    std::vector<std::string> uris;
    for (int i = 0; i < kOpenDocuments; ++i) {
        uris.push_back(Open(server, folder, "page-" + std::to_string(i) + ".htm", kOpenDocumentBytes,
                            20240611 + static_cast<std::uint32_t>(i), false).uri);
    }
    std::set<std::string> waiting(uris.begin(), uris.end());
    while (!waiting.empty()) {
        const Json message = server.Next();
        if (message.value("method", "") == "textDocument/publishDiagnostics") waiting.erase(message["params"]["uri"]);
    }
    const double mib = static_cast<double>(server.ResidentKiB()) / 1024;
    Record({Format("resident memory, %d open documents of 50 KB, checked", kOpenDocuments),
            Format("%.1f MiB (peak %.1f, idle server %.1f)", mib, static_cast<double>(server.PeakResidentKiB()) / 1024,
                   static_cast<double>(idleKiB) / 1024),
            Format("<= %.0f MiB", kOpenMemoryGoalMiB), mib <= kOpenMemoryGoalMiB});
}

// Hovers, one after another, until the diagnostics of `version` arrive: the
// times of those answered while the check ran.
struct DuringCheck {
    std::vector<double> hoverMs;
    double checkMs = 0;
};

DuringCheck HoverUntilChecked(LspClient& server, const OpenMix& mix, long long version, Position at,
                              Clock::time_point since) {
    DuringCheck during;
    bool checked = false;
    while (!checked) {
        const long long id =
            server.Request("textDocument/hover", {{"textDocument", {{"uri", mix.uri}}}, {"position", PositionJson(at)}});
        const Clock::time_point sent = Clock::now();
        while (true) {
            const Json message = server.Next();
            if (message.value("method", "") == "textDocument/publishDiagnostics" && message["params"]["uri"] == mix.uri &&
                message["params"].value("version", -1LL) == version) {
                checked = true;
                during.checkMs = MillisecondsSince(since);
            } else if (!message.contains("method") && message.value("id", Json()) == id) {
                if (!checked) during.hoverMs.push_back(MillisecondsSince(sent));
                break;
            }
        }
    }
    return during;
}

void MeasureLargeDocument(const std::string& checker) {
    const PrivateFolder folder;
    LspClient server(checker);
    const Clock::time_point opened = Clock::now();
    OpenMix mix = Open(server, folder, "large.htm", kLargeBytes, 20240611, false);
    const Position at = PlaceOf(mix.document, "{dede:arclist ", 8);
    // The first hover waits for the open itself (10 MB of JSON read); the
    // ones after it are answered while the check runs.
    const Clock::time_point firstSent = Clock::now();
    server.ResultOf(server.Request("textDocument/hover", {{"textDocument", {{"uri", mix.uri}}}, {"position", PositionJson(at)}}));
    const double firstMs = MillisecondsSince(firstSent);
    const DuringCheck during = HoverUntilChecked(server, mix, 1, at, opened);
    if (during.hoverMs.empty()) {
        Record({"hover while a 10 MB document is checked", "the check ended before the first hover", "", std::nullopt});
        return;
    }
    const double p99 = Percentile(during.hoverMs, 0.99);
    Record({"hover while a 10 MB document is checked (after its open)",
            Format("p99 %.3f ms (median %.3f ms, %zu hovers)", p99, Percentile(during.hoverMs, 0.5), during.hoverMs.size()),
            Format("p99 <= %.0f ms", kAnswerGoalMs), p99 <= kAnswerGoalMs});
    Record({"  10 MB document: open until diagnostics; first hover",
            Format("%.0f ms; %.1f ms", during.checkMs, firstMs), "", std::nullopt});
    // A keystroke: answered at once, checked after.
    const long long version = 2;
    const Json change = {{"textDocument", {{"uri", mix.uri}, {"version", version}}},
                         {"contentChanges", {{{"range", {{"start", PositionJson({0, 0})}, {"end", PositionJson({0, 0})}}}, {"text", "x"}}}}};
    const Clock::time_point typed = Clock::now();
    server.Notify("textDocument/didChange", change);
    const DuringCheck afterKey = HoverUntilChecked(server, mix, version, at, typed);
    Record({"  10 MB document: keystroke until diagnostics; hovers meanwhile",
            Format("%.0f ms; p99 %.3f ms (%zu hovers)", afterKey.checkMs,
                   afterKey.hoverMs.empty() ? 0.0 : Percentile(afterKey.hoverMs, 0.99), afterKey.hoverMs.size()),
            "", std::nullopt});
}

}  // namespace

int main(int argc, char** argv) {
    std::string checker = ZENTARO_CHECK_PATH;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--checker=")) {
            checker = arg.substr(10);
        } else {
            std::fprintf(stderr, "usage: lsp_bench [--checker=PATH]\n");
            return 2;
        }
    }
    {
        const PrivateFolder folder;
        LspClient server(checker);
        for (const KeystrokeRun& run : kKeystrokeRuns) {
            std::fprintf(stderr, "keystrokes: %s\n", run.label);
            OpenMix mix = Open(server, folder, "mix-" + std::to_string(run.bytes) + ".htm", run.bytes);
            MeasureKeystrokes(server, mix, run);
            if (run.bytes >= 100'000) MeasureAnswers(server, mix, run.label);
            server.Notify("textDocument/didClose", {{"textDocument", {{"uri", mix.uri}}}});
        }
    }
    std::fprintf(stderr, "open documents\n");
    MeasureOpenDocuments(checker);
    std::fprintf(stderr, "10 MB document\n");
    MeasureLargeDocument(checker);

    const int missed = PrintTable();
    std::printf("\nGoals missed: %d. KB and MB = 10^3 and 10^6 bytes. zentaro-check --lsp as a child process on pipes;\n"
                "times from writing the message until reading its answer or diagnostics.\n",
                missed);
    return 0;
}
