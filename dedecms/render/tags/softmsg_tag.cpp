// {dede:softmsg/}: the site's note on downloads (softconfig's downmsg).
#include "dedecms/render/page_context.h"
#include "dedecms/render/tags/library_tags.h"

namespace zentaro::dedecms::render {

std::string SoftmsgTag(const TemplateTag&, PageContext& context) {
    return std::string(context.GetOne(" SELECT * FROM `#@__softconfig` ").Text("downmsg"));
}

}  // namespace zentaro::dedecms::render
