#pragma once
// The paging links DedeCMS's list and document pages print: a list's
// {dede:pagelist} (static list_1_2.html files, or the dynamic list.php with
// tid, TotalResult and PageNo), a paged document's {dede:pagebreak}
// (59.html, 59_2.html, or view.php?aid=&pageno=) and {dede:pagetitle}.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms::render {

struct ListPaging {
    std::int64_t pageNo = 1;
    std::int64_t totalResult = 0;
    std::int64_t pageSize = 20;  // above 0
    // Static pages: the list page's file name rule without its folder,
    // "list_1_{page}.html". Dynamic pages: the address before the query,
    // "/plus/list.php", with `typeId` for the query.
    bool dynamic = false;
    std::string fileRule;
    std::string dynamicUrl;
    std::int64_t typeId = 0;
    bool rewrite = false;  // cfg_rewrite: dynamic links as list-1-32-2.html
};

// {dede:pagelist listsize=… listitem=…}: `listSize` and `listItem` as the
// tag gives them ("" for absent).
std::string ListPageLinks(const ListPaging&, std::string_view listSize, std::string_view listItem);

struct DocumentPaging {
    std::int64_t totalPages = 1;
    std::int64_t nowPage = 1;
    std::int64_t aid = 0;
    bool dynamic = false;
    bool rewrite = false;
    // Static: the first page's file name without folder and extension, and
    // its extension ("59", "html").
    std::string nameFirst;
    std::string shortName = "html";
    std::string phpUrl;  // cfg_phpurl, for the dynamic page titles' menu
};

// {dede:pagebreak/} and {dede:field.pagebreak/}.
std::string DocumentPageLinks(const DocumentPaging&);
// {dede:pagetitle style=…}: the titles of the pages that have one
// (`titles`, by page index from 0), as links or a menu.
std::string DocumentPageTitles(const DocumentPaging&, std::string_view style,
                               const std::vector<std::pair<std::size_t, std::string>>& titles);

}  // namespace zentaro::dedecms::render
