// zentaro-preview run in-process: `render` prints the page DedeCMS makes
// (recorded from DedeCMS itself, tests/render/oracle) or says why there is
// none, with render.sh's exit codes; help, version and bad input.
#include "preview/preview_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "dedecms/site/dump_import.h"
#include "preview/site_pages.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zentaro::preview {
namespace {

// The render tests' tree: oracle/ holds site.sql and the recorded pages, themes/default the theme,
// and templates/ extra templates.
const std::filesystem::path kRender = ZENTARO_RENDER_TESTS_DIR;

// The exit status and everything written to each stream during one in-process run.
struct Outcome {
    int status;
    std::string out, err;
};

// args is taken by value, so the string_views built over its strings stay valid for the whole
// call.
Outcome RunCommand(std::vector<std::string> args) {
    std::ostringstream out, err;
    const std::vector<std::string_view> views(args.begin(), args.end());
    const int status = RunPreviewCommand(views, out, err);
    return {status, out.str(), err.str()};
}

// Binary mode keeps the bytes exact for comparison; a missing file reads as an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The reference site's data and "now", as DedeCMS made the recorded pages.
std::vector<std::string> Render(std::vector<std::string> args) {
    // Appends "--data", "", "--now", date, "--templets", "", six items in all. The two empty slots
    // are then filled with computed paths: size-5 is the value after --data, and the last item is
    // the value after --templets.
    args.insert(args.begin(), "render");
    for (const char* more : {"--data", "", "--now", "2024-06-01 12:00:00", "--templets", ""}) args.emplace_back(more);
    args[args.size() - 5] = (kRender / "oracle" / "site.sql").string();
    args.back() = (kRender / "themes" / "default").string();
    return args;
}

// Each case's stdout must match the recorded page byte for byte. Wrapping == in EXPECT_TRUE keeps
// a mismatch from printing two whole pages.
TEST(PreviewCommand, RenderPrintsThePageDedeCmsMakes) {
    const struct {
        std::vector<std::string> args;
        std::string page;
    } cases[] = {
        {{"--kind", "index", "--template", (kRender / "templates/arclist.htm").string()}, "index-arclist.html"},
        {{"--kind", "partview", "--template", (kRender / "themes/default/footer.htm").string()}, "partview-footer.html"},
        {{"--kind", "list", "--template", (kRender / "themes/default/list_article.htm").string(), "--typeid", "1",
          "--page", "2"},
         "list-list_article-t1-p2.html"},
        {{"--kind", "article", "--template", (kRender / "themes/default/article_article.htm").string(), "--aid", "60"},
         "article-article_article-a60.html"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunCommand(Render(c.args));
        EXPECT_EQ(run.status, 0) << c.page << ": " << run.err;
        EXPECT_TRUE(run.out == Read(kRender / "oracle" / "pages" / c.page)) << c.page << " differs";
    }
}

// The page goes to standard output whole; what the overlay would list, to
// standard error: here DedeCMS's system template for an arclist with no
// inner text, missing beside a theme folder that lies in no site.
TEST(PreviewCommand, RenderSaysWhatThePageMayLack) {
    // The pid in the name keeps concurrent runs apart. A folder directly under the temp directory
    // belongs to no site.
    const auto theme = std::filesystem::temp_directory_path() / ("zentaro-lone-theme-" + std::to_string(::getpid()));
    std::filesystem::create_directories(theme);
    std::ofstream(theme / "list.htm") << "[{dede:arclist row='1'}{/dede:arclist}]";
    std::vector<std::string> args = Render({"--kind", "index", "--template", (theme / "list.htm").string()});
    // Replaces the reference theme given to --templets with the lone folder, so no system
    // templates sit beside it.
    args.back() = theme.string();
    const Outcome run = RunCommand(args);
    // Removed before the checks, so a failing EXPECT leaves no folder behind.
    std::filesystem::remove_all(theme);
    EXPECT_EQ(run.status, 0) << run.err;
    // The page is still made, with status 0; only its brackets are checked. The missing template
    // is reported on stderr.
    EXPECT_TRUE(run.out.starts_with("[") && run.out.ends_with("]")) << run.out;
    EXPECT_NE(run.err.find("warning R106: 缺少系统模板 templets/system/part_arclist.htm"), std::string::npos) << run.err;
}

TEST(PreviewCommand, RenderSaysWhyThereIsNoPage) {
    // No article 999 exists in the reference data. So there is no page: status 1, nothing on
    // stdout, and a message with the command's prefix.
    const Outcome run = RunCommand(Render(
        {"--kind", "article", "--template", (kRender / "themes/default/article_article.htm").string(), "--aid", "999"}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("zentaro-preview: "), std::string::npos) << run.err;
}

// Each bad command line gives status 2 and a message naming the problem. This holds for render's
// options and for the serve form's, such as a port over 65535 or a theme folder that does not
// exist.
TEST(PreviewCommand, BadArgumentsAndMissingFilesExitWithTwo) {
    const std::string theme = (kRender / "themes" / "default").string();
    const struct {
        std::vector<std::string> args;
        std::string said;
    } cases[] = {
        {{"render", "--kind", "index"}, "--template"},
        {{"render", "--kind", "index", "--template", theme + "/no-such.htm"}, "找不到模板文件"},
        {{"render", "--kind", "index", "--template", theme + "/index.htm", "--templets", theme + "/index.htm"},
         "--templets 不是文件夹"},
        {{"render", "--kind", "index", "--template", theme + "/index.htm", "--data", "/no/such/dump.sql"}, "找不到数据文件"},
        {{"--port", "99999", theme}, "--port"},
        {{"/no/such/theme"}, "主题文件夹不存在"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunCommand(c.args);
        EXPECT_EQ(run.status, 2) << c.said;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
}

// For an editor: the address first, then for each template read the page
// that uses it; the input's end stops the server.
TEST(PreviewCommand, EditorModeAnswersWhichPageEachTemplateMakes) {
    // Editor mode reads template paths from the input, one per line. The empty line gives no
    // answer, and "\r\n" ends a line like "\n". Each path gets one JSON line on stdout.
    const std::filesystem::path theme = kRender / "themes" / "default";
    std::vector<std::string> args = {"--editor", "--port", "0", "--data", (kRender / "oracle" / "site.sql").string(),
                                     "--now", "2024-06-01 12:00:00", theme.string()};
    std::istringstream in((theme / "list_article.htm").string() + "\n\n" + (theme / "head.htm").string() + "\r\n" +
                          (theme / "search.htm").string() + "\n");
    std::ostringstream out, err;
    const std::vector<std::string_view> views(args.begin(), args.end());
    // Passing &in gives editor mode its input. The command returns 0 once the input ends.
    ASSERT_EQ(RunPreviewCommand(views, out, err, &in), 0) << err.str();
    std::istringstream lines(out.str());
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const std::string prefix = "{\"address\":\"http://127.0.0.1:";
    ASSERT_TRUE(line.starts_with(prefix)) << line;
    // The first line is {"address":"URL"}: 12 characters before the URL and 2 after it, so this
    // keeps the URL alone.
    const std::string address = line.substr(12, line.size() - 14);
    ASSERT_TRUE(address.ends_with("/")) << address;
    // A path in JSON: Windows' backslashes come escaped.
    auto json = [](const std::filesystem::path& file) {
        std::string text;
        for (char c : file.string()) text += c == '\\' ? std::string("\\\\") : std::string(1, c);
        return text;
    };
    // list_article.htm makes category 1's list page. head.htm is only included by the home page,
    // hence "included":true. No page uses search.htm, so it has "found":false and a message.
    const std::string answers[] = {
        "{\"address\":\"" + address + "a/news/\",\"found\":true,\"included\":false,\"kind\":\"list\","
        "\"page\":\"栏目 1（新闻中心）的列表页\",\"path\":\"/a/news/\",\"template\":\"" +
            json(theme / "list_article.htm") + "\"}",
        "{\"address\":\"" + address + "\",\"found\":true,\"included\":true,\"kind\":\"index\","
        "\"page\":\"首页\",\"path\":\"/\",\"template\":\"" + json(theme / "head.htm") + "\"}",
        "{\"found\":false,\"message\":\"站点里没有页面用到这个模板\",\"template\":\"" +
            json(theme / "search.htm") + "\"}",
    };
    for (const std::string& answer : answers) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line, answer);
    }
    // Exactly one answer per template line, and no more output after the input ends.
    EXPECT_FALSE(std::getline(lines, line));
}

TEST(PreviewCommand, HelpAndVersion) {
    const Outcome help = RunCommand({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("zentaro-preview render"), std::string::npos);
    const Outcome version = RunCommand({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version line must be the command name and the build's expected version, and nothing
    // else.
    EXPECT_EQ(version.out, "zentaro-preview " ZENTARO_EXPECTED_VERSION "\n");
}

// A theme in a site's templets/ folder: the site's pictures, and the styles a
// theme keeps in a top folder of its own (/skin/), are served; the site's
// settings, DedeCMS's own folders and anything but a page's assets are not.
TEST(SiteFolders, TheSitesStylesAndPicturesButNotItsSettings) {
    // A site with a theme under templets/mine, a top skin/ folder, settings folders (data,
    // include), uploads and a generated a/news folder. Each file holds its own path.
    const auto site = std::filesystem::temp_directory_path() / ("zentaro-site-folders-" + std::to_string(::getpid()));
    for (const char* folder : {"templets/mine", "skin/css", "data", "include", "uploads/allimg", "a/news"}) {
        std::filesystem::create_directories(site / folder);
    }
    for (const char* file : {"templets/mine/index.htm", "skin/css/s.css", "skin/logo.PNG", "skin/x.php", "skin/notes.txt",
                             "data/common.inc.php", "data/v.js", "include/y.js", "uploads/allimg/p.jpg", "a/news/n.css"}) {
        std::ofstream(site / file) << file;
    }
    const auto database = site / "site.sqlite";
    // SiteFolders reads the site's settings from the database, so the reference dump is imported
    // into SQLite first.
    ASSERT_TRUE(dedecms::site::ImportMysqlDumpFile(kRender / "oracle" / "site.sql", database).written);
    std::string error;
    auto opened = dedecms::site::OpenSqliteSite(database, &error);
    ASSERT_NE(opened, nullptr) << error;
    std::vector<ServedFolder> folders = SiteFolders(*opened, site / "templets" / "mine");
    opened.reset();  // Windows removes no file that is open
    // Makes each served folder absolute and free of links before the lookups.
    for (ServedFolder& folder : folders) folder.folder = std::filesystem::canonical(folder.folder);
    // The theme's own file, an upload, a stylesheet under skin/ and a picture whose extension is
    // upper case are all served.
    for (const char* path : {"/templets/mine/index.htm", "/uploads/allimg/p.jpg", "/skin/css/s.css", "/skin/logo.PNG"}) {
        EXPECT_TRUE(FindServedFile(path, folders)) << path;
    }
    // Not served: skin/ files that are not page assets (php, txt), the settings folders, a
    // generated page folder's css, and the database at the site root.
    for (const char* path : {"/skin/x.php", "/skin/notes.txt", "/data/common.inc.php", "/data/v.js", "/include/y.js",
                             "/a/news/n.css", "/site.sqlite"}) {
        EXPECT_FALSE(FindServedFile(path, folders)) << path;
    }
    // The error_code overload keeps a failed removal from throwing at the test's end.
    std::error_code ignored;
    std::filesystem::remove_all(site, ignored);
}

}  // namespace
}  // namespace zentaro::preview
