/*
 * Prepares and renders templates in the setting of one channel. SetUpPartView copies the channel's
 * row into the page fields, adds the public fields and the position, and records the channel in
 * the page environment. The two render functions then load a template (the request's own, or a
 * given text), run the library tags and return the result. The text variant saves the caller's
 * fields and channel record first and puts them back afterwards, so it can run inside another
 * page's rendering. PositionLink builds the breadcrumb by walking parent ids up the channel table.
 */
#include "dedecms/render/part_view.h"

#include "dedecms/render/channel_tree.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/site_globals.h"
#include "dedecms/render/tag_library.h"
#include "dedecms/render/tag_template.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"
#include "dedecms/render/type_link.h"

namespace zentaro::dedecms::render {

namespace {

// Deeper than any real channel tree; a parent loop in the data ends here.
constexpr int kMaxPositionDepth = 64;

// PartView's constructor and SetTemplet: the fields and the environment.
void SetUpPartView(PageContext& context, int typeId) {
    // The channel as TypeLink holds it: its template names with {style} filled in.
    const Record channel = LoadChannel(context, typeId);
    // Channel fields go in first, so the public fields, position and title set after them win on a
    // shared name.
    for (const auto& [key, value] : channel.items()) context.fields().Set(key, value);
    context.typeInfos = channel;
    // Only the first channel set up fills sysTypeId, so a nested part keeps the outer page's
    // value.
    if (context.env().sysTypeId == 0) context.env().sysTypeId = typeId;
    context.fields().Set("typeid", std::to_string(typeId));
    AddPublicFields(context);
    if (typeId > 0) {
        context.fields().Set("position", PositionLink(context, channel, true));
        context.fields().Set("title", PositionLink(context, channel, false));
    }
    PageEnvironment& env = context.env();
    env.typeId = typeId;
    env.topId = typeId > 0 ? static_cast<int>(context.channels().TopId(typeId)) : 0;
    if (const std::string* reid = channel.Find("reid")) env.reid = *reid;
    if (const std::string* model = channel.Find("channeltype")) env.channelId = *model;
}

}  // namespace

std::string PositionLink(PageContext& context, const Record& channel, bool withLinks) {
    const std::string indexPage = "<a href='" + std::string(context.Global("cfg_basehost")) +
                                  std::string(context.Global("cfg_indexurl")) + "'>" +
                                  std::string(context.Global("cfg_indexname")) + "</a>";
    const std::string split(context.Global("cfg_list_symbol"));
    if (!channel.Has("id")) return withLinks ? indexPage : std::string("没指定分类！");
    const auto oneLink = [&](const Record& r) {
        return "<a href='" + ChannelUrlOf(r, context) + "'>" + std::string(r.Text("typename")) + "</a>";
    };
    std::string position = withLinks ? oneLink(channel) : std::string(channel.Text("typename"));
    std::string parent(channel.Text("reid"));
    // Walks up through reid, prepending each parent. A channel under one parent gives "parent S
    // child" without links, where S is cfg_list_symbol. A reid loop in the data stops after 64
    // steps.
    for (int depth = 0; PhpInt(parent) > 0 && depth < kMaxPositionDepth; ++depth) {
        const Record up = context.GetOne(
            "SELECT `id`,`reid`,`typename`,`typedir`,`isdefault`,`ispart`,`defaultname`,`namerule2`,`moresite`,"
            "`siteurl`,`sitepath` FROM `#@__arctype` WHERE `id`='" + parent + "'");
        position = (withLinks ? oneLink(up) : std::string(up.Text("typename"))) + split + position;
        parent = up.Text("reid");
    }
    // With links, the home link leads and the separator also ends the string.
    if (withLinks) return indexPage + split + position + split;
    return position;
}

std::string RenderPartView(PageContext& context, int typeId, const Record& extra) {
    SetUpPartView(context, typeId);
    // Extra fields are set last, so they replace channel fields of the same name.
    for (const auto& [key, value] : extra.items()) context.fields().Set(key, value);
    TagTemplate page;
    page.LoadPageTemplate(context);
    RunLibraryTags(page, context);
    return page.Result(context);
}

std::string RenderPartViewText(PageContext& context, int typeId, std::string_view text, const Record& extra) {
    // Past the nesting limit the text renders as nothing.
    if (!context.MayNest("模板")) return {};
    Record outer = std::move(context.fields());
    Record outerChannel = std::move(context.typeInfos);
    // The inner part starts from empty fields so it does not see the outer page's fields.
    context.fields() = Record();
    ++context.depth;
    SetUpPartView(context, typeId);
    for (const auto& [key, value] : extra.items()) context.fields().Set(key, value);
    TagTemplate part;
    part.LoadText(text, context);
    RunLibraryTags(part, context);
    std::string result = part.Result(context);
    // depth, the fields and the channel record are restored before returning.
    --context.depth;
    context.fields() = std::move(outer);
    context.typeInfos = std::move(outerChannel);
    return result;
}

}  // namespace zentaro::dedecms::render
