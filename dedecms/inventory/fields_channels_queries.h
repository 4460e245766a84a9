// [field:] names of the channel tags, friend links, free queries, engine loops and model renderers.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/inventory.h"
#include "dedecms/inventory/fields_shared_runs.h"

namespace zentaro::dedecms::inventory_data {

// One channel's row in the channel lists (channel, sonchannel, type).
inline constexpr auto kChannelLinkRowFields = JoinTables(
    std::to_array<FieldInfo>({
        {"id", "栏目 ID"},
        {"typename", "栏目名称"},
        {"typedir", "栏目目录（含 {cmspath} 之类的原始写法）"},
        {"isdefault", "栏目列表生成方式（1 静态，0 动态浏览，-1 动态）"},
        {"ispart", "栏目属性（0 列表，1 封面，2 外部链接）"},
        {"defaultname", "栏目默认页文件名"},
        {"namerule2", "列表命名规则"},
    }),
    kChannelDomainFields,
    std::to_array<FieldInfo>({
        {"typelink", "栏目网址（注意：这里是网址，不是 <a> 链接）"},
        {"typeurl", "栏目网址"},
    }));

// channel adds rel and sonids to the shared row names. Both are worked out only when the inner
// text contains :rel. Its autoindex starts at 0 and goes up only after a row is written, so the
// first row sees 0.
inline constexpr auto kChannelFields = JoinTables(
    kChannelLinkRowFields,
    std::to_array<FieldInfo>({
        {"rel", R"~(内层文字含 :rel 时才计算：有下级栏目时为 " rel='dropmenu栏目ID'"，否则为空（做下拉菜单用）)~"},
        {"sonids", "内层文字含 :rel 时才计算：下级栏目 ID 列表"},
        {"global.autoindex", "[field:global.autoindex/]：当前是第几个（从 0 开始，行输出之后才加一）"},
    }));

// sonchannel keeps channel's row names but has no rel or sonids; its autoindex also starts at 0.
inline constexpr auto kSonchannelFields = JoinTables(
    kChannelLinkRowFields,
    std::to_array<FieldInfo>({
        {"global.autoindex", "[field:global.autoindex/]：从 0 开始"},
    }));

// type takes the shared channel-list names with nothing added, so a name added to
// kChannelLinkRowFields reaches type as well as channel and sonchannel.
inline constexpr auto kTypeFields = JoinTables(kChannelLinkRowFields);

// autochannel spells out its own seven row names, in another order, instead of using
// kChannelLinkRowFields, and ends with typelink alone, so typeurl is not among its names. Its
// typelink note warns the address may be wrong for second-level domains.
inline constexpr auto kAutochannelFields = JoinTables(
    std::to_array<FieldInfo>({
        {"id", "栏目 ID"},
        {"typedir", "栏目目录（含 {cmspath} 之类的原始写法）"},
        {"isdefault", "栏目列表生成方式（1 静态，0 动态浏览，-1 动态）"},
        {"defaultname", "栏目默认页文件名"},
        {"ispart", "栏目属性（0 列表，1 封面，2 外部链接）"},
        {"namerule2", "列表命名规则"},
        {"typename", "栏目名称"},
    }),
    kChannelDomainFields,
    std::to_array<FieldInfo>({
        {"typelink", "栏目网址（不是 <a> 链接；函数参数少传了 moresite，二级域名时可能不对）"},
    }));

// channelartlist's descriptions use the {dede:field.NAME/} form, not [field:NAME/], and its
// itemindex counts from 1; id and typeid give the same channel ID.
inline constexpr FieldInfo kChannelartlistFields[] = {
    {"typeurl", "{dede:field.typeurl/}：当前循环栏目的网址"},
    {"typename", "{dede:field.typename/} 或 {dede:field name='typename'/}：当前循环栏目的名称"},
    {"id", "{dede:field.id/}：当前循环栏目 ID（也可用 typeid）"},
    {"typeid", "{dede:field.typeid/}：当前循环栏目 ID"},
    {"global.itemindex", "{dede:global.itemindex/}：当前是第几个栏目（从 1 开始）"},
    {"global.itemparity", "{dede:global.itemparity/}：奇数个为 1，偶数个为 2"},
};

// Of flink's four names only link is described as dependable. The descriptions record that url,
// webname and logo do not yield their intended values.
inline constexpr FieldInfo kFlinkFields[] = {
    {"link", "按 type 生成的完整链接（文字或 88×31 图片），唯一可靠的字段"},
    {"url", "本意是链接地址，但代码从 row 属性（数字字符串）取下标：PHP 7 下得到 row 值的第一个字符，PHP 8.2 下这一句直接抛出 TypeError，整个 flink 标签失败（只要有一条链接）"},
    {"webname", "本意是网站名，同上原因取不到"},
    {"logo", "本意是 logo 地址，同上原因取不到"},
};

// Both flinktype names are filled in by regular-expression replacement.
inline constexpr FieldInfo kFlinktypeFields[] = {
    {"id", "友情链接分类 ID（正则替换）"},
    {"typename", "分类名称（正则替换）"},
};

// tag gives the text both escaped (tag) and raw (keyword); highlight is a random band of 1–2, 3–4
// or 5–6 chosen from monthly, weekly and total views.
inline constexpr FieldInfo kTagFields[] = {
    {"id", "TAG ID"},
    {"tag", "TAG 文字（已做 HTML 转义）"},
    {"typeid", "TAG 所属栏目"},
    {"count", "TAG 页被浏览次数"},
    {"total", "该 TAG 下的文档数"},
    {"weekcc", "本周浏览数"},
    {"monthcc", "本月浏览数"},
    {"weekup", "周统计起点时间戳"},
    {"monthup", "月统计起点时间戳"},
    {"addtime", "加入时间戳"},
    {"keyword", "TAG 原文（未转义）"},
    {"link", "TAG 页网址（/tags.php?/TAG/）"},
    {"highlight", "随机的 1–6 热度数字（月浏览>1000 或周>300 时 3–4，总浏览>3000 时 5–6，否则 1–2），常用于 class 名"},
};

// sql's autoindex starts at 1, unlike channel's 0; array is the whole row, reached as @me under
// runphp='yes'.
inline constexpr FieldInfo kSqlFields[] = {
    {"array", "整行数据数组，配合 runphp='yes' 使用（@me 即该数组）"},
    {"global.autoindex", "[field:global.autoindex/]：从 1 开始"},
};

// loop's names are sql's, meaning for meaning.
inline constexpr auto kLoopFields = JoinTables(kSqlFields);

// json mirrors sql's two names, with array holding the whole item.
inline constexpr FieldInfo kJsonFields[] = {
    {"array", "整项数据，配合 runphp"},
    {"global.autoindex", "[field:global.autoindex/]：从 1 开始"},
};

// fieldlist gives each field's prompt name, its field name and its value handled by field type.
inline constexpr FieldInfo kFieldlistFields[] = {
    {"name", "字段的提示名称（itemname）"},
    {"tagname", "字段名"},
    {"value", "按字段类型处理后的字段值"},
};

// foreach's names only match when written with whitespace before /], as [field:key /].
inline constexpr FieldInfo kForeachFields[] = {
    {"key", "数组键；必须写成 [field:key /]（/] 前要有空白）"},
    {"value", "数组值；必须写成 [field:value /]"},
};

// Several names depend on pagestyle. Under style 3, imgsrc becomes the small image, text and
// textlink are empty, and linkurl points to showphoto.php. Under style 1, imgwidth is empty.
inline constexpr FieldInfo kChannelImgFields[] = {
    {"ddimg", "小图地址（为空时同原图；样式 3 时 imgsrc 也换成它）"},
    {"text", "图片说明（去掉单引号；样式 3 时为空）"},
    {"width", "原图宽度（为空时用最大宽度）"},
    {"height", "原图高度"},
    {"title", "所属文档标题"},
    {"imgsrc", "图片地址（多站点时补上域名）"},
    {"imgsrctrue", "原始图片地址"},
    {"alttext", "去掉单引号的说明"},
    {"pagestyle", "图集展示方式 1/2/3"},
    {"imgwidth", "宽度属性片段，如 width='600'（样式 1 为空）"},
    {"linkurl", "图片链接地址（样式 3 指向 showphoto.php）"},
    {"textlink", "说明文字链接（样式 3 为空）"},
};

// global.xxx stands for any global variable name, written [field:global.NAME/] or [field:global
// name='NAME'/]; it is filed under tag "*".
inline constexpr FieldInfo kCommonFields[] = {
    {"global.xxx", "任何内层样板里都能写 [field:global.变量名/] 取 PHP 全局变量，也能写 [field:global name='变量名'/]"},
};

// Every set here applies on kEverywhere and each tag appears once. The four open ones
// (channelartlist, sql, loop, json) each follow a comment naming, in angle brackets, the further
// names they accept.
inline constexpr FieldSet kChannelsQueriesFieldSets[] = {
    {.tag = "channel", .pages = kEverywhere, .open = false, .fields = kChannelFields},
    {.tag = "sonchannel", .pages = kEverywhere, .open = false, .fields = kSonchannelFields},
    {.tag = "type", .pages = kEverywhere, .open = false, .fields = kTypeFields},
    {.tag = "autochannel", .pages = kEverywhere, .open = false, .fields = kAutochannelFields},
    // Open: <其它栏目字段>
    {.tag = "channelartlist", .pages = kEverywhere, .open = true, .fields = kChannelartlistFields},
    {.tag = "flink", .pages = kEverywhere, .open = false, .fields = kFlinkFields},
    {.tag = "flinktype", .pages = kEverywhere, .open = false, .fields = kFlinktypeFields},
    {.tag = "tag", .pages = kEverywhere, .open = false, .fields = kTagFields},
    // Open: <列名>
    {.tag = "sql", .pages = kEverywhere, .open = true, .fields = kSqlFields},
    // Open: <列名>
    {.tag = "loop", .pages = kEverywhere, .open = true, .fields = kLoopFields},
    // Open: <键名>
    {.tag = "json", .pages = kEverywhere, .open = true, .fields = kJsonFields},
    {.tag = "fieldlist", .pages = kEverywhere, .open = false, .fields = kFieldlistFields},
    {.tag = "foreach", .pages = kEverywhere, .open = false, .fields = kForeachFields},
    {.tag = "channel/img", .pages = kEverywhere, .open = false, .fields = kChannelImgFields},
    {.tag = "*", .pages = kEverywhere, .open = false, .fields = kCommonFields},
};

}  // namespace zentaro::dedecms::inventory_data
