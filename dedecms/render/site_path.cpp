#include "dedecms/render/site_path.h"

#include "dedecms/render/document_place.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/site_globals.h"
#include "dedecms/render/site_urls.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"
#include "dedecms/render/type_link.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace zentaro::dedecms::render {
namespace {

// Paths carry no more numbers than this that could name a document.
constexpr std::size_t kMaxNumbersTried = 8;

std::string Int(long long n) { return std::to_string(n); }

// The path as the site's files are named: its %XX decoded, without query.
std::optional<std::string> SitePath(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    std::string path;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size() && std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(url[i + 2]))) {
            path += static_cast<char>(std::stoi(std::string(url.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            path += url[i];
        }
    }
    if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
    if (path.find('\0') != std::string::npos) return std::nullopt;
    return path;
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// A template named as DedeCMS names them ("{style}/list_article.htm"), in
// the theme's templets folder; DedeCMS's own fallback when it is missing.
std::filesystem::path TemplateFile(PageContext& context, std::string name, std::string_view fallback) {
    const std::filesystem::path root = context.TempletsRoot();
    const std::filesystem::path named = root / TemplateName(name, context);
    std::error_code error;
    if (!name.empty() && std::filesystem::is_regular_file(named, error)) return named;
    return root / std::string(context.Global("cfg_df_style")) / std::string(fallback);
}

RenderRequest With(const RenderRequest& defaults, PageKind kind, std::filesystem::path templateFile) {
    RenderRequest request = defaults;
    request.kind = kind;
    request.templateFile = std::move(templateFile);
    request.typeId = 0;
    request.aid = 0;
    request.page = 1;
    request.staticMode = true;
    return request;
}

// Page `page` of the channel of `row` (an arctype row): its cover, or its list.
RenderRequest ChannelRequest(PageContext& context, const Record& row, int page, const RenderRequest& defaults) {
    const ChannelPlace place = ChannelPlaceOf(row);
    const bool cover = place.ispart == 1;
    RenderRequest request =
        With(defaults, PageKind::List,
             cover ? TemplateFile(context, Replace(std::string(row.Text("tempindex")), "{tid}", Int(place.id)),
                                  "index_default.htm")
                   : TemplateFile(context, Replace(std::string(row.Text("templist")), "{tid}", Int(place.id)),
                                  "list_default.htm"));
    request.typeId = static_cast<int>(place.id);
    request.page = page;
    return request;
}

std::optional<RenderRequest> ChannelPage(PageContext& context, const std::string& path, const RenderRequest& defaults) {
    const UrlSettings& urls = context.urls();
    for (const Record& row : context.Rows("SELECT * FROM `#@__arctype` ORDER BY id")) {
        const ChannelPlace place = ChannelPlaceOf(row);
        if (place.ispart == 2 || place.isdefault == -1) continue;
        const std::string index = ChannelIndexFile(place, urls);
        const std::string folder = index.substr(0, index.rfind('/') + 1);
        const bool atIndex = path == index || (path == folder && place.isdefault == 1);
        int page = 0;
        if (atIndex && (place.ispart == 1 || place.isdefault == 1)) {
            page = 1;
        } else if (place.ispart == 0) {
            // Where the page number stands: where page 1's and page 2's files differ.
            const std::string one = ListPageFile(place, 1, urls);
            const std::string two = ListPageFile(place, 2, urls);
            std::size_t at = 0;
            while (at < one.size() && at < two.size() && one[at] == two[at]) ++at;
            if (at == one.size()) {
                page = path == one ? 1 : 0;
            } else if (path.size() > one.size() - 1 && path.starts_with(one.substr(0, at)) &&
                       path.ends_with(one.substr(at + 1))) {
                const std::string number = path.substr(at, path.size() - (one.size() - 1));
                if (!number.empty() && number.size() <= 9 && number.front() != '0' &&
                    number.find_first_not_of("0123456789") == std::string::npos &&
                    ListPageFile(place, std::stoi(number), urls) == path) {
                    page = std::stoi(number);
                }
            }
        }
        if (page == 0) continue;
        return ChannelRequest(context, row, page, defaults);
    }
    return std::nullopt;
}

const std::string kDocumentSelect =
    "SELECT arc.id,arc.typeid,arc.senddate,arc.title,arc.ismake,arc.arcrank,arc.money,arc.filename,arc.channel,"
    "tp.namerule,tp.typedir,tp.temparticle FROM `#@__archives` arc LEFT JOIN `#@__arctype` tp ON tp.id=arc.typeid ";

// The document `id` in kDocumentSelect's columns, or none. A single-table
// model's document (分类信息) has no archives row: DedeCMS's page takes it
// from arctiny and its model's table, as made, open to all and free, with no
// file name of its own.
Record DocumentRow(PageContext& context, const std::string& id) {
    Record row = context.GetOne(kDocumentSelect + "WHERE arc.id='" + id + "'");
    if (!row.empty()) return row;
    const Record tiny = context.GetOne("SELECT channel FROM `#@__arctiny` WHERE id='" + id + "'");
    if (tiny.empty() || PhpInt(tiny.Text("channel")) >= 0) return {};
    const Record model = context.GetOne("SELECT addtable,issystem FROM `#@__channeltype` WHERE id='" +
                                        std::string(tiny.Text("channel")) + "'");
    const std::string addTable(TrimPhp(model.Text("addtable")));
    if (PhpInt(model.Text("issystem")) != -1 || addTable.empty() || addTable.find('`') != std::string::npos) return {};
    return context.GetOne(
        "SELECT tn.id,tn.typeid,arc.senddate,arc.title,1 AS ismake,0 AS arcrank,0 AS money,'' AS filename,tn.channel,"
        "tp.namerule,tp.typedir,tp.temparticle FROM `#@__arctiny` tn LEFT JOIN `" + addTable +
        "` arc ON arc.aid=tn.id LEFT JOIN `#@__arctype` tp ON tp.id=tn.typeid WHERE tn.id='" + id + "'");
}

// Page `page` of the document of `row` (kDocumentSelect's columns), with the
// template DedeCMS takes for it: the document's own, else its channel's.
RenderRequest DocumentRequest(PageContext& context, const Record& row, int page, const RenderRequest& defaults) {
    std::string templet;
    const std::string aid(row.Text("id"));
    const Record model =
        context.GetOne("SELECT nid,addtable FROM `#@__channeltype` WHERE id='" + std::string(row.Text("channel")) + "'");
    const std::string addTable(TrimPhp(model.Text("addtable")));
    if (!addTable.empty()) {
        templet = TrimPhp(context.GetOne("SELECT templet FROM `" + addTable + "` WHERE aid='" + aid + "'").Text("templet"));
    }
    const bool spec = model.Text("nid") == "spec";
    if (!templet.empty() && templet.find('/') == std::string::npos) {
        templet = std::string(context.Global("cfg_df_style")) + "/" + templet;
    }
    if (templet.empty()) templet = spec ? "{style}/article_spec.htm" : std::string(row.Text("temparticle"));
    templet = Replace(Replace(std::move(templet), "{cid}", model.Text("nid")), "{tid}", std::string(row.Text("typeid")));
    RenderRequest request =
        With(defaults, PageKind::Article, TemplateFile(context, templet, spec ? "article_spec.htm" : "article_default.htm"));
    request.aid = static_cast<int>(PhpInt(aid));
    request.page = page;
    return request;
}

// The document whose page `page` DedeCMS writes at `first` (its first page's file).
std::optional<RenderRequest> DocumentPageAt(PageContext& context, const std::string& first, int page,
                                            const RenderRequest& defaults) {
    // Candidates: every number in the path, then documents with the file's own name.
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < first.size() && ids.size() < kMaxNumbersTried;) {
        if (!std::isdigit(static_cast<unsigned char>(first[i]))) {
            ++i;
            continue;
        }
        std::size_t end = first.find_first_not_of("0123456789", i);
        if (end == std::string::npos) end = first.size();
        if (end - i <= 9) ids.push_back(first.substr(i, end - i));
        i = end;
    }
    std::string name = first.substr(first.rfind('/') + 1);
    name = name.substr(0, name.rfind('.'));
    std::vector<Record> rows;
    for (const std::string& id : ids) {
        Record row = DocumentRow(context, id);
        if (!row.empty()) rows.push_back(std::move(row));
    }
    if (!name.empty()) {
        for (Record& row : context.Rows(kDocumentSelect + "WHERE arc.filename='" + Escaped(name) + "' LIMIT 0,8")) {
            rows.push_back(std::move(row));
        }
    }
    for (const Record& row : rows) {
        const DocumentPlace place = DocumentPlaceOf(row, row);
        if (!HasStaticPage(place) || DocumentFile(place, context.urls()) != first) continue;
        return DocumentRequest(context, row, page, defaults);
    }
    return std::nullopt;
}

std::optional<RenderRequest> DocumentPage(PageContext& context, const std::string& path, const RenderRequest& defaults) {
    // A first page, named whole: a rule such as {typedir}/wz_{aid}.html ends
    // in "_<number>" too.
    if (auto whole = DocumentPageAt(context, path, 1, defaults)) return whole;
    // A later page of a paged body: its number stands before the extension.
    const std::size_t dot = path.rfind('.');
    const std::size_t underscore = path.rfind('_');
    if (dot != std::string::npos && underscore != std::string::npos && underscore < dot && dot - underscore - 1 <= 6 &&
        dot > underscore + 1 &&
        path.substr(underscore + 1, dot - underscore - 1).find_first_not_of("0123456789") == std::string::npos &&
        path.rfind('/') < underscore) {
        const int page = std::stoi(path.substr(underscore + 1, dot - underscore - 1));
        if (page >= 2) return DocumentPageAt(context, path.substr(0, underscore) + path.substr(dot), page, defaults);
    }
    return std::nullopt;
}

// A whole number in a query ("tid=9&PageNo=2") as the scripts take it: the
// last value of `key` (names are case-sensitive, as PHP's $_GET), 0 when
// missing or not a number.
int QueryNumber(std::string_view query, std::string_view key) {
    int found = 0;
    for (std::size_t start = 0; start <= query.size();) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        const std::string_view pair = query.substr(start, end - start);
        if (pair.size() > key.size() && pair.starts_with(key) && pair[key.size()] == '=') {
            const std::string_view value = pair.substr(key.size() + 1);
            found = !value.empty() && value.size() <= 9 && value.find_first_not_of("0123456789") == std::string_view::npos
                        ? std::stoi(std::string(value))
                        : 0;
        }
        start = end + 1;
    }
    return found;
}

// What DedeCMS's scripts show where it writes no file: a channel kept dynamic
// (plus/list.php?tid=N&PageNo=M) and a document without a static page
// (plus/view.php?aid=N&pageno=M, or plus/view-N-M.html under cfg_rewrite).
std::optional<RenderRequest> ScriptPage(PageContext& context, const std::string& path, std::string_view query,
                                        const RenderRequest& defaults) {
    const std::string plus = context.urls().PlusDir();
    if (!path.starts_with(plus + "/")) return std::nullopt;
    const std::string script = path.substr(plus.size() + 1);
    if (script == "list.php") {
        const int tid = QueryNumber(query, "tid");
        const Record row = tid > 0 ? context.GetOne("SELECT * FROM `#@__arctype` WHERE id='" + Int(tid) + "'") : Record();
        if (row.empty() || ChannelPlaceOf(row).ispart == 2) return std::nullopt;
        RenderRequest request = ChannelRequest(context, row, std::max(1, QueryNumber(query, "PageNo")), defaults);
        request.staticMode = false;
        return request;
    }
    int aid = 0;
    int page = 1;
    if (script == "view.php") {
        aid = QueryNumber(query, "aid");
        if (aid == 0) aid = QueryNumber(query, "arcID");
        page = std::max(1, QueryNumber(query, "pageno"));
    } else if (context.urls().rewrite && script.starts_with("view-") && script.ends_with(".html")) {
        const std::string numbers = script.substr(5, script.size() - 10);
        const std::size_t dash = numbers.find('-');
        if (dash == std::string::npos) return std::nullopt;
        aid = QueryNumber("n=" + numbers.substr(0, dash), "n");
        page = std::max(1, QueryNumber("n=" + numbers.substr(dash + 1), "n"));
    }
    const Record row = aid > 0 ? DocumentRow(context, Int(aid)) : Record();
    if (row.empty()) return std::nullopt;
    // view.php shows a message instead to a visitor: a document pending or in the
    // bin (arcrank < 0), one for members of a rank (> 1), one that costs money.
    const DocumentPlace place = DocumentPlaceOf(row, row);
    if (place.arcrank < 0 || place.arcrank > 1 || place.money > 0) return std::nullopt;
    RenderRequest request = DocumentRequest(context, row, page, defaults);
    request.staticMode = false;
    return request;
}

}  // namespace

std::optional<RenderRequest> ResolveSitePath(std::string_view urlPath, site::SiteDatabase& database,
                                             const RenderRequest& defaults) {
    const std::optional<std::string> path = SitePath(urlPath);
    if (!path || path->find("/../") != std::string::npos || path->ends_with("/..")) return std::nullopt;
    PageContext context(database, defaults);
    LoadSiteGlobals(context);
    const std::string cmspath(context.Global("cfg_cmspath"));
    if (*path == cmspath + "/" || *path == cmspath + "/index.html") {
        std::string templet(context.GetOne("SELECT templet FROM `#@__homepageset`").Text("templet"));
        std::filesystem::path file = context.TempletsRoot() / TemplateName(templet, context);
        std::error_code error;
        if (templet.empty() || !std::filesystem::is_regular_file(file, error)) {
            file = context.TempletsRoot() / std::string(context.Global("cfg_df_style")) / "index.htm";
        }
        return With(defaults, PageKind::Index, file);
    }
    if (auto channel = ChannelPage(context, *path, defaults)) return channel;
    if (auto document = DocumentPage(context, *path, defaults)) return document;
    const std::size_t question = urlPath.find('?');
    const std::string_view query =
        question == std::string_view::npos ? std::string_view() : urlPath.substr(question + 1, urlPath.find('#') - question - 1);
    return ScriptPage(context, *path, query, defaults);
}

}  // namespace zentaro::dedecms::render
