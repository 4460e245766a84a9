// {dede:arcpagelist tagid=…}: the page numbers of an arclist with pagesize
// and the same tagid earlier on the page (pages after the first are fetched
// by the site's script).
#include "dedecms/render/page_context.h"
#include "dedecms/render/tag_template.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"

namespace zentaro::dedecms::render {

std::string ArcpagelistTag(const TemplateTag& tag, PageContext& context) {
    const std::string tagId = AttOr(tag, "tagid", "");
    const std::string open = "<div id=\"page_" + tagId + "\">";
    const auto found = context.arcMulti.find(tagId);
    if (found == context.arcMulti.end()) return open + "没有检索到对应分页</div>";
    const auto& [ids, pageSize] = found->second;
    // explode() gives one (empty) id even for none.
    long long total = 1;
    for (char c : ids) total += c == ',' ? 1 : 0;
    if (pageSize >= total) return open + "共1页</div>";
    // multipage() on the first page: the numbers only.
    const long long pages = (total + pageSize - 1) / pageSize;
    std::string numbers;
    for (long long i = -3; i < 10; ++i) {
        if (i < 1 || i > pages) continue;
        const std::string n = std::to_string(i);
        numbers += i == 1 ? "<a href='javascript:void(0)' class='thislink'>1</a>"
                          : " <a href='javascript:multi(" + n + ",\"" + tagId + "\")' title='" + n + "'>" + n + "</a> ";
    }
    return open + numbers + "</div>";
}

}  // namespace zentaro::dedecms::render
