// A preview server for the tests, over a site folder of its own: the page for
// "/" is templets/default/index.htm, for "/NAME.html" templets/default/NAME.htm,
// sent as the bytes of the template (no tags are run), with zentaro-check's
// findings in the overlay. Static files come from the theme and uploads/.
//   fake_site_server [--port N] SITE_DIR
// Prints its address on the first line of stdout; Ctrl+C or SIGTERM stop it
// (exit 0).
#include "preview/preview_server.h"
#include "preview/stop_requests.h"
#include "preview/template_findings.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace zentaro::preview;

std::optional<Page> TemplatePage(const std::filesystem::path& templets, std::string_view path) {
    std::string name;
    if (path == "/") name = "index.htm";
    else if (path.ends_with(".html") && path.find('/', 1) == std::string_view::npos) {
        name = std::string(path.substr(1, path.size() - 6)) + ".htm";
    } else {
        return std::nullopt;
    }
    const std::filesystem::path file = templets / name;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Page page;
    page.body = bytes.str();
    page.filesRead = {file};
    return page;
}

}  // namespace

int main(int argc, char* argv[]) {
    int port = 0;
    std::filesystem::path site;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            const std::string_view text = argv[++i];
            std::from_chars(text.data(), text.data() + text.size(), port);
        } else {
            site = arg;
        }
    }
    if (site.empty()) {
        std::cerr << "usage: fake_site_server [--port N] SITE_DIR\n";
        return 2;
    }
    // Where a DedeCMS site keeps a theme, which tells the checker the files are page templates.
    const std::filesystem::path templets = site / "templets" / "default";
    ServerOptions options;
    options.port = port;
    options.servedFolders = {{"/", templets}, {"/", site / "uploads"}};
    options.pages = [templets](std::string_view path, std::string_view) { return TemplatePage(templets, path); };
    options.findings = CheckerFindings();
    options.log = &std::cerr;
    PreviewServer server(std::move(options));
    const StopRequests stopRequests([&server] { server.Stop(); });
    std::string error;
    if (!server.Listen(error)) {
        std::cerr << error << '\n';
        return 1;
    }
    std::cout << server.Address() << std::endl;
    server.Run();
    std::cerr << "已停止\n";
    return 0;
}
