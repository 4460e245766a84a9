// Renders the templates of public themes through our renderer and through
// DedeCMS itself (the oracle's render.sh), on the reference site, and says per
// kind of page how many came out identical, which differ (and where first),
// which one side refused, and which tags and function="…" uses our side could
// not run.
#include "dedecms/render/render_page.h"
#include "dedecms/site/dump_import.h"
#include "dedecms/site/site_database.h"
#include "oracle_process.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
namespace render = zentaro::dedecms::render;
namespace site = zentaro::dedecms::site;

namespace {

// The reference site's clock, as the oracle fixes it: 2024-06-01 12:00:00 +08:00.
constexpr std::int64_t kOracleNow = 1717214400;

// One template to render on both sides. typeId and aid stay 0 unless the job sets them, and a 0
// leaves them out of render.sh's arguments.
struct Job {
    std::string kindName;  // index, partview, list, article
    render::PageKind kind;
    fs::path templateFile;
    fs::path theme;
    int typeId = 0, aid = 0;
};

// Counts for one kind name; each page adds to exactly one of them.
struct Tally {
    int identical = 0, differing = 0, refusedByUs = 0, refusedByDedeCms = 0, refusedByBoth = 0;
};

// The model a list_*/article_* template is for, from its name
// (list_image.htm, article_image_cl.htm → image).
std::string ModelOf(const std::string& stem) {
    // Takes the text between the first underscore and the next one, or the end: "article_image_cl"
    // gives "image", "list_soft" gives "soft", and "index" gives "".
    const auto underscore = stem.find('_');
    if (underscore == std::string::npos) return {};
    const auto next = stem.find('_', underscore + 1);
    return stem.substr(underscore + 1, next == std::string::npos ? std::string::npos : next - underscore - 1);
}

// A channel and a document of the reference site of the template's model.
int ChannelFor(const std::string& model) {
    // Any model other than image and soft, the empty one included, gives channel 1.
    if (model == "image") return 6;
    if (model == "soft") return 5;
    return 1;
}
// Any model other than image and soft gives document 1.
int DocumentFor(const std::string& model) {
    if (model == "image") return 62;
    if (model == "soft") return 66;
    return 1;
}

// Only .htm files directly in the theme folder are taken, not those in subfolders, and they are
// sorted. A name that is not index and starts with neither list_ nor article_ makes no job.
// Without --pages, list_ and article_ templates both become partview jobs on channel 1. An
// unreadable folder silently gives no jobs.
std::vector<Job> JobsOf(const fs::path& theme, bool pages) {
    std::vector<Job> jobs;
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(theme, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".htm") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string stem = file.stem().string();
        if (stem == "index") {
            jobs.push_back({"index", render::PageKind::Index, file, theme});
        } else if (stem.rfind("list_", 0) == 0) {
            if (pages) {
                jobs.push_back({"list", render::PageKind::List, file, theme, ChannelFor(ModelOf(stem))});
            } else {
                jobs.push_back({"partview", render::PageKind::PartView, file, theme, 1});
            }
        } else if (stem.rfind("article_", 0) == 0) {
            if (pages) {
                Job job{"article", render::PageKind::Article, file, theme};
                job.aid = DocumentFor(ModelOf(stem));
                jobs.push_back(job);
            } else {
                jobs.push_back({"partview", render::PageKind::PartView, file, theme, 1});
            }
        }
    }
    return jobs;
}

// The style passed is the theme folder's own name, as RenderRequest's style is in main; --typeid
// and --aid are added only when nonzero.
std::vector<std::string> OracleArguments(const std::string& renderSh, const Job& job) {
    std::vector<std::string> args = {renderSh, "--kind", job.kindName, "--template", job.templateFile.string(),
                                     "--templets", job.theme.string(), "--style", job.theme.filename().string()};
    if (job.typeId != 0) args.insert(args.end(), {"--typeid", std::to_string(job.typeId)});
    if (job.aid != 0) args.insert(args.end(), {"--aid", std::to_string(job.aid)});
    return args;
}

// Bytes as one printable line: the page around a difference.
std::string Excerpt(const std::string& page, std::size_t at) {
    // Starts 30 bytes before the difference, or at the page's start, and takes up to 100 bytes, so
    // the differing byte falls about a third of the way in. Line breaks and tabs become spaces so
    // the excerpt stays on one line.
    const std::size_t from = at > 30 ? at - 30 : 0;
    std::string text = page.substr(from, 100);
    for (char& ch : text) {
        if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
    }
    return text;
}

// The usage text also tells which page kind each template file is rendered as, with and without
// --pages, and what --keep writes.
int Usage() {
    std::cerr << "用法：render_compare [--site DUMP.sql] [--render-sh PATH] [--pages] [--keep DIR] THEME_FOLDER...\n"
                 "  --keep DIR：把两边不同的页面都写进 DIR，便于 diff。\n"
                 "  每个主题文件夹：index.htm 按首页，list_*.htm 与 article_*.htm 按 partview（栏目 1），\n"
                 "  或加 --pages 时按列表页（栏目 1/5/6）与文档页（文档 1/66/62）。\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The default dump comes from the build's ZENTARO_RENDER_TESTS macro. DEDE_RENDER_SH replaces
    // the default script, and --render-sh, read afterwards, replaces both.
    fs::path dump = fs::path(ZENTARO_RENDER_TESTS) / "oracle" / "site.sql";
    std::string renderSh = "/work/shared/dedecms/render/render.sh";
    if (const char* fromEnv = std::getenv("DEDE_RENDER_SH")) renderSh = fromEnv;
    bool pages = false;
    fs::path keep;  // where both sides of each differing page are written, when asked
    std::vector<fs::path> themes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last falls through to the '-' branch and gives
        // the usage text.
        if (arg == "--site" && i + 1 < argc) {
            dump = argv[++i];
        } else if (arg == "--render-sh" && i + 1 < argc) {
            renderSh = argv[++i];
        } else if (arg == "--keep" && i + 1 < argc) {
            keep = argv[++i];
        } else if (arg == "--pages") {
            pages = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            themes.push_back(arg);
        }
    }
    if (themes.empty()) return Usage();

    // The folder is named by process id, so runs at the same time do not share it; the dump is
    // imported into a SQLite file there.
    const fs::path work = fs::temp_directory_path() / ("render-compare-" + std::to_string(::getpid()));
    fs::create_directories(work);
    const site::ImportReport imported = site::ImportMysqlDumpFile(dump, work / "site.sqlite");
    std::string error;
    std::unique_ptr<site::SiteDatabase> database =
        imported.written ? site::OpenSqliteSite(work / "site.sqlite", &error) : nullptr;
    std::error_code ignored;
    fs::remove_all(work, ignored);  // the open database keeps its file
    if (!database) {
        std::cerr << "render_compare: 读不进参考站点 " << dump << "：" << error
                  << (imported.problems.empty() ? "" : imported.problems.front()) << "\n";
        return 1;
    }

    std::map<std::string, Tally> tallies;
    std::map<std::string, int> unsupported;  // note message → pages it appeared on
    for (const fs::path& theme : themes) {
        const std::string style = theme.filename().string();
        // Folders with these names are skipped with a message calling them DedeCMS's own folder
        // names.
        if (style == "plus" || style == "system" || style == "lurd") {
            std::cerr << "render_compare: 跳过 " << theme << "（DedeCMS 自己的文件夹名）\n";
            continue;
        }
        for (const Job& job : JobsOf(theme, pages)) {
            render::RenderRequest request;
            request.kind = job.kind;
            request.templateFile = job.templateFile;
            request.templetsDir = job.theme;
            request.style = style;
            request.typeId = job.typeId;
            request.aid = job.aid;
            request.now = kOracleNow;
            request.undefinedFunctionsStop = true;  // as render.sh: DedeCMS with nothing of a site's own
            const render::RenderResult ours = render::RenderPage(request, *database);
            // For each page, our render comes first, then one oracle process.
            const zentaro::tools::ProcessOutput dede = zentaro::tools::RunProcess(OracleArguments(renderSh, job));
            // Exit 0 means render.sh made the page and 1 that it refused. Any other status,
            // including -1 when it could not start or was killed, ends the whole run with its
            // stderr.
            if (dede.exitCode != 0 && dede.exitCode != 1) {
                std::cerr << "render_compare: render.sh 失败（" << dede.exitCode << "）：" << job.templateFile << "\n"
                          << dede.err;
                return 1;
            }
            Tally& tally = tallies[job.kindName];
            const bool dedeMade = dede.exitCode == 0;
            std::string verdict;
            if (ours.made && dedeMade) {
                // Pages are compared byte for byte.
                if (ours.page == dede.out) {
                    ++tally.identical;
                    verdict = "identical";
                } else {
                    ++tally.differing;
                    std::size_t at = 0;
                    while (at < ours.page.size() && at < dede.out.size() && ours.page[at] == dede.out[at]) ++at;
                    verdict = "differs at byte " + std::to_string(at) + " (DedeCMS " + std::to_string(dede.out.size()) +
                              " bytes, ours " + std::to_string(ours.page.size()) + ")\n    DedeCMS: " +
                              Excerpt(dede.out, at) + "\n    ours:    " + Excerpt(ours.page, at);
                    if (!keep.empty()) {
                        // Joins the grandparent folder's name, the style and the template's stem:
                        // /x/pkg/templets/default/index.htm gives "pkg+default+index". Themes with
                        // the same folder name under different grandparents write different files.
                        std::string name = job.theme.parent_path().parent_path().filename().string() + "+" + style +
                                           "+" + job.templateFile.stem().string();
                        fs::create_directories(keep);
                        std::ofstream(keep / (name + ".dedecms.html"), std::ios::binary) << dede.out;
                        std::ofstream(keep / (name + ".ours.html"), std::ios::binary) << ours.page;
                    }
                }
            } else if (ours.made) {
                ++tally.refusedByDedeCms;
                // DedeCMS's reason is the first line of render.sh's stderr.
                std::string why = dede.err.substr(0, dede.err.find('\n'));
                verdict = "refused by DedeCMS only: " + why;
            } else if (dedeMade) {
                ++tally.refusedByUs;
                verdict = "refused by us only: " + ours.refusal;
            } else {
                ++tally.refusedByBoth;
                verdict = "refused by both: DedeCMS: " + dede.err.substr(0, dede.err.find('\n')) + " | ours: " + ours.refusal;
            }
            std::cout << job.kindName << "\t" << job.templateFile.string() << "\t" << verdict << "\n";
            // Counts each note message once per page, and only for codes R401 and R202, so
            // `unsupported` counts pages, not occurrences.
            std::map<std::string, bool> seen;
            for (const render::RenderNote& note : ours.notes) {
                if (note.code != "R401" && note.code != "R202") continue;
                if (!seen.emplace(note.message, true).second) continue;
                ++unsupported[note.message];
            }
        }
    }

    // One row per kind, in the map's alphabetical order; `total` is the pages of that kind.
    std::cout << "\nkind\tpages\tidentical\tdiffering\trefused-by-us\trefused-by-DedeCMS\trefused-by-both\n";
    for (const auto& [kind, t] : tallies) {
        const int total = t.identical + t.differing + t.refusedByUs + t.refusedByDedeCms + t.refusedByBoth;
        std::cout << kind << "\t" << total << "\t" << t.identical << "\t" << t.differing << "\t" << t.refusedByUs << "\t"
                  << t.refusedByDedeCms << "\t" << t.refusedByBoth << "\n";
    }
    // The map yields messages alphabetically, and the stable sort by count, largest first, keeps
    // that order among equal counts.
    std::vector<std::pair<std::string, int>> byCount(unsupported.begin(), unsupported.end());
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::cout << "\n不支持的标签与未求值的 function/runphp（出现的页数）：\n";
    for (const auto& [message, count] : byCount) std::cout << count << "\t" << message << "\n";
    // Exits 0 even when pages differ or were refused; only a failed import or an unexpected
    // render.sh status gives 1.
    return 0;
}
