// {dede:arclist} and its aliases (artlist, likeart, hotart, imglist,
// imginfolist, coolart, specart, autolist): documents chosen by channel,
// flags, keywords and order, each printed with the inner text.
#include "dedecms/render/channel_tree.h"
#include "dedecms/render/md5_hex.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/site_date.h"
#include "dedecms/render/tags/arclist_done.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <vector>

namespace zentaro::dedecms::render {

namespace {

// Case-insensitive search, byte by byte, in ASCII only. An empty `word` matches at the start of
// any non-empty text.
bool ContainsNoCase(std::string_view text, std::string_view word) {
    auto it = std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

// Splits at each `by` and keeps empty pieces, so the result always has at least one entry. For
// example, "" gives {""} and "a,,b" gives {"a","","b"}.
std::vector<std::string> Split(std::string_view text, char by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(by, from);
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return parts;
}

// True only for a non-empty run of ASCII digits. A sign, a space or a dot makes it false.
bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// GetSonIds for a value as a template writes it.
std::string SonIdsOf(std::string_view id, PageContext& context) {
    // The value is trimmed before the digit test, but an id that fails the test is returned
    // untrimmed.
    const std::string_view trimmed = TrimPhp(id);
    if (!IsDigits(trimmed)) return std::string(id);  // not a channel number: it stands alone
    const std::string ids = context.channels().SonIds(PhpInt(trimmed));
    return ids.empty() ? std::string() : ids;
}

// Puts a backslash before each single quote, double quote and backslash, and writes a NUL byte as
// backslash-zero, as PHP's addslashes does.
std::string AddSlashes(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\'' || c == '"' || c == '\\') out += '\\';
        if (c == '\0') {
            out += "\\0";
            continue;
        }
        out += c;
    }
    return out;
}

// Strips only leading and trailing copies of `c`; copies inside the text stay. For example,
// "|a|b|" with '|' gives "a|b".
std::string TrimChars(std::string_view text, char c) {
    while (!text.empty() && text.front() == c) text.remove_prefix(1);
    while (!text.empty() && text.back() == c) text.remove_suffix(1);
    return std::string(text);
}

// lib_GetAutoChannelID: the n-th visible child channel of `top`.
std::string AutoChannelId(std::string_view sortId, std::string_view top, PageContext& context) {
    // An empty sortId counts as 1, so the query's offset is n-1. For example, partsort "3" gives
    // "limit 2,1", the third visible child in sortrank order; "0" is returned when there is no
    // such row.
    const long long n = PhpEmpty(sortId) ? 1 : PhpInt(sortId);
    const Record row = context.GetOne("SELECT id,typename FROM #@__arctype WHERE reid='" + std::string(top) +
                                      "' And ispart<2 And ishidden<>'1' ORDER BY sortrank asc limit " +
                                      std::to_string(n - 1) + ",1");
    return row.Has("id") ? std::string(row.Text("id")) : "0";
}

}  // namespace

// Defaults every empty option, builds the WHERE pieces (skipped entirely when idlist is given),
// the order and the limit, then runs one query. Each fetched row is filled into the inner text,
// laid out in a table when col > 1. With pagesize, only the first page is printed and the full id
// list is kept for paging.
std::string ArclistDone(const TemplateTag& tag, PageContext& context, ArclistOptions o) {
    const std::string row = AttDef(o.row, "10");
    const long long titleLen = PhpInt(AttDef(o.titleLen, "30"));
    const long long infoLen = PhpInt(AttDef(o.infoLen, "160"));
    const std::string imgWidth = AttDef(o.imgWidth, "120");
    const std::string imgHeight = AttDef(o.imgHeight, "120");
    const std::string listType = AttDef(o.listType, "all");
    const std::string arcId = AttDef(o.arcId, "0");
    std::string channelId = AttDef(o.channelId, "0");
    std::string orderBy = AttDef(o.orderBy, "default");
    const std::string orderWay = AttDef(o.orderWay, "desc");
    const long long subday = PhpInt(AttDef(o.subday, "0"));
    // `line` is how many records the loop prints. It starts as row and is replaced by the count in
    // a two-part limit.
    std::string line = row;
    std::transform(orderBy.begin(), orderBy.end(), orderBy.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string keyword(TrimPhp(o.keyword));
    std::string innerText(TrimPhp(o.innerText));
    std::string tableWidth(tag.Att("tablewidth"));
    const std::string_view writer = tag.Att("writer");
    if (tableWidth.empty()) tableWidth = "100";
    // An empty col becomes 1, and so does a col of "0" through the next line. This keeps the width
    // division and the column loop from seeing zero.
    long long col = PhpEmpty(o.col) ? 1 : PhpInt(o.col);
    if (col == 0) col = 1;
    // The column width is 100 divided by col, rounded up. For example, col=3 gives ceil(33.33) =
    // "34%", and col=1 gives "100%".
    const std::string colWidth = std::to_string(static_cast<long long>(std::ceil(100.0 / static_cast<double>(col)))) + "%";
    tableWidth += "%";
    if (innerText.empty()) innerText = SystemTemplate("part_arclist.htm", context);
    const bool getAll = tag.Att("getall") == "1";
    // The numeric flag shorthands map to letters: "3" becomes 'f', "1" becomes 'h', and "0" means
    // no flag filter.
    std::string att = o.flag;
    if (att == "0") att.clear();
    if (att == "3") att = "f";
    if (att == "1") att = "h";

    std::vector<std::string> wheres;
    std::string typeId = o.typeId;
    // All filters below apply only without idlist; with idlist, the query is rebuilt from the ids.
    if (o.idList.empty()) {
        // Ordering by nearness drops the keyword filter when the site setting cfg_keyword_like is
        // "N".
        if (orderBy == "near" && context.Global("cfg_keyword_like") == "N") keyword.clear();
        if (writer == "this") {
            // writer='this' limits the list to the page's own mid field, or to '0' when the page
            // has none.
            const std::string* mid = context.fields().Find("mid");
            wheres.push_back(" arc.mid = '" + (mid != nullptr ? *mid : std::string("0")) + "' ");
        }
        if (subday > 0) {
            // Floors now to the start of its UTC day. The double modulus keeps this right for
            // negative times. For example, now=100000 gives 100000-13600 = 86400; with subday=2
            // the cut-off is 86400-172800.
            const long long today = context.now() - ((context.now() % 86400) + 86400) % 86400;
            wheres.push_back(" arc.senddate > " + std::to_string(today - subday * 24 * 3600) + " ");
        }
        if (!keyword.empty()) {
            static const std::regex kField("~([A-Za-z0-9]+)~");
            std::smatch m;
            // When the keyword holds a ~name~ marker and the page has that field, the whole
            // keyword becomes the field's slashed value, not just the marker.
            if (std::regex_search(keyword, m, kField)) {
                if (const std::string* value = context.fields().Find(m[1].str())) keyword = AddSlashes(*value);
            }
            // Commas become regex alternation and stray bars at the ends go. For example,
            // ",news,sport," becomes "news|sport".
            keyword = TrimChars(Replace(keyword, ",", "|"), '|');
            wheres.push_back(" CONCAT(arc.title,arc.keywords) REGEXP '" + keyword + "' ");
        }
        // listtype is matched as a substring, case-insensitively, so "commend,image" adds both
        // filters.
        if (ContainsNoCase(listType, "commend")) wheres.push_back(" FIND_IN_SET('c', arc.flag)>0  ");
        if (ContainsNoCase(listType, "image")) wheres.push_back(" FIND_IN_SET('p', arc.flag)>0  ");
        if (!att.empty()) {
            // A comma list needs every flag: one FIND_IN_SET clause per entry, joined by And.
            for (const std::string& f : Split(att, ',')) wheres.push_back(" FIND_IN_SET('" + f + "', arc.flag)>0 ");
        }
        // An empty, "0" or "top" typeid adds no channel filter.
        if (!PhpEmpty(typeId) && typeId != "top") {
            if (typeId.find(',') != std::string::npos) {
                // A list of ids is widened to child channels only with getall=1 or on a page with
                // no typeid. Duplicates are dropped and first-seen order is kept. For example,
                // "2,3" with sons "2,5" and "3,5" gives "2,5,3".
                if (getAll || PhpEmpty(context.fields().Text("typeid"))) {
                    std::vector<std::string> ids;
                    for (const std::string& part : Split(typeId, ',')) {
                        for (const std::string& id : Split(SonIdsOf(part, context), ',')) {
                            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
                        }
                    }
                    typeId.clear();
                    for (const std::string& id : ids) typeId += (typeId.empty() ? "" : ",") + id;
                }
                wheres.push_back(" arc.typeid IN (" + typeId + ") ");
            } else {
                std::string crossIds;
                // cross=1 on the channel row adds channels with the same typename. cross=2 adds
                // the ids in its crossid. Either way, the channel itself and channels whose topid
                // is it are left out; cross=2 with an empty crossid adds nothing.
                if (tag.Att("cross") == "1") {
                    const Record type = context.GetOne(
                        "SELECT `id`,`topid`,`cross`,`crossid`,`ispart`,`typename` FROM `#@__arctype` WHERE id='" +
                        typeId + "' ");
                    const long long cross = PhpInt(type.Text("cross"));
                    if (cross != 0 && !(cross == 2 && TrimPhp(type.Text("crossid")).empty())) {
                        std::string select;
                        if (cross == 1) {
                            select = "SELECT id,topid FROM `#@__arctype` WHERE typename LIKE '" +
                                     std::string(type.Text("typename")) + "' AND id<>'" + typeId +
                                     "' AND topid<>'" + typeId + "'  ";
                        } else {
                            std::string list;
                            // Only digits and commas of crossid are kept. For example, "4, 7;"
                            // becomes "4,7".
                            for (char c : TrimPhp(type.Text("crossid"))) {
                                if ((c >= '0' && c <= '9') || c == ',') list += c;
                            }
                            if (!list.empty()) {
                                select = "SELECT id,topid FROM `#@__arctype` WHERE id IN('" + list + "') AND id<>'" +
                                         typeId + "' AND topid<>'" + typeId + "'  ";
                            }
                        }
                        if (!select.empty()) {
                            for (const Record& r : context.Rows(select)) {
                                crossIds += (crossIds.empty() ? "" : ",") + std::string(r.Text("id"));
                            }
                        }
                    }
                }
                // The single channel's own id and its children, plus any cross channel ids after
                // them.
                wheres.push_back(" arc.typeid IN (" + SonIdsOf(typeId, context) +
                                 (crossIds.empty() ? "" : "," + crossIds) + ")");
            }
        }
        // This piece and the next start with their own AND, which the joining below collapses.
        if (!PhpEmpty(o.noTypeId)) wheres.push_back(" AND arc.typeid NOT IN (" + SonIdsOf(o.noTypeId, context) + ")");
        if (!PhpEmpty(channelId)) wheres.push_back(" And arc.channel = '" + channelId + "' ");
        if (!PhpEmpty(o.noFlag)) {
            // A single noflag needs one clause. In a list, each non-blank entry adds a clause that
            // excludes documents carrying that flag.
            if (o.noFlag.find(',') == std::string::npos) {
                wheres.push_back(" FIND_IN_SET('" + o.noFlag + "', arc.flag)<1 ");
            } else {
                for (const std::string& f : Split(o.noFlag, ',')) {
                    if (TrimPhp(f).empty()) continue;
                    wheres.push_back(" FIND_IN_SET('" + f + "', arc.flag)<1 ");
                }
            }
        }
        // Always added when there is no idlist, so the WHERE is never empty in that case.
        wheres.push_back(" arc.arcrank > -1 ");
    }

    std::string orderSql;
    // An orderby that matches no case, "default" included, falls back to sortrank. "near" orders
    // by distance from the page's aid and ignores orderway, and "rand" ignores it too.
    if (orderBy == "hot" || orderBy == "click") orderSql = " ORDER BY arc.click " + orderWay;
    else if (orderBy == "sortrank" || orderBy == "pubdate") orderSql = " ORDER BY arc.sortrank " + orderWay;
    else if (orderBy == "id") orderSql = "  ORDER BY arc.id " + orderWay;
    else if (orderBy == "near") orderSql = " ORDER BY ABS(arc.id - " + arcId + ")";
    else if (orderBy == "lastpost") orderSql = "  ORDER BY arc.lastpost " + orderWay;
    else if (orderBy == "scores") orderSql = "  ORDER BY arc.scores " + orderWay;
    else if (orderBy == "goodpost") orderSql = " order by arc.goodpost " + orderWay;
    else if (orderBy == "badpost") orderSql = " order by arc.badpost " + orderWay;
    else if (orderBy == "rand") orderSql = "  ORDER BY rand()";
    else orderSql = " ORDER BY arc.sortrank " + orderWay;

    static const std::regex kLimitWord("limit", std::regex::icase);
    // The word "limit" is removed anywhere, in any case, so limit='LIMIT 5,8' gives "5,8".
    const std::string limit(TrimPhp(std::regex_replace(o.limit, kLimitWord, "")));
    std::string limitSql;
    if (!limit.empty()) {
        limitSql = " LIMIT " + limit + " ";
        const std::vector<std::string> parts = Split(limit, ',');
        // A two-part limit sets the print count to its second number. For example, "5,8" prints up
        // to 8 rows; a one-part limit keeps row.
        if (parts.size() > 1) line = parts[1];
    } else {
        limitSql = " LIMIT 0," + line + " ";
    }
    std::string where;
    // Pieces are joined with " And ". The first regex strips a leading And. The second turns "And
    // AND" from the noTypeId and channel pieces into a single "And ".
    for (std::size_t i = 0; i < wheres.size(); ++i) where += (i == 0 ? "" : " And ") + wheres[i];
    if (!where.empty()) {
        static const std::regex kLeadingAnd("^ And", std::regex::icase);
        static const std::regex kDoubleAnd("And[ ]{1,}And", std::regex::icase);
        where = std::regex_replace(where, kLeadingAnd, "", std::regex_constants::format_first_only);
        where = std::regex_replace(where, kDoubleAnd, "And ");
        where = " WHERE " + where + " ";
    }
    std::string addFieldsSql, addFieldsJoin;
    const std::string addFields(TrimPhp(tag.Att("addfields")));
    // Extra fields are joined from the model's own table only when channelid is non-empty and that
    // model has an addtable. For example, addfields "a,b" gives ",addf.a,addf.b".
    if (!addFields.empty() && !PhpEmpty(channelId)) {
        const Record model = context.GetOne("SELECT addtable FROM `#@__channeltype` WHERE id='" + channelId + "' ");
        const std::string addTable(TrimPhp(model.Text("addtable")));
        if (!addTable.empty()) {
            addFieldsSql = ",addf.";
            const std::vector<std::string> names = Split(addFields, ',');
            for (std::size_t i = 0; i < names.size(); ++i) addFieldsSql += (i == 0 ? "" : ",addf.") + names[i];
            addFieldsJoin = " LEFT JOIN `" + addTable + "` addf ON addf.aid = arc.id ";
        }
    }
    std::string query =
        "SELECT arc.*,tp.typedir,tp.typename,tp.corank,tp.isdefault,tp.defaultname,tp.namerule,\n"
        "        tp.namerule2,tp.ispart,tp.moresite,tp.siteurl,tp.sitepath\n        " +
        addFieldsSql + "\n        FROM `#@__archives` arc LEFT JOIN `#@__arctype` tp on arc.typeid=tp.id\n        " +
        addFieldsJoin + "\n        " + where + " " + orderSql + " " + limitSql;
    // With idlist, the query ignores every WHERE piece and the limit, and only the order applies.
    if (!o.idList.empty()) {
        query = "SELECT arc.*,tp.typedir,tp.typename,tp.corank,tp.isdefault,tp.defaultname,tp.namerule,tp.namerule2,"
                "tp.ispart,\n            tp.moresite,tp.siteurl,tp.sitepath\n            " +
                addFieldsSql + "\n             FROM `#@__archives` arc left join `#@__arctype` tp on arc.typeid=tp.id\n"
                "             " + addFieldsJoin + "\n          WHERE arc.id in(" + o.idList + ") " + orderSql + " ";
    }
    std::vector<Record> rows = context.Rows(query);

    std::string list;
    const long long pageSize = PhpInt(AttDef(o.pageSize, "0"));
    // Without a tagid, the tag gets a name from the MD5 of its serialized form plus the final
    // typeId list, or just "tag" when this build lacks MD5.
    if (pageSize > 0 && o.tagId.empty()) {
        // Without tagid, the tag's hash with the channels it lists names it.
        if (const std::optional<std::string> hash = Md5Hex(SerializedDedeTag(tag) + typeId)) {
            o.tagId = "tag" + *hash;
        } else {
            context.Note("warning", "R402", "此版本没有 MD5：arclist 用了 pagesize 却没有 tagid，预览的 id 与 DedeCMS 的不同");
            o.tagId = "tag";
        }
    }
    if (pageSize > 0) list += "    <div id='" + o.tagId + "'>\r\n";
    if (col > 1) list = "<table width='" + tableWidth + "' border='0' cellspacing='0' cellpadding='0'>\r\n";
    RecordTemplate inner(innerText, context);
    long long autoindex = 0;
    // autoindex is a global that inner text can read: it is 0 before the first record and 1, 2, …
    // as each record is filled.
    context.SetGlobal("autoindex", "0");
    std::vector<std::pair<std::string, std::string>> weighted;  // weight, text
    const long long lines = PhpInt(line);
    const bool isWeight = o.isWeight == "y" || o.isWeight == "Y";
    std::size_t next = 0;
    // `i` counts records, not table rows. With col > 1 it jumps by col after each row, so row=10,
    // col=2 gives 5 table rows.
    for (long long i = 0; i < lines; ++i) {
        // The print loop stops early when RowsLeft returns false for the next row index, the
        // fetched count, col and the text length so far.
        if (!RowsLeft(next, rows.size(), col, list.size(), context)) break;
        if (col > 1) list += "<tr>\r\n";
        for (long long j = 0; j < col; ++j) {
            if (col > 1) list += "    <td width='" + colWidth + "'>\r\n";
            if (next < rows.size()) {
                Record& r = rows[next++];
                DressDocumentRow(r, {titleLen, infoLen, imgWidth, imgHeight}, context);
                const std::string url(r.Text("arcurl"));
                ++autoindex;
                context.SetGlobal("autoindex", std::to_string(autoindex));
                std::string text = inner.Fill(r, context);
                // With pagesize, the first page's records only; the rest
                // are fetched by the page's script.
                if (pageSize <= 0 || autoindex <= pageSize) list += text + "\r\n";
                // Every filled record is kept with its weight, including those past the first
                // page, for the isweight ordering.
                weighted.emplace_back(std::string(r.Text("weight")), std::move(text));
                // Output past kMaxPageBytes stops the list. A note is logged and the text built so
                // far is returned, without the closing table or div.
                if (list.size() > kMaxPageBytes) {
                    context.Note("error", "R103", "arclist 输出超过 64 MB，已截断");
                    return list;
                }
            }
            if (isWeight) {
                // A stable sort by numeric weight, lowest first, so records of equal weight keep
                // their fetch order.
                std::stable_sort(weighted.begin(), weighted.end(), [](const auto& a, const auto& b) {
                    return PhpInt(a.first) < PhpInt(b.first);
                });
                list.clear();
                for (const auto& w : weighted) list += w.second;
            }
            if (col > 1) list += "    </td>\r\n";
        }
        if (col > 1) {
            i += col - 1;
            list += "    </tr>\r\n";
        }
    }
    if (col > 1) list += "    </table>\r\n";
    // Closes the paging div and records, under the tag id, every fetched id in fetch order with
    // the page size. The ids are not limited to those printed.
    if (pageSize > 0) {
        list += "    </div>\r\n";
        std::string ids;
        for (const Record& r : rows) ids += (ids.empty() ? "" : ",") + std::string(r.Text("id"));
        context.arcMulti[o.tagId] = {ids, pageSize};
    }
    return list;
}


// Turns the tag's attributes into ArclistOptions. The alias name decides listtype, channel,
// default order and default inner template before ArclistDone runs.
std::string ArclistTag(const TemplateTag& tag, PageContext& context) {
    ArclistOptions o;
    const std::string& name = tag.name;
    o.channelId = std::string(tag.Att("channelid"));
    o.pageSize = std::string(tag.Att("pagesize"));
    // tagid is read only when pagesize is written; otherwise one is made in ArclistDone if needed.
    if (!o.pageSize.empty()) o.tagId = std::string(tag.Att("tagid"));
    o.isWeight = std::string(tag.Att("isweight"));
    std::string autoPart;
    if (name == "imglist" || name == "imginfolist") {
        o.listType = "image";
    } else if (name == "specart") {
        // specart fixes the channel at -1, overriding any channelid written.
        o.channelId = "-1";
    } else if (name == "coolart") {
        o.listType = "commend";
    } else if (name == "autolist") {
        autoPart = std::string(tag.Att("partsort"));
    } else {
        o.listType = std::string(tag.Att("type"));
    }
    // sort wins over orderby. hotart without sort orders by click.
    if (!tag.Att("sort").empty()) o.orderBy = std::string(tag.Att("sort"));
    else if (name == "hotart") o.orderBy = "click";
    else o.orderBy = std::string(tag.Att("orderby"));
    // Inner text that is only whitespace counts as absent. The alias then picks its system
    // template.
    if (!TrimPhp(tag.inner).empty()) o.innerText = tag.inner;
    else if (name == "imglist") o.innerText = SystemTemplate("part_imglist.htm", context);
    else if (name == "imginfolist") o.innerText = SystemTemplate("part_imginfolist.htm", context);
    else o.innerText = SystemTemplate("part_arclist.htm", context);
    // The long attribute names win over titlelen and infolen when both are written.
    o.titleLen = std::string(tag.Att("titlelength").empty() ? tag.Att("titlelen") : tag.Att("titlelength"));
    o.infoLen = std::string(tag.Att("infolength").empty() ? tag.Att("infolen") : tag.Att("infolength"));
    o.typeId = std::string(TrimPhp(tag.Att("typeid")));
    // An empty or "0" typeid takes the page's typeid field, else the environment's channel id.
    if (PhpEmpty(o.typeId)) {
        const std::string* pageType = context.fields().Find("typeid");
        o.typeId = pageType != nullptr ? *pageType : std::to_string(context.env().typeId);
    }
    if (o.listType == "autolist") o.typeId = AutoChannelId(tag.Att("partsort"), o.typeId, context);
    // att wins over flag when both are written.
    o.flag = std::string(tag.Att("att").empty() ? tag.Att("flag") : tag.Att("att"));
    o.noTypeId = std::string(tag.Att("notypeid"));
    o.row = std::string(tag.Att("row"));
    o.col = std::string(tag.Att("col"));
    o.imgWidth = std::string(tag.Att("imgwidth"));
    o.imgHeight = std::string(tag.Att("imgheight"));
    o.keyword = std::string(tag.Att("keyword"));
    o.arcId = std::to_string(context.env().aid);
    o.idList = std::string(tag.Att("idlist"));
    o.limit = std::string(tag.Att("limit"));
    o.orderWay = std::string(tag.Att("orderway"));
    o.subday = std::string(tag.Att("subday"));
    o.noFlag = std::string(tag.Att("noflag"));
    (void)autoPart;
    return ArclistDone(tag, context, std::move(o));
}

}  // namespace zentaro::dedecms::render
