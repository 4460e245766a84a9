/*
 * Loads a channel's arctype row joined with its channel type's name, add-on table and issystem
 * flag, then passes its index, list and article template names through TemplateName so {style}
 * becomes the site's cfg_df_style and doubled slashes collapse.
 */
#include "dedecms/render/type_link.h"

#include "dedecms/render/page_context.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {

std::string TemplateName(std::string_view name, PageContext& context) {
    std::string out;
    for (char c : Replace(std::string(name), "{style}", context.Global("cfg_df_style"))) {
        // A slash after a kept slash is dropped: "//a//b" becomes "/a/b".
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    return out;
}

Record LoadChannel(PageContext& context, long long typeId) {
    // Ids of 0 or below skip the query.
    if (typeId <= 0) return {};
    Record channel = context.GetOne(
        "SELECT tp.*,ch.typename as ctypename,ch.addtable,ch.issystem FROM `#@__arctype` tp left join "
        "`#@__channeltype` ch\n        on ch.id=tp.channeltype  WHERE tp.id='" +
        std::to_string(typeId) + "' ");
    // No row: returned empty with no template rewriting.
    if (channel.empty()) return channel;
    for (const char* key : {"tempindex", "templist", "temparticle"}) {
        channel.Set(key, TemplateName(channel.Text(key), context));
    }
    return channel;
}

}  // namespace zentaro::dedecms::render
