// {dede:field.NAME/} names of each page kind.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/inventory.h"
#include "dedecms/inventory/fields_shared_runs.h"

namespace zentaro::dedecms::inventory_data {

// The site's addresses every page's {dede:field.NAME/} gives.
inline constexpr FieldInfo kPageSiteAddressFields[] = {
    {"phpurl", "plus 目录网址"},
    {"indexurl", "首页网址"},
    {"templeturl", "模板目录网址"},
    {"memberurl", "会员中心网址"},
    {"specurl", "专题目录网址"},
    {"indexname", "首页链接名称"},
    {"templetdef", "默认模板风格目录"},
};

// A channel's record with its model's name, table and kind, as the channel pages and the RSS page
// give it.
inline constexpr FieldInfo kChannelRecordFields[] = {
    {"id", "栏目 ID"},
    {"reid", "上级栏目 ID"},
    {"topid", "顶级栏目 ID"},
    {"sortrank", "栏目排序"},
    {"typename", "栏目名称"},
    {"typedir", "栏目目录"},
    {"isdefault", "列表生成方式"},
    {"defaultname", "默认页文件名"},
    {"issend", "是否允许投稿"},
    {"channeltype", "栏目模型 ID"},
    {"maxpage", "最多生成页数"},
    {"ispart", "栏目属性（0 列表 1 封面 2 外链）"},
    {"corank", "浏览权限"},
    {"tempindex", "封面模板"},
    {"templist", "列表模板"},
    {"temparticle", "文档模板"},
    {"namerule", "文档命名规则"},
    {"namerule2", "列表命名规则"},
    {"modname", "模板风格名"},
    {"description", "栏目描述"},
    {"keywords", "栏目关键词"},
    {"seotitle", "SEO 标题"},
    {"moresite", "是否绑定域名"},
    {"sitepath", "绑定目录"},
    {"siteurl", "绑定域名"},
    {"ishidden", "是否隐藏"},
    {"cross", "交叉栏目方式"},
    {"crossid", "交叉栏目 ID"},
    {"content", "栏目内容（封面/单页栏目的 HTML）"},
    {"smalltypes", "分类信息小分类"},
    {"ctypename", "模型名称"},
    {"addtable", "模型附加表"},
    {"issystem", "模型类型（-1 单表）"},
};

// The article page's set is the only open one in this table. title gains a page number in dynamic
// browsing from page 2 on. description becomes the page's first 200 bytes of body from page 2.
// namehand, arcurl and fullname have values only when static pages are generated.
inline constexpr auto kFieldOnArticleFields = JoinTables(
    kArchiveIdAndStateFields,
    std::to_array<FieldInfo>({
        {"title", "标题（动态浏览第 2 页起后面加“(页码)”）"},
    }),
    kArchiveTitleStyleAndCreditFields,
    std::to_array<FieldInfo>({
        {"litpic", "缩略图地址（没有时换成默认图）"},
    }),
    kArchiveDatesAndKeywordsFields,
    kArchiveRatingFields,
    kArchiveVoteAndCommentFields,
    std::to_array<FieldInfo>({
        {"description", "摘要（分页第 2 页起换成本页正文开头 200 字节）"},
        {"filename", "自定义文件名（原样）"},
    }),
    kArchiveEditorialFields,
    std::to_array<FieldInfo>({
        {"reid", "所属栏目的上级栏目 ID"},
        {"typedir", "栏目目录（含 {cmspath} 之类的原始写法）"},
        {"addtable", "附加表名"},
        {"tags", "本文的 TAG，逗号分隔"},
        {"aid", "文档 ID"},
        {"position", "当前位置导航（带链接的 主页 > 栏目 > …）"},
        {"typename", "所属栏目名"},
        {"totalpage", "正文分页总页数"},
        {"picname", "同处理后的 litpic"},
        {"image", "缩略图 <img>（图片不是 jpg/gif/png 时为空）"},
        {"vote", "投票脚本 <script>（有 voteid 时）"},
        {"goodper", "好评百分比"},
        {"badper", "差评百分比"},
        {"nowpage", "当前页码"},
        {"displaytype", "st 静态生成 / dm 动态浏览"},
        {"namehand", "生成的文件名（不含扩展名，只在生成静态时有）"},
        {"arcurl", "文档网址（只在生成静态时有）"},
        {"fullname", "同 arcurl"},
        {"templet", "文档自定义模板"},
        {"redirecturl", "跳转网址"},
        {"userip", "发布者 IP"},
    }),
    kPageSiteAddressFields,
    std::to_array<FieldInfo>({
        {"array", "全部字段数组（配合 runphp）"},
    }));

// This set serves both channel and single-table list pages. Its title is the position text with >
// replaced by /. It is the only channel-record set here with rsslink.
inline constexpr auto kFieldOnListFields = JoinTables(
    kChannelRecordFields,
    std::to_array<FieldInfo>({
        {"position", "当前位置导航（带链接）"},
        {"title", "位置文字，> 换成 /（用于 <title>）"},
        {"typeid", "栏目 ID"},
        {"rsslink", "栏目 RSS 地址"},
    }),
    kPageSiteAddressFields,
    std::to_array<FieldInfo>({
        {"array", "全部字段数组（配合 runphp）"},
    }));

// Index and cover pages get the channel record, position, title and typeid like list pages, but no
// rsslink.
inline constexpr auto kFieldOnIndexCoverFields = JoinTables(
    kChannelRecordFields,
    std::to_array<FieldInfo>({
        {"position", "当前位置导航（带链接）"},
        {"title", "位置文字（用于 <title>）"},
        {"typeid", "栏目 ID"},
    }),
    kPageSiteAddressFields,
    std::to_array<FieldInfo>({
        {"array", "全部字段数组（配合 runphp）"},
    }));

// Single pages have their own record; body already has its tags parsed when ismake is 1.
inline constexpr auto kFieldOnSgPageFields = JoinTables(
    std::to_array<FieldInfo>({
        {"aid", "单页 ID"},
        {"title", "单页标题"},
        {"ismake", "内容是否含标签需要解析"},
        {"filename", "单页文件名"},
        {"keywords", "关键词"},
        {"template", "所用模板"},
        {"likeid", "相同标识"},
        {"description", "描述"},
        {"uptime", "更新时间戳"},
        {"body", "单页内容（ismake=1 时已解析其中的标签）"},
    }),
    kPageSiteAddressFields);

// On TAG pages, tag and title give the same current TAG.
inline constexpr auto kFieldOnTagFields = JoinTables(
    std::to_array<FieldInfo>({
        {"tag", "当前 TAG"},
        {"title", "当前 TAG（同 tag）"},
    }),
    kPageSiteAddressFields);

// On free-list pages, position repeats the title and channeltype is the list's model ID.
inline constexpr auto kFieldOnFreeListFields = JoinTables(
    std::to_array<FieldInfo>({
        {"aid", "自由列表 ID"},
        {"title", "自由列表标题"},
        {"position", "同标题"},
        {"keywords", "关键词"},
        {"description", "描述"},
        {"channeltype", "列表的模型 ID"},
    }),
    kPageSiteAddressFields);

// Special-topic pages give only the site addresses.
inline constexpr auto kFieldOnSpecialFields = JoinTables(kPageSiteAddressFields);

// Search pages, like special-topic pages, give only the site addresses.
inline constexpr auto kFieldOnSearchFields = JoinTables(kPageSiteAddressFields);

// The RSS set adds title, typelink, powerby and adminemail to the channel record. Unlike the other
// channel-record sets, it has neither kPageSiteAddressFields nor array.
inline constexpr auto kFieldOnRssFields = JoinTables(
    kChannelRecordFields,
    std::to_array<FieldInfo>({
        {"title", "位置文字"},
        {"typelink", "栏目完整网址"},
        {"powerby", "版权信息"},
        {"adminemail", "管理员邮箱"},
    }));

// All nine entries share the tag field and differ by pages, which combine page kinds with |. That
// lets one set serve list and single-table list pages, or index and cover pages. Each page kind
// appears in exactly one entry, so a page never matches two sets.
inline constexpr FieldSet kPageFieldsFieldSets[] = {
    // Open: <附加表字段>, <xxx_noteid / xxx_type>
    {.tag = "field", .pages = kArticlePage, .open = true, .fields = kFieldOnArticleFields},
    {.tag = "field", .pages = kListPage | kSgListPage, .open = false, .fields = kFieldOnListFields},
    {.tag = "field", .pages = kIndexPage | kCoverPage, .open = false, .fields = kFieldOnIndexCoverFields},
    {.tag = "field", .pages = kSgPage, .open = false, .fields = kFieldOnSgPageFields},
    {.tag = "field", .pages = kTagPage, .open = false, .fields = kFieldOnTagFields},
    {.tag = "field", .pages = kFreeListPage, .open = false, .fields = kFieldOnFreeListFields},
    {.tag = "field", .pages = kSpecialPage, .open = false, .fields = kFieldOnSpecialFields},
    {.tag = "field", .pages = kSearchPage, .open = false, .fields = kFieldOnSearchFields},
    {.tag = "field", .pages = kRssPage, .open = false, .fields = kFieldOnRssFields},
};

}  // namespace zentaro::dedecms::inventory_data
