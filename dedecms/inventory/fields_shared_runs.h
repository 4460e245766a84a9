// Runs of [field:] names that several field sets of different files share.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/inventory.h"
#include "dedecms/inventory/sorted_tables.h"

namespace zentaro::dedecms::inventory_data {

// The leading columns of the document table: ids, order, flags, state, clicks and price.
inline constexpr FieldInfo kArchiveIdAndStateFields[] = {
    {"id", "文档 ID"},
    {"typeid", "所属栏目 ID"},
    {"typeid2", "副栏目 ID（逗号分隔）"},
    {"sortrank", "排序时间（时间戳，一般等于发布时间，置顶时会更大）"},
    {"flag", "自定义属性字母串，如 c,p（h 头条 c 推荐 p 图片 f 幻灯 s 滚动 j 跳转 a 特荐 b 加粗）"},
    {"ismake", "是否已生成静态页（1 是，0 否，-1 仅动态）"},
    {"channel", "内容模型 ID（1 文章，2 图集，3 软件，-1 专题，6 商品）"},
    {"arcrank", "阅读权限（0 开放，-1 待审核，大于 0 为会员等级）"},
    {"click", "点击数"},
    {"money", "阅读需要的金币"},
};

// Short title, title colour, writer and source as stored.
inline constexpr FieldInfo kArchiveTitleStyleAndCreditFields[] = {
    {"shorttitle", "简略标题"},
    {"color", "标题颜色值"},
    {"writer", "作者"},
    {"source", "来源"},
};

// Publication and entry times, publishing member, keywords and last comment time.
inline constexpr FieldInfo kArchiveDatesAndKeywordsFields[] = {
    {"pubdate", "发布时间（Unix 时间戳，要用 function 格式化）"},
    {"senddate", "录入时间（Unix 时间戳）"},
    {"mid", "发布会员 ID"},
    {"keywords", "关键词"},
    {"lastpost", "最后评论时间（时间戳）"},
};

// Score and votes for and against, as stored.
inline constexpr FieldInfo kArchiveRatingFields[] = {
    {"scores", "得分"},
    {"goodpost", "好评数"},
    {"badpost", "差评数"},
};

// The attached poll and whether comments are closed.
inline constexpr FieldInfo kArchiveVoteAndCommentFields[] = {
    {"voteid", "关联投票 ID"},
    {"notpost", "是否禁止评论（1 禁止）"},
};

// Editor, internal marker, member category and weight.
inline constexpr FieldInfo kArchiveEditorialFields[] = {
    {"dutyadmin", "责任编辑（管理员）ID"},
    {"tackid", "内部字段（通常为 0）"},
    {"mtype", "会员自定义分类 ID"},
    {"weight", "权重（排序用）"},
};

// The document's channel: its folder and name.
inline constexpr FieldInfo kChannelDirAndNameFields[] = {
    {"typedir", "栏目目录（含 {cmspath} 之类的原始写法）"},
    {"typename", "栏目名称"},
};

// Whether the channel is bound to a domain of its own, and which.
inline constexpr FieldInfo kChannelDomainFields[] = {
    {"moresite", "是否绑定二级域名（1 是）"},
    {"siteurl", "绑定的域名"},
    {"sitepath", "域名绑定的目录"},
};

// The channel columns its page addresses are made from: how its lists are made, the default page,
// the naming rules, its kind and its domain.
inline constexpr auto kChannelAddressingFields = JoinTables(
    std::to_array<FieldInfo>({
        {"isdefault", "栏目列表生成方式（1 静态，0 动态浏览，-1 动态）"},
        {"defaultname", "栏目默认页文件名"},
        {"namerule", "文档命名规则"},
        {"namerule2", "列表命名规则"},
        {"ispart", "栏目属性（0 列表，1 封面，2 外部链接）"},
    }),
    kChannelDomainFields);

// What the list handlers add to a document row: the cut summary, the document and channel
// addresses, the picture, the date, the channel link and the image tag.
inline constexpr FieldInfo kRowSummaryLinksAndPictureFields[] = {
    {"infos", "摘要，截断到 infolen 字节"},
    {"arcurl", "文档网址"},
    {"typeurl", "所属栏目网址"},
    {"picname", "缩略图地址（同处理后的 litpic）"},
    {"stime", "发布日期，Y-m-d 格式（时间戳为 0 时是“暂无”）"},
    {"typelink", "栏目链接 <a href='栏目网址'>栏目名</a>"},
    {"image", "缩略图 <img> 标签（宽高来自 imgwidth/imgheight）"},
};

// The picture link, the whole title and the title link.
inline constexpr FieldInfo kRowPictureLinkAndTitleFields[] = {
    {"imglink", "带文档链接的缩略图 <a><img></a>"},
    {"fulltitle", "完整标题（未截断、未加颜色）"},
    {"textlink", "标题链接 <a href='文档网址'>标题</a>"},
};

// The picture, the date, the title link and the channel link in brackets, as the special-topic and
// search lists give them.
inline constexpr FieldInfo kPictureDateAndBracketedLinkFields[] = {
    {"picname", "缩略图地址（同处理后的 litpic）"},
    {"stime", "发布日期，Y-m-d 格式（时间戳为 0 时是“暂无”）"},
    {"textlink", "标题链接 <a href='文档网址'>标题</a>"},
    {"typelink", "栏目链接，外面带方括号：[<a href='栏目网址'>栏目名</a>]"},
};

// The site's addresses every document row carries.
inline constexpr FieldInfo kRowSiteAddressFields[] = {
    {"plusurl", "plus 目录网址（同 phpurl）"},
    {"phpurl", "plus 目录网址（系统设置 cfg_phpurl）"},
    {"memberurl", "会员中心网址"},
    {"templeturl", "模板目录网址"},
};

// The whole row for runphp, and the row's number in the loop.
inline constexpr FieldInfo kRowArrayAndIndexFields[] = {
    {"array", "整行数据数组，配合 runphp='yes' 使用（@me 即该数组）"},
    {"global.autoindex", "[field:global.autoindex/]：当前是第几条（从 1 开始）"},
};

// A single-table model record's addresses and picture.
inline constexpr FieldInfo kSingleTableRowAddressAndPictureFields[] = {
    {"filename", "文档网址（同 arcurl）"},
    {"arcurl", "文档网址"},
    {"typeurl", "所属栏目网址"},
    {"litpic", "缩略图地址（没有时换成 /images/defaultpic.gif）"},
    {"picname", "缩略图地址（同处理后的 litpic）"},
};

// A single-table model record's date, channel link and whole title.
inline constexpr FieldInfo kSingleTableRowDateAndLinkFields[] = {
    {"stime", "发布日期，Y-m-d 格式（时间戳为 0 时是“暂无”）"},
    {"typelink", "栏目链接 <a href='栏目网址'>栏目名</a>"},
    {"fulltitle", "完整标题（未截断、未加颜色）"},
};

}  // namespace zentaro::dedecms::inventory_data
