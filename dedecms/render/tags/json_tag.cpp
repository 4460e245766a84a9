// {dede:json}: records fetched from an address when the page is made.
#include "dedecms/render/page_context.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {

std::string JsonTag(const TemplateTag& tag, PageContext& context) {
    if (AttOr(tag, "url", "").empty() || TrimPhp(tag.inner).empty()) return {};
    // The preview does not go to the network, and prints what DedeCMS
    // prints when the fetch fails.
    context.Note("info", "R404", "json 标签需联网获取 " + std::string(tag.Att("url")) + "，预览不联网，此处留空");
    return {};
}

}  // namespace zentaro::dedecms::render
