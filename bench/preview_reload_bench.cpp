// Live reload of the preview server, measured as the browser sees it minus
// the browser: a template saved (by rename, as editors do), the page's
// events stream told to reload, the page fetched again with the new text.
// The page source sends the template's bytes and the checker's findings
// about it run on each fetch, as they do for rendered pages.
#include "private_folder.h"
#include "results_table.h"

#include "preview/preview_server.h"
#include "preview/template_findings.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iostream>
#include <regex>
#include <sstream>
#include <thread>

using namespace zentaro::bench;
using namespace zentaro::preview;
using Clock = std::chrono::steady_clock;

namespace {

// Each save gives one sample to each of the three medians. The loop stops at the first failure, so
// a failed run may hold fewer.
constexpr int kSaves = 40;

// The file is read whole as raw bytes, so each fetch serves exactly the bytes last renamed into
// place.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A home page's shape: a head, lists of documents, about 40 KB.
std::string Template(int version) {
    // The version goes into the heading so a later fetch can prove it got the new text. For
    // example, Template(3) carries a heading with 3 and Template(2) does not.
    std::string text = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>{dede:global.cfg_webname/}</title>\n"
                       "<link href=\"{dede:global.cfg_templets_skin/}/style/dedecms.css\" rel=\"stylesheet\"></head>\n<body>\n"
                       "<h1>版本 " + std::to_string(version) + "</h1>\n";
    // The 60 blocks cycle typeid through 1..9 by block % 9 + 1: block 0 gives 1, block 8 gives 9,
    // block 9 gives 1 again.
    for (int block = 0; block < 60; ++block) {
        text += "<div class=\"box\"><h2>{dede:type typeid='" + std::to_string(block % 9 + 1) +
                "'}<a href=\"[field:typelink/]\">[field:typename/]</a>{/dede:type}</h2>\n<ul>\n"
                "{dede:arclist row='10' titlelen='40' typeid='" + std::to_string(block % 9 + 1) + "'}\n"
                "<li><a href=\"[field:arcurl/]\">[field:title/]</a><span>[field:pubdate function=\"MyDate('m-d',@me)\"/]</span></li>\n"
                "{/dede:arclist}\n</ul></div>\n"
                "<p>示例站点的栏目内容，用来让页面有一般首页的大小。示例站点的栏目内容，用来让页面有一般首页的大小。</p>\n";
    }
    return text + "</body></html>\n";
}

// Milliseconds are kept fractional so that sub-millisecond parts of a median survive.
double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

}  // namespace

int main() {
    const PrivateFolder folder;
    const auto theme = folder.path() / "templets" / "default";
    std::filesystem::create_directories(theme);
    const auto file = theme / "index.htm";
    // Version 0 is written directly, before the server exists, so that the first save (version 1)
    // differs from what is served.
    std::ofstream(file, std::ios::binary) << Template(0);

    ServerOptions options;
    // Port 0 lets the system choose a free port. That is why both clients ask server.Port() after
    // Listen.
    options.port = 0;
    options.servedFolders = {{"/templets/default/", theme}};
    // Only "/" is a page. The file is reread at every request, so each fetch shows whatever is on
    // disk at that moment.
    options.pages = [file](std::string_view path, std::string_view) -> std::optional<Page> {
        if (path != "/") return std::nullopt;
        return Page{200, "text/html", Read(file), {file}, {}};
    };
    options.findings = CheckerFindings();
    PreviewServer server(std::move(options));
    std::string error;
    // Binding happens here, before any thread starts, so that a failure exits with 2 and leaves
    // nothing to join.
    if (!server.Listen(error)) {
        std::cerr << error << '\n';
        return 2;
    }
    // Run blocks until Stop, so it gets its own thread, which is joined after Stop at the end.
    std::thread running([&] { server.Run(); });

    httplib::Client client("127.0.0.1", server.Port());
    // The connection is reused so that the timed fetch leaves out connection setup.
    client.set_keep_alive(true);
    // Picks the run id (hex) and the generation number out of the served page. For example, run
    // "ab12" and generation 4 give "/__zentaro/events?run=ab12&since=4".
    const std::regex state(R"re(run = "([0-9a-f]+)", generation = (\d+))re");
    std::vector<double> toEvent, toPage, pageAlone;
    bool failed = false;
    for (int save = 1; save <= kSaves && !failed; ++save) {
        const auto page = client.Get("/");
        std::smatch match;
        if (!page || !std::regex_search(page->body, match, state)) {
            failed = true;
            break;
        }
        const std::string events = "/__zentaro/events?run=" + match[1].str() + "&since=" + match[2].str();
        std::promise<void> connected;
        std::promise<Clock::time_point> told;
        // The stream gets its own client and thread because its Get blocks until the callback
        // returns false.
        std::thread listener([&] {
            httplib::Client stream("127.0.0.1", server.Port());
            bool first = true;
            std::string received;
            stream.Get(events, [&](const char* data, std::size_t length) {
                // A promise may be set only once, so only the first chunk sets connected.
                if (first) connected.set_value();
                first = false;
                received.append(data, length);
                // Chunks accumulate because "event: reload" may arrive split across two chunks.
                // Returning true keeps the stream open.
                if (received.find("event: reload") == std::string::npos) return true;
                told.set_value(Clock::now());
                return false;
            });
        });
        // The save waits until the stream has delivered its first bytes, so it cannot come before
        // this client is listening.
        connected.get_future().wait();
        // The stream is open; a moment for the watcher, as a designer's saves are seconds apart.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The text is written to a temporary file and then renamed, so the page file changes in
        // one step. The clock starts after the write, so only rename-to-event time counts.
        const auto temporary = folder.path() / "saving.tmp";
        std::ofstream(temporary, std::ios::binary) << Template(save);
        const auto saved = Clock::now();
        std::filesystem::rename(temporary, file);
        auto reload = told.get_future();
        if (reload.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            failed = true;
            listener.detach();
            break;
        }
        const auto event = reload.get();
        // The callback returned false after setting told, so Get returns and the thread can be
        // joined.
        listener.join();
        const auto fetchStart = Clock::now();
        const auto fresh = client.Get("/");
        const auto fetched = Clock::now();
        // The heading must carry this save's number; a stale page counts as a failure.
        if (!fresh || fresh->body.find("<h1>版本 " + std::to_string(save) + "</h1>") == std::string::npos) {
            failed = true;
            break;
        }
        toEvent.push_back(Ms(event - saved));
        toPage.push_back(Ms(fetched - saved));
        pageAlone.push_back(Ms(fetched - fetchStart));
    }
    // Stop comes before join, or Run would never return.
    server.Stop();
    running.join();

    const std::string what = "preview: save -> reload event -> page fetched (median of " + std::to_string(kSaves) + ")";
    // A failure records a single row, with its goal missed.
    if (failed) {
        Record({what, "failed: no reload within 5 s", "<= 100 ms", false});
    } else {
        const double median = Median(toPage);
        Record({what, Format("%.1f ms", median), "<= 100 ms", median <= 100.0});
        Record({"  save -> reload event (watcher, 10 ms quiet time, events stream)", Format("%.1f ms", Median(toEvent)), "", std::nullopt});
        Record({"  page fetched (40 KB template + its check)", Format("%.1f ms", Median(pageAlone)), "", std::nullopt});
    }
    // PrintTable's result is the count of missed goals, so any miss exits with 1.
    return PrintTable() == 0 ? 0 : 1;
}
