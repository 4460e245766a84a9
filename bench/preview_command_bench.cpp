// The editor's command zentaro.preview through zentaro-check --lsp as an
// editor runs it (a child process on pipes): from writing the request to
// reading the page's address, with the preview it started already running,
// for the reference theme's page templates, a piece the home page includes
// and a template no page uses; then the same right after a save of the piece
// every page includes, when the pages have to be made again to know which
// pieces they read. The first command, which starts the preview, is shown
// for context.
//   preview_command_bench [--checker=PATH]   (default: the zentaro-check built
//   with it, which starts the zentaro-preview beside it)
#include "lsp_client.h"
#include "lsp/document_uri.h"
#include "private_folder.h"
#include "results_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace zentaro::bench;

namespace {

constexpr int kCommands = 60;         // per template: enough for a 99th percentile that is not the worst alone
constexpr double kGoalP99Ms = 300;    // the command to the address

double Percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const std::size_t rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Json Preview(LspClient& server, const std::filesystem::path& file, double& ms) {
    const Clock::time_point start = Clock::now();
    const long long id = server.Request(
        "workspace/executeCommand",
        {{"command", "zentaro.preview"}, {"arguments", {zentaro::lsp::UriFromPath(file.string())}}});
    Json answer = server.ResultOf(id);
    ms = MillisecondsSince(start);
    return answer;
}

}  // namespace

int main(int argc, char** argv) {
    std::string checker = ZENTARO_CHECK_PATH;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--checker=")) {
            checker = arg.substr(10);
        } else {
            std::fprintf(stderr, "usage: preview_command_bench [--checker=PATH]\n");
            return 2;
        }
    }
    // A copy, so that saves touch no source file.
    const PrivateFolder folder;
    const std::filesystem::path theme = folder.path() / "templets" / "default";
    std::filesystem::create_directories(theme.parent_path());
    std::filesystem::copy(ZENTARO_THEME_DIR, theme, std::filesystem::copy_options::recursive);
    {
        LspClient server(checker);
        double first = 0;
        const Json started = Preview(server, theme / "index.htm", first);
        if (!started.is_object() || !started.value("found", false)) {
            std::fprintf(stderr, "zentaro.preview did not answer with a page: %s\n", started.dump().c_str());
            return 1;
        }
        Record({"zentaro.preview, first (starts the preview)", Format("%.0f ms", first), "", std::nullopt});
        const struct {
            const char* name;
            const char* what;
            bool saved;  // head.htm saved before each command
        } templates[] = {
            {"index.htm", "home page", false},
            {"list_article.htm", "a channel's list", false},
            {"article_article.htm", "a document", false},
            {"head.htm", "a piece (renders pages)", false},
            {"search.htm", "used by no page", false},
            {"head.htm", "a piece, just saved", true},
            {"search.htm", "used by no page, a piece just saved", true},
        };
        const std::filesystem::path piece = theme / "head.htm";
        for (const auto& t : templates) {
            std::fprintf(stderr, "zentaro.preview: %s%s\n", t.name, t.saved ? " after a save" : "");
            std::vector<double> samples;
            for (int i = 0; i < kCommands; ++i) {
                if (t.saved) {
                    std::filesystem::last_write_time(piece, std::filesystem::file_time_type::clock::now());
                }
                double ms = 0;
                const Json answer = Preview(server, theme / t.name, ms);
                if (!answer.is_object()) {
                    std::fprintf(stderr, "zentaro.preview failed on %s: %s\n", t.name, answer.dump().c_str());
                    return 1;
                }
                samples.push_back(ms);
            }
            const double p99 = Percentile(samples, 0.99);
            Record({Format("zentaro.preview to address, %s, p99", t.what),
                    Format("%.1f ms (median %.1f)", p99, Median(samples)), Format("<= %.0f ms", kGoalP99Ms),
                    p99 <= kGoalP99Ms});
        }
    }
    const int missed = PrintTable();
    std::printf("\nGoals missed: %d. zentaro-check --lsp as a child process on pipes, its preview already running\n"
                "(built-in sample site, the reference theme); times from writing the request to reading the answer.\n",
                missed);
    return missed == 0 ? 0 : 1;
}
