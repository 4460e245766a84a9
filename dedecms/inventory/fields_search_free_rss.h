// [field:] names of the search and free-list {dede:list} and of the RSS item loop.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/inventory.h"
#include "dedecms/inventory/fields_shared_runs.h"

namespace zentaro::dedecms::inventory_data {

// Search-result rows of {dede:list}. The title and description carry the search words in red, and
// typelink comes bracketed from kPictureDateAndBracketedLinkFields. global.autoindex is listed
// only as a warning, because the search page does not set it, so kRowArrayAndIndexFields is not
// joined here. A literal name placed beside a joined run that already holds it makes the set name
// a field twice, and the EachNameOnce check in inventory.cpp rejects that at compile time.
inline constexpr auto kListOnSearchFields = JoinTables(
    kArchiveIdAndStateFields,
    std::to_array<FieldInfo>({
        {"title", "标题，截断到 titlelen 字节，搜索词标红"},
    }),
    kArchiveTitleStyleAndCreditFields,
    std::to_array<FieldInfo>({
        {"litpic", "缩略图地址（没有时换成 /images/defaultpic.gif）"},
    }),
    kArchiveDatesAndKeywordsFields,
    kArchiveRatingFields,
    kArchiveVoteAndCommentFields,
    std::to_array<FieldInfo>({
        {"description", "摘要，截断到 infolen 字节，搜索词标红"},
        {"filename", "文档网址（同 arcurl）"},
    }),
    kArchiveEditorialFields,
    kChannelDirAndNameFields,
    kChannelAddressingFields,
    std::to_array<FieldInfo>({
        {"arcurl", "文档网址"},
        {"typeurl", "所属栏目网址"},
        {"info", "同处理后的 description"},
    }),
    kPictureDateAndBracketedLinkFields,
    std::to_array<FieldInfo>({
        {"imglink", "带链接的缩略图"},
        {"image", "缩略图 <img>（高度为空，见 tags.tsv）"},
    }),
    kRowSiteAddressFields,
    std::to_array<FieldInfo>({
        {"array", "整行数据数组，配合 runphp='yes' 使用（@me 即该数组）"},
        {"global.autoindex", "搜索页不设置 autoindex，不要用"},
    }));

// Free-list rows use the same leading runs as the search list, but title gains font and bold
// wrapping. textlink and typelink are written out because here the brackets sit inside the link
// text, not around it. kRowArrayAndIndexFields closes the table, so global.autoindex counts from
// 1.
inline constexpr auto kListOnFreeListFields = JoinTables(
    kArchiveIdAndStateFields,
    std::to_array<FieldInfo>({
        {"title", "标题，截断到 titlelen 字节；有颜色时包 <font color>，flag 含 c 时包 <b>"},
    }),
    kArchiveTitleStyleAndCreditFields,
    std::to_array<FieldInfo>({
        {"litpic", "缩略图地址（没有时换成 /images/defaultpic.gif）"},
    }),
    kArchiveDatesAndKeywordsFields,
    kArchiveRatingFields,
    kArchiveVoteAndCommentFields,
    std::to_array<FieldInfo>({
        {"description", "摘要，截断到 infolen 字节"},
        {"filename", "文档网址（同 arcurl）"},
    }),
    kArchiveEditorialFields,
    kChannelDirAndNameFields,
    kChannelAddressingFields,
    std::to_array<FieldInfo>({
        {"arcurl", "文档网址"},
        {"typeurl", "所属栏目网址"},
        {"info", "同截断后的 description"},
        {"picname", "缩略图地址（同处理后的 litpic）"},
        {"stime", "发布日期，Y-m-d 格式（时间戳为 0 时是“暂无”）"},
        {"textlink", "标题链接（带 title 属性）"},
        {"typelink", "栏目链接，方括号在链接文字里：<a>[栏目名]</a>"},
        {"imglink", "带文档链接的缩略图 <a><img></a>"},
        {"image", "缩略图 <img> 标签（宽高来自 imgwidth/imgheight）"},
    }),
    kRowSiteAddressFields,
    kRowArrayAndIndexFields);

// RSS items spell out title, writer and source instead of joining
// kArchiveTitleStyleAndCreditFields, because writer and source fall back to other text when empty.
// Of the site addresses only phpurl and templeturl are listed, next to fullurl, which carries the
// domain.
inline constexpr auto kRssitemFields = JoinTables(
    kArchiveIdAndStateFields,
    std::to_array<FieldInfo>({
        {"title", "标题"},
        {"shorttitle", "简略标题"},
        {"color", "标题颜色值"},
        {"writer", "作者（为空时是“秩名”）"},
        {"source", "来源（为空时用网站名）"},
        {"litpic", "缩略图地址（没有时换成 /images/defaultpic.gif）"},
    }),
    kArchiveDatesAndKeywordsFields,
    kArchiveRatingFields,
    kArchiveVoteAndCommentFields,
    std::to_array<FieldInfo>({
        {"description", "摘要（原文）"},
        {"filename", "文档网址（同 arcurl）"},
    }),
    kArchiveEditorialFields,
    kChannelDirAndNameFields,
    kChannelAddressingFields,
    std::to_array<FieldInfo>({
        {"picname", "缩略图地址（同处理后的 litpic）"},
        {"arcurl", "文档网址"},
        {"typeurl", "所属栏目网址"},
        {"info", "摘要（完整 description）"},
        {"stime", "发布日期，Y-m-d 格式（时间戳为 0 时是“暂无”）"},
        {"image", "缩略图 <img>"},
        {"fullurl", "带域名的完整文档网址"},
        {"phpurl", "plus 目录（cfg_plus_dir）"},
        {"templeturl", "模板目录（cfg_templets_dir）"},
        {"array", "整行数据数组，配合 runphp='yes' 使用（@me 即该数组）"},
    }));

// The two list entries differ only in page kind (search against free list), so a page kind picks
// one of them; rssitem holds everywhere. open is false for all three, so a [field:] name outside
// the table is not excused as site-specific.
inline constexpr FieldSet kSearchFreeRssFieldSets[] = {
    {.tag = "list", .pages = kSearchPage, .open = false, .fields = kListOnSearchFields},
    {.tag = "list", .pages = kFreeListPage, .open = false, .fields = kListOnFreeListFields},
    {.tag = "rssitem", .pages = kEverywhere, .open = false, .fields = kRssitemFields},
};

}  // namespace zentaro::dedecms::inventory_data
