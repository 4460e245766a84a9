// A large site against a small one: the reference site's dump as it is, and
// the same dump with 100,000 more articles in one channel, both imported the
// way `zentaro-preview --data` imports them. Then the default theme's list
// page (first and a middle page) and an article page rendered from each, and
// the ratio of their medians: a designer's own large site should feel as
// quick as the sample. "Again" is the page rendered anew on the connection
// that made it before, as the preview does at every save; "first view" is
// its first render on a connection just opened, where every statement reads
// the file (MySQL's own work for those grows with the site too). Also the
// process's peak memory after the imports and after rendering (rendering
// must not grow with the site).
//   preview_scale_bench [articles]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "dedecms/render/render_page.h"
#include "dedecms/site/dump_import.h"
#include "dedecms/site/site_database.h"
#include "private_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace render = zentaro::dedecms::render;
namespace site = zentaro::dedecms::site;

const std::filesystem::path kTests = ZENTARO_RENDER_TESTS;
constexpr std::int64_t kNow = 1717214400;  // 2024-06-01 12:00:00 +08:00, the reference site's "now"
constexpr int kChannel = 2;                 // a list channel of the reference site

std::string Words(unsigned seed, int count) {
    static const char* const words[] = {"网站", "模板", "栏目", "文章", "发布", "系统", "用户", "设计", "页面", "内容"};
    std::string text;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        text += words[(seed >> 16) % 10];
    }
    return text;
}

// The reference dump, then `articles` more in channel kChannel, as multi-row
// INSERTs with column lists (the columns left out take their defaults).
void WriteLargeDump(const std::filesystem::path& file, int articles) {
    std::ofstream out(file, std::ios::binary);
    std::ifstream base(kTests / "oracle" / "site.sql", std::ios::binary);
    out << base.rdbuf();
    const long long start = 1600000000;
    auto table = [&](const char* head, auto row) {
        std::string statement;
        for (int n = 1; n <= articles; ++n) {
            statement += statement.empty() ? head : ",";
            statement += row(1000 + n);
            if (statement.size() > 1000000 || n == articles) {
                out << statement << ";\n";
                statement.clear();
            }
        }
    };
    table("INSERT INTO `dede_archives` (id,typeid,sortrank,flag,ismake,channel,arcrank,click,title,writer,source,"
          "pubdate,senddate,mid,description) VALUES ",
          [&](int id) {
              const std::string when = std::to_string(start + (id - 1000) * 600LL);
              return "(" + std::to_string(id) + "," + std::to_string(kChannel) + "," + when + ",'',1,1,0," +
                     std::to_string(id * 37 % 5000) + ",'" + Words(id, 8) + "','作者','来源'," + when + "," + when +
                     ",1,'" + Words(id * 3, 30) + "')";
          });
    table("INSERT INTO `dede_arctiny` (id,typeid,arcrank,channel,senddate,sortrank,mid) VALUES ", [&](int id) {
        const std::string when = std::to_string(start + (id - 1000) * 600LL);
        return "(" + std::to_string(id) + "," + std::to_string(kChannel) + ",0,1," + when + "," + when + ",1)";
    });
    table("INSERT INTO `dede_addonarticle` (aid,typeid,body) VALUES ", [&](int id) {
        return "(" + std::to_string(id) + "," + std::to_string(kChannel) + ",'<p>" + Words(id * 7, 200) + "</p>')";
    });
}

std::unique_ptr<site::SiteDatabase> Import(const std::filesystem::path& dump, const std::filesystem::path& target,
                                           double* seconds) {
    const auto started = Clock::now();
    const auto report = site::ImportMysqlDumpFile(dump, target);
    *seconds = std::chrono::duration<double>(Clock::now() - started).count();
    if (!report.written || report.problemCount != 0) {
        std::fprintf(stderr, "import of %s failed: %s\n", dump.string().c_str(),
                     report.problems.empty() ? "" : report.problems.front().c_str());
        std::exit(1);
    }
    std::string error;
    auto database = site::OpenSqliteSite(target, &error);
    if (!database) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    return database;
}

struct Page {
    const char* name;
    render::PageKind kind;
    const char* templateFile;
    int typeId, aid, page;
};

render::RenderRequest RequestFor(const Page& page) {
    render::RenderRequest request;
    request.kind = page.kind;
    request.templateFile = kTests / "themes" / "default" / page.templateFile;
    request.templetsDir = kTests / "themes" / "default";
    request.typeId = page.typeId;
    request.aid = page.aid;
    request.page = page.page;
    request.now = kNow;
    return request;
}

double RenderMs(const Page& page, site::SiteDatabase& database) {
    const auto started = Clock::now();
    const auto result = render::RenderPage(RequestFor(page), database);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (!result.made) {
        std::fprintf(stderr, "%s: no page: %s\n", page.name, result.refusal.c_str());
        std::exit(1);
    }
    return ms;
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::unique_ptr<site::SiteDatabase> Open(const std::filesystem::path& file) {
    std::string error;
    auto database = site::OpenSqliteSite(file, &error);
    if (!database) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    return database;
}

// The page's first render on a connection just opened: every statement
// goes to the file (the first view of a page).
double FirstRenderMs(const Page& page, const std::filesystem::path& file, int rounds) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        auto database = Open(file);
        times.push_back(RenderMs(page, *database));
    }
    return Median(times);
}

// The page rendered again on the same connection, as the preview does at
// every save of a template.
double AgainMs(const Page& page, site::SiteDatabase& database, int rounds) {
    RenderMs(page, database);
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) times.push_back(RenderMs(page, database));
    return Median(times);
}

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    const int articles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    zentaro::bench::PrivateFolder folder;
    const auto largeDump = folder.path() / "large.sql";
    WriteLargeDump(largeDump, articles);

    double smallImport = 0, largeImport = 0;
    auto small = Import(kTests / "oracle" / "site.sql", folder.path() / "small.sqlite", &smallImport);
    auto large = Import(largeDump, folder.path() / "large.sqlite", &largeImport);
    const long afterImport = PeakKiB();

    // The small site's channel has a handful of pages; the large one's middle
    // page is thousands of rows in, where a naive OFFSET would show.
    const int middle = std::max(1, articles / 10 / 2);
    const std::vector<std::pair<Page, Page>> pages = {
        {{"list, page 1", render::PageKind::List, "list_article.htm", kChannel, 0, 1},
         {"list, page 1", render::PageKind::List, "list_article.htm", kChannel, 0, 1}},
        {{"list, last page / middle page", render::PageKind::List, "list_article.htm", kChannel, 0, 1},
         {"list, middle page", render::PageKind::List, "list_article.htm", kChannel, 0, middle}},
        {{"article", render::PageKind::Article, "article_article.htm", 0, 60, 1},
         {"article", render::PageKind::Article, "article_article.htm", 0, 1000 + articles / 2, 1}},
    };
    const int rounds = 15;
    std::printf("| page | reference site (%s) | with %d more articles | ratio | goal |\n|---|---|---|---|---|\n",
                "69 documents", articles);
    for (const auto& [smallPage, largePage] : pages) {
        const double a = AgainMs(smallPage, *small, rounds * 4);
        const double b = AgainMs(largePage, *large, rounds * 4);
        std::printf("| %s, again | %.2f ms | %.2f ms | %.2f× | ≤ 2× |\n", largePage.name, a, b, b / a);
    }
    for (const auto& [smallPage, largePage] : pages) {
        const double a = FirstRenderMs(smallPage, folder.path() / "small.sqlite", rounds);
        const double b = FirstRenderMs(largePage, folder.path() / "large.sqlite", 5);
        std::printf("| %s, first view | %.2f ms | %.2f ms | %.2f× | |\n", largePage.name, a, b, b / a);
    }
    std::printf("\nImport: reference site %.2f s, large site %.2f s. Peak memory: %ld KiB after both imports, "
                "%ld KiB after rendering (the pages must not add in proportion to the site).\n",
                smallImport, largeImport, afterImport, PeakKiB());
    return 0;
}
