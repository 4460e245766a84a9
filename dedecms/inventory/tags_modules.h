// Tags of the member centre and the optional modules (asks, books, groups, classifieds, feedback).
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/inventory.h"
#include "dedecms/inventory/sorted_tables.h"

namespace zentaro::dedecms::inventory_data {

// How many books of which kind; the book tags share their code.
inline constexpr AttributeInfo kBookSelectionAttributes[] = {
    {"row", "12", "", ValueKind::Number,
     "取多少本书。"},
    {"booktype", "-1", "-1|0|1", ValueKind::Choice,
     "-1 全部，0 小说，1 漫画。"},
    {"titlelen", "30", "", ValueKind::Number,
     "写在默认值表里，但代码未使用。"},
};

// The row template and the cover size the book tags read only when written.
inline constexpr AttributeInfo kBookRowTemplateAttributes[] = {
    {"innertext", "", "", ValueKind::Text,
     "不在默认值表里；写了才作为每条记录的样板。"},
    {"imgwidth", "", "", ValueKind::Number,
     "不在默认值表里：[field:imglink/] 中图片的宽度。"},
    {"imgheight", "", "", ValueKind::Number,
     "不在默认值表里：[field:imglink/] 中图片的高度。"},
};

// Attributes of ask. Each entry gives the name, the default, the allowed values joined by |, the
// kind and a Chinese note. An empty allowed-values string leaves the value free. qtype takes one
// of its four words, and tid's default 0 applies no category filter.
inline constexpr AttributeInfo kAskAttributes[] = {
    {"row", "6", "", ValueKind::Number,
     "取多少条。"},
    {"qtype", "new", "new|commend|ok|high", ValueKind::Choice,
     "问题类型：new 新问题，commend 推荐，ok 新解决，high 高分悬赏。"},
    {"tid", "0", "", ValueKind::Number,
     "问题分类 ID，0 不限。"},
    {"titlelen", "24", "", ValueKind::Number,
     "标题截断字节数。"},
};

// Attributes of asktype. tid and reid both pick categories. Per reid's note, any reid above 0
// overrides tid: with tid 5 and reid 2 the tag lists every subcategory, not only those under 5.
inline constexpr AttributeInfo kAsktypeAttributes[] = {
    {"tid", "0", "", ValueKind::Number,
     "只列出该分类的子分类。"},
    {"reid", "0", "", ValueKind::Number,
     "大于 0 时列出所有子分类（会盖过 tid）。"},
    {"name", "24", "", ValueKind::Text,
     "写在默认值表里，但代码未使用。"},
};

// Attributes of bookcontentlist, built by JoinTables from three parts. The first is the shared
// row/booktype/titlelen selection, the second is this tag's own orderby/author/keyword, and the
// third is the shared innertext/imgwidth/imgheight row template, nine names in all. The orderby
// choice commend is not a column: per its note it keeps only recommended books and sorts them by
// lastpost.
inline constexpr auto kBookcontentlistAttributes = JoinTables(
    kBookSelectionAttributes,
    std::to_array<AttributeInfo>({
        {"orderby", "lastpost", "lastpost|commend|click|weekcc|monthcc|pubdate|id", ValueKind::Choice,
         "排序字段（直接用作书表的列名，降序）；commend 表示只取推荐书并按 lastpost 排。"},
        {"author", "", "", ValueKind::Text,
         "按作者筛选（SQL LIKE）。"},
        {"keyword", "", "", ValueKind::Text,
         "关键词，逗号分隔，匹配作者、书名、关键词。"},
    }),
    kBookRowTemplateAttributes);

// Attributes of booklist, built in the same three parts with the same nine names and defaults as
// bookcontentlist; only the notes of orderby and keyword are shorter. A change to either shared
// table therefore reaches both book tags at once.
inline constexpr auto kBooklistAttributes = JoinTables(
    kBookSelectionAttributes,
    std::to_array<AttributeInfo>({
        {"orderby", "lastpost", "lastpost|commend|click|weekcc|monthcc|pubdate|id", ValueKind::Choice,
         "排序字段（降序）；commend 表示只取推荐书并按 lastpost 排。"},
        {"author", "", "", ValueKind::Text,
         "按作者筛选（SQL LIKE）。"},
        {"keyword", "", "", ValueKind::Text,
         "关键词，逗号分隔。"},
    }),
    kBookRowTemplateAttributes);

// Attributes of feedback. The two lengths cut different fields: titlelen cuts the title of the
// commented document and infolen cuts the comment text. Both are counted in bytes, not characters.
inline constexpr AttributeInfo kFeedbackAttributes[] = {
    {"row", "12", "", ValueKind::Number,
     "取多少条。"},
    {"titlelen", "24", "", ValueKind::Number,
     "[field:title/]（被评文档标题）截断字节数。"},
    {"infolen", "100", "", ValueKind::Number,
     "[field:msg/] 评论内容截断字节数。"},
};

// Attributes of group. orderby's choices end in the placeholder <column>, so besides threads any
// column of the group table is accepted as written. The sort is always descending.
inline constexpr AttributeInfo kGroupAttributes[] = {
    {"row", "6", "", ValueKind::Number,
     "取多少个。"},
    {"orderby", "threads", "threads|<column>", ValueKind::Choice,
     "排序字段（降序），直接用作圈子表列名。"},
    {"titlelen", "30", "", ValueKind::Number,
     "圈子名称截断字节数。"},
};

// Attributes of groupthread. Unlike group, the sort direction is its own attribute. orderway's
// kind ChoiceIgnoringCase, which no other choice in this file uses, marks desc and asc as matched
// without regard to case. orderby takes dateline, lastpost or any column of the thread table.
inline constexpr AttributeInfo kGroupthreadAttributes[] = {
    {"gid", "0", "", ValueKind::Number,
     "圈子 ID，0 全部。"},
    {"orderby", "dateline", "dateline|lastpost|<column>", ValueKind::Choice,
     "排序字段（主题表列名）。"},
    {"orderway", "desc", "desc|asc", ValueKind::ChoiceIgnoringCase,
     "排序方向。"},
    {"row", "12", "", ValueKind::Number,
     "取多少条。"},
    {"titlelen", "30", "", ValueKind::Number,
     "[field:subject/] 截断字节数。"},
};

// The one attribute of memberinfos. Its default 0 starts a fallback chain: on a content page mid 0
// shows the document's publisher, and with no publisher the member with ID 1 is shown.
inline constexpr AttributeInfo kMemberinfosAttributes[] = {
    {"mid", "0", "", ValueKind::Number,
     "会员 ID；0 时用当前文档的发布者，再没有就用 1。"},
};

// Attributes of memberlist. iscommend 0 applies no filter, while a value such as 2 keeps only
// members whose matt equals 2. orderby names a member-table column and sorts descending, so
// logintime lists the most recent logins first.
inline constexpr AttributeInfo kMemberlistAttributes[] = {
    {"row", "6", "", ValueKind::Number,
     "取多少人。"},
    {"iscommend", "0", "", ValueKind::Number,
     "大于 0 时只取该推荐级别(matt)的会员。"},
    {"orderby", "logintime", "logintime|mid|jointime|scores|money", ValueKind::Choice,
     "排序字段（会员表列名，降序）。"},
    {"signlen", "50", "", ValueKind::Number,
     "写在默认值表里，但代码未使用。"},
};

// Attributes of mynews. row defaults to 1, so a tag without attributes shows a single item.
inline constexpr AttributeInfo kMynewsAttributes[] = {
    {"row", "1", "", ValueKind::Number,
     "取多少条。"},
    {"titlelen", "24", "", ValueKind::Number,
     "写在默认值表里，但代码未使用。"},
};

// All twelve tags of this file, in alphabetical order of name. Every entry has no alias, uses the
// tag-library pages and has writtenInTemplates true. Only the two book tags are Single with
// InnerReading::None, since they take their row template from the innertext attribute. The rest
// are Either with [field:] inner templates, each falling back to the .htm file its meaning names
// when the inner text is empty. infoguide and infolink take no attributes, hence their empty
// lists.
inline constexpr TagInfo kModulesTags[] = {
    {
        .name = "ask",
        .aliasOf = "",
        .handler = "taglib:ask.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "问答模块的问题列表；没安装问答模块时输出提示文字。内层为空时用 asks.htm。",
        .attributes = kAskAttributes,
    },
    {
        .name = "asktype",
        .aliasOf = "",
        .handler = "taglib:asktype.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "问答模块的分类列表。内层为空时用 asks.htm。",
        .attributes = kAsktypeAttributes,
    },
    {
        .name = "bookcontentlist",
        .aliasOf = "",
        .handler = "taglib:bookcontentlist.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "连载模块：各书最新章节列表（内部调用 booklist 并附带最新章节字段）。标签内层文字不会被读取，只认 innertext 属性；默认用 bookcontentlist.htm。",
        .attributes = kBookcontentlistAttributes,
    },
    {
        .name = "booklist",
        .aliasOf = "",
        .handler = "taglib:booklist.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = true,
        .meaning = "连载模块：图书列表。标签内层文字不会被读取，只认 innertext 属性；默认用 booklist.htm。没装连载模块时输出提示文字。",
        .attributes = kBooklistAttributes,
    },
    {
        .name = "feedback",
        .aliasOf = "",
        .handler = "taglib:feedback.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "最新的已审核评论列表。内层为空时用 tag_feedback.htm。",
        .attributes = kFeedbackAttributes,
    },
    {
        .name = "group",
        .aliasOf = "",
        .handler = "taglib:group.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "圈子模块的圈子列表；没安装圈子模块时输出提示文字。内层为空时用 groups.htm。",
        .attributes = kGroupAttributes,
    },
    {
        .name = "groupthread",
        .aliasOf = "",
        .handler = "taglib:groupthread.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "圈子模块的主题列表。内层为空时用 groupthreads.htm。",
        .attributes = kGroupthreadAttributes,
    },
    {
        .name = "infoguide",
        .aliasOf = "",
        .handler = "taglib:infoguide.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "分类信息模型的地区/类型搜索表单。没有属性。内层为空时用 info_guide.htm。",
        .attributes = {},
    },
    {
        .name = "infolink",
        .aliasOf = "",
        .handler = "taglib:infolink.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "分类信息模型的地区与类型快捷链接。没有属性。内层为空时用 info_link.htm。",
        .attributes = {},
    },
    {
        .name = "memberinfos",
        .aliasOf = "",
        .handler = "taglib:memberinfos.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "显示一个会员的资料；常用于内容页显示发布者。内层为空时用 memberinfos.htm。",
        .attributes = kMemberinfosAttributes,
    },
    {
        .name = "memberlist",
        .aliasOf = "",
        .handler = "taglib:memberlist.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "会员列表。内层为空时用 memberlist.htm（要用 [field:…]，演示里写的 {dede:field.…} 不适用）。",
        .attributes = kMemberlistAttributes,
    },
    {
        .name = "mynews",
        .aliasOf = "",
        .handler = "taglib:mynews.lib.php",
        .pages = kTagLibraryPages,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = true,
        .meaning = "站内新闻（旧功能）。5.7.88 的安装脚本不再建 #@__mynews 表，而且在有栏目的页面里代码会因使用 $this 出错，基本不可用。内层为空时用 mynews.htm。",
        .attributes = kMynewsAttributes,
    },
};

}  // namespace zentaro::dedecms::inventory_data
