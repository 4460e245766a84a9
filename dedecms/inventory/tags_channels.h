// Channel and navigation tags, friend links.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/inventory.h"

namespace zentaro::dedecms::inventory_data {

// The rows autochannel reads. The default partsort "0" is treated like 1, so {dede:autochannel/}
// with no attributes picks the first child channel. typeid has an empty default string, so an
// omitted typeid reaches the tag empty and falls back to the current channel, the same as writing
// -1.
inline constexpr AttributeInfo kAutochannelAttributes[] = {
    {"partsort", "0", "", ValueKind::Number,
     "第几个子栏目（从 1 数；0 或空按 1）。"},
    {"typeid", "", "", ValueKind::Number,
     "上级栏目 ID；空或 -1 时用当前栏目。（默认值表把它写成了 typeid=-1，缺少竖线，所以实际没有填默认值。）"},
};

// typeid is listed even though the defaults table lacks it, so it carries no default. catid is
// tested before showall: catid='5' lists channel 5's children and showall is not read. With catid
// 0, showall='yes' lists the whole top-level tree and showall='3' lists only model-3 channels. The
// choice string mixes the literal yes with a <model id> slot that stands for any number.
inline constexpr AttributeInfo kCattreeAttributes[] = {
    {"typeid", "", "", ValueKind::Number,
     "不在默认值表里：作为树根的栏目 ID；省略时用当前栏目。"},
    {"catid", "0", "", ValueKind::Number,
     "非 0 时直接列出这个栏目的下级栏目（优先于 showall）。"},
    {"showall", "", "yes|<model id>", ValueKind::Choice,
     "yes 列出整个顶级栏目下的树；空时按当前栏目的模型（没有就用 6）；写数字则只列该模型的栏目。"},
};

// The choice sun is an older spelling of son and gives the same result. reid stays listed only
// because the defaults table has it; its value is overwritten. col='3' switches the output to
// <dl><dd> columns, while the default 1 keeps a single run. Writing cacheid makes the first call
// store its output, and later calls with the same id print the stored copy.
inline constexpr AttributeInfo kChannelAttributes[] = {
    {"typeid", "0", "", ValueKind::Number,
     "参照栏目 ID；0 时用当前页面的栏目。"},
    {"reid", "0", "", ValueKind::Number,
     "写在默认值表里，但代码随后覆盖它（无效）。"},
    {"row", "100", "", ValueKind::Number,
     "最多列出多少个栏目。"},
    {"col", "1", "", ValueKind::Number,
     "大于 1 时按 <dl><dd> 分列输出。"},
    {"type", "son", "top|son|self|sun", ValueKind::Choice,
     "top 顶级栏目，son 当前栏目的下级（当前栏目没有下级且不是顶级栏目时改列同级），self 同级栏目（当前是顶级栏目时输出空）；sun 是 son 的旧写法。"},
    {"currentstyle", "", "", ValueKind::Text,
     "当前栏目用的替代样板，其中 ~typelink~ ~typename~ ~id~ ~rel~ 会被换成栏目网址、名称、ID、rel 属性。"},
    {"cacheid", "", "", ValueKind::Text,
     "缓存块标识：有缓存就直接输出缓存，否则生成后写入缓存。"},
};

// typeid accepts four forms. For example, typeid='3' loops over channel 3's children, while
// typeid='3,5' loops over channels 3 and 5 themselves. With 0 and no current channel, the
// top-level channels are looped, just as with top. notypeid removes ids from whichever set
// results, and row caps the loop at 20 by default.
inline constexpr AttributeInfo kChannelartlistAttributes[] = {
    {"typeid", "0", "0|top|<id>|<id,id,...>", ValueKind::Choice,
     "0 时用当前栏目（没有就取顶级栏目）；top 或 0 且无当前栏目时列顶级栏目；单个 ID 列其下级栏目；逗号列表直接列这些栏目。"},
    {"notypeid", "0", "<id,id,...>", ValueKind::Choice,
     "排除这些栏目。"},
    {"row", "20", "", ValueKind::Number,
     "最多循环多少个栏目。"},
    {"cacheid", "", "", ValueKind::Text,
     "缓存块标识。"},
};

// type chooses both which links are fetched and how each one is printed. With any value outside
// the list, each link is printed as an image if it has a logo and as text if not. linktype='2'
// narrows the list to home-page links. typeid 999 is kept for the remote link list rather than a
// local category.
inline constexpr AttributeInfo kFlinkAttributes[] = {
    {"type", "textall", "textall|text|image", ValueKind::Choice,
     "textall 全部以文字链接输出，text 只取没有 logo 的并以文字输出，image 只取有 logo 的并以图片输出；其它值：有 logo 出图片，否则出文字。"},
    {"row", "24", "", ValueKind::Number,
     "取多少条。"},
    {"titlelen", "24", "", ValueKind::Number,
     "网站名称截断字节数。"},
    {"linktype", "1", "1|2", ValueKind::Choice,
     "按后台“位置”筛选：1 取内页和首页的链接，2 只取首页的链接。"},
    {"typeid", "0", "0|999|<type id>", ValueKind::Choice,
     "友情链接分类 ID；0 不限；999 是远程“织梦链”（从 DedeCMS 官方服务器取）。"},
};

// titlelen has a default only because the defaults table lists it. type is the reverse case: it
// has no default, and only the exact value dedecms appends category 999, the same id that flink's
// typeid reads as the remote list.
inline constexpr AttributeInfo kFlinktypeAttributes[] = {
    {"row", "24", "", ValueKind::Number,
     "最多多少个分类。"},
    {"titlelen", "24", "", ValueKind::Number,
     "写在默认值表里，但代码未使用。"},
    {"type", "", "dedecms", ValueKind::Choice,
     "不在默认值表里：写 dedecms 时在末尾加一个“织梦链”分类（ID 999）。"},
};

// nosonmsg is printed only when the page has no current channel. col works as it does for channel:
// a value above 1 gives <dl><dd> columns.
inline constexpr AttributeInfo kSonchannelAttributes[] = {
    {"row", "100", "", ValueKind::Number,
     "最多多少个。"},
    {"col", "1", "", ValueKind::Number,
     "大于 1 时按 <dl><dd> 分列。"},
    {"nosonmsg", "", "", ValueKind::Text,
     "当前页面没有栏目时输出的文字。"},
};

// With the default 0, an unadorned {dede:type} describes the channel of the page being rendered.
inline constexpr AttributeInfo kTypeAttributes[] = {
    {"typeid", "0", "", ValueKind::Number,
     "栏目 ID；0 时用当前栏目。"},
};

// Entries are written in name order for reading only, because tables.h joins this array with the
// other theme tables and sorts the result by name and page kinds. friendlink has no attribute list
// of its own; its aliasOf names flink and it repeats flink's handler, form and inner reading, so
// these must be kept in step.
inline constexpr TagInfo kChannelsTags[] = {
    {
        .name = "autochannel",
        .aliasOf = "",
        .handler = "taglib:autochannel.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "按排序位置取某个栏目下的第 N 个子栏目，输出一个栏目的信息。内层为空时用 part_autochannel.htm。",
        .attributes = kAutochannelAttributes,
    },
    {
        .name = "cattree",
        .aliasOf = "",
        .handler = "taglib:cattree.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "输出树形栏目目录（<dl class='cattree'> 嵌套），不读内层文字。",
        .attributes = kCattreeAttributes,
    },
    {
        .name = "channel",
        .aliasOf = "",
        .handler = "taglib:channel.lib.php",
        .pages = kTagLibraryPages | kSearchPage,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "栏目（频道）列表，常用于导航。内层为空时用 channel_list.htm。搜索页由 arc.searchview 直接调用本函数。",
        .attributes = kChannelAttributes,
    },
    {
        .name = "channelartlist",
        .aliasOf = "",
        .handler = "taglib:channelartlist.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        // Each channel runs the inner text as a whole page template: {dede:field.typename/},
        // {dede:arclist}, not [field:].
        .inner = InnerReading::Template,
        .writtenInTemplates = true,
        .meaning = "按栏目循环：对每个栏目把内层文字当作一个完整模板（PartView）解析一次，所以内层要用 {dede:field name='typename'/}、{dede:field.typeurl/} 和 {dede:arclist} 等，而不是 [field:…]。内层为空时用 part_channelartlist.htm。循环序号在 {dede:global.itemindex/}，奇偶在 {dede:global.itemparity/}（1/2）。",
        .attributes = kChannelartlistAttributes,
    },
    {
        .name = "flink",
        .aliasOf = "",
        .handler = "taglib:flink.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        // [field:url] [field:webname] [field:logo] [field:link] are replaced by patterns; no
        // attributes there.
        .inner = InnerReading::Replaced,
        .writtenInTemplates = true,
        .meaning = "友情链接列表。内层为空时用 <li>[field:link /]</li>；内层里的 [field:url] [field:webname] [field:logo] [field:link] 是用正则替换的，不走字段解析器；其中只有 link 可靠（见 fields.tsv；在 PHP 8.2 上这段替换代码会抛出错误）。",
        .attributes = kFlinkAttributes,
    },
    {
        .name = "friendlink",
        .aliasOf = "flink",
        .handler = "taglib:flink.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Replaced,
        .writtenInTemplates = true,
        .meaning = "flink 的别名（MakeOneTag 把它交给 flink.lib.php），属性与 flink 相同。",
        .attributes = {},
    },
    {
        .name = "flinktype",
        .aliasOf = "",
        .handler = "taglib:flinktype.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        // Also read once as a {dede:} template for an inner {dede:flink/}; [field:id] and
        // [field:typename] are replaced by patterns.
        .inner = InnerReading::Replaced,
        .writtenInTemplates = true,
        .meaning = "按友情链接分类循环。内层按 {dede:…} 命名空间再解析一次，里面的 {dede:flink …/} 会自动限定为当前分类（这个限定在标签结束后不清除，同一页面之后的 flink 也会受影响）；[field:id] [field:typename] 用正则替换。内层为空时用 <li>[field:typename /]</li>。",
        .attributes = kFlinktypeAttributes,
    },
    {
        .name = "sonchannel",
        .aliasOf = "",
        .handler = "taglib:sonchannel.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Block,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "当前栏目的下级栏目列表。没有默认样板：内层为空时每项输出空。当前栏目取自页面环境。",
        .attributes = kSonchannelAttributes,
    },
    {
        .name = "type",
        .aliasOf = "",
        .handler = "taglib:type.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "输出一个指定栏目的信息（名称、网址等）。内层为空时用 part_type_list.htm。",
        .attributes = kTypeAttributes,
    },
};

}  // namespace zentaro::dedecms::inventory_data
