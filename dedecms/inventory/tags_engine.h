// Tags the template engine itself handles on every page, and the attributes of every tag.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/inventory.h"

namespace zentaro::dedecms::inventory_data {

inline constexpr AttributeInfo kGlobalAttributes[] = {
    {"name", "", "", ValueKind::Text,
     "全局变量名（区分大小写）；点号写法里的 .xxx 就是它。常见：cfg_webname 网站名，cfg_cmsurl 网站根路径，cfg_templets_skin 模板风格目录，cfg_basehost 站点域名，cfg_keywords / cfg_description 站点关键词与描述，cfg_powerby 版权信息，cfg_beian 备案号，cfg_phpurl plus 目录；循环里的 autoindex、itemindex、itemparity。"},
    {"function", "", "", ValueKind::Text,
     "同通用 function 属性。"},
};

inline constexpr AttributeInfo kIncludeAttributes[] = {
    {"filename", "", "", ValueKind::Text,
     "要插入的文件名，如 head.htm。"},
    {"file", "", "", ValueKind::Text,
     "同 filename；两者都写时以 file 为准。"},
    {"ismake", "", "no|yes", ValueKind::Choice,
     "除 no 以外的任何值（包括省略）都会把被插入的文件当模板解析并执行其中的标签；只有写 no 才原样插入。"},
};

inline constexpr AttributeInfo kForeachAttributes[] = {
    {"array", "", "", ValueKind::Text,
     "全局数组变量名。"},
};

inline constexpr AttributeInfo kVarAttributes[] = {
    {"name", "", "", ValueKind::Text,
     "变量名。"},
    {"value", "", "", ValueKind::Text,
     "要记下的值。"},
};

// The attributes of every {dede:field} entry below; each entry
// reads one run of them, so that every page kind has exactly one entry.
inline constexpr AttributeInfo kFieldAttributes[] = {
    {"type", "", "", ValueKind::Text,
     "内容页：取名为“字段名_type”的值（同一字段按不同 type 分别处理时）。"},
    {"name", "", "", ValueKind::Text,
     "字段名；点号写法里的 .xxx 就是它，显式写 name= 时以 name= 为准。name='array' 给出整个字段数组（只在配合 runphp 时有用，否则输出 array）。"},
    {"noteid", "", "", ValueKind::Text,
     "取名为“字段名_noteid”的值（专题节点等带标识的字段）。"},
    {"display", "", "<any>", ValueKind::Text,
     "列表页：写了任何非空值时，该字段只在第 1 页输出，第 2 页起输出空。"},
};

// Read for every tag by the engine's output rules.
inline constexpr AttributeInfo kCommonAttributes[] = {
    {"function", "", "", ValueKind::Text,
     R"~(任何标签都可用：把标签的值交给一段 PHP 表达式处理，@me 代表原值，如 function="MyDate('Y-m-d',@me)"。结果为空或 "0" 时输出空。{" 与 "} 会被改成 [" 与 "]。)~"},
    {"runphp", "", "yes", ValueKind::Choice,
     "任何标签都可用：写 yes 时把标签内层文字当作 PHP 代码执行，代码里的 @me 是标签的值，执行后 @me 的值就是输出。"},
    {"source", "", "value", ValueKind::Choice,
     "配合 runphp=yes：写 value 时执行的代码取自标签的值而不是内层文字。"},
};

inline constexpr TagInfo kEngineTags[] = {
    {
        .name = "global",
        .aliasOf = "",
        .handler = "engine:include/dedetag.class.php",
        .pages = kEverywhere,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .nameAfterDot = true,
        .meaning = "输出一个 PHP 全局变量（多为系统配置 cfg_*），写法 {dede:global.cfg_webname/} 或 {dede:global name='cfg_webname'/}；在内层样板里写 [field:global.autoindex/] 也有效。cfg_dbpwd 与 dbuserpwd 被屏蔽。",
        .attributes = kGlobalAttributes,
    },
    {
        .name = "include",
        .aliasOf = "",
        .handler = "engine:include/dedetag.class.php",
        .pages = kEverywhere,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "插入另一个模板文件（先找 templets/文件名，再找 templets/默认模板风格/文件名；找不到时输出“无法在这个位置找到”）。",
        .attributes = kIncludeAttributes,
    },
    {
        .name = "foreach",
        .aliasOf = "",
        .handler = "engine:include/dedetag.class.php",
        .pages = kEverywhere,
        .form = TagForm::Block,
        // Only [field:key /] and [field:value /], with a space before the slash.
        .inner = InnerReading::Replaced,
        .writtenInTemplates = true,
        .meaning = "遍历一个 PHP 全局数组，内层用 [field:key /] 和 [field:value /]（这里用正则替换，/] 前必须有空白，[field:key/] 不会被替换）。",
        .attributes = kForeachAttributes,
    },
    {
        .name = "var",
        .aliasOf = "",
        .handler = "engine:include/dedetag.class.php",
        .pages = kEverywhere,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "模板内变量：写 value 时记下值（不输出），只写 name 时输出之前记下的值；只在同一次输出同一模板时有效。",
        .attributes = kVarAttributes,
    },
    {
        .name = "field",
        .aliasOf = "",
        .handler = "engine:include/helpers/channelunit.helper.php",
        .pages = kIndexPage | kCoverPage | kSgPage | kSpecialPage | kTagPage | kFreeListPage | kSitemapPage,
        .form = TagForm::Either,
        // The page's field handler does not read the inner text itself: an img-type field hands it
        // to channel/img (its [field:] names), and runphp reads it for every tag.
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .nameAfterDot = true,
        .meaning = "输出当前页面对象的一个字段，写法 {dede:field.title/} 或 {dede:field name='title'/}；可用的字段名随页面类型不同，见 fields.tsv 的 field[…] 行。内容页由 Archives 类处理，搜索页和 RSS 页由各自的类处理，其它页面由 MakeOneTag 处理。块写法用于 runphp 或图集 imgurls 这类带内层样板的字段。",
        .attributes = std::span(kFieldAttributes).subspan(1, 2),
    },
    {
        .name = "field",
        .aliasOf = "",
        .handler = "engine:include/helpers/channelunit.helper.php + engine:include/arc.listview.class.php + engine:include/arc.sglistview.class.php",
        .pages = kListPage | kSgListPage,
        .form = TagForm::Either,
        // The page's field handler does not read the inner text itself: an img-type field hands it
        // to channel/img (its [field:] names), and runphp reads it for every tag.
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .nameAfterDot = true,
        .meaning = "输出当前页面对象的一个字段，写法 {dede:field.title/} 或 {dede:field name='title'/}；可用的字段名随页面类型不同，见 fields.tsv 的 field[…] 行。内容页由 Archives 类处理，搜索页和 RSS 页由各自的类处理，其它页面由 MakeOneTag 处理。块写法用于 runphp 或图集 imgurls 这类带内层样板的字段。",
        .attributes = std::span(kFieldAttributes).subspan(1, 3),
    },
    {
        .name = "field",
        .aliasOf = "",
        .handler = "engine:include/arc.archives.class.php",
        .pages = kArticlePage,
        .form = TagForm::Either,
        // The page's field handler does not read the inner text itself: an img-type field hands it
        // to channel/img (its [field:] names), and runphp reads it for every tag.
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .nameAfterDot = true,
        .meaning = "输出当前页面对象的一个字段，写法 {dede:field.title/} 或 {dede:field name='title'/}；可用的字段名随页面类型不同，见 fields.tsv 的 field[…] 行。内容页由 Archives 类处理，搜索页和 RSS 页由各自的类处理，其它页面由 MakeOneTag 处理。块写法用于 runphp 或图集 imgurls 这类带内层样板的字段。",
        .attributes = std::span(kFieldAttributes).subspan(0, 3),
    },
    {
        .name = "field",
        .aliasOf = "",
        .handler = "engine:include/arc.searchview.class.php + engine:include/arc.rssview.class.php",
        .pages = kSearchPage | kRssPage,
        .form = TagForm::Either,
        // The page's field handler does not read the inner text itself: an img-type field hands it
        // to channel/img (its [field:] names), and runphp reads it for every tag.
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .nameAfterDot = true,
        .meaning = "输出当前页面对象的一个字段，写法 {dede:field.title/} 或 {dede:field name='title'/}；可用的字段名随页面类型不同，见 fields.tsv 的 field[…] 行。内容页由 Archives 类处理，搜索页和 RSS 页由各自的类处理，其它页面由 MakeOneTag 处理。块写法用于 runphp 或图集 imgurls 这类带内层样板的字段。",
        .attributes = std::span(kFieldAttributes).subspan(1, 1),
    },
    {
        .name = "array",
        .aliasOf = "",
        .handler = "engine:include/arc.listview.class.php + taglib:arclist.lib.php",
        .pages = kInnerText,
        .form = TagForm::Either,
        // Its block form only carries runphp code, which the common runphp rule reads.
        .inner = InnerReading::None,
        .writtenInTemplates = false,
        .meaning = "只在内层样板里用：[field:array runphp='yes']…[/field:array] 拿到整行数据数组（@me），配合 runphp 自行组合输出。支持它的有 arclist、arclistsg、likearticle、loop、sql、json 以及各类 list、rssitem。",
        .attributes = {},
    },
};

}  // namespace zentaro::dedecms::inventory_data
