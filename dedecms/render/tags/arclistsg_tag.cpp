// {dede:arclistsg}: documents of a single-table model (分类信息), read from
// the model's own table with the fields its list shows.
#include "dedecms/render/channel_tree.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/site_date.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

#include <algorithm>
#include <regex>
#include <vector>

namespace zentaro::dedecms::render {

namespace {

// Same splitting as in arclist: it keeps empty pieces and always returns at least one.
std::vector<std::string> SplitAt(std::string_view text, char by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(by, from);
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

}  // namespace

std::string ArclistsgTag(const TemplateTag& tag, PageContext& context) {
    std::string typeId = AttOr(tag, "typeid", "0");
    const std::string row = AttOr(tag, "row", "10");
    std::string col = AttOr(tag, "col", "1");
    const std::string flag = AttOr(tag, "flag", "");
    const long long titleLen = PhpInt(AttOr(tag, "titlelen", "30"));
    std::string orderBy = AttOr(tag, "sort", "default");
    std::transform(orderBy.begin(), orderBy.end(), orderBy.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string idList = AttOr(tag, "idlist", "");
    std::string channelId = AttOr(tag, "channelid", "0");
    const std::string orderWay = AttOr(tag, "orderway", "desc");
    const long long subday = PhpInt(AttOr(tag, "subday", "0"));
    const std::string imgWidth(tag.Att("imgwidth"));
    const std::string imgHeight(tag.Att("imgheight"));
    if (col.empty()) col = "1";
    std::string inner(TrimPhp(tag.inner));
    if (inner.empty()) inner = SystemTemplate("part_arclistsg.htm", context);
    // A missing channelid or typeid falls back to the page environment. With neither, the tag
    // prints "No channel info!".
    if (PhpEmpty(channelId) && !context.env().channelId.empty()) channelId = context.env().channelId;
    if (PhpEmpty(typeId) && context.env().typeId != 0) typeId = std::to_string(context.env().typeId);
    if (PhpEmpty(typeId) && PhpEmpty(channelId)) return "No channel info!";

    // The model comes from channelid when given, else from the type's channeltype. Its addtable
    // names the table read.
    const Record model = context.GetOne(
        !PhpEmpty(channelId)
            ? "SELECT addtable,listfields FROM `#@__channeltype` WHERE id='" + channelId + "' "
            : "SELECT ch.addtable,listfields FROM `#@__arctype` tp LEFT JOIN `#@__channeltype` ch ON "
              "ch.id=tp.channeltype WHERE id='" + typeId + "'");
    const std::string table(TrimPhp(model.Text("addtable")));
    if (table.empty()) return "No addtable info!";
    // aid and typeid always come first, then listfields with repeats dropped. id and pubdate are
    // added as aliases of aid and senddate.
    std::vector<std::string> fields{"aid", "typeid"};
    if (!PhpEmpty(model.Text("listfields"))) {
        for (const std::string& f : SplitAt(model.Text("listfields"), ',')) {
            if (std::find(fields.begin(), fields.end(), f) == fields.end()) fields.push_back(f);
        }
    }
    std::string columns;
    for (const std::string& f : fields) columns += (columns.empty() ? "" : ",") + f;
    columns += ",arc.aid AS id,arc.senddate AS pubdate";

    std::vector<std::string> wheres;
    if (idList.empty()) {
        if (subday > 0) {
            const long long today = context.now() - ((context.now() % 86400) + 86400) % 86400;
            wheres.push_back(" arc.senddate > " + std::to_string(today - subday * 24 * 3600) + " ");
        }
        if (!flag.empty()) {
            // Each flag in the comma list must be present; the clauses are joined by AND.
            for (const std::string& f : SplitAt(flag, ',')) wheres.push_back(" FIND_IN_SET('" + f + "',flag)>0 ");
        }
        if (!PhpEmpty(typeId)) {
            if (typeId.find(',') != std::string::npos) {
                wheres.push_back(" typeid IN (" + typeId + ") ");
            } else {
                // cross=1 is noted but not followed: the channel and its children are all that is
                // listed.
                if (tag.Att("cross") == "1" && tag.Att("nocross") != "1") {
                    context.Note("info", "R408", "arclistsg 的 cross 交叉栏目：预览只取本栏目及下级");
                }
                wheres.push_back(" typeid IN (" + context.channels().SonIds(PhpInt(typeId)) + ")");
            }
        }
        // Starts with its own AND; the joining below collapses "AND  AND" into one.
        if (!PhpEmpty(channelId)) wheres.push_back(" AND arc.channel = '" + channelId + "' ");
    }
    std::string order;
    const std::string arcId = std::to_string(context.env().aid);
    // Unknown sort values, "default" included, fall back to aid in orderway. "near" uses the
    // page's aid.
    if (orderBy == "hot" || orderBy == "click") order = " ORDER BY arc.click " + orderWay;
    else if (orderBy == "id") order = "  ORDER BY arc.aid " + orderWay;
    else if (orderBy == "near") order = " ORDER BY ABS(arc.id - " + arcId + ")";
    else if (orderBy == "rand") order = "  ORDER BY rand()";
    else order = " ORDER BY arc.aid " + orderWay;
    static const std::regex kLimitWord("limit", std::regex::icase);
    const std::string limit(TrimPhp(std::regex_replace(AttOr(tag, "limit", ""), kLimitWord, "")));
    // Without limit, the query takes the first row rows. Unlike arclist, a two-part limit does not
    // change how many rows the loop prints.
    const std::string limitSql = !limit.empty() ? " LIMIT " + limit + " " : " LIMIT 0," + row + " ";
    std::string where;
    for (std::size_t i = 0; i < wheres.size(); ++i) where += (i == 0 ? "" : " AND ") + wheres[i];
    if (!where.empty()) {
        static const std::regex kLeadingAnd("^ AND", std::regex::icase);
        static const std::regex kDoubleAnd("AND[ ]{1,}AND", std::regex::icase);
        where = std::regex_replace(where, kLeadingAnd, "", std::regex_constants::format_first_only);
        where = std::regex_replace(where, kDoubleAnd, "AND ");
        where = " WHERE " + where + " ";
    }
    std::string query = "SELECT " + columns +
                        ",tp.typedir,tp.typename,tp.isdefault,tp.defaultname,tp.namerule,\n        tp.namerule2,tp.ispart,"
                        "tp.moresite,tp.siteurl,tp.sitepath\n        FROM `" + table +
                        "` arc LEFT JOIN `#@__arctype` tp ON arc.typeid=tp.id\n        " + where +
                        " AND arc.arcrank > -1 " + order + " " + limitSql;
    // With idlist, the where pieces are replaced by the id list, except when the list environment
    // is "index".
    if (!idList.empty() && context.arclistEnv != "index") {
        query = "SELECT " + columns +
                ",tp.typedir,tp.typename,tp.isdefault,tp.defaultname,tp.namerule,tp.namerule2,tp.ispart,\n"
                "            tp.moresite,tp.siteurl,tp.sitepath FROM `" + table +
                "` arc LEFT JOIN `#@__arctype` tp ON arc.typeid=tp.id\n          WHERE arc.aid IN(" + idList + ") " +
                order + " " + limitSql;
    }
    std::vector<Record> rows = context.Rows(query);
    RecordTemplate fill(inner, context);
    std::string list;
    long long autoindex = 0;
    context.SetGlobal("autoindex", "0");
    // col of 0 or non-numeric counts as one column. With more than one, each record is wrapped in
    // its own div.
    const long long columnsPerLine = PhpInt(col) == 0 ? 1 : PhpInt(col);
    const std::string cmspath(context.Global("cfg_cmspath"));
    std::size_t next = 0;
    const long long lines = PhpInt(row);
    for (long long i = 0; i < lines; ++i) {
        if (!RowsLeft(next, rows.size(), columnsPerLine, list.size(), context)) break;
        for (long long j = 0; j < columnsPerLine; ++j) {
            if (columnsPerLine > 1) list += "    <div>\r\n";
            if (next < rows.size()) {
                Record& r = rows[next++];
                // A copy with ismake=1, arcrank=0, money=0 and no filename is passed to
                // DocumentUrlOf. The URL it gives becomes both filename and arcurl of the row.
                Record place = r;  // a single-table document always has a static page here
                place.Set("ismake", "1");
                place.Set("arcrank", "0");
                place.Set("money", "0");
                place.Set("filename", "");
                const std::string url = DocumentUrlOf(place, context);
                r.Set("filename", url);
                r.Set("arcurl", url);
                const std::string typeUrl = ChannelUrlOf(r, context, "typeid");
                r.Set("typeurl", typeUrl);
                std::string litpic(r.Text("litpic"));
                // An empty litpic or "-" becomes the site's default picture under cfg_cmspath.
                if (litpic == "-" || litpic.empty()) litpic = cmspath + "/images/defaultpic.gif";
                if (context.Global("cfg_multi_site") == "Y" &&
                    !(litpic.size() >= 7 && std::equal(litpic.begin(), litpic.begin() + 7, "http://", [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) == b;
                    }))) {
                    litpic = std::string(context.Global("cfg_mainsite")) + litpic;
                }
                r.Set("litpic", litpic);
                r.Set("picname", litpic);
                std::string alt;
                // The alt text is the full title with single quotes and angle brackets removed.
                for (char c : r.Text("title")) {
                    if (c != '\'' && c != '>' && c != '<') alt += c;
                }
                const std::string image = "<img src='" + litpic + "' border='0' width='" + imgWidth + "' height='" +
                                          imgHeight + "' alt='" + alt + "' />";
                r.Set("image", image);
                r.Set("imglink", "<a href='" + url + "'>" + image + "</a>");
                const std::string pubdate(r.Text("pubdate"));
                // A pubdate of "0" shows as "暂无"; otherwise it is formatted Y-m-d with the site's
                // date rules.
                r.Set("stime", pubdate == "0" ? std::string("暂无") : SiteDate("Y-m-d", PhpInt(pubdate), context));
                r.Set("typelink", "<a href='" + typeUrl + "'>" + std::string(r.Text("typename")) + "</a>");
                const std::string fullTitle(r.Text("title"));
                r.Set("fulltitle", fullTitle);
                // title is cut to titlelen by CnSubstrUtf8; fulltitle keeps the whole, and
                // textlink uses the cut title.
                const std::string title = CnSubstrUtf8(fullTitle, titleLen);
                r.Set("title", title);
                r.Set("textlink", "<a href='" + url + "'>" + title + "</a>");
                r.Set("plusurl", std::string(context.Global("cfg_phpurl")));
                r.Set("phpurl", std::string(context.Global("cfg_phpurl")));
                r.Set("memberurl", std::string(context.Global("cfg_memberurl")));
                r.Set("templeturl", std::string(context.Global("cfg_templeturl")));
                // autoindex is raised before the fill, so the first record sees 1.
                context.SetGlobal("autoindex", std::to_string(++autoindex));
                list += fill.Fill(r, context) + "\r\n";
            }
            if (columnsPerLine > 1) list += "    </div>\r\n";
        }
        // As in arclist, `i` counts records, so each line of columnsPerLine uses that many of row.
        if (columnsPerLine > 1) i += columnsPerLine - 1;
    }
    return list;
}

}  // namespace zentaro::dedecms::render
