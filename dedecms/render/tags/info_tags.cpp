// The classified-information (分类信息) tags: infolink, the links that narrow
// a list by region and kind, and infoguide, the search form with the
// region and kind pickers. Their lists come from the site's enumerations
// (sys_enum), which DedeCMS caches in data/enums/ in this same order.
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/text_rules.h"

#include <string>
#include <utility>
#include <vector>

namespace zentaro::dedecms::render {

namespace {

using Enumeration = std::vector<std::pair<long long, std::string>>;

// One group of the site's enumerations, keyed as PHP keys the cache file's
// array: numeric values become integers, and a repeated value keeps its first
// place with the last name.
Enumeration ReadEnumeration(PageContext& context, std::string_view group) {
    Enumeration entries;
    for (const Record& row : context.Rows("SELECT ename,evalue,issign FROM `#@__sys_enum` WHERE egroup='" +
                                          std::string(group) + "' ORDER BY disorder ASC, evalue ASC ")) {
        const long long value = PhpInt(row.Text("evalue"));
        bool replaced = false;
        for (auto& [key, name] : entries) {
            if (key == value) {
                name = std::string(row.Text("ename"));
                replaced = true;
                break;
            }
        }
        if (!replaced) entries.emplace_back(value, std::string(row.Text("ename")));
    }
    return entries;
}

// The page's channel id, or else the site's first top classified channel.
std::string InfoChannel(PageContext& context) {
    const std::string_view typeId = context.fields().Text("typeid");
    if (!PhpEmpty(typeId)) return std::string(typeId);
    const Record row = context.GetOne("SELECT id FROM `#@__arctype` WHERE channeltype='-8' And reid = '0' ");
    return row.Has("id") ? std::string(row.Text("id")) : std::string("0");
}

std::string InnerOrSystem(const TemplateTag& tag, PageContext& context, std::string_view systemFile) {
    std::string inner(TrimPhp(tag.inner));
    return inner.empty() ? SystemTemplate(systemFile, context) : inner;
}

std::string Fill(std::string_view inner, const Record& fields, PageContext& context) {
    RecordTemplate fill(inner, context);
    return fill.Fill(fields, context, MissingField::Keep);
}

bool InList(long long value, const std::vector<std::string>& list) {
    for (const std::string& item : list) {
        const std::string_view trimmed = TrimPhp(item);
        if (!trimmed.empty() && trimmed.find_first_not_of("0123456789-+") == std::string_view::npos &&
            PhpInt(trimmed) == value) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> SplitCommas(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        parts.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

}  // namespace

std::string InfolinkTag(const TemplateTag& tag, PageContext& context) {
    std::string cmsPath(context.Global("cfg_cmspath"));
    if (cmsPath.empty() || cmsPath.back() != '/') cmsPath += '/';
    std::string mainSite(context.Global("cfg_mainsite"));
    if (!mainSite.empty() && mainSite.back() == '/') mainSite.pop_back();
    const std::string baseUrl = mainSite + cmsPath;

    // The region and kind chosen are a dynamic list's query; a generated page has none.
    const std::string_view smallTypesText = context.fields().Text("smalltypes");
    const bool bySmallTypes = !PhpEmpty(smallTypesText);
    const std::vector<std::string> smallTypes = bySmallTypes ? SplitCommas(smallTypesText) : std::vector<std::string>{};
    const std::string typeId = InfoChannel(context);
    const std::string inner = InnerOrSystem(tag, context, "info_link.htm");
    const std::string_view channelType = context.fields().Text("channeltype");
    const std::string channelId = PhpEmpty(channelType) ? std::string("-8") : std::string(channelType);
    const std::string list = baseUrl + "plus/list.php?channelid=" + channelId + "&tid=" + typeId;

    std::string places;
    for (const auto& [id, name] : ReadEnumeration(context, "nativeplace")) {
        if (id % 500 != 0) continue;
        places += " <a href='" + list + "&nativeplace=" + std::to_string(id) + "&infotype='>" + name + "</a>\r\n";
    }
    std::string kinds;
    for (const auto& [id, name] : ReadEnumeration(context, "infotype")) {
        if (!bySmallTypes && id % 500 != 0) continue;
        if (bySmallTypes && !InList(id, smallTypes)) continue;
        kinds += " <a href='" + list + "&infotype=" + std::to_string(id) + "&nativeplace='>" + name + "</a>\r\n";
    }
    Record fields;
    fields.Set("nativeplace", places);
    fields.Set("infotype", kinds);
    fields.Set("typeid", typeId);
    fields.Set("channelid", channelId);
    fields.Set("linkallplace", "<a href='" + list + "&infotype='>不限</a>");
    fields.Set("linkalltype", "<a href='" + list + "&nativeplace='>不限</a>");
    return Fill(inner, fields, context);
}

std::string InfoguideTag(const TemplateTag& tag, PageContext& context) {
    // DedeCMS appends '/' when the path has a '/' or '$' anywhere, or is empty.
    std::string cmsPath(context.Global("cfg_cmspath"));
    if (cmsPath.empty() || cmsPath.find_first_of("/$") != std::string::npos) cmsPath += '/';
    const std::string mainSite(context.Global("cfg_mainsite"));
    const std::string typeId = InfoChannel(context);
    if (PhpEmpty(typeId)) return "请指定一个栏目类型为“分类信息”，否则无法使用这个搜索表单！";
    const std::string inner = InnerOrSystem(tag, context, "info_guide.htm");

    // The script of the pickers comes with every infoguide: DedeCMS's
    // "printed once" flag never matches the value it sets.
    std::string out = "<script language=\"javascript\" type=\"text/javascript\" src=\"" + mainSite + cmsPath +
                      "images/enums.js\"></script>\r\n";
    auto picker = [&](const std::string& group, const std::string& label, const std::string& sons) {
        return "<input type='hidden' id='hidden_" + group + "' name='" + group + "' value='0' />\r\n" +
               "<span class='infosearchtxt'>" + label + "</span><span id='span_" + group + "'></span>\r\n" + sons +
               "<script language='javascript' type='text/javascript' src='" + mainSite + cmsPath + "data/enums/" +
               group + ".js'></script>\r\n" + "<script language=\"javascript\">MakeTopSelect(\"" + group +
               "\", 0);</script>\r\n";
    };
    Record fields;
    fields.Set("nativeplace",
               picker("nativeplace", "地区：",
                      "<span id='span_nativeplace_son'></span>\r\n<span id='span_nativeplace_sec'></span><br />\r\n"));
    fields.Set("infotype", picker("infotype", "类型：",
                                  "<span id='span_infotype_son'></span><span id='span_infotype_sec'></span><br />\r\n"));
    fields.Set("typeid", typeId);
    return out + Fill(inner, fields, context);
}

}  // namespace zentaro::dedecms::render
