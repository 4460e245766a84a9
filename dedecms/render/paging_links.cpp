/*
 * Builds the HTML paging links for list pages and for multi-page documents as strings of <li>
 * items. ListPageLinks works out the page count from the paging record and builds each candidate
 * piece: first, previous, a numbered range, next, last, a page menu and the totals. It then keeps
 * only the pieces whose keyword appears in the tag's listitem, in a fixed order. The dynamic flag
 * picks the link scheme: a file-name rule with {page} filled in, or a query string that rewrite
 * mode later folds into a file-like path. DocumentPageLinks and DocumentPageTitles build
 * document-page addresses in the same three schemes.
 */
#include "dedecms/render/paging_links.h"

#include <algorithm>

namespace zentaro::dedecms::render {
namespace {

std::string Num(std::int64_t n) { return std::to_string(n); }

// Fills every {page} in the rule with the number, and the next search starts after the inserted
// digits: "list_1_{page}.html" with page 2 gives "list_1_2.html".
std::string ReplacePage(std::string_view rule, std::int64_t page) {
    std::string out(rule);
    std::string number = Num(page);
    for (std::size_t at = out.find("{page}"); at != std::string::npos; at = out.find("{page}", at + number.size())) {
        out.replace(at, 6, number);
    }
    return out;
}

// Only the text is lowered, so `word` must already be lowercase, as every caller's keyword is.
bool HasNoCase(std::string_view text, std::string_view word) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == b; }) != text.end();
}

// The list size as the tag gives it: digits only, else 3.
std::int64_t ListLength(std::string_view listSize) {
    // The nine-digit cap keeps stoll in range and keeps listLen * 2 + 1 in NumberedRange from
    // overflowing. For example, "5" gives 5, while "-2" or "5a" give 3.
    if (listSize.empty() || listSize.size() > 9
        || !std::all_of(listSize.begin(), listSize.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 3;
    }
    return std::stoll(std::string(listSize));
}

// The numbered pages shown around the current one: from 1 while the current
// page is below 2·size+1, else size pages either side, never past the last.
std::pair<std::int64_t, std::int64_t> NumberedRange(std::int64_t pageNo, std::int64_t listLen, std::int64_t totalPage) {
    // With listLen 3 the threshold is 7: page 5 shows pages 1 to 7, and page 9 shows pages 6 to
    // 12, each cut at totalPage.
    std::int64_t last = listLen * 2 + 1;
    std::int64_t first = 1;
    if (pageNo >= last) {
        first = pageNo - listLen;
        last = pageNo + listLen;
    }
    return {first, std::min(last, totalPage)};
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// cfg_rewrite's list links: "&PageNo=3" → "-3.html".
std::string RewritePageNumbers(std::string_view text) {
    std::string out;
    constexpr std::string_view mark = "&PageNo=";
    std::size_t start = 0;
    // Each "&PageNo=" followed by digits becomes "-digits.html". A mark with no digits after it is
    // copied as it stands, and the scan continues past it.
    for (std::size_t at; (at = text.find(mark, start)) != std::string_view::npos;) {
        std::size_t digits = at + mark.size();
        std::size_t end = digits;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
        }
        out.append(text.substr(start, at - start));
        if (end == digits) {
            out.append(mark);
        } else {
            out.append("-").append(text.substr(digits, end - digits)).append(".html");
        }
        start = end;
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace

std::string ListPageLinks(const ListPaging& paging, std::string_view listSize, std::string_view listItem) {
    const std::int64_t pageNo = paging.pageNo;
    const std::int64_t total = paging.totalResult;
    // Ceiling division, which needs pageSize above 0: 45 results at 20 per page give 3 pages.
    const std::int64_t totalPage = (total + paging.pageSize - 1) / paging.pageSize;
    const std::int64_t listLen = ListLength(listSize);
    const bool st = !paging.dynamic;
    // A single page or an empty list returns only the totals item, whatever listitem asks for.
    if (totalPage <= 1 && total > 0) {
        return st ? "<li><span class=\"pageinfo\">共 <strong>1</strong>页<strong>" + Num(total) + "</strong>条记录</span></li>\r\n"
                  : "<li><span class=\"pageinfo\">共 1 页/" + Num(total) + " 条记录</span></li>\r\n";
    }
    if (total == 0) {
        return st ? "<li><span class=\"pageinfo\">共 <strong>0</strong>页<strong>0</strong>条记录</span></li>\r\n"
                  : "<li><span class=\"pageinfo\">共 0 页/0 条记录</span></li>\r\n";
    }
    const std::string mainInfo = "<li><span class=\"pageinfo\">共 <strong>" + Num(totalPage) + "</strong>页<strong>"
                                 + Num(total) + "</strong>条</span></li>\r\n";
    // The query ends in "&" so that link() only appends "PageNo=n"; the rewrite step below depends
    // on this exact shape.
    const std::string query = paging.dynamicUrl + "?tid=" + Num(paging.typeId) + "&TotalResult=" + Num(total) + "&";
    auto link = [&](std::int64_t page) {
        return st ? ReplacePage(paging.fileRule, page) : query + "PageNo=" + Num(page);
    };

    std::string indexPage, prePage, nextPage, endPage;
    // On the first page there is no previous item, and the first-page item is plain text.
    if (pageNo != 1) {
        prePage = "<li><a href='" + link(pageNo - 1) + "'>上一页</a></li>\r\n";
        indexPage = "<li><a href='" + link(1) + "'>首页</a></li>\r\n";
    } else {
        indexPage = st ? "<li>首页</li>\r\n" : "<li><a>首页</a></li>\r\n";
    }
    // On the last page, or when there is only one page, there is no next item and the last-page
    // item is plain text.
    if (pageNo != totalPage && totalPage > 1) {
        nextPage = "<li><a href='" + link(pageNo + 1) + "'>下一页</a></li>\r\n";
        endPage = "<li><a href='" + link(totalPage) + "'>末页</a></li>\r\n";
    } else {
        endPage = st ? "<li>末页</li>\r\n" : "<li><a>末页</a></li>\r\n";
    }

    // Only static lists have the menu of pages.
    std::string options;
    if (st) {
        // The menu is 18px plus 12px per digit of the page count, held between 36 and 100. For
        // example, 150 pages give 3 * 12 + 18 = 54px.
        std::int64_t width = std::clamp<std::int64_t>(static_cast<std::int64_t>(Num(totalPage).size()) * 12 + 18, 36, 100);
        options = "<li><select name='sldd' style='width:" + Num(width)
                  + "px' onchange='location.href=this.options[this.selectedIndex].value;'>\r\n";
        for (std::int64_t page = 1; page <= totalPage; ++page) {
            options += "<option value='" + link(page) + "'" + (page == pageNo ? " selected" : "") + ">" + Num(page)
                       + "</option>\r\n";
        }
        options += "</select></li>\r\n";
    }

    std::string numbers;
    auto [first, last] = NumberedRange(pageNo, listLen, totalPage);
    for (std::int64_t page = first; page <= last; ++page) {
        if (page == pageNo) {
            numbers += st ? "<li class=\"thisclass\">" + Num(page) + "</li>\r\n"
                          : "<li class=\"thisclass\"><a>" + Num(page) + "</a></li>\r\n";
        } else {
            numbers += "<li><a href='" + link(page) + "'>" + Num(page) + "</a></li>\r\n";
        }
    }

    // The output order is fixed here and not taken from listitem. An empty listitem yields an
    // empty string.
    std::string links;
    if (HasNoCase(listItem, "index")) links += indexPage;
    if (HasNoCase(listItem, "pre")) links += prePage;
    if (HasNoCase(listItem, "pageno")) links += numbers;
    if (HasNoCase(listItem, "next")) links += nextPage;
    if (HasNoCase(listItem, "end")) links += endPage;
    if (HasNoCase(listItem, "option")) links += options;
    if (HasNoCase(listItem, "info")) links += mainInfo;
    // Rewrite applies to dynamic links only: "/plus/list.php?tid=1&TotalResult=32&PageNo=2"
    // becomes "/plus/list-1-32-2.html".
    if (!st && paging.rewrite) {
        links = RewritePageNumbers(Replace(Replace(links, ".php?tid=", "-"), "&TotalResult=", "-"));
    }
    return links;
}

namespace {

// A document page's link: static files 59.html / 59_2.html; dynamic
// view.php?aid=59 / &pageno=2, or with cfg_rewrite view-59-1.html / view-59-2.html.
std::string DocumentPageLink(const DocumentPaging& paging, std::int64_t page) {
    if (!paging.dynamic) {
        return page == 1 ? paging.nameFirst + "." + paging.shortName
                         : paging.nameFirst + "_" + Num(page) + "." + paging.shortName;
    }
    // In rewrite mode the first page also carries its number, view-59-1.html, unlike the other two
    // schemes.
    if (paging.rewrite) {
        return "view-" + Num(paging.aid) + "-" + Num(page) + ".html";
    }
    return page == 1 ? "view.php?aid=" + Num(paging.aid) : "view.php?aid=" + Num(paging.aid) + "&pageno=" + Num(page);
}

}  // namespace

std::string DocumentPageLinks(const DocumentPaging& paging) {
    const std::int64_t total = paging.totalPages;
    const std::int64_t now = paging.nowPage;
    // A single page prints nothing. Any other count prints a count item, a previous item, every
    // page number and a next item.
    if (total == 1) {
        return "";
    }
    std::string links = "<li><a>共" + Num(total) + "页: </a></li>";
    // At either end the previous and next items become "#" links instead of disappearing.
    if (now == 1) {
        links += "<li><a href='#'>上一页</a></li>";
    } else {
        links += "<li><a href='" + DocumentPageLink(paging, now - 1) + "'>上一页</a></li>";
    }
    for (std::int64_t page = 1; page <= total; ++page) {
        if (page == now) {
            // The first page's own entry has a "#" link only on static pages.
            links += page == 1 && paging.dynamic ? "<li class=\"thisclass\"><a>1</a></li>"
                                                 : "<li class=\"thisclass\"><a href='#'>" + Num(page) + "</a></li>";
        } else {
            links += "<li><a href='" + DocumentPageLink(paging, page) + "'>" + Num(page) + "</a></li>";
        }
    }
    if (now + 1 <= total) {
        links += "<li><a href='" + DocumentPageLink(paging, now + 1) + "'>下一页</a></li>";
    } else {
        links += "<li><a href='#'>下一页</a></li>";
    }
    return links;
}

std::string DocumentPageTitles(const DocumentPaging& paging, std::string_view style,
                               const std::vector<std::pair<std::size_t, std::string>>& titles) {
    // Nothing prints for a one-page document or when no page has a title.
    if (paging.totalPages == 1 || titles.empty()) {
        return "";
    }
    // DedeCMS numbers the titles, not the pages: with an untitled page
    // between, the links point one page short; kept as it does.
    auto target = [&](std::int64_t i) {
        // Dynamic title targets always carry &pageno, even on the first page, unlike
        // DocumentPageLink; rewrite is not applied here.
        if (paging.dynamic) {
            return "view.php?aid=" + Num(paging.aid) + "&pageno=" + Num(i);
        }
        return i == 1 ? paging.nameFirst + "." + paging.shortName
                      : paging.nameFirst + "_" + Num(i) + "." + paging.shortName;
    };
    std::string out;
    std::int64_t i = 1;
    // Any style other than "link" gives the select menu.
    if (style == "link") {
        for (const auto& [index, title] : titles) {
            // The current page's title prints as plain text, except for the first title, which
            // stays a link.
            if (i != 1 && paging.nowPage == i) {
                out += " " + title + " \r\n";
            } else {
                out += "<a href='" + target(i) + "'>" + title + "</a> \r\n";
            }
            ++i;
        }
        return out;
    }
    out = "<select id='dedepagetitles' onchange='location.href=this.options[this.selectedIndex].value;'>\r\n";
    for (const auto& [index, title] : titles) {
        // Dynamic menu values are prefixed with phpUrl and a slash, while the link list above uses
        // the bare target.
        std::string value = paging.dynamic ? paging.phpUrl + "/" + target(i) : target(i);
        out += "<option value='" + value + "'" + (i != 1 && paging.nowPage == i ? " selected" : "") + ">" + Num(i)
               + "、" + title + "</option>\r\n";
        ++i;
    }
    out += "</select>\r\n";
    return out;
}

}  // namespace zentaro::dedecms::render
