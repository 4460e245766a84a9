// {dede:flink} (friend links) and {dede:flinktype} (their groups, each with
// the inner text read as a template whose {dede:flink/} lists the group).
#include "dedecms/render/page_context.h"
#include "dedecms/render/tag_template.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {

namespace {

// The group id DedeCMS gives the links it fetches from its own server.
constexpr std::string_view kNetworkGroup = "999";

// What DedeCMS shows for that group when its server cannot be reached.
constexpr std::string_view kOfflineLinks =
    "<li><a href='http://ad.dedecms.com' target='_blank' title='DedeCMS广告'>DedeCMS广告</a></li>"
    "<li><a href='http://service.dedecms.com' target='_blank' title='织梦客户服务中心'>\r\n"
    "织梦客户服务中心</a></li><li><a href='http://ask.dedecms.com' target='_blank' title='织梦问答'>\r\n"
    "织梦问答</a></li><li><a href='http://tools.dedecms.com' target='_blank' title='站长工具'>\r\n"
    "站长工具</a></li><li><a href='http://site.desdev.cn' target='_blank' title='DedeCMS建站中心'>\r\n"
    "DedeCMS建站中心</a></li><li><a href='http://help.dedecms.com' target='_blank' title='织梦CMS帮助中心'>\r\n"
    "织梦CMS帮助中心</a></li><li><a href='http://' target='_blank' title=''>\r\n"
    "</a></li>";

}  // namespace

// Lists the checked friend links of one group or of every group, filtered by whether a link has a
// logo, and writes each one through the inner text with [field:link /] set to the built anchor.
std::string FlinkTag(const TemplateTag& tag, PageContext& context) {
    const std::string type = AttOr(tag, "type", "textall");
    const std::string row = AttOr(tag, "row", "24");
    const long long titleLen = PhpInt(AttOr(tag, "titlelen", "24"));
    const std::string linkType = AttOr(tag, "linktype", "1");
    std::string typeId = AttOr(tag, "typeid", "0");
    // Inside flinktype, the flinkid global set for each group overrides the typeid attribute.
    if (context.HasGlobal("flinkid")) typeId = context.Global("flinkid");
    // linktype sets the lowest ischeck value admitted.
    std::string where = " where ischeck >= '" + linkType + "' ";
    const std::string_view trimmed = TrimPhp(typeId);
    // Only an all-zero typeid such as "0" or "00" means every group; an empty or blank typeid
    // falls to the last branch and filters on typeid = ''.
    const bool zero = !trimmed.empty() && trimmed.find_first_not_of("0") == std::string_view::npos;
    if (zero) {
        // every group
    } else if (typeId == kNetworkGroup) {
        context.Note("info", "R404", "织梦链（flinktype type=\"dedecms\"）需联网从 DedeCMS 服务器获取，预览显示其离线列表");
        return std::string(kOfflineLinks);
    } else {
        where += "And typeid = '" + typeId + "'";
    }
    // image keeps only links with a logo and text only links without one; textall and any other
    // value keep both.
    if (type == "image") where += " And logo<>'' ";
    else if (type == "text") where += " And logo='' ";
    const std::string inner = TrimPhp(tag.inner).empty() ? std::string("<li>[field:link /]</li>") : tag.inner;
    // DedeCMS fills url, webname and logo with the first character of the
    // `row` attribute, not the link's: its bug, which the site shows.
    const std::string first = row.empty() ? std::string() : row.substr(0, 1);
    std::string out;
    for (const Record& link : context.Rows("SELECT * FROM #@__flink " + where + " order by sortrank asc limit 0," + row)) {
        const std::string url(link.Text("url"));
        const std::string logo(link.Text("logo"));
        std::string html;
        // The image markup is used for type image, or for any type other than text or textall when
        // the link has a logo; otherwise the name, cut to titlelen, is shown.
        if (type == "image" || (type != "text" && type != "textall" && !logo.empty())) {
            html = "<a href='" + url + "' target='_blank'><img src='" + logo +
                   "' width='88' height='31' border='0'></a> ";
        } else {
            html = "<a href='" + url + "' target='_blank'>" + CnSubstrUtf8(link.Text("webname"), titleLen) + "</a> ";
        }
        std::string text = ReplaceFieldMark(inner, "url", first);
        text = ReplaceFieldMark(text, "webname", first);
        text = ReplaceFieldMark(text, "logo", first);
        text = ReplaceFieldMark(text, "link", html);
        out += text;
    }
    return out;
}

// Lists the link groups and renders the inner text once per group, refilling its flink tags for
// that group.
std::string FlinktypeTag(const TemplateTag& tag, PageContext& context) {
    const std::string row = AttOr(tag, "row", "24");
    const std::string type(tag.Att("type"));
    const std::string inner = TrimPhp(tag.inner).empty() ? std::string("<li>[field:typename /]</li>") : tag.inner;
    TagTemplate part;
    // The inner text is parsed once; for each group only its flink tags are reassigned before
    // Result.
    part.LoadText(inner, context);
    std::vector<std::pair<std::string, std::string>> groups;  // id, name
    for (const Record& r : context.Rows("SELECT * FROM #@__flinktype order by id asc limit 0," + row)) {
        groups.emplace_back(std::string(r.Text("id")), std::string(r.Text("typename")));
    }
    // type dedecms appends the network group last, so its flink tags give the offline list.
    if (type == "dedecms") groups.emplace_back(std::string(kNetworkGroup), "织梦链");
    std::string out;
    for (const auto& [id, name] : groups) {
        // The nested FlinkTag finds out its group from this global.
        context.SetGlobal("flinkid", id);
        auto& tags = part.tags();
        for (std::size_t i = 0; i < tags.size(); ++i) {
            // FlinkTag is called with the nested tag itself, so each group's links follow that
            // tag's row, type and titlelen.
            if (tags[i].name == "flink") part.Assign(i, FlinkTag(tags[i], context), context);
        }
        // id and typename are replaced after Result, so those marks work anywhere in the inner
        // text.
        std::string text = part.Result(context);
        text = ReplaceFieldMark(text, "id", id);
        text = ReplaceFieldMark(text, "typename", name);
        out += text;
    }
    return out;
}

}  // namespace zentaro::dedecms::render
