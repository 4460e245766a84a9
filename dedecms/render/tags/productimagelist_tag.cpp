// {dede:productimagelist}: the pictures of the document's picture set, each
// through the inner text (or the system template).
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/tag_template.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {

std::string ProductimagelistTag(const TemplateTag& tag, PageContext& context) {
    const std::string* pictures = context.addTableRow.Find("imgurls");
    if (pictures == nullptr) return {};
    std::string inner(TrimPhp(tag.inner));
    if (inner.empty()) inner = SystemTemplate("productimagelist.htm", context);
    TagTemplate set(kDedeTags);
    set.LoadText(*pictures, context);
    // One inner template for all pictures: a field a picture lacks keeps the
    // value the one before gave it, as in DedeCMS.
    RecordTemplate each(inner, context);
    std::string out;
    for (const TemplateTag& picture : set.tags()) {
        if (picture.name != "img") continue;
        Record row;
        row.Set("imgsrc", std::string(TrimPhp(picture.inner)));
        row.Set("text", std::string(picture.Att("text")));
        out += each.Fill(row, context, MissingField::Keep);
    }
    return out;
}

}  // namespace zentaro::dedecms::render
