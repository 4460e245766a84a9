/*
 * Parses the arguments, then either renders one page to `out` or runs the preview server. Both
 * paths first open the site's data through OpenSite, which may import a dump into a temporary
 * SQLite file owned by an ImportedFile that lives as long as the call. Serve wires the site's
 * pages, findings and served folders into a PreviewServer and installs the stop handler before
 * listening. With --editor, it answers template requests on a detached thread that reaches the
 * server only through a shared EditorLink.
 */
#include "preview/preview_command.h"

#include "dedecms/render/render_page.h"
#include "dedecms/site/dump_import.h"
#include "dedecms/site/mysql_site.h"
#include "dedecms/site/sample_site.h"
#include "dedecms/site/site_settings.h"
#include "preview/open_browser.h"
#include "preview/preview_options.h"
#include "preview/preview_server.h"
#include "preview/site_pages.h"
#include "preview/stop_requests.h"
#include "preview/template_findings.h"
#include "preview/template_requests.h"

#include <zentaro_version.h>

#include <charconv>
#include <chrono>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

namespace zentaro::preview {
namespace {

namespace site = dedecms::site;
namespace render = dedecms::render;

constexpr std::string_view kProgram = "zentaro-preview";

// An input that has ended: without one the preview serves until stopped.
std::istream& NoInput() {
    // A default-constructed istringstream holds no characters, so the first read ends at once.
    // Being static, it outlives the detached editor thread that keeps a reference to it.
    static std::istringstream empty;
    return empty;
}

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path PathOf(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The database a dump is imported into lives as long as the command.
class ImportedFile {
public:
    // Two random_device draws in the name make a clash with another preview's file unlikely.
    ImportedFile() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("zentaro-preview-" + std::to_string(random()) + "-" + std::to_string(random()) + ".sqlite");
    }
    // remove with an error_code never throws. For the sample site or MySQL, where no file was
    // written here, it only fails quietly.
    ~ImportedFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    // Copying is deleted because each copy's destructor would remove the same file.
    ImportedFile(const ImportedFile&) = delete;
    ImportedFile& operator=(const ImportedFile&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct OpenedSite {
    std::shared_ptr<site::SiteDatabase> database;
    // True only for the built-in sample; Serve uses it for sample pictures and for the label on
    // the address line.
    bool sample = false;
};

// The site's data as the options ask: a running MySQL (read-only), a dump
// or DedeCMS's backup folder imported, or the sample site. Problems of a dump are told, the rest of it
// is used.
std::optional<OpenedSite> OpenSite(const PreviewOptions& options, ImportedFile& imported, std::ostream& err) {
    std::string error;
    std::filesystem::path file;
    OpenedSite opened;
    // --mysql is handled first and returns at once; it uses no imported or sample file.
    if (options.mysql) {
        site::MysqlOptions mysql;
        if (!site::ParseMysqlOptions(*options.mysql, mysql, error)) {
            err << kProgram << ": --mysql：" << error << '\n';
            return std::nullopt;
        }
        std::unique_ptr<site::SiteDatabase> database = site::OpenMysqlSite(mysql, &error);
        if (!database) {
            err << kProgram << ": " << error << '\n';
            return std::nullopt;
        }
        opened.database = std::move(database);
        return opened;
    }
    if (options.dataFile) {
        const std::filesystem::path data = PathOf(*options.dataFile);
        std::error_code missing;
        // exists with an error_code gives false for an unreadable path, as for a missing one, and
        // does not throw.
        if (!std::filesystem::exists(data, missing)) {
            err << kProgram << ": 找不到数据文件：" << *options.dataFile << '\n';
            return std::nullopt;
        }
        // A folder is taken as DedeCMS's backup folder and anything else as a mysqldump file. Both
        // are written to the temporary path.
        const site::ImportReport report = std::filesystem::is_directory(data, missing)
                                              ? site::ImportDedeBackup(data, imported.path())
                                              : site::ImportMysqlDumpFile(data, imported.path());
        // Problems are printed but are not fatal; only a report that was not written ends the
        // command.
        if (report.problemCount > 0) {
            err << kProgram << ": " << *options.dataFile << " 里有 " << report.problemCount << " 处无法导入，已跳过：\n";
            for (const std::string& problem : report.problems) err << "  " << problem << '\n';
        }
        if (!report.written) {
            err << kProgram << ": 无法导入 " << *options.dataFile << '\n';
            return std::nullopt;
        }
        file = imported.path();
    } else {
        // Used when neither --data nor --mysql is given. The sample has its own database file, not
        // the temporary one.
        file = site::SampleSiteDatabase(&error);
        if (file.empty()) {
            err << kProgram << ": 无法准备内置的示例站点：" << error << '\n';
            return std::nullopt;
        }
        opened.sample = true;
    }
    std::unique_ptr<site::SiteDatabase> database = site::OpenSqliteSite(file, &error);
    if (!database) {
        err << kProgram << ": " << error << '\n';
        return std::nullopt;
    }
    opened.database = std::move(database);
    return opened;
}

// --now is the site's wall-clock time: cfg_cli_time hours east of UTC.
std::int64_t UnixTimeOf(const WallClock& clock, site::SiteDatabase& database) {
    const site::SiteSettings settings = site::ReadSiteSettings(database);
    const std::string zone = settings.Value("cfg_cli_time");
    // 8 is used when the setting is empty. from_chars also leaves 8 when the text does not start
    // with a number, and it stops at the first non-digit, so "8.5" reads as 8.
    std::int64_t hours = 8;  // DedeCMS's own default
    if (!zone.empty()) std::from_chars(zone.data(), zone.data() + zone.size(), hours);
    using namespace std::chrono;
    const sys_days day = year_month_day(year(clock.year), month(static_cast<unsigned>(clock.month)),
                                        std::chrono::day(static_cast<unsigned>(clock.day)));
    // Seconds since the epoch as if the site's clock were UTC, then shifted back by the zone. For
    // example, 1970-01-01 08:00:00 with cfg_cli_time 8 gives 28800 - 28800 = 0.
    const std::int64_t local = day.time_since_epoch().count() * 86400 + clock.hour * 3600 + clock.minute * 60 + clock.second;
    return local - hours * 3600;
}

render::PageKind KindOf(RenderKind kind) {
    switch (kind) {
        case RenderKind::Index: return render::PageKind::Index;
        case RenderKind::List: return render::PageKind::List;
        case RenderKind::Article: return render::PageKind::Article;
        case RenderKind::PartView: return render::PageKind::PartView;
    }
    // Reached only for a value outside the listed enumerators; it falls back to the index page.
    return render::PageKind::Index;
}

int RenderOnePage(const PreviewOptions& options, std::ostream& out, std::ostream& err) {
    std::error_code error;
    const std::filesystem::path templateFile = PathOf(options.templateFile);
    // The template and --templets are checked before any data is opened or imported, so a wrong
    // path fails fast with code 2.
    if (!std::filesystem::is_regular_file(templateFile, error)) {
        err << kProgram << ": 找不到模板文件：" << options.templateFile << '\n';
        return 2;
    }
    if (options.templetsDir && !std::filesystem::is_directory(PathOf(*options.templetsDir), error)) {
        err << kProgram << ": --templets 不是文件夹：" << *options.templetsDir << '\n';
        return 2;
    }
    ImportedFile imported;
    const std::optional<OpenedSite> opened = OpenSite(options, imported, err);
    if (!opened) return 2;
    render::RenderRequest request;
    request.kind = KindOf(options.kind);
    request.templateFile = templateFile;
    if (options.templetsDir) request.templetsDir = PathOf(*options.templetsDir);
    if (options.style) request.style = *options.style;
    request.typeId = options.typeId;
    request.aid = options.aid;
    request.page = options.page;
    request.staticMode = options.staticMode;
    // The --now time is converted with the site's own cfg_cli_time, so the database must be open
    // first.
    if (options.now) request.now = UnixTimeOf(*options.now, *opened->database);
    // The page as DedeCMS makes it, to compare with its own: no function of
    // the site's that the site does not show us.
    request.undefinedFunctionsStop = true;
    const render::RenderResult result = render::RenderPage(request, *opened->database);
    if (!result.made) {
        err << kProgram << ": " << result.refusal << '\n';
        return 1;
    }
    // write sends the bytes unchanged, so a GBK page stays GBK on standard output.
    out.write(result.page.data(), static_cast<std::streamsize>(result.page.size()));
    // What the preview's overlay would list: where the page may not be DedeCMS's.
    for (const render::RenderNote& note : result.notes) {
        const std::u8string file = note.file.u8string();
        // A note without a file is attributed to the program. Line and column are added only when
        // the line is known, as in file:12:3.
        std::string place = file.empty() ? std::string(kProgram) : std::string(file.begin(), file.end());
        if (!file.empty() && note.line > 0) place += ":" + std::to_string(note.line) + ":" + std::to_string(note.column);
        err << place << ": " << note.level << " " << note.code << ": " << note.message << '\n';
    }
    return 0;
}

// The editor's requests on a thread of their own, which may outlive Serve
// (a read of the input cannot be broken off): it reaches the server only
// while Serve still runs it.
struct EditorLink {
    std::mutex mutex;
    // Cleared by Serve after Run; the editor thread checks it under the mutex before each request
    // and before stopping the server.
    PreviewServer* server = nullptr;
};

void StartAnsweringEditor(std::istream& in, std::ostream& out, const std::string& address, TemplatePageSource pages,
                          std::shared_ptr<EditorLink> link) {
    std::thread([&in, &out, address, pages = std::move(pages), link] {
        // The mutex is held for the whole page lookup, so Serve cannot clear the pointer and
        // return while a request is being answered. Later requests get a refusal instead.
        const TemplatePageSource guarded = [&](const std::filesystem::path& file) {
            const std::lock_guard running(link->mutex);
            if (!link->server) return render::TemplatePage{false, {}, {}, false, "预览已停止"};
            return pages(file);
        };
        AnswerTemplateRequests(in, out, address, guarded);
        // The program that started the preview is gone or done with it.
        const std::lock_guard running(link->mutex);
        // When the input ends while Serve is still running, this stops the server.
        if (link->server) link->server->Stop();
    }).detach();
}

int Serve(const PreviewOptions& options, std::ostream& out, std::ostream& err, std::istream* in) {
    const std::filesystem::path theme = PathOf(options.themeDir);
    std::error_code error;
    if (!std::filesystem::is_directory(theme, error)) {
        err << kProgram << ": 主题文件夹不存在：" << options.themeDir << '\n';
        return 2;
    }
    ImportedFile imported;
    const std::optional<OpenedSite> opened = OpenSite(options, imported, err);
    if (!opened) return 2;
    ServerOptions serverOptions;
    serverOptions.host = options.host;
    serverOptions.port = options.port;
    serverOptions.servedFolders = SiteFolders(*opened->database, theme);
    SitePagesOptions pages;
    pages.themeDir = theme;
    if (options.now) pages.now = UnixTimeOf(*options.now, *opened->database);
    pages.samplePictures = opened->sample;
    pages.liveData = options.mysql.has_value();
    // One mutex handed to both SitePages and TemplatePages, which share the same database.
    const auto lock = std::make_shared<std::mutex>();
    serverOptions.pages = SitePages(opened->database, pages, lock);
    serverOptions.findings = CheckerFindings();
    serverOptions.log = &err;
    PreviewServer server(std::move(serverOptions));
    // Before the server's threads start: they are not to take the signals.
    const StopRequests stopRequests([&server] { server.Stop(); });
    std::string problem;
    if (!server.Listen(problem)) {
        err << kProgram << ": " << problem << '\n';
        return 1;
    }
    // Created even without --editor, so the block after Run always has a link to clear.
    const auto editor = std::make_shared<EditorLink>();
    if (options.editor) {
        // The serving line is written before the thread starts reading, and endl flushes it so the
        // waiting program receives it at once.
        out << ServingLine(server.Address()) << std::endl;
        editor->server = &server;
        StartAnsweringEditor(in ? *in : NoInput(), out, server.Address(), TemplatePages(opened->database, pages, lock),
                             editor);
    } else {
        out << "预览 " << PathText(theme) << (opened->sample ? "（内置的示例站点）" : "") << "：" << server.Address()
            << '\n'
            << "保存模板后页面会自动刷新；按 Ctrl+C 停止。" << std::endl;
    }
    if (options.open && !OpenInBrowser(server.Address(), problem)) err << kProgram << ": " << problem << '\n';
    server.Run();
    {
        // Cleared under the mutex before `server` and the site data go out of scope, so the
        // detached editor thread cannot reach them afterwards.
        const std::lock_guard stopped(editor->mutex);
        editor->server = nullptr;
    }
    err << "已停止\n";
    return 0;
}

}  // namespace

int RunPreviewCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                      std::istream* in) {
    PreviewOptions options;
    // A parse error returns 2 before help or version are looked at.
    if (const auto error = ParsePreviewArguments(args, options)) {
        err << kProgram << ": " << *error << '\n';
        return 2;
    }
    if (options.help) {
        out << PreviewHelp();
        return 0;
    }
    if (options.version) {
        out << kProgram << ' ' << ZENTARO_VERSION << '\n';
        return 0;
    }
    return options.mode == PreviewMode::Render ? RenderOnePage(options, out, err) : Serve(options, out, err, in);
}

}  // namespace zentaro::preview
