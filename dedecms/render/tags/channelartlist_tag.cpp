// {dede:channelartlist}: for each chosen channel, the inner text read as a
// whole template of a PartView of that channel ({dede:field.typename/},
// {dede:arclist/} for the channel, …).
#include "dedecms/render/page_context.h"
#include "dedecms/render/part_view.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {

// For each chosen channel, the inner text is rendered as a whole PartView of that channel, so
// nested tags such as arclist take it as their channel.
std::string ChannelartlistTag(const TemplateTag& tag, PageContext& context) {
    std::string typeId = AttOr(tag, "typeid", "0");
    const std::string noTypeId = AttOr(tag, "notypeid", "0");
    const std::string rowAtt = AttOr(tag, "row", "20");
    if (!TrimPhp(AttOr(tag, "cacheid", "")).empty()) {
        context.Note("info", "R403", "channelartlist 的 cacheid 缓存块：预览每次重新生成");
    }
    std::string innerText(TrimPhp(tag.inner));
    // With no typeid, the page's id is used only when the environment's typeId is positive;
    // otherwise "0" selects the top channels.
    if (PhpEmpty(typeId)) {
        const std::string* id = context.env().typeId > 0 ? context.fields().Find("id") : nullptr;
        typeId = id != nullptr && !PhpEmpty(*id) ? *id : "0";
    }
    if (innerText.empty()) innerText = SystemTemplate("part_channelartlist.htm", context);
    const std::string total = PhpEmpty(rowAtt) ? "20" : rowAtt;
    std::string where;
    // "top" or a single zero id lists the top-level channels that have channeltype>0, a single id
    // lists its children, and a list such as "3,7" is matched with id IN(3,7); every branch skips
    // ispart 2 and hidden channels.
    if (typeId == "top" || (PhpInt(typeId) == 0 && typeId.find(',') == std::string::npos)) {
        where = " reid=0 AND ispart<>2 AND ishidden<>1 AND channeltype>0 ";
    } else if (typeId.find(',') == std::string::npos) {
        where = " reid='" + typeId + "' AND ispart<>2 AND ishidden<>1 ";
    } else {
        where = " id IN(" + typeId + ") AND ispart<>2 AND ishidden<>1 ";
    }
    // notypeid is added only when its integer value is not zero, so "0" or an empty value adds
    // nothing.
    if (PhpInt(noTypeId) != 0) where += "AND id NOT IN (" + noTypeId + ")";
    const std::vector<Record> channels = context.Rows(
        "SELECT id,typename,typedir,isdefault,ispart,defaultname,namerule2,moresite,siteurl,sitepath \n"
        "                                            FROM `#@__arctype` WHERE " +
        where + " ORDER BY sortrank ASC LIMIT " + total);
    if (channels.empty()) return {};
    std::string out;
    int index = 0;
    // itemindex counts from 1 and itemparity alternates, so the first channel sees 1, the second 2
    // and the third 1 again.
    int parity = 1;
    context.SetGlobal("itemparity", "1");
    for (const Record& channel : channels) {
        context.SetGlobal("itemindex", std::to_string(++index));
        Record extra;
        extra.Set("typeurl", ChannelUrlOf(channel, context));
        out += RenderPartViewText(context, static_cast<int>(PhpInt(channel.Text("id"))), innerText, extra);
        parity = parity == 1 ? 2 : 1;
        context.SetGlobal("itemparity", std::to_string(parity));
        // The channel whose text pushes the output past kMaxPageBytes is kept, and the loop stops
        // after it.
        if (out.size() > kMaxPageBytes) break;
    }
    // After the loop, the environment's typeId goes back to sysTypeId and reid is cleared, so
    // later tags do not take the last rendered channel as their own.
    context.env().typeId = context.env().sysTypeId;
    context.env().reid = "";
    return out;
}

}  // namespace zentaro::dedecms::render
