// Renderers of content-model field types and the formats stored in field values.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/inventory.h"

namespace zentaro::dedecms::inventory_data {

// The one attribute of channel/img, written on the field tag itself. When it is left out, the
// image count per page follows the stored pagestyle. For example, value 3 with row 3 and col 4
// inserts #p# after every 12 images, and value 2 inserts it after each image. With no setting at
// all the count is also 12.
inline constexpr AttributeInfo kChannelImgAttributes[] = {
    {"pagesize", "", "", ValueKind::Number,
     "写在 {dede:field name='imgurls' pagesize='…'} 上：每多少张图插入一个分页符 #p#；省略时按图集设置（pagestyle 1 用每页张数，2 为 1，3 为行×列，都没有时 12）。"},
};

// The one attribute of channel/specialtopic. Its value is matched against the noteid of the stored
// specnote nodes (see kSpecnoteAttributes), so only the node with that identifier is rendered.
inline constexpr AttributeInfo kChannelSpecialtopicAttributes[] = {
    {"noteid", "", "", ValueKind::Text,
     "写在 {dede:field name='note' noteid='…'/} 上：只输出该标识的专题节点。"},
};

// Attributes of a stored {dede:img} entry. Here and in the other data tables below every default
// is empty, since each value comes from the stored field rather than from the template. An empty
// ddimg makes the original image serve as the small one.
inline constexpr AttributeInfo kImgAttributes[] = {
    {"ddimg", "", "", ValueKind::Text,
     "小图地址（为空时用原图）。"},
    {"text", "", "", ValueKind::Text,
     "图片说明。"},
    {"width", "", "", ValueKind::Number,
     "原图宽度。"},
    {"height", "", "", ValueKind::Number,
     "原图高度。"},
};

// Settings at the head of an imgurls value. value decides which size attributes count: 1 reads
// pagepicnum, 3 reads row and col, and 2 needs neither because it shows one image per page. These
// same settings give channel/img's pagesize its default.
inline constexpr AttributeInfo kPagestyleAttributes[] = {
    {"value", "", "1|2|3", ValueKind::Choice,
     "图集展示方式：1 多页多图，2 每页一张，3 缩略图列表。"},
    {"maxwidth", "", "", ValueKind::Number,
     "大图最大宽度。"},
    {"ddmaxwidth", "", "", ValueKind::Number,
     "小图最大宽度。"},
    {"pagepicnum", "", "", ValueKind::Number,
     "方式 1 时每页张数。"},
    {"row", "", "", ValueKind::Number,
     "方式 3 时行数。"},
    {"col", "", "", ValueKind::Number,
     "方式 3 时列数。"},
};

// Attributes of a stored {dede:link}. islocal lists 1 as its only choice, so the table offers no
// written value for the non-local case. text is the server name shown with the link.
inline constexpr AttributeInfo kLinkAttributes[] = {
    {"text", "", "", ValueKind::Text,
     "下载服务器名称。"},
    {"islocal", "", "1", ValueKind::Choice,
     "1 表示本地地址。"},
};

// Attributes of a stored specnote node, fourteen in all. isauto switches the source: 1 fetches
// documents by keywords and typeid, while 0 uses the document IDs in idlist. An empty rownum
// becomes 40. col, titlelen, infolen and the image sizes shape the list that the node's [field:]
// template renders.
inline constexpr AttributeInfo kSpecnoteAttributes[] = {
    {"name", "", "", ValueKind::Text,
     "节点名称。"},
    {"noteid", "", "", ValueKind::Text,
     "节点标识。"},
    {"isauto", "", "0|1", ValueKind::Choice,
     "1 表示按 keywords 与 typeid 自动取文档。"},
    {"idlist", "", "", ValueKind::Text,
     "手工指定的文档 ID 列表。"},
    {"rownum", "", "", ValueKind::Number,
     "文档条数（空时 40）。"},
    {"keywords", "", "", ValueKind::Text,
     "自动模式的关键词。"},
    {"typeid", "", "", ValueKind::Text,
     "自动模式的栏目。"},
    {"col", "", "", ValueKind::Number,
     "列数。"},
    {"titlelen", "", "", ValueKind::Number,
     "标题长度。"},
    {"infolen", "", "", ValueKind::Number,
     "摘要长度。"},
    {"imgwidth", "", "", ValueKind::Number,
     "缩略图宽度。"},
    {"imgheight", "", "", ValueKind::Number,
     "缩略图高度。"},
    {"channel", "", "", ValueKind::Number,
     "内容模型 ID。"},
    {"att", "", "", ValueKind::Text,
     "自定义属性。"},
};

// Eight entries in two groups. The four channel/ entries are field renderers, not tags written in
// templates. They run on the list, single-list, article, special and free-list pages, except
// channel/specialtopic, which runs only on article pages. The four after them are data formats
// stored in field values (pages kStoredData). img and link are Block with InnerReading::None
// because their inner text is a value, while specnote's inner text is a template.
// writtenInTemplates is false in all eight.
inline constexpr TagInfo kStoredFormatsTags[] = {
    {
        .name = "channel/img",
        .aliasOf = "",
        .handler = "taglib:channel/img.lib.php",
        .pages = kListPage | kSgListPage | kArticlePage | kSpecialPage | kFreeListPage,
        .form = TagForm::Either,
        .inner = InnerReading::Fields,
        .writtenInTemplates = false,
        .meaning = "不是模板标签：内容模型里类型为 img 的字段（如图集的 imgurls）在输出时调用的函数 ch_img。用法是 {dede:field name='imgurls'}…{/dede:field}，内层是每张图的样板（为空时用 channel_article_image.htm），字段见 fields.tsv。字段值本身是 {dede:pagestyle/}{dede:img}…{/dede:img} 数据。列表类页面里（字段在 listfields 中时）用默认样板。",
        .attributes = kChannelImgAttributes,
    },
    {
        .name = "channel/softlinks",
        .aliasOf = "",
        .handler = "taglib:channel/softlinks.lib.php",
        .pages = kListPage | kSgListPage | kArticlePage | kSpecialPage | kFreeListPage,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = false,
        .meaning = "不是模板标签：类型为 softlinks 的字段（软件的下载地址）输出时调用的 ch_softlinks。读取字段值里的 {dede:link text='服务器名' islocal='1'}地址{/dede:link} 数据，按 channel_downlinks.htm 生成下载链接；软件频道设置为“跳转到下载页”时只输出下载页链接。没有可用属性（type 的读取已被注释掉）。",
        .attributes = {},
    },
    {
        .name = "channel/specialtopic",
        .aliasOf = "",
        .handler = "taglib:channel/specialtopic.lib.php",
        .pages = kArticlePage,
        .form = TagForm::Either,
        // Each {dede:specnote} node of the stored value is a [field:] template with arclist's
        // names.
        .inner = InnerReading::Fields,
        .writtenInTemplates = false,
        .meaning = "不是模板标签：类型为 specialtopic 的字段（专题的 note 节点）输出时调用的 ch_specialtopic，用法 {dede:field name='note'/}。字段值是若干 {dede:specnote …}样板{/dede:specnote} 数据，每个节点套用 channel_spec_note.htm。注意：它调用 lib_arclistDone 时参数位置比函数定义少一个（缺 notypeid），节点里的 rownum/col/titlelen 等会落到错误的参数上。",
        .attributes = kChannelSpecialtopicAttributes,
    },
    {
        .name = "channel/stepselect",
        .aliasOf = "",
        .handler = "taglib:channel/stepselect.lib.php",
        .pages = kListPage | kSgListPage | kArticlePage | kSpecialPage | kFreeListPage,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = false,
        .meaning = "不是模板标签：类型为 stepselect（联动类别，如地区）的字段输出时调用的 ch_stepselect，把存储的数字编号换成“上级 -- 下级”名称。没有属性。",
        .attributes = {},
    },
    {
        .name = "img",
        .aliasOf = "",
        .handler = "taglib:channel/img.lib.php + taglib:productimagelist.lib.php",
        .pages = kStoredData,
        .form = TagForm::Block,
        // The inner text is the picture's address: a value, not a template.
        .inner = InnerReading::None,
        .writtenInTemplates = false,
        .meaning = "（数据格式，不是模板标签）图集 imgurls 字段值里的一张图：{dede:img ddimg='…' text='…' width='…' height='…'} 图片地址 {/dede:img}，内层是图片地址。",
        .attributes = kImgAttributes,
    },
    {
        .name = "pagestyle",
        .aliasOf = "",
        .handler = "taglib:channel/img.lib.php",
        .pages = kStoredData,
        .form = TagForm::Single,
        .inner = InnerReading::None,
        .writtenInTemplates = false,
        .meaning = "（数据格式）图集 imgurls 字段值开头的显示设置。",
        .attributes = kPagestyleAttributes,
    },
    {
        .name = "link",
        .aliasOf = "",
        .handler = "taglib:channel/softlinks.lib.php",
        .pages = kStoredData,
        .form = TagForm::Block,
        // The inner text is the download address: a value, not a template.
        .inner = InnerReading::None,
        .writtenInTemplates = false,
        .meaning = "（数据格式）软件 softlinks 字段值里的一个下载地址：{dede:link text='服务器名' islocal='1'} 地址 {/dede:link}。",
        .attributes = kLinkAttributes,
    },
    {
        .name = "specnote",
        .aliasOf = "",
        .handler = "taglib:channel/specialtopic.lib.php",
        .pages = kStoredData,
        .form = TagForm::Either,
        // The node's inner text is a [field:] template with arclist's names.
        .inner = InnerReading::Fields,
        .writtenInTemplates = false,
        .meaning = "（数据格式）专题 note 字段值里的一个节点，内层是该节点的文档列表样板（[field:…]）。",
        .attributes = kSpecnoteAttributes,
    },
};

}  // namespace zentaro::dedecms::inventory_data
