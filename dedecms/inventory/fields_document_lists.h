// [field:] names of the document-list tags.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/inventory.h"
#include "dedecms/inventory/fields_shared_runs.h"

namespace zentaro::dedecms::inventory_data {

inline constexpr auto kArclistFields = JoinTables(
    kArchiveIdAndStateFields,
    std::to_array<FieldInfo>({
        {"title", "标题：截断到 titlelen 字节；有标题颜色时包 <font color>，flag 含 b 时包 <strong>"},
    }),
    kArchiveTitleStyleAndCreditFields,
    std::to_array<FieldInfo>({
        {"litpic", "缩略图地址（没有时换成 /images/defaultpic.gif）"},
    }),
    kArchiveDatesAndKeywordsFields,
    kArchiveRatingFields,
    kArchiveVoteAndCommentFields,
    std::to_array<FieldInfo>({
        {"description", "摘要（原文）"},
        {"filename", "文档网址（与 arcurl 相同；原来的自定义文件名已被覆盖）"},
    }),
    kArchiveEditorialFields,
    kChannelDirAndNameFields,
    std::to_array<FieldInfo>({
        {"corank", "栏目浏览权限"},
    }),
    kChannelAddressingFields,
    std::to_array<FieldInfo>({
        {"info", "摘要，截断到 infolen 字节"},
    }),
    kRowSummaryLinksAndPictureFields,
    kRowPictureLinkAndTitleFields,
    kRowSiteAddressFields,
    kRowArrayAndIndexFields);

// likearticle's names are arclist's, meaning for meaning.
inline constexpr auto kLikearticleFields = JoinTables(kArclistFields);

inline constexpr auto kArclistsgFields = JoinTables(
    std::to_array<FieldInfo>({
        {"aid", "文档 ID（同 id）"},
        {"typeid", "所属栏目 ID"},
        {"id", "记录 ID（附加表 aid 的别名）"},
        {"pubdate", "发布时间（取自 senddate）"},
    }),
    kChannelDirAndNameFields,
    kChannelAddressingFields,
    kSingleTableRowAddressAndPictureFields,
    std::to_array<FieldInfo>({
        {"image", "缩略图 <img> 标签（宽高来自 imgwidth/imgheight）"},
        {"imglink", "带文档链接的缩略图 <a><img></a>"},
    }),
    kSingleTableRowDateAndLinkFields,
    std::to_array<FieldInfo>({
        {"title", "标题（截断到 titlelen 字节）"},
        {"textlink", "标题链接 <a href='文档网址'>标题</a>"},
    }),
    kRowSiteAddressFields,
    kRowArrayAndIndexFields);

inline constexpr FieldInfo kLikesgpageFields[] = {
    {"aid", "单页 ID"},
    {"title", "单页标题"},
    {"filename", "单页文件名"},
    {"url", "单页网址"},
};

inline constexpr FieldInfo kProductimagelistFields[] = {
    {"imgsrc", "图片地址"},
    {"text", "图片说明"},
};

inline constexpr FieldSet kDocumentListsFieldSets[] = {
    // Open: <addfields>
    {.tag = "arclist", .pages = kEverywhere, .open = true, .fields = kArclistFields},
    {.tag = "likearticle", .pages = kEverywhere, .open = false, .fields = kLikearticleFields},
    // Open: <listfields>
    {.tag = "arclistsg", .pages = kEverywhere, .open = true, .fields = kArclistsgFields},
    {.tag = "likesgpage", .pages = kEverywhere, .open = false, .fields = kLikesgpageFields},
    {.tag = "productimagelist", .pages = kEverywhere, .open = false, .fields = kProductimagelistFields},
    // The names of arclist, open as its set is.
    {.tag = "channel/specialtopic", .pages = kEverywhere, .open = true, .fields = kArclistFields},
};

}  // namespace zentaro::dedecms::inventory_data
