// {dede:myad} and {dede:mytag}: the site's ads and custom blocks by name,
// the channel's own before the site-wide one, the expired text after the
// end of a timed one; mytag with ismake='yes' runs its text as a template.
#include "dedecms/render/channel_tree.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/part_view.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {

namespace {

std::string BlockBody(PageContext& context, std::string typeId, std::string_view name, std::string_view table) {
    if (name.empty()) return {};
    if (TrimPhp(typeId).empty()) typeId = "0";
    const std::string pageType(context.fields().Text("typeid"));
    if (!PhpEmpty(pageType) && PhpInt(typeId) == 0) typeId = pageType;
    std::string typeSql;
    if (PhpInt(typeId) > 0) typeSql = " And typeid IN(0," + context.ParentIdsTrail(PhpInt(typeId)) + ") ";
    const Record row = context.GetOne(" SELECT * FROM " + std::string(table) + " WHERE tagname LIKE '" +
                                      std::string(name) + "' " + typeSql + " ORDER BY typeid DESC ");
    if (row.empty()) return {};
    const std::int64_t now = context.now();
    if (PhpInt(row.Text("timeset")) == 1 &&
        (now < PhpInt(row.Text("starttime")) || now > PhpInt(row.Text("endtime")))) {
        return std::string(row.Text("expbody"));
    }
    return std::string(row.Text("normbody"));
}

}  // namespace

std::string MyadTag(const TemplateTag& tag, PageContext& context) {
    return BlockBody(context, AttOr(tag, "typeid", "0"), AttOr(tag, "name", ""), "#@__myad");
}

std::string MytagTag(const TemplateTag& tag, PageContext& context) {
    std::string isMake = AttOr(tag, "ismake", "no");
    if (TrimPhp(isMake).empty()) isMake = "no";
    const std::string typeId = AttOr(tag, "typeid", "0");
    std::string body = BlockBody(context, typeId, AttOr(tag, "name", ""), "#@__mytag");
    if (isMake == "yes") body = RenderPartViewText(context, static_cast<int>(PhpInt(typeId)), body, Record());
    return body;
}

}  // namespace zentaro::dedecms::render
