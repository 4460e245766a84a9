// The preview server over real HTTP on 127.0.0.1, with a page source of the
// test's own: pages and their script, static files and their types, every
// refused path, live reload after saves (also by rename), the error page,
// a taken port.
#include "preview/preview_server.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <mutex>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zentaro::preview {
namespace {

using namespace std::chrono_literals;

// trunc makes each write replace the whole file, which the reload tests count on.
void Write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file's bytes, with a NUL and a byte no text has.
std::string BytesOf(std::string_view name) {
    std::string bytes(name);
    bytes += '\0';
    bytes += '\xff';
    return bytes;
}

// "湘" and "江" in GBK.
constexpr std::string_view kGbkPage =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" /></head>"
    "<body>\xcf\xe6\xbd\xad</body></html>";

// Builds top_/theme and top_/uploads as the served folders. secret.txt sits in top_, outside both,
// with links inside the theme that lead out to it.
class PreviewServerTest : public testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // A random suffix keeps concurrent runs from sharing a folder.
        top_ = std::filesystem::temp_directory_path() / ("zentaro-preview-" + std::to_string(random()));
        theme_ = top_ / "theme";
        uploads_ = top_ / "uploads";
        std::filesystem::create_directories(theme_ / "style");
        std::filesystem::create_directories(uploads_);
        Write(theme_ / "index.htm", "<html><body>{dede:field.title/}</body></html>");
        Write(theme_ / "style" / "a.css", "body{}");
        Write(top_ / "secret.txt", "top secret");
        // Links out where the system lets the test make them (not under
        // Wine); without them those paths are missing files, refused all the same.
        std::error_code error;
        // The error_code overloads let link creation fail quietly where the system does not allow
        // it.
        std::filesystem::create_directory_symlink(top_, theme_ / "out", error);
        std::filesystem::create_symlink(top_ / "secret.txt", theme_ / "secret-link.txt", error);
    }

    void TearDown() override {
        // Stop comes before join so the thread running Run can return; the tree is removed last.
        if (server_) server_->Stop();
        if (thread_.joinable()) thread_.join();
        std::filesystem::remove_all(top_);
    }

    // The page source: a few pages made from the theme's files.
    std::optional<Page> MakePage(std::string_view path, std::string_view query) {
        {
            // The server calls the page source from its own threads, so the record of asked paths
            // is guarded.
            const std::lock_guard lock(askedMutex_);
            pathsAsked_.emplace_back(path);
        }
        if (path == "/") {
            std::vector<std::filesystem::path> read = {theme_ / "index.htm"};
            if (!extraRead_.empty()) read.push_back(extraRead_);
            // Page's fields here are status, type, body, files read and notes. The query is put in
            // a comment after the page, so tests see it arrive unchanged. extraRead_ adds a file
            // "/" claims to read.
            return Page{200, "text/html", Read(theme_ / "index.htm") + "<!--" + std::string(query) + "-->", read, {}};
        }
        if (path == "/gbk.html") return Page{200, "text/html", std::string(kGbkPage), {}, {}};
        if (path == "/noted.html") {
            return Page{200, "text/html", "<p>x</p>", {}, {{"warning", "R001", "预览做不到", theme_ / "index.htm", 3, 4}}};
        }
        if (path == "/data.json") return Page{200, "application/json", "{\"a\":1}", {}, {}};
        // Three kinds of failure: a std::exception, a thrown int, and a message with a newline and
        // a terminal escape.
        if (path == "/throws.html") throw std::runtime_error("include loop: a.htm -> a.htm");
        if (path == "/throws-other.html") throw 42;
        if (path == "/throws-lines.html") throw std::runtime_error("line one\nline two\x1b[31m");
        return std::nullopt;
    }

    void Start(ServerOptions options = {}) {
        // The port is forced to 0 so the system picks a free one. Folders and page source are the
        // fixture's own; only findings and watch settings come from the caller.
        options.port = 0;
        options.servedFolders = {{"/", theme_}, {"/", uploads_}};
        options.pages = [this](std::string_view path, std::string_view query) { return MakePage(path, query); };
        if (!options.findings) {
            // The default findings give one D001 note per file the page read, so the overlay shows
            // the files reached the checker.
            options.findings = [](const std::vector<std::filesystem::path>& files) {
                std::vector<Note> notes;
                for (const auto& file : files) notes.push_back({"error", "D001", "found", file, 1, 1});
                return notes;
            };
        }
        options.log = &log_;
        server_ = std::make_unique<PreviewServer>(std::move(options));
        std::string error;
        // Listen must succeed before Run; in a void helper the ASSERT returns from Start only.
        ASSERT_TRUE(server_->Listen(error)) << error;
        // Run blocks until Stop, so it gets a thread of its own.
        thread_ = std::thread([this] { server_->Run(); });
    }

    httplib::Client Client() {
        httplib::Client client("127.0.0.1", server_->Port());
        client.set_url_encode(false);  // the paths go out exactly as written
        // A hung request fails after 5 seconds instead of stalling the test.
        client.set_read_timeout(5, 0);
        return client;
    }

    // The run and change count the page's script carries.
    static std::pair<std::string, std::string> ScriptState(const std::string& page) {
        std::smatch match;
        // Captures the run's hex id and the change count. With no match, the EXPECT fails and both
        // come back empty.
        EXPECT_TRUE(std::regex_search(page, match, std::regex(R"re(run = "([0-9a-f]+)", generation = (\d+))re")));
        return {match[1], match[2]};
    }

    // Opens the events stream as the page at `page` would and returns a
    // future that is ready once it tells the page to reload.
    std::future<bool> ListenForReload(const std::string& page) {
        // The events stream is opened with the page's own run and generation, as its script would
        // open it.
        const auto [run, generation] = ScriptState(page);
        // Shared because the async task copies it. It is set at the first data, or after Get
        // returns if none came, so the wait below never hangs.
        auto connected = std::make_shared<std::promise<void>>();
        auto ready = connected->get_future();
        auto reload = std::async(std::launch::async, [this, run, generation, connected] {
            auto client = Client();
            client.set_read_timeout(10, 0);
            std::string received;
            bool reloaded = false;
            bool first = true;
            // Returning false from the receiver closes the stream once "event: reload" has
            // arrived. The task's result says whether it did.
            client.Get("/__zentaro/events?run=" + run + "&since=" + generation,
                       [&](const char* data, std::size_t length) {
                           if (first) connected->set_value();
                           first = false;
                           received.append(data, length);
                           reloaded = received.find("event: reload\n") != std::string::npos;
                           return !reloaded;
                       });
            if (first) connected->set_value();
            return reloaded;
        });
        // Waits until the stream is connected, so the file change comes after the subscription.
        EXPECT_EQ(ready.wait_for(5s), std::future_status::ready);
        return reload;
    }

    std::filesystem::path top_, theme_, uploads_;
    std::ostringstream log_;
    std::unique_ptr<PreviewServer> server_;
    std::thread thread_;
    std::mutex askedMutex_;
    // Every path handed to the page source, in order of arrival.
    std::vector<std::string> pathsAsked_;
    // Empty until a test sets it; then "/" reports reading this file too.
    std::filesystem::path extraRead_;
};

// The page comes back unchanged except for the script before </body>. The query text stays in its
// comment after </html>, and Cache-Control is no-store.
TEST_F(PreviewServerTest, PageGetsItsScriptBeforeBodyEndAndNothingElseChanges) {
    Start();
    auto client = Client();
    const auto page = client.Get("/?tid=3");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html");
    EXPECT_EQ(page->get_header_value("Cache-Control"), "no-store");
    const std::string& body = page->body;
    EXPECT_TRUE(body.starts_with("<html><body>{dede:field.title/}<script data-zentaro-preview>")) << body;
    EXPECT_TRUE(body.ends_with("</script></body></html><!--tid=3-->")) << body;
    // The default findings' note reaches the page, so the source's files read went to the checker.
    EXPECT_NE(body.find("\"code\":\"D001\""), std::string::npos);  // the finding source's notes
}

// The page's declared gb2312 is added to Content-Type. Cutting the script out leaves the original
// GBK bytes exactly.
TEST_F(PreviewServerTest, GbkPageKeepsItsBytesAndIsSentWithItsCharset) {
    Start();
    auto client = Client();
    const auto page = client.Get("/gbk.html");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=gb2312");
    const std::size_t script = page->body.find("<script data-zentaro-preview>");
    ASSERT_NE(script, std::string::npos);
    // 9 is the length of "</script>", so scriptEnd is the first byte after the script.
    const std::size_t scriptEnd = page->body.find("</script>", script) + 9;
    EXPECT_EQ(page->body.substr(0, script) + page->body.substr(scriptEnd), kGbkPage);
    EXPECT_EQ(page->body.substr(scriptEnd), "</body></html>");
}

TEST_F(PreviewServerTest, PageNotesAndFindingsGoToTheOverlay) {
    Start();
    auto client = Client();
    const auto page = client.Get("/noted.html");
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find("\"code\":\"R001\""), std::string::npos);
    EXPECT_NE(page->body.find("\"line\":3"), std::string::npos);
    // The page has no </body>, so the script is appended at the end.
    EXPECT_TRUE(page->body.starts_with("<p>x</p><script")) << "no </body>: the script goes at the end";
    // Not HTML: sent as made, without a script.
    const auto json = client.Get("/data.json");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->body, "{\"a\":1}");
    EXPECT_EQ(json->get_header_value("Content-Type"), "application/json");
}

// Types come from the extension, without regard to case (PHOTO.JPG is image/jpeg). An unknown
// extension is sent as application/octet-stream.
TEST_F(PreviewServerTest, StaticFilesComeFromTheServedFoldersWithTheirTypes) {
    const struct {
        std::string_view file, type;
    } cases[] = {
        {"style/a.css", "text/css"},      {"js/app.js", "text/javascript"}, {"images/logo.png", "image/png"},
        {"images/PHOTO.JPG", "image/jpeg"}, {"images/a.gif", "image/gif"},  {"images/i.svg", "image/svg+xml"},
        {"favicon.ico", "image/x-icon"},   {"fonts/f.woff", "font/woff"},  {"fonts/f.woff2", "font/woff2"},
        {"page.html", "text/html"},        {"data.bin", "application/octet-stream"},
    };
    for (const auto& c : cases) {
        const auto file = theme_ / c.file;
        std::filesystem::create_directories(file.parent_path());
        // Files are written before Start; each body holds a NUL and 0xff, which must survive.
        Write(file, BytesOf(c.file));
    }
    std::filesystem::create_directories(uploads_ / "allimg");
    Write(uploads_ / "allimg" / "1.jpg", "upload");
    Start();
    auto client = Client();
    for (const auto& c : cases) {
        std::string path = "/";
        path += c.file;
        const auto file = client.Get(path);
        ASSERT_TRUE(file) << c.file;
        EXPECT_EQ(file->status, 200) << c.file;
        EXPECT_EQ(file->get_header_value("Content-Type"), c.type) << c.file;
        EXPECT_EQ(file->body, BytesOf(c.file)) << c.file;
    }
    // uploads_ is also served at "/", so /allimg/1.jpg comes from there.
    const auto upload = client.Get("/allimg/1.jpg");
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->body, "upload");
    const auto missing = client.Get("/images/missing.png");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    EXPECT_NE(missing->body.find("404"), std::string::npos);
}

// Ways out tried: plain and percent-encoded "..", encoded slashes and backslashes, a doubled
// slash, a NUL byte, a drive letter, and links that lead out of the theme. Each must give 404 and
// never the secret's text.
TEST_F(PreviewServerTest, EveryWayOutOfTheFoldersIsRefused) {
    Start();
    auto client = Client();
    for (std::string_view path : {
             "/../secret.txt", "/style/../../secret.txt", "/%2e%2e/secret.txt", "/%2E%2E/secret.txt",
             "/style/%2e%2e/%2e%2e/secret.txt", "/..%2fsecret.txt", "/style%2f..%2f..%2fsecret.txt",
             "/..%5csecret.txt", "/..\\secret.txt", "/%5c..%5csecret.txt", "//secret.txt",
             "/secret.txt%00.png", "/%00", "/out/secret.txt", "/secret-link.txt",
             "/C:/Windows/win.ini", "/%2e%2e/%2e%2e/%2e%2e/%2e%2e/etc/passwd",
         }) {
        const auto refused = client.Get(std::string(path));
        ASSERT_TRUE(refused) << path;
        EXPECT_EQ(refused->status, 404) << path;
        EXPECT_EQ(refused->body.find("top secret"), std::string::npos) << path;
    }
    // Refusals are written to the log.
    EXPECT_NE(log_.str().find("拒绝"), std::string::npos);
    // Paths refused for their form never reach the page source; plain ones
    // do, and then find no file inside the folders.
    EXPECT_EQ(pathsAsked_, (std::vector<std::string>{"/out/secret.txt", "/secret-link.txt"}));
}

TEST_F(PreviewServerTest, FailingPageSourceGivesAnErrorPageAndTheServerGoesOn) {
    Start();
    auto client = Client();
    const auto failed = client.Get("/throws.html");
    ASSERT_TRUE(failed);
    // An exception becomes a 500 error page in UTF-8 whose message is HTML-escaped. It still
    // carries the script, so the page reloads once the template changes.
    EXPECT_EQ(failed->status, 500);
    EXPECT_EQ(failed->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(failed->body.find("预览无法生成这个页面"), std::string::npos);
    EXPECT_NE(failed->body.find("include loop: a.htm -&gt; a.htm"), std::string::npos);
    EXPECT_NE(failed->body.find("<script data-zentaro-preview>"), std::string::npos) << "reloads once fixed";
    const auto other = client.Get("/throws-other.html");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 500);
    const auto lines = client.Get("/throws-lines.html");
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->status, 500);
    // The server keeps answering after the failures.
    const auto next = client.Get("/");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, 200);
    const std::string log = log_.str();
    // One line per request, whatever the error says.
    EXPECT_NE(log.find("GET /throws-lines.html 500 "), std::string::npos) << log;
    // The log escapes control bytes as \x0a and \x1b, so a multi-line or coloured message still
    // takes one line.
    EXPECT_NE(log.find("line one\\x0aline two\\x1b[31m\n"), std::string::npos) << log;
    EXPECT_NE(log.find("GET /throws.html 500 "), std::string::npos) << log;
    EXPECT_NE(log.find("include loop: a.htm -> a.htm"), std::string::npos) << log;
    EXPECT_NE(log.find("GET / 200 "), std::string::npos) << log;
}

TEST_F(PreviewServerTest, OtherMethodsAreNotAllowed) {
    Start();
    auto client = Client();
    // Only GET is served; a POST gets 405.
    const auto posted = client.Post("/", "x", "text/plain");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 405);
}

TEST_F(PreviewServerTest, SavingAWatchedFileTellsThePageToReload) {
    Start();
    auto client = Client();
    const auto page = client.Get("/");
    ASSERT_TRUE(page);
    auto reload = ListenForReload(page->body);
    // Rewrites the file "/" read; the open events stream must then get a reload.
    Write(theme_ / "index.htm", "<html><body>changed</body></html>");
    ASSERT_EQ(reload.wait_for(5s), std::future_status::ready);
    EXPECT_TRUE(reload.get());
    const auto again = client.Get("/");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->body.starts_with("<html><body>changed<script")) << again->body;
}

TEST_F(PreviewServerTest, SaveByRenameIsSeen) {
    Start();
    auto client = Client();
    const auto page = client.Get("/");
    ASSERT_TRUE(page);
    auto reload = ListenForReload(page->body);
    // Written outside the watched folders and renamed over the template:
    // the rename is the only event the watcher sees.
    Write(top_ / "index.htm.new", "<html><body>renamed</body></html>");
    // Only the rename touches the watched folder, so the watcher must see it.
    std::filesystem::rename(top_ / "index.htm.new", theme_ / "index.htm");
    ASSERT_EQ(reload.wait_for(5s), std::future_status::ready);
    EXPECT_TRUE(reload.get());
}

TEST_F(PreviewServerTest, FoldersOfTheFilesAPageReadAreWatched) {
    const auto templets = top_ / "templets";
    std::filesystem::create_directories(templets);
    Write(templets / "head.htm", "<head>");
    Start();
    auto client = Client();
    // "/" read theme/index.htm only; this page reads a template outside the served folders.
    extraRead_ = templets / "head.htm";
    const auto page = client.Get("/");
    ASSERT_TRUE(page);
    auto reload = ListenForReload(page->body);
    Write(templets / "head.htm", "<head>saved");
    ASSERT_EQ(reload.wait_for(5s), std::future_status::ready);
    EXPECT_TRUE(reload.get());
}

TEST_F(PreviewServerTest, ASaveBurstIsOneChangeAndScratchFilesAreNone) {
    // A quiet time no busy machine's scheduling splits the burst's steps by.
    ServerOptions options;
    // quiet is the pause that ends a burst; longest caps how long a burst may keep growing.
    options.watch.quiet = 150ms;
    options.watch.longest = 2000ms;
    Start(std::move(options));
    auto client = Client();
    const auto before = client.Get("/");
    ASSERT_TRUE(before);
    const std::string generation = ScriptState(before->body).second;
    // An editor's scratch files alone change nothing.
    Write(theme_ / ".index.htm.swp", "swap");
    Write(theme_ / "index.htm~", "backup");
    // Scratch and backup names, written alone, must not count as a change.
    Write(theme_ / "4913", "");
    // 200ms is past the 150ms quiet time, so any counted change would already show in the
    // generation.
    std::this_thread::sleep_for(200ms);
    const auto quiet = client.Get("/");
    ASSERT_TRUE(quiet);
    EXPECT_EQ(ScriptState(quiet->body).second, generation);
    // A save in several steps: backup, temporary file, rename, touch-up.
    Write(theme_ / "index.htm.bak", "old");
    Write(theme_ / "index.htm.tmp", "<html><body>new</body></html>");
    std::filesystem::rename(theme_ / "index.htm.tmp", theme_ / "index.htm");
    std::filesystem::remove(theme_ / "index.htm.bak");
    Write(theme_ / "style" / "a.css", "body{color:red}");
    // Backup, temp file, rename, removal and a stylesheet save count as one change. The generation
    // must rise by exactly 1 after the burst settles.
    std::this_thread::sleep_for(600ms);
    const auto after = client.Get("/");
    ASSERT_TRUE(after);
    EXPECT_EQ(std::stoi(ScriptState(after->body).second), std::stoi(generation) + 1) << log_.str();
}

TEST_F(PreviewServerTest, AFileBeingWrittenCountsOnceClosed) {
    Start();
    auto client = Client();
    const auto page = client.Get("/");
    ASSERT_TRUE(page);
    const std::string generation = ScriptState(page->body).second;
    auto reload = ListenForReload(page->body);
    {
        std::ofstream slow(theme_ / "index.htm", std::ios::binary | std::ios::trunc);
        slow << "<html><body>first half";
        slow.flush();
        std::this_thread::sleep_for(200ms);  // far past the quiet time
        const auto during = client.Get("/");
        ASSERT_TRUE(during);
        EXPECT_EQ(ScriptState(during->body).second, generation) << "no reload while the file is written";
        slow << ", second half</body></html>";
    }
    ASSERT_EQ(reload.wait_for(5s), std::future_status::ready);
    EXPECT_TRUE(reload.get());
}

TEST_F(PreviewServerTest, PageOfAnEarlierRunReloadsAtOnce) {
    Start();
    auto client = Client();
    const auto page = client.Get("/");
    ASSERT_TRUE(page);
    std::string earlier = page->body;
    const auto [run, generation] = ScriptState(earlier);
    // The first occurrence of the run id is the script's, which makes the page look as if it came
    // from another run. The server tells such a page to reload at once.
    earlier.replace(earlier.find(run), run.size(), "0000000000000000");
    auto reload = ListenForReload(earlier);
    ASSERT_EQ(reload.wait_for(5s), std::future_status::ready);
    EXPECT_TRUE(reload.get());
}

TEST_F(PreviewServerTest, TakenPortIsToldAndPortZeroPicksAFreeOne) {
    Start();
    EXPECT_GT(server_->Port(), 0);
    EXPECT_EQ(server_->Address(), "http://127.0.0.1:" + std::to_string(server_->Port()) + "/");
    ServerOptions samePort;
    samePort.port = server_->Port();
    // Listening again on the taken port fails. The message names the port and suggests --port 0.
    PreviewServer second(samePort);
    std::string error;
    EXPECT_FALSE(second.Listen(error));
    EXPECT_NE(error.find(std::to_string(server_->Port())), std::string::npos) << error;
    EXPECT_NE(error.find("--port 0"), std::string::npos) << error;
    ServerOptions missing;
    missing.port = 0;
    // A served folder that does not exist also makes Listen fail, and the message names it.
    missing.servedFolders = {{"/", top_ / "no such folder"}};
    PreviewServer missingFolder(missing);
    EXPECT_FALSE(missingFolder.Listen(error));
    EXPECT_NE(error.find("no such folder"), std::string::npos) << error;
}

TEST_F(PreviewServerTest, StopEndsOpenEventStreams) {
    Start();
    auto client = Client();
    const auto page = client.Get("/");
    ASSERT_TRUE(page);
    auto stream = ListenForReload(page->body);
    const auto start = std::chrono::steady_clock::now();
    // After Stop, the open stream must close without a reload, well within 3 seconds.
    server_->Stop();
    thread_.join();
    server_.reset();
    EXPECT_EQ(stream.wait_for(5s), std::future_status::ready);
    EXPECT_FALSE(stream.get());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

}  // namespace
}  // namespace zentaro::preview
