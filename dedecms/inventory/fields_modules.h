// [field:] names of the member and module tags.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/inventory.h"
#include "dedecms/inventory/sorted_tables.h"

namespace zentaro::dedecms::inventory_data {

// A member's record with its space address.
inline constexpr FieldInfo kMemberRowFields[] = {
    {"mid", "会员 ID"},
    {"mtype", "会员类型（个人/企业）"},
    {"userid", "登录名"},
    {"pwd", "密码散列（不要输出）"},
    {"uname", "昵称"},
    {"sex", "性别"},
    {"rank", "会员等级"},
    {"uptime", "升级时间"},
    {"exptime", "等级有效天数"},
    {"money", "金币"},
    {"email", "邮箱"},
    {"scores", "积分"},
    {"matt", "推荐级别（10 为管理员）"},
    {"spacesta", "空间状态"},
    {"face", "头像地址（为空时按性别换成默认头像）"},
    {"safequestion", "安全问题编号"},
    {"safeanswer", "安全问题答案（不要输出）"},
    {"jointime", "注册时间戳"},
    {"joinip", "注册 IP"},
    {"logintime", "最近登录时间戳"},
    {"loginip", "最近登录 IP"},
    {"checkmail", "邮箱验证状态"},
    {"spacename", "空间名称"},
    {"sign", "签名"},
    {"spaceurl", "会员空间网址"},
};

// feedback's msg has HTML and quotes stripped, is cut to infolen and loses quotes and line breaks.
// title is cut to titlelen while arctitle stays whole, and username is guest for visitors.
inline constexpr FieldInfo kFeedbackFields[] = {
    {"id", "评论 ID"},
    {"aid", "被评文档 ID"},
    {"typeid", "栏目 ID"},
    {"username", "评论人（游客为 guest）"},
    {"arctitle", "被评文档标题（完整）"},
    {"ip", "评论 IP"},
    {"ischeck", "是否已审核"},
    {"dtime", "评论时间戳"},
    {"mid", "会员 ID"},
    {"bad", "反对数"},
    {"good", "支持数"},
    {"ftype", "评论类型（feedback/good/bad）"},
    {"face", "表情编号"},
    {"msg", "评论内容：去掉 HTML 和引用、截断到 infolen、删除引号与换行"},
    {"title", "被评文档标题，截断到 titlelen"},
};

// memberlist passes the member row through unchanged, pwd and safeanswer included, whose
// descriptions say they must not be output.
inline constexpr auto kMemberlistFields = JoinTables(kMemberRowFields);

// memberinfos adds rankname, the level's name, to the member row.
inline constexpr auto kMemberinfosFields = JoinTables(
    kMemberRowFields,
    std::to_array<FieldInfo>({
        {"rankname", "会员等级名称"},
    }));

// tid and tidname give the second-level category when there is one, while tid2 and tid2name name
// it directly.
inline constexpr FieldInfo kAskFields[] = {
    {"id", "问题 ID"},
    {"tid", "分类 ID（有二级分类时为二级）"},
    {"tidname", "分类名（有二级分类时为二级）"},
    {"tid2", "二级分类 ID"},
    {"tid2name", "二级分类名"},
    {"title", "问题标题（截断）"},
    {"dateline", "提问时间戳"},
    {"url", "问题网址"},
};

// asktype gives each category with its parent's ID in reid.
inline constexpr FieldInfo kAsktypeFields[] = {
    {"id", "分类 ID"},
    {"name", "分类名"},
    {"reid", "上级分类 ID"},
    {"typeurl", "分类网址"},
};

// icon repeats groupimg; groupname is truncated.
inline constexpr FieldInfo kGroupFields[] = {
    {"groupid", "圈子 ID"},
    {"groupname", "圈子名（截断）"},
    {"groupimg", "圈子图标"},
    {"icon", "同 groupimg"},
    {"url", "圈子网址"},
};

// groupthread gives both the thread's url and its group's groupurl.
inline constexpr FieldInfo kGroupthreadFields[] = {
    {"subject", "主题标题（截断）"},
    {"gid", "圈子 ID"},
    {"tid", "主题 ID"},
    {"lastpost", "最后回复时间戳"},
    {"groupname", "圈子名"},
    {"url", "主题网址"},
    {"groupurl", "圈子网址"},
};

// booklist and bookcontentlist share these names, but contenttitle and contentid have values only
// in bookcontentlist. ischeck is status text rather than a flag. title, typename and url repeat
// bookname, classname and bookurl, and autoindex starts at 1.
inline constexpr FieldInfo kBooklistFields[] = {
    {"id", "书 ID"},
    {"catid", "分类 ID"},
    {"ischeck", "连载状态文字（已完成连载 / 连载中...）"},
    {"booktype", "0 小说，1 漫画"},
    {"iscommend", "是否推荐"},
    {"click", "点击数"},
    {"bookname", "书名"},
    {"lastpost", "最后更新时间戳"},
    {"author", "作者"},
    {"mid", "会员 ID"},
    {"litpic", "封面图"},
    {"pubdate", "发布时间戳"},
    {"weekcc", "周点击"},
    {"monthcc", "月点击"},
    {"description", "简介"},
    {"classname", "分类名"},
    {"typename", "分类名（同 classname）"},
    {"catalogtype", "分类的图书类型"},
    {"title", "书名（同 bookname）"},
    {"contenttitle", "最新章节标题（只有 bookcontentlist 有值）"},
    {"contentid", "最新章节 ID（只有 bookcontentlist 有值）"},
    {"contenturl", "最新章节网址"},
    {"dmbookurl", "动态书页网址"},
    {"bookurl", "书的静态网址"},
    {"url", "同 bookurl"},
    {"catalogurl", "分类网址"},
    {"cataloglink", "分类链接 <a>"},
    {"booklink", "书名链接 <a>"},
    {"contentlink", "最新章节链接 <a>"},
    {"imglink", "封面图链接（宽高来自 imgwidth/imgheight 属性）"},
    {"booktypename", "小说 / 漫画"},
    {"global.autoindex", "[field:global.autoindex/]：从 1 开始"},
};

// bookcontentlist's names are booklist's, meaning for meaning.
inline constexpr auto kBookcontentlistFields = JoinTables(kBooklistFields);

// infoguide's nativeplace and infotype are ready-made select boxes, nativeplace also carrying its
// hidden field and script.
inline constexpr FieldInfo kInfoguideFields[] = {
    {"nativeplace", "地区选择框（含隐藏域与脚本）"},
    {"infotype", "信息类型选择框"},
    {"typeid", "分类信息栏目 ID"},
};

// infolink gives link lists instead of select boxes, plus the links meaning any place and any
// type.
inline constexpr FieldInfo kInfolinkFields[] = {
    {"nativeplace", "地区链接列表"},
    {"infotype", "信息类型链接列表"},
    {"typeid", "栏目 ID"},
    {"channelid", "模型 ID"},
    {"linkallplace", "“不限”地区链接"},
    {"linkalltype", "“不限”类型链接"},
};

// Every set here applies on kEverywhere. mynews is the only open set and lists no names of its
// own, taking the columns its comment names.
inline constexpr FieldSet kModulesFieldSets[] = {
    {.tag = "feedback", .pages = kEverywhere, .open = false, .fields = kFeedbackFields},
    {.tag = "memberlist", .pages = kEverywhere, .open = false, .fields = kMemberlistFields},
    {.tag = "memberinfos", .pages = kEverywhere, .open = false, .fields = kMemberinfosFields},
    {.tag = "ask", .pages = kEverywhere, .open = false, .fields = kAskFields},
    {.tag = "asktype", .pages = kEverywhere, .open = false, .fields = kAsktypeFields},
    {.tag = "group", .pages = kEverywhere, .open = false, .fields = kGroupFields},
    {.tag = "groupthread", .pages = kEverywhere, .open = false, .fields = kGroupthreadFields},
    {.tag = "booklist", .pages = kEverywhere, .open = false, .fields = kBooklistFields},
    {.tag = "bookcontentlist", .pages = kEverywhere, .open = false, .fields = kBookcontentlistFields},
    // Open: <列名>
    {.tag = "mynews", .pages = kEverywhere, .open = true, .fields = {}},
    {.tag = "infoguide", .pages = kEverywhere, .open = false, .fields = kInfoguideFields},
    {.tag = "infolink", .pages = kEverywhere, .open = false, .fields = kInfolinkFields},
};

}  // namespace zentaro::dedecms::inventory_data
