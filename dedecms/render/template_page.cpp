#include "dedecms/render/template_page.h"

#include "dedecms/render/page_context.h"
#include "dedecms/render/site_globals.h"
#include "dedecms/render/site_path.h"
#include "dedecms/render/site_urls.h"
#include "dedecms/render/text_rules.h"

#include <algorithm>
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
    DocumentPlace place;
    place.aid = PhpInt(row.Text("id"));
    place.typeId = PhpInt(row.Text("typeid"));
    place.timeTag = PhpInt(row.Text("senddate"));
    place.title = row.Text("title");
    place.ismake = static_cast<int>(PhpInt(row.Text("ismake")));
    place.arcrank = static_cast<int>(PhpInt(row.Text("arcrank")));
    place.namerule = row.Text("namerule");
    place.typedir = row.Text("typedir");
    place.money = static_cast<double>(PhpInt(row.Text("money")));
    place.filename = row.Text("filename");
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
        ChannelPlace place;
        place.id = PhpInt(row.Text("id"));
        place.typedir = row.Text("typedir");
        place.isdefault = static_cast<int>(PhpInt(row.Text("isdefault")));
        place.defaultname = row.Text("defaultname");
        place.ispart = static_cast<int>(PhpInt(row.Text("ispart")));
        place.namerule2 = row.Text("namerule2");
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

bool Reads(const std::vector<std::filesystem::path>& files, const std::filesystem::path& target) {
    return std::any_of(files.begin(), files.end(),
                       [&](const std::filesystem::path& file) { return Normal(file) == target; });
}

}  // namespace

TemplatePage PageForTemplate(const std::filesystem::path& templateFile, site::SiteDatabase& database,
                             const RenderRequest& defaults) {
    TemplatePage answer;
    const std::filesystem::path target = Normal(templateFile);
    std::error_code error;
    if (!std::filesystem::is_regular_file(target, error)) {
        answer.description = "找不到模板文件：" + std::string(reinterpret_cast<const char*>(templateFile.u8string().c_str()));
        return answer;
    }
    std::vector<Candidate> candidates;
    {
        PageContext context(database, defaults);
        LoadSiteGlobals(context);
        candidates = Candidates(context);
    }
    // Each page as the preview serves it: made from the template itself?
    std::vector<std::pair<const Candidate*, RenderRequest>> pages;
    for (const Candidate& candidate : candidates) {
        std::optional<RenderRequest> request = ResolveSitePath(candidate.path, database, defaults);
        if (!request) continue;
        if (Normal(request->templateFile) == target) {
            answer.found = true;
            answer.path = candidate.path;
            answer.kind = request->kind;
            answer.description = candidate.description;
            return answer;
        }
        pages.emplace_back(&candidate, std::move(*request));
    }
    // A piece: the first page whose making reads it. Pages made from the
    // same template read the same pieces, so each template is made once.
    std::vector<std::filesystem::path> tried;
    for (const auto& [candidate, request] : pages) {
        const std::filesystem::path made = Normal(request.templateFile);
        if (std::find(tried.begin(), tried.end(), made) != tried.end()) continue;
        if (tried.size() >= kMaxPagesRendered) break;
        tried.push_back(made);
        const RenderResult result = RenderPage(request, database);
        if (result.made && Reads(result.filesRead, target)) {
            answer.found = true;
            answer.included = true;
            answer.path = candidate->path;
            answer.kind = request.kind;
            answer.description = candidate->description;
            return answer;
        }
    }
    answer.description = "站点里没有页面用到这个模板";
    return answer;
}

}  // namespace zentaro::dedecms::render
