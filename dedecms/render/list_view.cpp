/*
 * Renders a DedeCMS channel page. RenderListView loads the channel and its model. It stops on an
 * external link, on a dynamic-only channel in static mode, and on a page past the last. It hands a
 * cover channel (ispart=1) to the part view. For a list channel it fills the page object's fields,
 * builds the SQL condition of the listed documents (ListCondition fed by CrossIds), counts them
 * and reads the page size from the template. It then passes one ListState to ListPage, which fills
 * {dede:list} through ListRows and {dede:pagelist} through the paging links.
 */
#include "dedecms/render/list_view.h"

#include "dedecms/render/channel_model.h"
#include "dedecms/render/channel_tree.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/paging_links.h"
#include "dedecms/render/part_view.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/site_date.h"
#include "dedecms/render/site_globals.h"
#include "dedecms/render/site_urls.h"
#include "dedecms/render/tag_library.h"
#include "dedecms/render/tag_template.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"
#include "dedecms/render/type_link.h"

#include <algorithm>
#include <regex>

namespace zentaro::dedecms::render {
namespace {

// Decimal text of a number, used to splice ids and counts into SQL and into messages.
std::string Int(long long n) { return std::to_string(n); }

bool Has(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// The documents a list shows (CountRecord's condition): published ones of
// the channel, with its sub-channels when the site lists them, documents
// whose second channel it is, and its cross channels.
std::string ListCondition(PageContext& context, const Record& channel, long long typeId, const std::string& crossIds) {
    const std::string tid = Int(typeId);
    // Second channels (typeid2) take part unless cfg_need_typeid2 is "N", empty or unset.
    const bool typeid2 = context.Global("cfg_need_typeid2") != "N" && !context.Global("cfg_need_typeid2").empty();
    const bool crossSecond = context.Global("cfg_cross_sectypeid") == "Y";
    // Matches a document whose comma-wrapped typeid2 list holds this channel: typeid2 "3,7"
    // becomes ",3,7,", which LIKE '%,7,%' matches for channel 7.
    const std::string typeid2Like = " '%," + tid + ",%' ";
    std::string sql = " arc.arcrank > -1 ";
    // With cfg_list_son set to "N", sub-channels are left out and only the channel, its
    // second-channel documents and its cross channels count.
    if (context.Global("cfg_list_son") == "N") {
        if (!typeid2) {
            // Example: tid 5 with crossIds "8,9" gives " AND (arc.typeid in(8,9,5)) ".
            sql += crossIds.empty() ? " AND (arc.typeid='" + tid + "') " : " AND (arc.typeid in(" + crossIds + "," + tid + ")) ";
        } else if (crossIds.empty()) {
            sql += " AND ( (arc.typeid='" + tid + "') OR CONCAT(',', arc.typeid2, ',') LIKE " + typeid2Like + ") ";
        } else if (crossSecond) {
            // With cfg_cross_sectypeid "Y", documents whose typeid2 holds the cross ids also
            // match; the whole crossIds text goes into one LIKE pattern.
            sql += " AND ( arc.typeid IN(" + crossIds + "," + tid + ") OR CONCAT(',', arc.typeid2, ',') LIKE " +
                   typeid2Like + " OR CONCAT(',', arc.typeid2, ',') LIKE  '%," + crossIds + ",%' )";
        } else {
            sql += " AND ( arc.typeid IN(" + crossIds + "," + tid + ") OR CONCAT(',', arc.typeid2, ',') LIKE " +
                   typeid2Like + ")";
        }
        return sql;
    }
    // SonIds gives the channel with its sub-channels of the same channel type, as comma-joined
    // ids.
    const std::string sons = context.channels().SonIds(typeId, PhpInt(channel.Text("channeltype")));
    // A single id is compared with '=' and several use IN: "5" gives arc.typeid = '5', while
    // "5,6,7" gives arc.typeid IN(5,6,7).
    const std::string sonsCondition = Has(sons, ',') ? " arc.typeid IN(" + sons + ") " : " arc.typeid = '" + sons + "' ";
    if (!typeid2) {
        // With cross channels, the sons and cross ids share one IN list, so the single-id form is
        // not used then.
        sql += crossIds.empty() ? " AND ( " + sonsCondition + " ) " : " AND ( arc.typeid IN (" + sons + "," + crossIds + ") ) ";
    } else if (crossIds.empty()) {
        sql += " AND ( " + sonsCondition + " OR CONCAT(',', arc.typeid2, ',') like " + typeid2Like + "  ) ";
    } else if (crossSecond) {
        sql += " AND ( arc.typeid IN (" + sons + "," + crossIds + ") OR CONCAT(',', arc.typeid2, ',') LIKE " +
               typeid2Like + " OR CONCAT(',', arc.typeid2, ',') LIKE  '%," + crossIds + ",%' ) ";
    } else {
        sql += " AND ( arc.typeid IN (" + sons + "," + crossIds + ") OR CONCAT(',', arc.typeid2, ',') LIKE " +
               typeid2Like + ") ";
    }
    return sql;
}

// The channels whose documents a cross channel also lists.
std::string CrossIds(PageContext& context, const Record& channel, long long typeId) {
    const long long cross = PhpInt(channel.Text("cross"));
    // A cross value of 0 or below, or any non-list channel (ispart not 0), has no cross channels.
    if (cross <= 0 || PhpInt(channel.Text("ispart")) != 0) return {};
    const std::string tid = Int(typeId);
    std::string query;
    if (cross == 1) {
        // cross=1 takes channels whose typename matches this one's through LIKE. It leaves out the
        // channel itself and channels whose top is this channel.
        query = "SELECT `id`,`topid` FROM `#@__arctype` WHERE `typename` LIKE '" + std::string(channel.Text("typename")) +
                "' AND `id`<>'" + tid + "' AND `topid`<>'" + tid + "'  ";
    } else {
        std::string ids;
        // Otherwise crossid is trimmed and only digits and commas are kept, so " 4, 7x " becomes
        // "4,7". If nothing is left, there are no cross channels.
        for (char c : TrimPhp(channel.Text("crossid"))) {
            if ((c >= '0' && c <= '9') || c == ',') ids += c;
        }
        if (ids.empty()) return {};
        query = "SELECT `id`,`topid` FROM `#@__arctype` WHERE `id` in(" + ids + ") AND `id`<>" + tid + " AND `topid`<>" +
                tid + "  ";
    }
    std::string out;
    // The ids are comma-joined because ListCondition splices them straight into IN lists.
    for (const Record& row : context.Rows(query)) out += (out.empty() ? "" : ",") + std::string(row.Text("id"));
    return out;
}

// Computed once by RenderListView and only read afterwards by ListPage and ListRows. It holds the
// 1-based page number, the page size, the document count and the SQL condition those queries
// share.
struct ListState {
    long long typeId = 0;
    long long pageNo = 1;
    long long pageSize = 20;
    long long total = 0;
    std::string condition;
    ChannelModel model;
    bool dynamic = false;
};

// GetArcList: one page of the list through the {dede:list} tag's inner text.
std::string ListRows(const TemplateTag& tag, const ListState& s, PageContext& context) {
    // Reads a tag attribute and gives the fallback when the attribute is absent or empty.
    auto attr = [&](std::string_view key, std::string_view fallback) {
        std::string v(tag.Att(key));
        return v.empty() ? std::string(fallback) : v;
    };
    const long long titleLen = PhpInt(attr("titlelen", "100"));
    const long long infoLen = PhpInt(attr("infolen", "250"));
    const std::string imgWidth = attr("imgwidth", "120");
    const std::string imgHeight = attr("imgheight", "120");
    std::string orderWay = attr("orderway", "desc");
    std::string orderBy = attr("orderby", "default");
    // orderby is lower-cased for ASCII letters only, so "Click" sorts by clicks. orderway goes
    // into the SQL as written.
    std::transform(orderBy.begin(), orderBy.end(), orderBy.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    long long col = PhpInt(attr("col", "1"));
    // A col below 1 becomes 1, which means one record per line and no <div> wrappers.
    if (col <= 0) col = 1;
    std::string inner(TrimPhp(tag.inner));
    // An empty inner text falls back to the system template list_fulllist.htm.
    if (inner.empty()) inner = SystemTemplate("list_fulllist.htm", context);

    std::string orderSql;
    // Any other orderby, "default" included, sorts by sortrank.
    if (orderBy == "senddate" || orderBy == "id") orderSql = " ORDER BY arc.id " + orderWay;
    else if (orderBy == "hot" || orderBy == "click") orderSql = " ORDER BY arc.click " + orderWay;
    else if (orderBy == "lastpost") orderSql = "  ORDER BY arc.lastpost " + orderWay;
    else if (orderBy == "weight") orderSql = " ORDER BY arc.weight " + orderWay;
    else orderSql = " ORDER BY arc.sortrank " + orderWay;

    // The model's list fields come from its add-on table.
    const std::string addTable(s.model.AddTable());
    std::string addField, addJoin;
    if (!addTable.empty()) {
        addJoin = " LEFT JOIN `" + addTable + "` ON arc.id = " + addTable + ".aid ";
        std::vector<std::string> listFields;
        std::string_view names = s.model.info().Text("listfields");
        // Splits listfields on commas and keeps empty pieces. "body,price" gives body and price,
        // while "" gives one empty name that matches no field.
        for (std::size_t from = 0; from <= names.size();) {
            std::size_t comma = std::min(names.find(',', from), names.size());
            listFields.emplace_back(names.substr(from, comma - from));
            from = comma + 1;
        }
        // Only model fields named in listfields are selected, in the model's own field order. Each
        // gets "as rename" when its rename attribute is not empty by PHP's rules.
        for (const ModelField& f : s.model.fields()) {
            if (std::find(listFields.begin(), listFields.end(), f.name) == listFields.end()) continue;
            const std::string rename = f.Att("rename");
            addField += "," + addTable + "." + f.name + (PhpEmpty(rename) ? "" : " as " + rename);
        }
    }
    // Page 3 with 20 per page gives " LIMIT 40,20".
    const std::string limit = " LIMIT " + Int((s.pageNo - 1) * s.pageSize) + "," + Int(s.pageSize);
    std::string query;
    // When orderby contains hot, click, lastpost or weight, the archives table is read directly
    // with the condition, the order and the limit.
    if (std::regex_search(orderBy, std::regex("hot|click|lastpost|weight"))) {
        query = "SELECT arc.*,tp.typedir,tp.typename,tp.isdefault,tp.defaultname,\n           tp.namerule,tp.namerule2,"
                "tp.ispart,tp.moresite,tp.siteurl,tp.sitepath\n           " + addField +
                "\n           FROM `#@__archives` arc\n           LEFT JOIN `#@__arctype` tp ON arc.typeid=tp.id\n           " +
                addJoin + "\n           WHERE " + s.condition + " " + orderSql + limit;
    } else {
        // Other orders first take the page's ids from arctiny and then fetch those archives. The
        // second query has no LIMIT because the id list already holds one page.
        std::string ids;
        for (const Record& row : context.Rows("SELECT `id` FROM `#@__arctiny` arc WHERE " + s.condition + " " + orderSql + limit + " ")) {
            ids += (ids.empty() ? "" : ",") + std::string(row.Text("id"));
        }
        // No ids means the list tag becomes empty text.
        if (ids.empty()) return {};
        query = "SELECT arc.*,tp.typedir,tp.typename,tp.corank,tp.isdefault,tp.defaultname,\n                       "
                "tp.namerule,tp.namerule2,tp.ispart,tp.moresite,tp.siteurl,tp.sitepath\n                       " +
                addField + "\n                       FROM `#@__archives` arc LEFT JOIN `#@__arctype` tp ON arc.typeid=tp.id\n"
                "                       " + addJoin + "\n                       WHERE arc.id in(" + ids + ") " + orderSql + " ";
    }
    std::vector<Record> rows = context.Rows(query);

    const std::string cmspath(context.Global("cfg_cmspath"));
    const bool multiSite = context.Global("cfg_multi_site") == "Y";
    const bool diggCache = PhpInt(context.Global("cfg_digg_update")) > 0;
    RecordTemplate each(inner, context);
    // autoindex runs from 1 per record across the whole page and is set as a global before each
    // fill.
    context.SetGlobal("autoindex", "0");
    long long autoindex = 0;
    std::string out;
    std::size_t next = 0;
    // DedeCMS's loop reuses its row count for the fetched row: it runs while
    // the last fetch gave a row, so a table that ends with a full line gets
    // one more, empty line.
    enum class Last { None, Row, Nothing } last = Last::None;
    // Before the first fetch, i bounds the loop; after it, only the outcome of the last fetch
    // does. Example: pageSize 4, col 2 and 4 rows give two full lines, then a third <div> line
    // with no record.
    for (long long i = 0; last == Last::None ? i < s.pageSize : last == Last::Row; ++i) {
        if (col > 1) out += "<div>\r\n";
        for (long long j = 0; j < col; ++j) {
            // Past the last row, the remaining columns only record the miss, so a short last line
            // gets no filler.
            if (next >= rows.size()) {
                last = Last::Nothing;
                continue;
            }
            last = Last::Row;
            Record& r = rows[next++];
            context.SetGlobal("autoindex", Int(++autoindex));
            // infos is the description cut to infolen by CnSubstrUtf8.
            r.Set("infos", CnSubstrUtf8(r.Text("description"), infoLen));
            if (diggCache) {
                // The digg cache is empty on a first generation: no counts.
                r.Set("goodpost", std::nullopt);
                r.Set("badpost", std::nullopt);
                r.Set("scores", std::nullopt);
            }
            // A document with arcrank 0 takes its channel's corank when that is above 0.
            if (PhpInt(r.Text("corank")) > 0 && PhpInt(r.Text("arcrank")) == 0) r.Set("arcrank", std::string(r.Text("corank")));
            const std::string url = DocumentUrlOf(r, context);
            r.Set("filename", url);
            r.Set("arcurl", url);
            const std::string typeUrl = ChannelUrlOf(r, context, "typeid");
            r.Set("typeurl", typeUrl);
            std::string litpic(r.Text("litpic"));
            // A picture of "-" or none becomes the default picture under cfg_cmspath.
            if (litpic == "-" || litpic.empty()) litpic = cmspath + "/images/defaultpic.gif";
            if (multiSite && !std::regex_search(litpic, std::regex("^http://", std::regex::icase))) {
                litpic = std::string(context.Global("cfg_mainsite")) + litpic;
            }
            r.Set("litpic", litpic);
            r.Set("picname", litpic);
            const std::string pubdate(r.Text("pubdate"));
            // A pubdate of "0" shows the fixed text "暂无"; any other value is formatted as Y-m-d
            // through SiteDate.
            r.Set("stime", pubdate == "0" ? std::string("暂无") : SiteDate("Y-m-d", PhpInt(pubdate), context));
            r.Set("typelink", "<a href='" + typeUrl + "'>" + std::string(r.Text("typename")) + "</a>");
            std::string alt;
            // The alt text drops quotes and angle brackets so the title cannot end the quoted
            // attribute or the tag.
            for (char c : r.Text("title")) {
                if (c != '\'' && c != '>' && c != '<') alt += c;
            }
            const std::string image = "<img src='" + litpic + "' border='0' width='" + imgWidth + "' height='" +
                                      imgHeight + "' alt='" + alt + "'>";
            r.Set("image", image);
            r.Set("imglink", "<a href='" + url + "'>" + image + "</a>");
            r.Set("fulltitle", std::string(r.Text("title")));
            // title is cut to titlelen, wrapped in a font colour when color is set, and made bold
            // when flag holds 'c'. textlink uses this decorated title, while fulltitle keeps the
            // raw one.
            std::string title = CnSubstrUtf8(r.Text("title"), titleLen);
            if (!r.Text("color").empty()) title = "<font color='" + std::string(r.Text("color")) + "'>" + title + "</font>";
            if (Has(r.Text("flag"), 'c')) title = "<b>" + title + "</b>";
            r.Set("title", title);
            r.Set("textlink", "<a href='" + url + "'>" + title + "</a>");
            r.Set("plusurl", std::string(context.Global("cfg_phpurl")));
            r.Set("phpurl", std::string(context.Global("cfg_phpurl")));
            r.Set("memberurl", std::string(context.Global("cfg_memberurl")));
            r.Set("templeturl", std::string(context.Global("cfg_templeturl")));
            // Names also in lower case, then the model's fields as pages show them.
            for (std::size_t k = 0; k < r.items().size(); ++k) {
                const auto [key, value] = r.items()[k];
                std::string lower = key;
                std::transform(lower.begin(), lower.end(), lower.begin(),
                               [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
                if (lower != key) r.Set(lower, value);
            }
            // The list's model knows no document (DedeCMS makes its ChannelUnit
            // without one): fields that name theirs, such as a picture set's
            // showphoto.php links, get document 0.
            for (const ModelField& f : s.model.fields()) {
                if (const std::string* value = r.Find(f.name)) {
                    r.Set(f.name, s.model.MakeField(f.name, *value, nullptr, 0, context));
                }
            }
            out += each.Fill(r, context, MissingField::Empty);
            // Past kMaxPageBytes, the output so far is returned with an error note, and the
            // remaining rows are skipped.
            if (out.size() > kMaxPageBytes) {
                context.Note("error", "R103", "列表输出超过 64 MB，已截断");
                return out;
            }
        }
        // With col > 1 the counter moves on by col per line, so pageSize counts records, not
        // lines: 20 with col 4 makes 5 lines.
        if (col > 1) {
            i += col - 1;
            out += "    </div>\r\n";
        }
    }
    return out;
}

// The list's page: the library's tags, then the list, its paging links and
// the fields shown on the first page only.
std::string ListPage(PageContext& context, TagTemplate& page, const ListState& s, const Record& channel) {
    PageEnvironment& env = context.env();
    // reid changes only when the channel row has one; otherwise the environment keeps its current
    // value.
    if (channel.Has("reid")) env.reid = std::string(channel.Text("reid"));
    env.typeId = static_cast<int>(s.typeId);
    env.topId = static_cast<int>(context.channels().TopId(s.typeId));
    RunLibraryTags(page, context);

    // Template text marked [cmsreplace] is hidden on pages after the first, or when the channel's
    // content is under 10 bytes.
    if (s.pageNo > 1 || channel.Text("content").size() < 10) page.ReplaceInText("[cmsreplace]", "display:none");
    // Walks the tags by index because Assign addresses a tag by its position.
    for (std::size_t i = 0; i < page.tags().size(); ++i) {
        const TemplateTag& tag = page.tags()[i];
        if (tag.name == "list") {
            page.Assign(i, ListRows(tag, s, context), context);
        } else if (tag.name == "pagelist") {
            ListPaging paging;
            paging.pageNo = s.pageNo;
            paging.totalResult = s.total;
            paging.pageSize = s.pageSize;
            paging.dynamic = s.dynamic;
            paging.typeId = s.typeId;
            paging.rewrite = context.Global("cfg_rewrite") == "Y";
            paging.dynamicUrl = std::string(context.Global("cfg_plus_dir")) + "/list.php";
            std::string rule(channel.Text("namerule2"));
            // The file rule is the part of namerule2 after its last '/', with {tid} and {typedir}
            // filled in: "{typedir}/list_{tid}_{page}.html" for channel 5 gives
            // "list_5_{page}.html".
            rule = Replace(std::move(rule), "{tid}", Int(s.typeId));
            rule = Replace(std::move(rule), "{typedir}", ChannelFolder(channel.Text("typedir"), context.urls()));
            const std::size_t slash = rule.rfind('/');
            paging.fileRule = slash == std::string::npos ? rule : rule.substr(slash + 1);
            const std::string listSize(TrimPhp(tag.Att("listsize")));
            std::string listItem(tag.Att("listitem"));
            // An empty listsize means 3 links, and an empty listitem shows every part of the
            // paging bar.
            if (listItem.empty()) listItem = "index,pre,pageno,next,end,option";
            page.Assign(i, ListPageLinks(paging, listSize.empty() ? "3" : listSize, listItem), context);
        } else if (s.pageNo != 1 && tag.name == "field" && !tag.Att("display").empty()) {
            page.Assign(i, std::string(), context);
        }
    }
    return page.Result(context);
}

}  // namespace

std::string RenderListView(PageContext& context) {
    const RenderRequest& request = context.request();
    const long long typeId = request.typeId;
    const Record channel = LoadChannel(context, typeId);
    // An unknown channel id stops the page with a message.
    if (channel.empty()) throw PageStopped("没有编号为 " + Int(typeId) + " 的栏目");
    ChannelModel model = ChannelModel::Load(context, channel.Text("channeltype"));
    if (model.empty()) throw PageStopped("读取频道信息失败，无法进行后续操作！");
    const long long ispart = PhpInt(channel.Text("ispart"));
    const long long isdefault = PhpInt(channel.Text("isdefault"));
    if (ispart == 2) {
        throw PageStopped("栏目 " + Int(typeId) + " 是外部链接（" + std::string(channel.Text("typedir")) + "），不生成页面");
    }
    // isdefault -1 marks a channel that has dynamic pages only.
    if (request.staticMode && isdefault == -1) {
        throw PageStopped("栏目 " + Int(typeId) + " 是动态栏目，只有动态页");
    }
    if (ispart == 1) {
        // ListView's TypeLink worked the position out before: asked again,
        // it gives what it kept, without the symbol after the last level.
        std::string position = PositionLink(context, channel, true);
        const std::string symbol(context.Global("cfg_list_symbol"));
        // Strips one trailing cfg_list_symbol: "A > B > " with the symbol " > " becomes "A > B".
        if (!symbol.empty() && position.ends_with(symbol)) position.resize(position.size() - symbol.size());
        Record extra;
        extra.Set("position", position);
        return RenderPartView(context, static_cast<int>(typeId), extra);
    }

    // The page object's fields: the channel's row, its position, the
    // public fields.
    context.pageClass = "ListView";
    // Tags that follow the current channel read it from typeInfos.
    context.typeInfos = channel;
    Record& fields = context.fields();
    // The channel row is copied first, so the later Sets override its id, position, title and
    // typeid.
    for (const auto& [key, value] : channel.items()) fields.Set(key, value);
    fields.Set("id", Int(typeId));
    fields.Set("position", PositionLink(context, channel, true));
    std::string title = PositionLink(context, channel, false);
    std::string plainTitle;
    // Each angle bracket of the link trail becomes " / ", so "A>B" becomes "A /  B", with a second
    // space because the bracket itself is replaced.
    for (char c : title) plainTitle += c == '<' || c == '>' ? std::string(" / ") : std::string(1, c);
    fields.Set("title", plainTitle);
    AddPublicFields(context);
    fields.Set("rsslink", std::string(context.Global("cfg_cmsurl")) + "/data/rss/" + Int(typeId) + ".xml");
    fields.Set("typeid", Int(typeId));
    // Only the first page object made for a channel sets sysTypeId.
    if (context.env().sysTypeId == 0) context.env().sysTypeId = static_cast<int>(typeId);

    ListState s;
    s.typeId = typeId;
    s.dynamic = !request.staticMode;
    // A dynamic page takes the requested page, at least 1. A static page's number is set only
    // after it has been checked against the page count.
    s.pageNo = s.dynamic ? std::max(1, request.page) : 1;
    s.condition = ListCondition(context, channel, typeId, CrossIds(context, channel, typeId));
    // The count uses the same condition over arctiny that ListRows uses for a page of ids.
    s.total = PhpInt(context.GetOne("SELECT COUNT(*) AS `dd` FROM `#@__arctiny` arc WHERE " + s.condition).Text("dd"));
    s.model = std::move(model);

    TagTemplate page;
    page.LoadPageTemplate(context);
    std::string pageSize;
    // pagesize comes from the first "page" tag, or else from the first "list" tag. If neither sets
    // it, 20 is used.
    for (const char* name : {"page", "list"}) {
        const auto& tags = page.tags();
        auto found = std::find_if(tags.begin(), tags.end(), [&](const TemplateTag& t) { return t.name == name; });
        if (found != tags.end()) {
            pageSize = found->Att("pagesize");
            break;
        }
    }
    s.pageSize = pageSize.empty() ? 20 : PhpInt(pageSize);
    if (s.pageSize <= 0) throw PageStopped("列表标签的 pagesize 不是正数，DedeCMS 在此除以零而中止");
    // The page count is at least 1: 45 documents at 20 per page make 3 pages, and 0 documents make
    // 1.
    const long long pages = std::max(1LL, (s.total + s.pageSize - 1) / s.pageSize);
    if (!s.dynamic) {
        // A static request past the last page stops, while a requested page below 1 becomes page
        // 1.
        if (request.page > pages) {
            throw PageStopped("栏目 " + Int(typeId) + " 共 " + Int(pages) + " 页（每页 " + Int(s.pageSize) + " 条），没有第 " +
                              Int(request.page) + " 页");
        }
        s.pageNo = std::max(1, request.page);
    }
    return ListPage(context, page, s, channel);
}

}  // namespace zentaro::dedecms::render
