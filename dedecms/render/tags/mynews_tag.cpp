// mynews: the site's announcements (站内新闻), newest first.
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/tag_template.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

#include <string>

namespace zentaro::dedecms::render {

std::string MynewsTag(const TemplateTag& tag, PageContext& context) {
    // With a channel current, DedeCMS's library reads $this outside an
    // object, a fatal PHP error that ends the page (PHP 7.1 and later).
    if (context.env().typeId > 0) {
        throw PageStopped("mynews 标签在有当前栏目的页面上使 DedeCMS 出错停止（Using $this when not in object context）");
    }
    std::string row = AttOr(tag, "row", "1");
    if (PhpEmpty(row)) row = "1";
    std::string inner(TrimPhp(tag.inner));
    if (inner.empty()) inner = SystemTemplate("mynews.htm", context);
    RecordTemplate fill(inner, context);
    std::string out;
    for (const Record& news : context.Rows("SELECT * FROM #@__mynews  ORDER BY senddate DESC LIMIT 0," + row)) {
        out += fill.Fill(news, context, MissingField::Empty);
    }
    return out;
}

}  // namespace zentaro::dedecms::render
