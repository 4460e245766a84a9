#include "preview/preview_server.h"

#include "preview/content_types.h"
#include "preview/listening_socket.h"
#include "preview/page_script.h"
#include "preview/reload_events.h"
#include "preview/served_path.h"
#include "preview/status_pages.h"

#include <httplib.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace zentaro::preview {
namespace {

using Clock = std::chrono::steady_clock;

// Each open page holds a connection for its events; a browser opens a few
// more per page. The pool is large enough that open tabs cannot starve the
// requests of a reloading page.
constexpr std::size_t kThreads = 48;
constexpr auto kEventsKeepAlive = std::chrono::seconds(15);

std::string RunToken() {
    std::random_device device;
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", device(), device());
    return text;
}

std::string QueryOf(std::string_view target) {
    const std::size_t mark = target.find('?');
    return mark == std::string_view::npos ? std::string() : std::string(target.substr(mark + 1));
}

std::string QueryValue(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=') {
            return std::string(pair.substr(name.size() + 1));
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return {};
}

// One line of the log per request, whatever a request or an error brings:
// control characters (a line break, a terminal's escape) are shown as \xNN.
std::string LogSafe(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            safe += escaped;
        } else {
            safe += c;
        }
    }
    return safe;
}

bool IsHtml(std::string_view contentType) { return contentType.starts_with("text/html"); }

// Sent with a known length, so that the library sends the bytes as they
// are: compressing them for a local browser would only cost time.
void SetBytes(httplib::Response& response, std::string body, std::string contentType) {
    // The library takes a provider of no bytes for one of unknown length,
    // which would never end.
    if (body.empty()) {
        response.set_content(std::string(), contentType);
        return;
    }
    auto bytes = std::make_shared<const std::string>(std::move(body));
    response.set_content_provider(bytes->size(), contentType,
                                  [bytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      return sink.write(bytes->data() + offset, length);
                                  });
}

bool SetFile(httplib::Response& response, const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return false;
    if (size == 0) {
        response.set_content(std::string(), std::string(ContentTypeOf(file)));
        return true;
    }
    auto stream = std::make_shared<std::ifstream>(file, std::ios::binary);
    if (!*stream) return false;
    // Read as sent, a block at a time: a large video in the uploads takes no more memory than a small picture.
    response.set_content_provider(static_cast<std::size_t>(size), std::string(ContentTypeOf(file)),
                                  [stream](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      char block[64 * 1024];
                                      stream->clear();
                                      stream->seekg(static_cast<std::streamoff>(offset));
                                      const auto wanted = static_cast<std::streamsize>(std::min(length, sizeof block));
                                      stream->read(block, wanted);
                                      const std::streamsize got = stream->gcount();
                                      // A file cut short meanwhile: the connection ends rather than send less than promised.
                                      if (got <= 0) return false;
                                      return sink.write(block, static_cast<std::size_t>(got));
                                  });
    return true;
}

}  // namespace

class PreviewServer::Impl {
public:
    explicit Impl(ServerOptions options) : options_(std::move(options)), run_(RunToken()) {
        server_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        server_.set_tcp_nodelay(true);
        // The library's default lets a second server share the port on
        // POSIX systems; a second preview must be told the port is taken.
        server_.set_socket_options(SetListeningSocketOptions);
        // A connection kept open waits this long at most when the server stops.
        server_.set_keep_alive_timeout(1);
        // The accept loop waits for a connection at most this long before it
        // looks again whether it was stopped. Without it the loop on Windows
        // polls without waiting (a core kept busy while the preview idles),
        // and a stop can go unseen while accept() waits.
        server_.set_idle_interval(0, 200'000);
        server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
            return httplib::Server::HandlerResponse::Handled;
        });
    }

    ~Impl() {
        Stop();
        if (watcher_) watcher_->Stop();
    }

    bool Listen(std::string& error) {
        for (const ServedFolder& served : options_.servedFolders) {
            if (!served.urlPath.starts_with('/') || !served.urlPath.ends_with('/')) {
                error = "文件夹的网址要以 / 开头和结尾：" + served.urlPath;
                return false;
            }
            std::error_code problem;
            std::filesystem::path root = std::filesystem::canonical(served.folder, problem);
            if (problem || !std::filesystem::is_directory(root, problem)) {
                const std::u8string folder = served.folder.u8string();
                error = "找不到文件夹：" + std::string(folder.begin(), folder.end());
                return false;
            }
            roots_.push_back({served.urlPath, std::move(root), served.assetsOnly});
        }
        if (options_.port == 0) {
            port_ = server_.bind_to_any_port(options_.host);
            if (port_ <= 0) {
                error = "无法在 " + options_.host + " 上监听：这个地址不属于本机，或没有空闲的端口。";
                return false;
            }
        } else if (server_.bind_to_port(options_.host, options_.port)) {
            port_ = options_.port;
        } else {
            error = "无法在 " + options_.host + ":" + std::to_string(options_.port) +
                    " 上监听：这个端口可能已被另一个程序占用（或许是另一个预览），或这个地址不属于本机。"
                    "请用 --port 换一个端口，或用 --port 0 让系统挑一个空闲的端口。";
            return false;
        }
        StartWatching();
        return true;
    }

    int Port() const { return port_; }

    std::string Address() const {
        const bool ipv6 = options_.host.find(':') != std::string::npos;
        return "http://" + (ipv6 ? "[" + options_.host + "]" : options_.host) + ":" + std::to_string(port_) + "/";
    }

    void Run() {
        running_ = true;
        if (!stopping_) server_.listen_after_bind();
        running_ = false;
    }

    void Stop() {
        stopping_ = true;
        events_.Close();
        // Run may be between its check and the library's loop: wait the
        // moment until the loop has started, then end it.
        for (int tries = 0; tries < 2000; ++tries) {
            if (server_.is_running()) {
                server_.stop();
                break;
            }
            if (!running_) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (watcher_) watcher_->Stop();
    }

private:
    void StartWatching() {
        std::string error;
        watcher_ = StartFileWatcher(
            [this](const std::vector<std::filesystem::path>& files) {
                events_.Changed();
                std::string line = "已更改：";
                if (files.empty() || files.front().empty()) {
                    line += "（多个文件）";
                } else {
                    const std::u8string name = files.front().filename().u8string();
                    line.append(name.begin(), name.end());
                }
                if (files.size() > 1) line += "（共 " + std::to_string(files.size()) + " 个）";
                line += "，重新加载";
                Log(line);
            },
            options_.watch, error);
        if (!watcher_) {
            Log("保存后不会自动重新加载：" + error);
            return;
        }
        for (const ServedFolder& root : roots_) watcher_->Watch(root.folder, true);
    }

    void WatchFoldersOf(const std::vector<std::filesystem::path>& files) {
        if (!watcher_) return;
        const std::lock_guard lock(watchedMutex_);
        for (const std::filesystem::path& file : files) {
            std::filesystem::path folder = file.parent_path();
            if (folder.empty()) folder = ".";
            if (watched_.insert(folder).second) watcher_->Watch(folder, false);
        }
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const auto start = Clock::now();
        std::string problem;
        response.set_header("Cache-Control", "no-store");
        if (request.method != "GET" && request.method != "HEAD") {
            response.status = 405;
            response.set_header("Allow", "GET, HEAD");
            SetBytes(response, "", "text/plain");
            LogRequest(request, response.status, start, "");
            return;
        }
        const std::optional<std::string> path = DecodeSitePath(request.target);
        if (!path) {
            NotFound(request, response);
            LogRequest(request, response.status, start, "拒绝：这个地址会离开网站的文件夹");
            return;
        }
        if (*path == kEventsPath) {
            Events(request, response);
            LogRequest(request, response.status, start, "");
            return;
        }
        const std::uint64_t generation = events_.Generation();
        std::optional<Page> page;
        try {
            page = options_.pages(*path, QueryOf(request.target));
        } catch (const std::exception& error) {
            problem = error.what();
        } catch (...) {
            problem = "未知的异常";
        }
        if (!problem.empty()) {
            response.status = 500;
            std::string body = ErrorPage(*path, problem);
            InsertBeforeBodyEnd(body, PageScript(run_, generation, {}));
            SetBytes(response, std::move(body), "text/html; charset=utf-8");
            LogRequest(request, response.status, start, "生成页面时出错：" + problem);
            return;
        }
        if (page) {
            SendPage(*page, generation, response, problem);
            LogRequest(request, response.status, start, problem);
            return;
        }
        if (const auto file = FindServedFile(*path, roots_); file && SetFile(response, *file)) {
            response.set_header("Cache-Control", "no-cache");
            LogRequest(request, 200, start, "");
            return;
        }
        NotFound(request, response);
        LogRequest(request, response.status, start, "");
    }

    void SendPage(Page& page, std::uint64_t generation, httplib::Response& response, std::string& problem) {
        WatchFoldersOf(page.filesRead);
        std::vector<Note> notes = std::move(page.notes);
        if (options_.findings) {
            try {
                std::vector<Note> findings = options_.findings(page.filesRead);
                notes.insert(notes.end(), std::make_move_iterator(findings.begin()), std::make_move_iterator(findings.end()));
            } catch (const std::exception& error) {
                problem = std::string("检查模板时出错：") + error.what();
            }
        }
        std::string contentType = page.contentType.empty() ? std::string("text/html") : page.contentType;
        if (IsHtml(contentType)) {
            if (contentType.find("charset") == std::string::npos) {
                const std::string charset = DeclaredCharset(page.body);
                if (!charset.empty()) contentType += "; charset=" + charset;
            }
            InsertBeforeBodyEnd(page.body, PageScript(run_, generation, notes));
        }
        response.status = page.status;
        SetBytes(response, std::move(page.body), contentType);
    }

    void NotFound(const httplib::Request& request, httplib::Response& response) {
        response.status = 404;
        // Only the escaped target is shown: the page must not carry what a
        // refused path tried to reach.
        SetBytes(response, NotFoundPage(request.target), "text/html; charset=utf-8");
    }

    void Events(const httplib::Request& request, httplib::Response& response) {
        const std::string query = QueryOf(request.target);
        const std::string run = QueryValue(query, "run");
        const std::string sinceText = QueryValue(query, "since");
        std::uint64_t since = 0;
        std::from_chars(sinceText.data(), sinceText.data() + sinceText.size(), since);
        // A page of an earlier run of the server is reloaded at once: it may be out of date.
        const bool stale = run != run_;
        auto started = std::make_shared<bool>(false);
        response.status = 200;
        response.set_chunked_content_provider(
            "text/event-stream", [this, since, stale, started](std::size_t, httplib::DataSink& sink) {
                static constexpr std::string_view kReload = "event: reload\ndata: reload\n\n";
                if (!*started) {
                    *started = true;
                    // A page that lost its server asks again soon.
                    static constexpr std::string_view kRetry = "retry: 300\n\n";
                    if (!sink.write(kRetry.data(), kRetry.size())) return false;
                    if (stale || events_.Generation() > since) {
                        sink.write(kReload.data(), kReload.size());
                        sink.done();
                    }
                    return true;
                }
                const auto generation = events_.WaitBeyond(since, kEventsKeepAlive);
                if (!generation) {
                    sink.done();
                    return true;
                }
                if (*generation > since) {
                    sink.write(kReload.data(), kReload.size());
                    sink.done();
                    return true;
                }
                // A comment now and then ends the stream of a tab closed meanwhile.
                static constexpr std::string_view kPing = ": ping\n\n";
                return sink.write(kPing.data(), kPing.size());
            });
    }

    void LogRequest(const httplib::Request& request, int status, Clock::time_point start, std::string_view problem) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        char figures[48];
        std::snprintf(figures, sizeof figures, " %d %.1f ms", status, ms);
        std::string line = LogSafe(request.method) + " " + LogSafe(request.target) + figures;
        if (!problem.empty()) {
            line += "  ";
            line += LogSafe(problem);
        }
        Log(line);
    }

    void Log(std::string_view line) {
        if (!options_.log) return;
        const std::lock_guard lock(logMutex_);
        *options_.log << line << '\n';
        options_.log->flush();
    }

    const ServerOptions options_;
    const std::string run_;
    std::vector<ServedFolder> roots_;
    httplib::Server server_;
    ReloadEvents events_;
    std::unique_ptr<FileWatcher> watcher_;
    std::mutex watchedMutex_;
    std::set<std::filesystem::path> watched_;
    std::mutex logMutex_;
    int port_ = 0;
    std::atomic<bool> running_{false};
    std::atomic<bool> stopping_{false};
};

PreviewServer::PreviewServer(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
PreviewServer::~PreviewServer() = default;
bool PreviewServer::Listen(std::string& error) { return impl_->Listen(error); }
int PreviewServer::Port() const { return impl_->Port(); }
std::string PreviewServer::Address() const { return impl_->Address(); }
void PreviewServer::Run() { impl_->Run(); }
void PreviewServer::Stop() { impl_->Stop(); }

}  // namespace zentaro::preview
