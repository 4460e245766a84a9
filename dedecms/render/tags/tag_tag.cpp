// {dede:tag}: the site's tags (tagindex), all of them or a document's, with
// their tags.php links.
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {

// The list comes from one of three scopes: the page document's own tags, the tags of one channel
// (typeid), or all tags. The rows are ordered by sort and cut to row. Each tagindex row gains
// keyword, an escaped tag, a link and a random highlight class before it is filled into the inner
// text.
std::string TagTag(const TemplateTag& tag, PageContext& context) {
    const std::string row = AttOr(tag, "row", "30");
    const std::string sort = AttOr(tag, "sort", "new");
    const std::string getAll = AttOr(tag, "getall", "0");
    const std::string typeId = AttOr(tag, "typeid", "0");
    std::string inner = tag.inner;
    // Inner text that is empty or only whitespace falls back to the tag_one.htm system template.
    if (TrimPhp(inner).empty()) inner = SystemTemplate("tag_one.htm", context);
    std::string where;
    // The document scope needs getall to be zero, a tags field on the page and a non-empty aid, so
    // an aid of "0" falls through to the typeid scope.
    if (PhpInt(getAll) == 0 && context.fields().Has("tags") && !PhpEmpty(context.fields().Text("aid"))) {
        std::string ids;
        for (const Record& r : context.Rows("SELECT tid FROM `#@__taglist` WHERE aid = '" +
                                           std::string(context.fields().Text("aid")) + "' ")) {
            // The tids are joined with commas, so tids 4 and 9 give the filter id IN(4,9).
            ids += (ids.empty() ? "" : ",") + std::string(r.Text("tid"));
        }
        // A document without tags prints nothing rather than falling back to every tag.
        if (ids.empty()) return {};
        where = " WHERE id IN(" + ids + ") ";
    } else if (!PhpEmpty(typeId)) {
        where = " WHERE typeid='" + typeId + "' ";
    }
    // Any sort value that is not listed, including the default "new", orders by addtime.
    std::string order;
    if (sort == "rand") order = "rand() ";
    else if (sort == "week") order = " weekcc DESC ";
    else if (sort == "month") order = " monthcc DESC ";
    else if (sort == "hot") order = " count DESC ";
    else if (sort == "total") order = " total DESC ";
    else order = "addtime DESC  ";
    // The row value goes into LIMIT as written, without being read as a number.
    std::vector<Record> rows =
        context.Rows("SELECT * FROM `#@__tagindex` " + where + " ORDER BY " + order + " LIMIT 0," + row);
    // The template is prepared once and reused for every row.
    RecordTemplate fill(inner, context);
    const std::string cmsurl(context.Global("cfg_cmsurl"));
    std::string out;
    for (Record& r : rows) {
        const std::string keyword(r.Text("tag"));
        // The raw tag text is kept as keyword before tag is overwritten with its HTML-escaped
        // form. The link is built from the raw text, URL-encoded.
        r.Set("keyword", keyword);
        r.Set("tag", HtmlSpecialChars(keyword));
        r.Set("link", cmsurl + "/tags.php?/" + UrlEncode(keyword) + "/");
        long long highlight = 0;
        // The busy test comes first: monthcc 1200 with count 5000 gives 3 or 4, not 5 or 6. The
        // value is drawn through the context's MtRand, so it can differ between renders.
        if (PhpInt(r.Text("monthcc")) > 1000 || PhpInt(r.Text("weekcc")) > 300) {
            highlight = context.MtRand(3, 4);
        } else if (PhpInt(r.Text("count")) > 3000) {
            highlight = context.MtRand(5, 6);
        } else {
            highlight = context.MtRand(1, 2);
        }
        r.Set("highlight", std::to_string(highlight));
        out += fill.Fill(r, context, MissingField::Keep);
    }
    return out;
}

// When neither type nor id is given, both are taken from the page class: Archives gives arc, list
// pages give list, and a PartView gives list with its id or index with 0. Other classes leave both
// empty.
std::string QrcodeTag(const TemplateTag& tag, PageContext& context) {
    std::string type = AttOr(tag, "type", "");
    std::string id = AttOr(tag, "id", "");
    if (PhpEmpty(type) && PhpEmpty(id)) {
        const std::string_view pageClass = context.pageClass;
        if (pageClass == "Archives") {
            type = "arc";
            id = context.fields().Text("id");
        } else if (pageClass == "ListView" || pageClass == "SgListView") {
            type = "list";
            id = context.fields().Text("id");
        } else if (pageClass == "PartView" && !PhpEmpty(context.fields().Text("id"))) {
            type = "list";
            id = context.fields().Text("id");
        } else if (pageClass == "PartView") {
            type = "index";
            id = "0";
        }
    }
    // qrcode_id numbers each tag on the page, so the first tag gets 1 and stores 2, and the second
    // gets 2. This keeps the element ids distinct.
    const std::string number = context.HasGlobal("qrcode_id") ? std::string(context.Global("qrcode_id")) : "1";
    const std::string plus(context.Global("cfg_plus_dir"));
    std::string out = "  <a href='http://2v.dedecms.com/' id='__dedeqrcode_" + number + "'>织梦二维码生成器</a>\r\n"
                      "  <script type=\"text/javascript\">\r\n"
                      "  \tvar __dedeqrcode_id=" + number + ";\r\n"
                      "  \tvar __dedeqrcode_aid=" + id + ";\r\n"
                      "  \tvar __dedeqrcode_type='" + type + "';\r\n"
                      "  \tvar __dedeqrcode_dir='" + plus + "';\r\n"
                      "  </script>\r\n"
                      "  <script language=\"javascript\" type=\"text/javascript\" src=\"" + plus +
                      "/img/qrcode.js\"></script>";
    context.SetGlobal("qrcode_id", std::to_string(PhpInt(number) + 1));
    return out;
}

// Only members with spacesta above -1 and matt below 10 are listed. An iscommend of 3 narrows this
// to matt equal to 3, and orderby is used as a column of mb.
std::string MemberlistTag(const TemplateTag& tag, PageContext& context) {
    const std::string row = AttOr(tag, "row", "6");
    const std::string commend = AttOr(tag, "iscommend", "0");
    const std::string orderBy = AttOr(tag, "orderby", "logintime");
    std::string inner(TrimPhp(tag.inner));
    if (PhpEmpty(inner)) inner = SystemTemplate("memberlist.htm", context);
    std::string where = " WHERE mb.spacesta>-1 AND mb.matt<10 ";
    if (PhpInt(commend) > 0) where += " AND  mb.matt='" + commend + "' ";
    std::vector<Record> rows = context.Rows(
        "SELECT mb.*,ms.spacename,ms.sign FROM `#@__member` mb\n        LEFT JOIN `#@__member_space` ms ON ms.mid = "
        "mb.mid\n        " + where + " order by mb." + orderBy + " DESC LIMIT 0," + row + " ");
    RecordTemplate fill(inner, context);
    const std::string memberUrl(context.Global("cfg_memberurl"));
    std::string out;
    for (Record& r : rows) {
        // spaceurl is built from cfg_basehost and the member's userid.
        r.Set("spaceurl", std::string(context.Global("cfg_basehost")) + "/member/index.php?uid=" + std::string(r.Text("userid")));
        // An empty face is replaced by one of two default pictures under cfg_memberurl, chosen by
        // the sex column.
        if (PhpEmpty(r.Text("face"))) {
            r.Set("face", memberUrl + (r.Text("sex") == "女" ? "/templets/images/dfgirl.png" : "/templets/images/dfboy.png"));
        }
        out += fill.Fill(r, context, MissingField::Keep);
    }
    return out;
}

}  // namespace zentaro::dedecms::render
