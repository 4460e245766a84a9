// The tags of DedeCMS's second template engine (DedeTemplate,
// include/dedetemplate.class.php: the member centre and some plus/ pages):
// its own tags (CompilerOneTag) and the five include/tpllib/plus_*.php tags
// that DedeCMS 5.7.88 ships, with the attributes each reads and their
// defaults (second-engine.md of the DedeCMS facts). Written by hand.
#pragma once

#include "dedecms/inventory/inventory.h"

#include <span>
#include <string_view>

namespace zentaro::dedecms {

// How a written name (lower-cased) is matched to an entry, as the engine's
// tests do.
enum class MemberNameMatch : unsigned char {
    Exact,           // the name itself
    Prefix,          // any name that starts with it ("key", "keyword", "key2": the engine's
                     // test has no end anchor)
    Digits,          // the name, then digits only ("if", "if2")
    TrailingDigits,  // a tpllib tag: the trailing digits are dropped before the file is looked up
};

struct MemberTagInfo {
    std::string_view name;
    MemberNameMatch match;
    // Every written attribute is handed on (to DataListCP or a tpllib
    // function whose list is not known): none is unknown.
    bool readsAnyAttribute;
    // Reads the head as code, not attributes (if: condition, php: code).
    bool headIsCode;
    std::string_view handler;  // where DedeCMS handles it
    std::string_view meaning;  // a short Chinese sentence for designers
    std::span<const AttributeInfo> attributes;
};

namespace inventory_data {

inline constexpr AttributeInfo kMemberNameFunction[] = {
    {"name", "", "", ValueKind::Text, "变量名；点号写法里的 .xxx 就是它（a.b.c 读作 a['b']['c']）。"},
    {"function", "", "", ValueKind::Text, "输出前调用的函数，@me 代表变量的值。"},
};

inline constexpr AttributeInfo kMemberVar[] = {
    {"name", "", "", ValueKind::Text, "$_vars 数组里的键；点号写法里的 .xxx 就是它。"},
    {"function", "", "", ValueKind::Text, "输出前调用的函数，@me 代表变量的值。"},
    {"default", "", "", ValueKind::Text, "变量为空时输出的文字。"},
};

inline constexpr AttributeInfo kMemberObject[] = {
    {"name", "", "", ValueKind::Text, "写成 对象名->属性名，对象是同名的全局变量。"},
    {"function", "", "", ValueKind::Text, "输出前调用的函数，@me 代表变量的值。"},
};

inline constexpr AttributeInfo kMemberConfig[] = {
    {"name", "", "", ValueKind::Text, "模板配置项的名称。"},
    {"value", "", "", ValueKind::Text, "模板配置项的值，程序用 GetConfig 读取。"},
};

inline constexpr AttributeInfo kMemberValue[] = {
    {"name", "", "", ValueKind::Text, "数组元素的键；不写时输出整个 $valueN。"},
};

inline constexpr AttributeInfo kMemberEcho[] = {
    {"code", "", "", ValueKind::Text, "内层文字为空时原样输出的文字；有内层文字时输出以它为名的变量。"},
};

inline constexpr AttributeInfo kMemberArray[] = {
    {"name", "", "", ValueKind::Text, "要循环的全局数组名；写成带括号的方法调用时调用页面对象的方法。"},
    {"key", "", "", ValueKind::Text, "键变量名的后缀：key='2' 时用 $key2，与 {dede:key2/} 配对。"},
    {"value", "", "", ValueKind::Text, "值变量名的后缀：value='2' 时用 $value2，与 {dede:value2/} 配对。"},
};

inline constexpr AttributeInfo kMemberInclude[] = {
    {"file", "", "", ValueKind::Text, "要插入的模板文件，在本模板所在目录或上一级目录里找。"},
    {"filename", "", "", ValueKind::Text, "同 file；只在 file 为空时才用。"},
};

inline constexpr AttributeInfo kMemberLabel[] = {
    {"bind", "", "", ValueKind::Text, "输出这个 PHP 表达式（通常是函数调用）的值。"},
};

// The block attributes every tpllib tag reads besides its own.
#define ZENTARO_MEMBER_BLOCK_ATTRIBUTES                                                                   \
    {"bind", "", "", ValueKind::Text, "取数据的函数；不写时调用 include/tpllib/plus_标签名.php。"},        \
        {"bindtype", "", "", ValueKind::Text, "写了任何值时 bind 是普通函数，否则是页面对象的方法。"},      \
        {"rstype", "", "", ValueKind::Text, "写 string 时直接输出结果，否则把结果当列表循环内层文字。"},    \
        {"resulttype", "", "", ValueKind::Text, "同 rstype，两者都写时以它为准。"}

inline constexpr AttributeInfo kMemberAsk[] = {
    {"titlelen", "40", "", ValueKind::Number, "标题最多字节数。"},
    {"row", "8", "", ValueKind::Number, "条数。"},
    {"typeid", "0", "", ValueKind::Number, "问答栏目 ID，0 为全部。"},
    {"sort", "", "", ValueKind::Text, "排序方式。"},
    ZENTARO_MEMBER_BLOCK_ATTRIBUTES,
};

inline constexpr AttributeInfo kMemberChannel[] = {
    {"typeid", "0", "", ValueKind::Number, "栏目 ID。"},
    {"reid", "0", "", ValueKind::Number, "上级栏目 ID。"},
    {"row", "100", "", ValueKind::Number, "条数。"},
    {"type", "son", "", ValueKind::Text, "取哪些栏目（如 son 下级栏目）。"},
    {"currentstyle", "", "", ValueKind::Text, "当前栏目的样式。"},
    ZENTARO_MEMBER_BLOCK_ATTRIBUTES,
};

inline constexpr AttributeInfo kMemberMemberlist[] = {
    {"row", "6", "", ValueKind::Number, "条数。"},
    {"iscommend", "0", "", ValueKind::Number, "只取推荐会员。"},
    {"orderby", "logintime", "", ValueKind::Text, "排序字段。"},
    {"signlen", "50", "", ValueKind::Number, "签名最多字节数。"},
    ZENTARO_MEMBER_BLOCK_ATTRIBUTES,
};

inline constexpr AttributeInfo kMemberNewvisitor[] = {
    {"titlelen", "30", "", ValueKind::Number, "名称最多字节数。"},
    {"infolen", "200", "", ValueKind::Number, "简介最多字节数。"},
    {"row", "6", "", ValueKind::Number, "条数。"},
    ZENTARO_MEMBER_BLOCK_ATTRIBUTES,
};

inline constexpr AttributeInfo kMemberSpacenewart[] = {
    {"channel", "1", "", ValueKind::Number, "内容模型 ID。"},
    {"titlelen", "30", "", ValueKind::Number, "标题最多字节数。"},
    {"infolen", "200", "", ValueKind::Number, "简介最多字节数。"},
    {"row", "8", "", ValueKind::Number, "条数。"},
    {"imgwidth", "120", "", ValueKind::Number, "缩略图宽度。"},
    {"imgheight", "90", "", ValueKind::Number, "缩略图高度。"},
    ZENTARO_MEMBER_BLOCK_ATTRIBUTES,
};

#undef ZENTARO_MEMBER_BLOCK_ATTRIBUTES

inline constexpr std::string_view kMemberEngine = "engine:include/dedetemplate.class.php";

// Sorted by name.
inline constexpr MemberTagInfo kMemberTags[] = {
    {"array", MemberNameMatch::Prefix, false, false, kMemberEngine, "循环一个全局数组，内层用 {dede:key/} 和 {dede:value/}。", kMemberArray},
    {"ask", MemberNameMatch::TrailingDigits, false, false, "tpllib:plus_ask.php", "问答列表。", kMemberAsk},
    {"cfg", MemberNameMatch::Exact, false, false, kMemberEngine, "输出系统配置变量 $cfg_xxx（写 {dede:cfg.xxx/}）。", kMemberNameFunction},
    {"channel", MemberNameMatch::TrailingDigits, false, false, "tpllib:plus_channel.php", "栏目列表。", kMemberChannel},
    {"config", MemberNameMatch::Exact, true, false, kMemberEngine, "设置一个模板配置项，不输出内容。", kMemberConfig},
    {"datalist", MemberNameMatch::Exact, true, false, kMemberEngine, "分页列表的数据循环（DataListCP），内层用 {dede:field.xxx/}。", {}},
    {"echo", MemberNameMatch::Exact, false, false, kMemberEngine, "输出内层文字命名的变量。", kMemberEcho},
    {"field", MemberNameMatch::Exact, false, false, kMemberEngine, "输出当前记录 $fields 的一个字段（写 {dede:field.xxx/}）。", kMemberNameFunction},
    {"global", MemberNameMatch::Exact, false, false, kMemberEngine, "输出一个全局变量（写 {dede:global.xxx/}）。", kMemberNameFunction},
    {"if", MemberNameMatch::Digits, false, true, kMemberEngine, "条件块，标签名后面整段是 PHP 条件，内层可用 {else}。", {}},
    {"include", MemberNameMatch::Exact, false, false, kMemberEngine, "插入另一个模板文件。", kMemberInclude},
    {"key", MemberNameMatch::Prefix, false, false, kMemberEngine, "在 array 循环里输出当前键 $key（keyN 对应 $keyN）。", {}},
    {"label", MemberNameMatch::Exact, false, false, kMemberEngine, "输出 bind 写的 PHP 表达式的值。", kMemberLabel},
    {"memberlist", MemberNameMatch::TrailingDigits, false, false, "tpllib:plus_memberlist.php", "会员列表。", kMemberMemberlist},
    {"name", MemberNameMatch::Exact, false, false, kMemberEngine, "输出一个 PHP 变量 $xxx（写 {dede:name.xxx/}）。", kMemberNameFunction},
    {"newvisitor", MemberNameMatch::TrailingDigits, false, false, "tpllib:plus_newvisitor.php", "空间最近访客。", kMemberNewvisitor},
    {"object", MemberNameMatch::Exact, false, false, kMemberEngine, "输出全局对象的一个属性（name='对象->属性'）。", kMemberObject},
    {"pagelist", MemberNameMatch::Exact, true, false, kMemberEngine, "分页列表的页码（DataListCP）。", {}},
    {"php", MemberNameMatch::Exact, false, true, kMemberEngine, "执行 PHP 代码（内层文字，或标签名后面的文字）。", {}},
    {"spacenewart", MemberNameMatch::TrailingDigits, false, false, "tpllib:plus_spacenewart.php", "空间最新文章。", kMemberSpacenewart},
    {"value", MemberNameMatch::Prefix, false, false, kMemberEngine, "在 array 循环里输出当前值 $value（valueN 对应 $valueN）。", kMemberValue},
    {"var", MemberNameMatch::Exact, false, false, kMemberEngine, "输出模板变量 $_vars 的一项（写 {dede:var.xxx/}）。", kMemberVar},
};

}  // namespace inventory_data

// The entry the engine uses for a tag name (lower-cased, as the reader keeps
// it), in the engine's order of tests; null when the engine looks for a
// tpllib file that DedeCMS 5.7.88 does not ship (the tag outputs nothing).
inline const MemberTagInfo* FindMemberTag(std::string_view name) {
    const auto entry = [](std::string_view n) -> const MemberTagInfo* {
        for (const MemberTagInfo& t : inventory_data::kMemberTags) {
            if (t.name == n) return &t;
        }
        return nullptr;
    };
    const auto digitsOnly = [](std::string_view s) {
        for (const char c : s) {
            if (c < '0' || c > '9') return false;
        }
        return true;
    };
    // CompilerOneTag's order: config global cfg name object var field, then
    // key*/value* by prefix, if/ifN, echo, php, array* by prefix, include,
    // label, datalist, pagelist; anything else is a tpllib tag.
    for (const std::string_view exact : {"config", "global", "cfg", "name", "object", "var", "field"}) {
        if (name == exact) return entry(exact);
    }
    if (name.starts_with("key")) return entry("key");
    if (name.starts_with("value")) return entry("value");
    if (name.starts_with("if") && digitsOnly(name.substr(2))) return entry("if");
    if (name == "echo" || name == "php") return entry(name);
    if (name.starts_with("array")) return entry("array");
    for (const std::string_view exact : {"include", "label", "datalist", "pagelist"}) {
        if (name == exact) return entry(exact);
    }
    std::string_view base = name;
    while (!base.empty() && base.back() >= '0' && base.back() <= '9') base.remove_suffix(1);
    const MemberTagInfo* t = entry(base);
    return t != nullptr && t->match == MemberNameMatch::TrailingDigits ? t : nullptr;
}

}  // namespace zentaro::dedecms
