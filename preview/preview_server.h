// The preview's web server: pages from a page source, with a script that
// reloads them when a file they were made from is saved and shows their
// notes; static files from the served folders; nothing outside them.
#pragma once

#include "preview/file_watcher.h"
#include "preview/page.h"
#include "preview/served_path.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zentaro::preview {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8457;  // 0: a free port, which Port() then tells
    // Where static files come from, searched in order (the theme, the site's
    // pictures and uploads). Watched with their subfolders.
    std::vector<ServedFolder> servedFolders;
    PageSource pages;
    FindingSource findings;        // may be empty
    std::ostream* log = nullptr;   // one line per request, and what went wrong
    WatchOptions watch;
};

class PreviewServer {
public:
    explicit PreviewServer(ServerOptions options);
    ~PreviewServer();
    PreviewServer(const PreviewServer&) = delete;
    PreviewServer& operator=(const PreviewServer&) = delete;

    // Takes the address and starts watching; false with `error` (Chinese,
    // saying what to do) when the port is taken or a folder is missing.
    bool Listen(std::string& error);
    int Port() const;
    std::string Address() const;  // "http://127.0.0.1:8457/"

    // Answers requests until Stop(). Call after Listen.
    void Run();
    // Ends Run from any thread: open event streams end, the address is
    // given back, the watcher ends. Again is harmless.
    void Stop();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zentaro::preview
