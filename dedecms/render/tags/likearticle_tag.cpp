// {dede:likearticle}: documents sharing the page's keywords (or its
// channel's), dressed as arclist dresses them.
#include "dedecms/render/channel_tree.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

#include <cmath>

namespace zentaro::dedecms::render {

std::string LikearticleTag(const TemplateTag& tag, PageContext& context) {
    const std::string row = AttOr(tag, "row", "12");
    const long long titleLen = PhpInt(AttOr(tag, "titlelen", "28"));
    const long long infoLen = PhpInt(AttOr(tag, "infolen", "150"));
    long long col = PhpInt(AttOr(tag, "col", "1"));
    std::string tableWidth = AttOr(tag, "tablewidth", "100");
    const std::string myTypeId = AttOr(tag, "mytypeid", "0");
    const std::string imgWidth = AttOr(tag, "imgwidth", "120");
    const std::string imgHeight = AttOr(tag, "imgheight", "90");
    const std::string orderBy = AttOr(tag, "orderby", "");
    const std::string orderWay = AttOr(tag, "orderway", "desc");
    if (PhpEmpty(tableWidth)) tableWidth = "100";
    if (col == 0) col = 1;
    const std::string colWidth = std::to_string(static_cast<long long>(std::ceil(100.0 / static_cast<double>(col)))) + "%";
    tableWidth += "%";
    const Record& f = context.fields();
    // The channel is the tag's own or the page's (DedeCMS also asks for the
    // parent of a property it misspells, which is never there).
    std::string typeId = !PhpEmpty(myTypeId) ? myTypeId : "0";
    if (PhpEmpty(typeId) && !PhpEmpty(f.Text("typeid"))) typeId = f.Text("typeid");
    if (!PhpEmpty(typeId) && typeId.find(',') == std::string::npos) {
        typeId = context.channels().SonIds(PhpInt(typeId));
    }
    std::string keyword;
    if (!PhpEmpty(f.Text("keywords"))) {
        std::string_view words = TrimPhp(f.Text("keywords"));
        int n = 1;
        std::size_t from = 0;
        while (from <= words.size() && n <= 3) {
            const std::size_t comma = std::min(words.find(',', from), words.size());
            const std::string_view k = words.substr(from, comma - from);
            from = comma + 1;
            if (TrimPhp(k).empty()) continue;
            std::string escaped;
            for (char c : k) {
                if (c == '\'' || c == '"' || c == '\\') escaped += '\\';
                escaped += c;
            }
            keyword += (keyword.empty() ? " CONCAT(arc.keywords,' ',arc.title) LIKE '%" : " OR CONCAT(arc.keywords,' ',arc.title) LIKE '%") +
                       escaped + "%' ";
            ++n;
        }
    }
    const std::string arcId = !PhpEmpty(f.Text("id")) ? std::string(f.Text("aid")) : "0";
    std::string order;
    if (orderBy == "hot" || orderBy == "click") order = " ORDER BY arc.click " + orderWay;
    else if (orderBy == "sortrank" || orderBy == "pubdate") order = " ORDER BY arc.sortrank " + orderWay;
    else if (orderBy == "id") order = " ORDER BY arc.id " + orderWay;
    else if (orderBy == "near") order = " ORDER BY ABS(arc.id - " + arcId + ")";
    else if (orderBy == "lastpost") order = " ORDER BY arc.lastpost " + orderWay;
    else if (orderBy == "scores") order = " ORDER BY arc.scores " + orderWay;
    else if (orderBy == "senddate") order = " ORDER BY arc.senddate " + orderWay;
    else if (orderBy == "weight") order = " ORDER BY arc.weight " + orderWay;
    else if (orderBy == "goodpost") order = " ORDER BY arc.goodpost " + orderWay;
    else if (orderBy == "badpost") order = " ORDER BY arc.badpost " + orderWay;
    else if (orderBy == "rand") order = " ORDER BY rand()";
    else order = " ORDER BY arc.sortrank " + orderWay;
    const std::string select =
        "SELECT arc.*,tp.typedir,tp.typename,tp.corank,tp.isdefault,tp.defaultname,tp.namerule,\n"
        "                  tp.namerule2,tp.ispart,tp.moresite,tp.siteurl,tp.sitepath\n"
        "                  FROM `#@__archives` arc LEFT JOIN `#@__arctype` tp ON arc.typeid=tp.id\n";
    std::string query;
    if (!keyword.empty()) {
        // Without a channel the bare "0" stays in the statement, as DedeCMS writes it.
        const std::string types = PhpEmpty(typeId) ? typeId : " AND arc.typeid IN(" + typeId + ") AND arc.id<>" + arcId + " ";
        query = select + "                  where arc.arcrank>-1 AND (" + keyword + ")  " + types + " " + order +
                " limit 0, " + row;
    } else {
        const std::string types = PhpEmpty(typeId) ? typeId : " arc.typeid IN(" + typeId + ") AND arc.id<>" + arcId + " ";
        query = select + "                 WHERE arc.arcrank>-1 AND  " + types + " " + order + " limit 0, " + row;
    }
    std::string inner(TrimPhp(tag.inner));
    if (inner.empty()) inner = SystemTemplate("part_arclist.htm", context);
    std::vector<Record> rows = context.Rows(query);
    std::string list;
    if (col > 1) list = "<table width='" + tableWidth + "' border='0' cellspacing='0' cellpadding='0'>\r\n";
    RecordTemplate fill(inner, context);
    long long autoindex = 0;
    context.SetGlobal("autoindex", "0");
    std::size_t next = 0;
    const long long lines = PhpInt(row);
    for (long long i = 0; i < lines; ++i) {
        if (!RowsLeft(next, rows.size(), col, list.size(), context)) break;
        if (col > 1) list += "<tr>\r\n";
        for (long long j = 0; j < col; ++j) {
            if (col > 1) list += "    <td width='" + colWidth + "'>\r\n";
            if (next < rows.size()) {
                Record& r = rows[next++];
                DressDocumentRow(r, {titleLen, infoLen, imgWidth, imgHeight}, context);
                context.SetGlobal("autoindex", std::to_string(++autoindex));
                list += fill.Fill(r, context) + "\r\n";
            }
            if (col > 1) list += "    </td>\r\n";
        }
        if (col > 1) {
            i += col - 1;
            list += "    </tr>\r\n";
        }
    }
    if (col > 1) list += "    </table>\r\n";
    return list;
}

std::string JsonTag(const TemplateTag& tag, PageContext& context) {
    if (AttOr(tag, "url", "").empty() || TrimPhp(tag.inner).empty()) return {};
    // DedeCMS fetches the address when the page is made; the preview does
    // not go to the network, and prints what DedeCMS prints when the fetch fails.
    context.Note("info", "R404", "json 标签需联网获取 " + std::string(tag.Att("url")) + "，预览不联网，此处留空");
    return {};
}

}  // namespace zentaro::dedecms::render
