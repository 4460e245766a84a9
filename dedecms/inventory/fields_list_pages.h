// [field:] names of {dede:list} on the channel, single-table, special-topic and TAG pages.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/inventory.h"
#include "dedecms/inventory/fields_shared_runs.h"

namespace zentaro::dedecms::inventory_data {

// Score and votes for and against as the channel and TAG lists give them, from the vote cache when
// it is on.
inline constexpr FieldInfo kCachedRatingFields[] = {
    {"scores", "得分（同上）"},
    {"goodpost", "好评数（开启好评缓存 cfg_digg_update 时取缓存值）"},
    {"badpost", "差评数（同上）"},
};

// On channel list pages, list uses the arclist-style runs with three differences. The title is
// wrapped in <b> when flag contains c, not b. Scores and votes come from kCachedRatingFields, so
// goodpost reads the vote cache when cfg_digg_update is on. info is listed only to record that it
// outputs empty, infos being the summary there. The software and product names are those of the
// installer's models; a site's own models may add others.
inline constexpr auto kListOnListFields = JoinTables(
    kArchiveIdAndStateFields,
    std::to_array<FieldInfo>({
        {"title", "标题：截断到 titlelen 字节；有颜色时包 <font color>，flag 含 c（推荐）时包 <b>（与 arclist 用 b 不同）"},
    }),
    kArchiveTitleStyleAndCreditFields,
    std::to_array<FieldInfo>({
        {"litpic", "缩略图地址（没有时换成 /images/defaultpic.gif）"},
    }),
    kArchiveDatesAndKeywordsFields,
    kCachedRatingFields,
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
    kRowSummaryLinksAndPictureFields,
    kRowPictureLinkAndTitleFields,
    kRowSiteAddressFields,
    kRowArrayAndIndexFields,
    std::to_array<FieldInfo>({
        {"info", "列表页没有 info（只有 infos）；[field:info/] 输出空"},
        // The list fields of the models the installer creates (a site may add more).
        {"filetype", "软件模型：文件类型"},
        {"language", "软件模型：界面语言"},
        {"softtype", "软件模型：软件类型"},
        {"os", "软件模型：运行环境"},
        {"accredit", "软件模型：授权方式"},
        {"softrank", "软件模型：软件等级"},
        {"price", "商品模型：市场价"},
        {"trueprice", "商品模型：优惠价"},
        {"brand", "商品模型：品牌"},
        {"units", "商品模型：计量单位"},
    }));

// Single-table list rows use none of the archive runs. ismake, money and arcrank are fixed at 1, 0
// and 0, id equals aid, and pubdate comes from senddate. The title is wrapped in <b> when flag
// contains b.
inline constexpr auto kListOnSgListFields = JoinTables(
    kChannelDirAndNameFields,
    kChannelAddressingFields,
    std::to_array<FieldInfo>({
        {"aid", "文档 ID（同 id）"},
        {"id", "记录 ID（= aid）"},
        {"typeid", "所属栏目 ID"},
        {"ismake", "固定为 1"},
        {"money", "固定为 0"},
        {"arcrank", "固定为 0"},
    }),
    kSingleTableRowAddressAndPictureFields,
    std::to_array<FieldInfo>({
        {"pubdate", "发布时间（取自 senddate）"},
    }),
    kSingleTableRowDateAndLinkFields,
    std::to_array<FieldInfo>({
        {"title", "标题：截断到 titlelen 字节；flag 含 b 时包 <b>"},
        {"textlink", "标题链接 <a href='文档网址'>标题</a>"},
    }),
    kRowSiteAddressFields,
    kRowArrayAndIndexFields);

// On special-topic pages, description is already cut to infolen and info repeats it, and filename
// equals arcurl. image and imglink carry no alt. array is listed on its own where the other list
// sets use kRowArrayAndIndexFields.
inline constexpr auto kListOnSpecialFields = JoinTables(
    kArchiveIdAndStateFields,
    std::to_array<FieldInfo>({
        {"title", "标题，截断到 titlelen 字节"},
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
        {"info", "摘要（同截断后的 description）"},
    }),
    kPictureDateAndBracketedLinkFields,
    std::to_array<FieldInfo>({
        {"imglink", "带链接的缩略图（没有 alt）"},
        {"image", "缩略图 <img>（没有 alt）"},
    }),
    kRowSiteAddressFields,
    std::to_array<FieldInfo>({
        {"array", "整行数据数组，配合 runphp='yes' 使用（@me 即该数组）"},
    }));

// On TAG pages, filename is the stored custom name, mostly empty, not an address. imglink and
// textlink build their href from it, which is why their descriptions point users to arcurl.
// fulltitle gives the title before truncation and colouring.
inline constexpr auto kListOnTagFields = JoinTables(
    kArchiveIdAndStateFields,
    std::to_array<FieldInfo>({
        {"title", "标题：截断到 titlelen 字节；有颜色时包 <font color>，flag 含 c（推荐）时包 <b>（与 arclist 用 b 不同）"},
    }),
    kArchiveTitleStyleAndCreditFields,
    std::to_array<FieldInfo>({
        {"litpic", "缩略图地址（没有时换成 /images/defaultpic.gif）"},
    }),
    kArchiveDatesAndKeywordsFields,
    kCachedRatingFields,
    kArchiveVoteAndCommentFields,
    std::to_array<FieldInfo>({
        {"description", "摘要（原文）"},
        {"filename", "数据库里原样的自定义文件名（这里没有换成网址，多数为空）"},
    }),
    kArchiveEditorialFields,
    kChannelDirAndNameFields,
    kChannelAddressingFields,
    kRowSummaryLinksAndPictureFields,
    std::to_array<FieldInfo>({
        {"imglink", "带链接的缩略图，但 href 用的是未转换的 filename，应改用 arcurl"},
        {"fulltitle", "完整标题（未截断、未加颜色）"},
        {"textlink", "标题链接，但 href 用的是未转换的 filename（多数为空），应改用 arcurl"},
    }),
    kRowSiteAddressFields,
    kRowArrayAndIndexFields);

// All four entries share the tag list and are told apart only by pages, so the names a template
// may use depend on the page kind. Only the channel and single-table list pages are open to
// <listfields>.
inline constexpr FieldSet kListPagesFieldSets[] = {
    // Open: <listfields>
    {.tag = "list", .pages = kListPage, .open = true, .fields = kListOnListFields},
    // Open: <listfields>
    {.tag = "list", .pages = kSgListPage, .open = true, .fields = kListOnSgListFields},
    {.tag = "list", .pages = kSpecialPage, .open = false, .fields = kListOnSpecialFields},
    {.tag = "list", .pages = kTagPage, .open = false, .fields = kListOnTagFields},
};

}  // namespace zentaro::dedecms::inventory_data
