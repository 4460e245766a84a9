#include "dedecms/render/template_page.h"

#include "dedecms/render/document_place.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/site_globals.h"
#include "dedecms/render/site_path.h"
#include "dedecms/render/site_urls.h"
#include "dedecms/render/text_rules.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace zentaro::dedecms::render {
namespace {

// Documents tried per channel: one with a static page is enough, a few
// allow for pending ones and redirects.
constexpr int kDocumentsPerChannel = 3;
// Documents with a template of their own looked at per content model.
constexpr int kOwnTemplateDocuments = 50;
// Pages rendered at most to find one that includes a piece.
constexpr std::size_t kMaxPagesRendered = 40;

std::filesystem::path Normal(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path normal = std::filesystem::weakly_canonical(file, error);
    if (error) normal = std::filesystem::absolute(file, error).lexically_normal();
    return normal;
}

struct Candidate {
    std::string path;
    std::string description;
};

std::string Int(long long n) { return std::to_string(n); }

std::optional<Candidate> DocumentCandidate(const Record& row, PageContext& context) {
    const DocumentPlace place = DocumentPlaceOf(row, row);
    if (!HasStaticPage(place)) return std::nullopt;
    bool unfollowed = false;
    std::string file = DocumentFile(place, context.urls(), {}, &unfollowed);
    if (unfollowed) return std::nullopt;
    return Candidate{std::move(file), "文档 " + Int(place.aid) + "（" + place.title + "）"};
}

// The site's pages worth trying, in the order a designer would look at them:
// the home page, each channel's first page, then documents.
std::vector<Candidate> Candidates(PageContext& context) {
    std::vector<Candidate> pages;
    const UrlSettings& urls = context.urls();
    pages.push_back({urls.cmspath + "/", "首页"});
    const std::vector<Record> channels = context.Rows("SELECT * FROM `#@__arctype` ORDER BY id");
    for (const Record& row : channels) {
        const ChannelPlace place = ChannelPlaceOf(row);
        if (place.ispart == 2 || place.isdefault == -1) continue;
        const bool index = place.ispart == 1 || place.isdefault == 1;
        std::string file = index ? ChannelIndexFile(place, urls) : ListPageFile(place, 1, urls);
        // A folder's index is shown at the folder's address.
        if (index && place.isdefault == 1 && file.ends_with("/" + place.defaultname)) {
            file.resize(file.size() - place.defaultname.size());
        }
        pages.push_back({std::move(file), "栏目 " + Int(place.id) + "（" +
                                              std::string(row.Text("typename")) + "）的" +
                                              (place.ispart == 1 ? "封面页" : "列表页")});
    }
    const std::string select =
        "SELECT arc.id,arc.typeid,arc.senddate,arc.title,arc.ismake,arc.arcrank,arc.money,arc.filename,"
        "tp.namerule,tp.typedir FROM `#@__archives` arc LEFT JOIN `#@__arctype` tp ON tp.id=arc.typeid ";
    std::vector<std::string> seen;
    auto addDocuments = [&](const std::vector<Record>& rows) {
        for (const Record& row : rows) {
            const std::string id(row.Text("id"));
            if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
            seen.push_back(id);
            if (auto candidate = DocumentCandidate(row, context)) pages.push_back(std::move(*candidate));
        }
    };
    // Documents that name their own template first: a channel's documents
    // would otherwise hide them.
    for (const Record& model : context.Rows("SELECT addtable FROM `#@__channeltype` ORDER BY id")) {
        const std::string addTable(TrimPhp(model.Text("addtable")));
        if (addTable.empty() || addTable.find('`') != std::string::npos) continue;
        for (const Record& own : context.Rows("SELECT aid FROM `" + addTable + "` WHERE templet<>'' ORDER BY aid LIMIT 0," +
                                              Int(kOwnTemplateDocuments))) {
            addDocuments(context.Rows(select + "WHERE arc.id='" + std::string(own.Text("aid")) + "'"));
        }
    }
    for (const Record& row : channels) {
        addDocuments(context.Rows(select + "WHERE arc.typeid='" + std::string(row.Text("id")) +
                                  "' AND arc.arcrank=0 AND arc.ismake<>-1 ORDER BY arc.id DESC LIMIT 0," +
                                  Int(kDocumentsPerChannel)));
    }
    // Special topics belong to no channel.
    addDocuments(context.Rows(select + "WHERE arc.channel=-1 AND arc.arcrank=0 ORDER BY arc.id DESC LIMIT 0," +
                              Int(kDocumentsPerChannel)));
    return pages;
}

// A file as it stands: a change of either means it may read otherwise.
struct FileStamp {
    std::filesystem::path file;
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    bool exists = false;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp StampOf(const std::filesystem::path& file) {
    FileStamp stamp{file, {}, 0, false};
    std::error_code error;
    stamp.written = std::filesystem::last_write_time(file, error);
    if (error) return stamp;
    stamp.size = std::filesystem::file_size(file, error);
    stamp.exists = !error;
    return stamp;
}

// The theme's files by name; empty when it is too large to keep watch on
// this way (then nothing is kept).
constexpr std::size_t kMaxThemeFiles = 20000;
std::vector<std::string> ThemeNames(const std::filesystem::path& theme) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(theme, error), end; !error && it != end; it.increment(error)) {
        if (names.size() >= kMaxThemeFiles) return {};
        const std::u8string name = it->path().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    if (error) return {};
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

struct TemplatePageFinder::SitePage {
    Candidate candidate;
    RenderRequest request;
    std::filesystem::path made;  // the template, normalised
};

struct TemplatePageFinder::FilesRead {
    bool made = false;
    std::vector<FileStamp> files;
    bool Holds() const {
        return std::all_of(files.begin(), files.end(), [](const FileStamp& stamp) { return StampOf(stamp.file) == stamp; });
    }
};

TemplatePageFinder::TemplatePageFinder(site::SiteDatabase& database, RenderRequest defaults, bool dataFixed)
    : database_(database), defaults_(std::move(defaults)), dataFixed_(dataFixed) {}

TemplatePageFinder::~TemplatePageFinder() = default;

// Each page as the preview serves it, with the template it is made from.
const std::vector<TemplatePageFinder::SitePage>& TemplatePageFinder::Pages() {
    std::vector<std::string> names;
    if (dataFixed_) {
        names = ThemeNames(defaults_.templetsDir);
        if (pagesKnown_ && !names.empty() && names == themeNames_) return pages_;
    }
    pages_.clear();
    std::vector<Candidate> candidates;
    {
        PageContext context(database_, defaults_);
        LoadSiteGlobals(context);
        candidates = Candidates(context);
    }
    for (Candidate& candidate : candidates) {
        std::optional<RenderRequest> request = ResolveSitePath(candidate.path, database_, defaults_);
        if (!request) continue;
        std::filesystem::path made = Normal(request->templateFile);
        pages_.push_back({std::move(candidate), std::move(*request), std::move(made)});
    }
    themeNames_ = std::move(names);
    pagesKnown_ = dataFixed_ && !themeNames_.empty();
    return pages_;
}

// The files making the page reads. Pages made from the same template read
// the same pieces (which pieces is in the files read), so it is kept by template.
const TemplatePageFinder::FilesRead& TemplatePageFinder::ReadBy(const SitePage& page) {
    const auto known = filesRead_.find(page.made);
    if (dataFixed_ && known != filesRead_.end() && known->second.Holds()) return known->second;
    const RenderResult result = RenderPage(page.request, database_);
    FilesRead read;
    read.made = result.made;
    for (const std::filesystem::path& file : result.filesRead) read.files.push_back(StampOf(Normal(file)));
    return filesRead_.insert_or_assign(page.made, std::move(read)).first->second;
}

TemplatePage TemplatePageFinder::Find(const std::filesystem::path& templateFile) {
    TemplatePage answer;
    const std::filesystem::path target = Normal(templateFile);
    std::error_code error;
    if (!std::filesystem::is_regular_file(target, error)) {
        const std::u8string name = templateFile.u8string();
        answer.description = "找不到模板文件：" + std::string(name.begin(), name.end());
        return answer;
    }
    const std::vector<SitePage>& pages = Pages();
    const auto found = [&](const SitePage& page, bool included) {
        answer.found = true;
        answer.included = included;
        answer.path = page.candidate.path;
        answer.kind = page.request.kind;
        answer.description = page.candidate.description;
        return answer;
    };
    for (const SitePage& page : pages) {
        if (page.made == target) return found(page, false);
    }
    // A piece: the first page whose making reads it.
    std::vector<std::filesystem::path> tried;
    for (const SitePage& page : pages) {
        if (std::find(tried.begin(), tried.end(), page.made) != tried.end()) continue;
        if (tried.size() >= kMaxPagesRendered) break;
        tried.push_back(page.made);
        const FilesRead& read = ReadBy(page);
        if (read.made && std::any_of(read.files.begin(), read.files.end(),
                                     [&](const FileStamp& stamp) { return stamp.file == target; })) {
            return found(page, true);
        }
    }
    answer.description = "站点里没有页面用到这个模板";
    return answer;
}

TemplatePage PageForTemplate(const std::filesystem::path& templateFile, site::SiteDatabase& database,
                             const RenderRequest& defaults) {
    return TemplatePageFinder(database, defaults, false).Find(templateFile);
}

}  // namespace zentaro::dedecms::render
