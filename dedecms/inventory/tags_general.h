// General tags of the tag library: free queries, blocks kept in the admin, small widgets.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/inventory.h"

namespace zentaro::dedecms::inventory_data {

// Both rows exist only because the defaults table names them. The tag prints fixed text whatever
// they hold, so changing their defaults changes no output.
inline constexpr AttributeInfo kDemotagAttributes[] = {
    {"row", "12", "", ValueKind::Number,
     "写在默认值表里，但代码未使用。"},
    {"titlelen", "24", "", ValueKind::Number,
     "写在默认值表里，但代码未使用。"},
};

// maxlength counts bytes, and an empty value or 0 becomes 20, not the listed 16: maxlength='0'
// keeps words of up to 20 bytes. subday='7' counts only words searched in the last week.
inline constexpr AttributeInfo kHotwordsAttributes[] = {
    {"num", "6", "", ValueKind::Number,
     "取多少个词。"},
    {"subday", "365", "", ValueKind::Number,
     "只统计最近多少天内搜索过的词。"},
    {"maxlength", "16", "", ValueKind::Number,
     "词的最大长度（字节；为空或 0 时按 20）。"},
};

// cache is read even though it is missing from the defaults table, so it has no default. A number
// of seconds keeps the fetched data in files under data/cache/json/.
inline constexpr AttributeInfo kJsonAttributes[] = {
    {"url", "", "", ValueKind::Text,
     "JSON 数据地址。"},
    {"cache", "", "", ValueKind::Number,
     "不在默认值表里：缓存秒数（文件缓存在 data/cache/json/）。"},
};

// Two pairs share one meaning, and the newer name wins. For example, table='dede_archives'
// tablename='x' reads dede_archives, and if wins over ifcase. orderway is this file's only
// ChoiceIgnoringCase row, so DESC matches desc; it has an effect only together with sort.
inline constexpr AttributeInfo kLoopAttributes[] = {
    {"table", "", "", ValueKind::Text,
     "表名（写完整表名，如 dede_archives）；写了就顶替 tablename。"},
    {"tablename", "", "", ValueKind::Text,
     "表名（旧写法）。"},
    {"row", "8", "", ValueKind::Number,
     "取多少行。"},
    {"sort", "", "", ValueKind::Text,
     "排序字段名。"},
    {"orderway", "desc", "desc|asc", ValueKind::ChoiceIgnoringCase,
     "配合 sort 的排序方向。"},
    {"if", "", "", ValueKind::Text,
     "SQL 条件（WHERE 后面的部分）；写了就顶替 ifcase。"},
    {"ifcase", "", "", ValueKind::Text,
     "SQL 条件（旧写法）。"},
};

// typeid 0 starts the search at the current channel and walks up through its parents, ending at
// the ad stored under 0. An empty name returns empty output before any search.
inline constexpr AttributeInfo kMyadAttributes[] = {
    {"name", "", "", ValueKind::Text,
     "广告标识（tagname）；为空时输出空。"},
    {"typeid", "0", "", ValueKind::Number,
     "投放栏目；0 时用当前栏目并向上查找，找不到就用全站通用（0）的。"},
};

// Uses the same upward channel search as myad. ismake defaults to no, so stored text is printed as
// is unless yes asks for a template pass first.
inline constexpr AttributeInfo kMytagAttributes[] = {
    {"name", "", "", ValueKind::Text,
     "标记名称；为空时输出空。"},
    {"typeid", "0", "", ValueKind::Number,
     "所属栏目；0 时用当前栏目并向上查找，找不到就用通用（0）的。"},
    {"ismake", "no", "no|yes", ValueKind::Choice,
     "yes 表示内容里含有 {dede:…} 标签，要先当作模板解析一次再输出。"},
};

// Neither row has a default. Only when type and id are both empty does the tag choose by page
// kind: an article page gives arc, a list page gives list and the home page gives index.
inline constexpr AttributeInfo kQrcodeAttributes[] = {
    {"type", "", "arc|list|index", ValueKind::Choice,
     "二维码指向的页面类型；type 与 id 都为空时按当前页面自动判断（内容页 arc，列表页 list，首页 index）。"},
    {"id", "", "", ValueKind::Number,
     "文档或栏目 ID。"},
};

// The defaults table pairs sql with appname, so sql's default string is the word appname and
// appname has no default of its own. appname empty or default uses the site database; any other
// name loads a connection from data/tag/sql.inc.php.
inline constexpr AttributeInfo kSqlAttributes[] = {
    {"sql", "appname", "", ValueKind::Text,
     "SQL 语句；可写 #@__ 表前缀；~字段名~ 会换成当前页面该字段的值（带引号）。默认值表写成了 sql|appname，所以省略时 sql 的值是字面的 appname。"},
    {"appname", "", "default|<name>", ValueKind::Choice,
     "不在默认值表里（见上）：空或 default 用本站数据库；其它名字从 data/tag/sql.inc.php 读外部数据库配置。"},
};

// On an article page, getall 0 lists only that document's tags, so typeid is read only when getall
// is 1 or the page is not an article page. sort offers six named orders, with new as the default.
inline constexpr AttributeInfo kTagAttributes[] = {
    {"row", "30", "", ValueKind::Number,
     "取多少个。"},
    {"sort", "new", "new|rand|week|month|hot|total", ValueKind::Choice,
     "排序：new 最新加入，rand 随机，week 本周浏览，month 本月浏览，hot 总浏览，total 文档数。"},
    {"getall", "0", "0|1", ValueKind::Choice,
     "0：在内容页只列当前文档的 TAG；1：列全部 TAG。"},
    {"typeid", "0", "", ValueKind::Number,
     "只列该栏目的 TAG（getall=1 或不在内容页时）。"},
};

// Each row uses the spelling the code reads, so titlebackground in a template sets nothing.
// tablewidth is Text rather than Number because its default 100% carries a percent sign.
inline constexpr AttributeInfo kVoteAttributes[] = {
    {"id", "0", "", ValueKind::Number,
     "投票 ID；0 时用最新的一个投票。"},
    {"lineheight", "24", "", ValueKind::Number,
     "表格行高。"},
    {"tablewidth", "100%", "", ValueKind::Text,
     "表格宽度。"},
    {"titlebgcolor", "#EDEDE2", "", ValueKind::Text,
     "标题背景色。"},
    {"titlebackgroup", "", "", ValueKind::Text,
     "标题背景图（代码里的拼写就是 titlebackgroup，演示里写的 titlebackground 不会被读取）。"},
    {"tablebg", "#FFFFFF", "", ValueKind::Text,
     "表格背景色。"},
};

// Not in the facts' tables, but shipped in include/taglib/ and used by the
// default templates.
inline constexpr AttributeInfo kMdaAttributes[] = {
    {"uuid", "", "", ValueKind::Text,
     "广告位的 uuid（网站绑定德得广告服务后使用）。"},
    {"name", "", "", ValueKind::Text,
     "广告位名称；uuid 与 name 都为空时输出提示文字。"},
};

// Written in name order for reading only, because tables.h sorts the joined table. hotwords adds
// kSearchPage because the search view calls it directly. php has no attribute list and reads its
// inner text as Code. mda takes its rows from kMdaAttributes, which the defaults table does not
// cover.
inline constexpr TagInfo kGeneralTags[] = {
    {
        .name = "adminname",
        .aliasOf = "",
        .handler = "taglib:adminname.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "内容页：输出文档的责任编辑名（没有时用系统设置里的默认责任编辑）。",
        .attributes = {},
    },
    {
        .name = "demotag",
        .aliasOf = "",
        .handler = "taglib:demotag.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "演示用标签，固定输出 Hello Word!。",
        .attributes = kDemotagAttributes,
    },
    {
        .name = "hotwords",
        .aliasOf = "",
        .handler = "taglib:hotwords.lib.php",
        .pages = kTagLibraryPages | kSearchPage,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "热门搜索词，输出一串指向 search.php 的链接。搜索页由 arc.searchview 直接调用。",
        .attributes = kHotwordsAttributes,
    },
    {
        .name = "json",
        .aliasOf = "",
        .handler = "taglib:json.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Block,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "读取一个远程 JSON 地址并对每一项套用内层样板；url 或内层为空时输出空。",
        .attributes = kJsonAttributes,
    },
    {
        .name = "loop",
        .aliasOf = "",
        .handler = "taglib:loop.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Block,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "万能循环：从任意数据表取记录，对每行套用内层样板；table 或内层为空时输出空。",
        .attributes = kLoopAttributes,
    },
    {
        .name = "mda",
        .aliasOf = "",
        .handler = "taglib:mda.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "输出德得广告服务的广告代码；网站没有绑定该服务时输出为空。",
        .attributes = kMdaAttributes,
    },
    {
        .name = "myad",
        .aliasOf = "",
        .handler = "taglib:myad.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "输出后台“广告管理”里某个广告的代码（到期后输出过期内容）。",
        .attributes = kMyadAttributes,
    },
    {
        .name = "mytag",
        .aliasOf = "",
        .handler = "taglib:mytag.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "输出后台“自定义宏标记”的内容（到期后输出过期内容）。",
        .attributes = kMytagAttributes,
    },
    {
        .name = "php",
        .aliasOf = "",
        .handler = "taglib:php.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Block,
        .inner = InnerReading::Code,
        .writtenInTemplates = true,
        .meaning = "把内层文字当作 PHP 代码执行，输出其 echo 的内容。默认系统设置 cfg_disable_tags 为 php，也就是这个标签默认被禁用（开启 DEBUG 时会提示 Tag disabled）。",
        .attributes = {},
    },
    {
        .name = "qrcode",
        .aliasOf = "",
        .handler = "taglib:qrcode.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "输出二维码按钮与脚本（调用 plus/img/qrcode.js）。",
        .attributes = kQrcodeAttributes,
    },
    {
        .name = "softmsg",
        .aliasOf = "",
        .handler = "taglib:softmsg.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "输出软件频道设置里的“下载说明”。没有属性。",
        .attributes = {},
    },
    {
        .name = "sql",
        .aliasOf = "",
        .handler = "taglib:sql.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Block,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "执行一条 SQL 查询并对每行套用内层样板；sql 或内层为空时输出空。",
        .attributes = kSqlAttributes,
    },
    {
        .name = "tag",
        .aliasOf = "",
        .handler = "taglib:tag.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "TAG 标签云/列表。内层为空时用 tag_one.htm。",
        .attributes = kTagAttributes,
    },
    {
        .name = "vote",
        .aliasOf = "",
        .handler = "taglib:vote.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "输出一组投票表单。",
        .attributes = kVoteAttributes,
    },
};

}  // namespace zentaro::dedecms::inventory_data
