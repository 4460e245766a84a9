// {dede:likearticle}: documents like the page's, by its first keywords in
// their keywords or titles, in its channel and those below (mytypeid names
// others), the page's own document left out.
#include "dedecms/render/channel_tree.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/site_date.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

#include "dedecms/php/dedecms_helpers.h"

#include <cctype>
#include <cmath>

namespace zentaro::dedecms::render {

namespace {

// Maps the orderby attribute to an ORDER BY clause, with orderWay appended as given. "near" orders
// by distance from the page's document and ignores orderWay; for example, arcId 57 gives " ORDER
// BY ABS(arc.id - 57)". "rand" also ignores orderWay. An empty or unknown orderby falls back to
// sortrank.
std::string OrderSql(std::string_view orderBy, std::string_view orderWay, std::string_view arcId) {
    const std::string way(orderWay);
    if (orderBy == "hot" || orderBy == "click") return " ORDER BY arc.click " + way;
    if (orderBy == "sortrank" || orderBy == "pubdate") return " ORDER BY arc.sortrank " + way;
    if (orderBy == "id") return " ORDER BY arc.id " + way;
    if (orderBy == "near") return " ORDER BY ABS(arc.id - " + std::string(arcId) + ")";
    // These six columns pass through under their own names with no aliasing.
    for (std::string_view column : {"lastpost", "scores", "senddate", "weight", "goodpost", "badpost"}) {
        if (orderBy == column) return " ORDER BY arc." + std::string(column) + " " + way;
    }
    if (orderBy == "rand") return " ORDER BY rand()";
    return " ORDER BY arc.sortrank " + way;
}

}  // namespace

// Builds one query that matches the page's keywords within a channel set, fetches up to row
// records, and lays them out in col columns. Each record is first given its derived display fields
// and then passed through the inner template.
std::string LikeArticleTag(const TemplateTag& tag, PageContext& context) {
    const std::string rowAtt = AttOr(tag, "row", "12");
    const long long titleLen = PhpInt(AttOr(tag, "titlelen", "28"));
    const long long infoLen = PhpInt(AttOr(tag, "infolen", "150"));
    std::string tableWidth = AttOr(tag, "tablewidth", "100");
    long long col = PhpInt(AttOr(tag, "col", "1"));
    const std::string myTypeId = AttOr(tag, "mytypeid", "0");
    const std::string imgWidth = AttOr(tag, "imgwidth", "120");
    const std::string imgHeight = AttOr(tag, "imgheight", "90");
    const std::string orderBy = AttOr(tag, "orderby", "");
    const std::string orderWay = AttOr(tag, "orderway", "desc");
    // An empty tablewidth goes back to 100, and a col of zero or less becomes 1, so the ceil
    // division below never divides by zero.
    if (PhpEmpty(tableWidth)) tableWidth = "100";
    if (col <= 0) col = 1;
    // Each cell gets an equal rounded-up share of the width; col=3 gives ceil(33.33) = "34%".
    const std::string colWidth = std::to_string(static_cast<long long>(std::ceil(100.0 / static_cast<double>(col)))) + "%";
    tableWidth += "%";

    const Record& f = context.fields();
    // The channel is mytypeid when it is not PHP-empty, otherwise the page's typeid. A single id
    // is widened by SonIds to that channel and those below it. A comma list is used exactly as
    // written.
    std::string typeId = !PhpEmpty(myTypeId) ? myTypeId : std::string();
    if (typeId.empty() && !PhpEmpty(f.Text("typeid"))) typeId = f.Text("typeid");
    if (!typeId.empty() && typeId.find(',') == std::string::npos) {
        typeId = context.channels().SonIds(PhpInt(typeId));
    }

    // Up to three of the page's keywords, each looked for in keywords and title.
    std::string keyword;
    if (!PhpEmpty(f.Text("keywords"))) {
        std::string_view keywords = TrimPhp(f.Text("keywords"));
        int used = 1;
        // Splits the trimmed keywords on commas. used starts at 1, so the loop breaks once three
        // non-empty pieces have been added. Blank pieces are skipped and not counted, so
        // "a,,b,c,d" uses a, b and c. The "<=" lets the last piece, which has no trailing comma,
        // be read.
        for (std::size_t from = 0; from <= keywords.size();) {
            // Clamping npos to size makes the last piece run to the end of the string, and from
            // then becomes size+1, which ends the loop.
            const std::size_t comma = std::min(keywords.find(',', from), keywords.size());
            const std::string_view k = keywords.substr(from, comma - from);
            from = comma + 1;
            if (used > 3) break;
            if (TrimPhp(k).empty()) continue;
            // The first clause opens with a space and later ones with " OR ". AddSlashes escapes
            // quotes in the keyword before it goes inside the LIKE string.
            keyword += std::string(keyword.empty() ? " " : " OR ") + "CONCAT(arc.keywords,' ',arc.title) LIKE '%" +
                       php::AddSlashes(k) + "%' ";
            ++used;
        }
    }
    // arcId is taken from the page's aid field when the id field is non-empty, otherwise it is
    // "0". It is used both for "near" ordering and to leave the page's own document out.
    const std::string arcId = !PhpEmpty(f.Text("id")) ? std::string(f.Text("aid")) : std::string("0");
    const std::string order = OrderSql(orderBy, orderWay, arcId);
    const std::string select =
        "SELECT arc.*,tp.typedir,tp.typename,tp.corank,tp.isdefault,tp.defaultname,tp.namerule,\n"
        "                  tp.namerule2,tp.ispart,tp.moresite,tp.siteurl,tp.sitepath\n"
        "                  FROM `#@__archives` arc LEFT JOIN `#@__arctype` tp ON arc.typeid=tp.id\n";
    std::string query;
    if (!keyword.empty()) {
        // The channel filter and the exclusion of the page's own document are added only when a
        // channel set was found.
        const std::string inTypes = typeId.empty() ? "" : " AND arc.typeid IN(" + typeId + ") AND arc.id<>" + arcId + " ";
        query = select + "                  where arc.arcrank>-1 AND (" + keyword + ")  " + inTypes + order +
                " limit 0, " + rowAtt;
    } else {
        // Without a channel the statement is faulty and gives nothing, as in DedeCMS.
        const std::string inTypes = typeId.empty() ? "" : " arc.typeid IN(" + typeId + ") AND arc.id<>" + arcId + " ";
        query = select + "                 WHERE arc.arcrank>-1 AND  " + inTypes + order + " limit 0, " + rowAtt;
    }
    std::string inner(TrimPhp(tag.inner));
    // An empty inner text falls back to the system template part_arclist.htm.
    if (inner.empty()) inner = SystemTemplate("part_arclist.htm", context);
    std::vector<Record> rows = context.Rows(query);

    std::string out;
    // With more than one column the records are wrapped in a table; with one column they are
    // simply joined by CRLF.
    if (col > 1) out = "<table width='" + tableWidth + "' border='0' cellspacing='0' cellpadding='0'>\r\n";
    RecordTemplate each(inner, context);
    // autoindex is reset to "0" before the loop and set to the 1-based position of each record
    // just before it is filled, so the template can read it.
    context.SetGlobal("autoindex", "0");
    long long autoindex = 0;
    std::size_t next = 0;
    // lines is the row attribute, so i counts cells. With col > 1, each table row adds col-1 to i
    // on top of the loop's own ++i. For example, row=10 and col=3 run i=0,3,6,9, giving 4 table
    // rows and 12 cells, and the last two cells are left empty.
    const long long lines = PhpInt(rowAtt);
    const std::string cmspath(context.Global("cfg_cmspath"));
    for (long long i = 0; i < lines; ++i) {
        if (col > 1) out += "<tr>\r\n";
        for (long long j = 0; j < col; ++j) {
            if (col > 1) out += "    <td width='" + colWidth + "'>\r\n";
            // Once the fetched records run out, each remaining cell still gets its <td> wrapper
            // but no content.
            if (next < rows.size()) {
                Record& r = rows[next++];
                const std::string info = CnSubstrUtf8(r.Text("description"), infoLen);
                r.Set("info", info);
                r.Set("infos", info);
                // A record with no access rank of its own inherits the channel's corank.
                if (PhpInt(r.Text("corank")) > 0 && PhpInt(r.Text("arcrank")) == 0) {
                    r.Set("arcrank", std::string(r.Text("corank")));
                }
                const std::string url = DocumentUrlOf(r, context);
                r.Set("filename", url);
                r.Set("arcurl", url);
                const std::string typeUrl = ChannelUrlOf(r, context, "typeid");
                r.Set("typeurl", typeUrl);
                std::string litpic(r.Text("litpic"));
                if (litpic == "-" || litpic.empty()) litpic = cmspath + "/images/defaultpic.gif";
                std::string head = litpic.substr(0, 7);
                for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (context.Global("cfg_multi_site") == "Y" && head != "http://") {
                    litpic = std::string(context.Global("cfg_mainsite")) + litpic;
                }
                r.Set("litpic", litpic);
                r.Set("picname", litpic);
                const std::string pubdate(r.Text("pubdate"));
                r.Set("stime", pubdate == "0" ? std::string("暂无") : SiteDate("Y-m-d", PhpInt(pubdate), context));
                r.Set("typelink", "<a href='" + typeUrl + "'>" + std::string(r.Text("typename")) + "</a>");
                std::string alt;
                // alt is the raw title with single quotes and angle brackets removed, so it cannot
                // close the attribute or the tag.
                for (char c : r.Text("title")) {
                    if (c != '\'' && c != '>' && c != '<') alt += c;
                }
                const std::string image = "<img src='" + litpic + "' border='0' width='" + imgWidth + "' height='" +
                                          imgHeight + "' alt='" + alt + "'>";
                r.Set("image", image);
                r.Set("imglink", "<a href='" + url + "'>" + image + "</a>");
                r.Set("fulltitle", std::string(r.Text("title")));
                // title is cut to titlelen, then wrapped in a font color when the record has a
                // color and in <strong> when its flag contains 'b'. fulltitle keeps the uncut
                // text.
                std::string title = CnSubstrUtf8(r.Text("title"), titleLen);
                if (!r.Text("color").empty()) title = "<font color='" + std::string(r.Text("color")) + "'>" + title + "</font>";
                if (r.Text("flag").find('b') != std::string_view::npos) title = "<strong>" + title + "</strong>";
                r.Set("title", title);
                r.Set("textlink", "<a href='" + url + "'>" + title + "</a>");
                r.Set("plusurl", std::string(context.Global("cfg_phpurl")));
                r.Set("phpurl", std::string(context.Global("cfg_phpurl")));
                r.Set("memberurl", std::string(context.Global("cfg_memberurl")));
                r.Set("templeturl", std::string(context.Global("cfg_templeturl")));
                context.SetGlobal("autoindex", std::to_string(++autoindex));
                out += each.Fill(r, context) + "\r\n";
            }
            if (col > 1) out += "    </td>\r\n";
        }
        if (col > 1) {
            i += col - 1;
            out += "    </tr>\r\n";
        }
    }
    if (col > 1) out += "    </table>\r\n";
    return out;
}

}  // namespace zentaro::dedecms::render
