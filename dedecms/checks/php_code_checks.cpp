/*
 * Turns a tag's PHP (a function attribute's value or a runphp body) into a CodeInFile, which holds
 * the code's bytes and where they sit in the file, then hands it to php::ReadTemplateCode. From
 * that reading it reports D011 for code PHP refuses to parse, or D110 for each call that no known
 * function list covers. Every finding's range comes from CodeInFile::RangeOf, so it points at the
 * written bytes when they match the code exactly. Otherwise it points at one fallback spot, such
 * as the attribute's value or key.
 */
#include "dedecms/checks/php_code_checks.h"

#include "dedecms/php/code_check.h"
#include "dedecms/php/known_functions.h"

#include <algorithm>
#include <optional>

namespace zentaro::dedecms {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Where the code stands in the file: its bytes as the engine holds them and,
// where those are the bytes written, the offset of the first. Otherwise
// (escapes the engine took out) every position falls on `fallback`.
struct CodeInFile {
    std::string_view code;
    std::optional<std::size_t> at;
    std::size_t fallback = 0;
    std::size_t written = 0;  // length as written, for the fallback's range

    // Clamps the range to the code's end. With at=100, code of 10 bytes, offset 8 and length 5,
    // the range is {108, 110}. A zero length still covers one byte.
    ByteRange RangeOf(std::size_t codeOffset, std::size_t length) const {
        if (!at) return {fallback, fallback + std::max<std::size_t>(written, 1)};
        // An offset at or past the code's end falls on the code's last byte. For empty code it
        // falls on `at` itself.
        if (codeOffset >= code.size()) {
            // In what the engine put after the code: point at its last byte.
            const std::size_t last = *at + (code.empty() ? 0 : code.size() - 1);
            return {last, last + 1};
        }
        return {*at + codeOffset, *at + std::min(codeOffset + std::max<std::size_t>(length, 1), code.size())};
    }
};

std::string_view PlaceWord(php::CodePlace place) {
    return place == php::CodePlace::PageRunPhp ? "runphp 的代码" : "function 属性";
}

// The nearest of the functions templates call most to a likely
// misspelling ("MyDtae"), as it is usually written.
std::string NearestFunction(std::string_view name) {
    static constexpr std::string_view kCommon[] = {
        "MyDate", "cn_substr", "cn_substrR", "Html2Text", "GetDateMk", "GetDateTimeMk", "GetMkTime",
        "date", "strtotime", "substr", "mb_substr", "str_replace", "trim", "strip_tags", "htmlspecialchars",
        "strlen", "mb_strlen", "intval", "floor", "ceil", "round", "number_format", "explode", "implode", "strtolower",
        "strtoupper", "ucfirst", "sprintf", "preg_replace", "urlencode", "md5", "nl2br", "addslashes", "stripslashes",
        "in_array", "count", "is_numeric", "str_pad", "strpos", "ltrim", "rtrim", "GetOneTypeUrlA",
        "GetTypeUrl", "GetPinyin", "GetCurUrl", "LitImgUrls", "GetTags", "rand", "mt_rand", "time", "iconv",
        "utf82gb", "gb2utf8", "dede_htmlspecialchars", "Text2Html", "HtmlReplace", "GetSonIds", "GetTopid",
    };
    // Built once, on first use. Each entry sits at the same index as its kCommon name, so the
    // match found below maps back to its usual spelling.
    static const std::vector<std::string> lower = [] {
        std::vector<std::string> names;
        for (const std::string_view n : kCommon) names.push_back(LowerAscii(n));
        return names;
    }();
    const std::string_view nearest = NearestName(name, lower);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (lower[i] == nearest) return std::string(kCommon[i]);
    }
    // Reached when NearestName returns a name that is not in the list.
    return {};
}

// A name counts as known if the site's functions have it, or, in member-engine code, if DedeCMS
// scripts define it. Failing both, it is known if it matches any name in the options' functions
// list, compared in lower case.
bool KnownTo(CheckContext& context, std::string_view name, php::CodePlace place) {
    if (PhpFindsFunction(context.siteFunctions(), name)) return true;
    if (place == php::CodePlace::MemberFunction && php::IsDedeCmsScriptFunction(name)) return true;
    std::string lower = LowerAscii(name);
    // A call written as \name is compared without the leading backslash.
    if (!lower.empty() && lower.front() == '\\') lower.erase(0, 1);
    for (const std::string& named : context.options().functions) {
        if (LowerAscii(named) == lower) return true;
    }
    return false;
}

// Each piece of code ends with at most one D011, or else with any number of D110 findings, never
// both. D110 runs only on code that fully parses.
void Check(CheckContext& context, const CodeInFile& where, php::CodePlace place, std::string_view memberVariable = {}) {
    if (where.code.empty()) return;
    const php::CodeReading reading = php::ReadTemplateCode(where.code, place, memberVariable);
    if (reading.verdict == php::CodeReading::Verdict::Refused) {
        const ByteRange at = where.RangeOf(reading.stopInCode, 1);
        const std::string statement = context.Quote(std::string_view(reading.statement), 120);
        // The parser's words end in what DedeCMS then does, which the message says once.
        std::string problem = reading.problem;
        if (const std::size_t cut = problem.find("，DedeCMS"); cut != std::string::npos) problem.resize(cut);
        // The quote covers up to 12 bytes from the stop. Past the code's end the message says the
        // code ends incomplete.
        const std::string stop = reading.stopInCode >= where.code.size()
                                     ? "读到代码末尾还不完整"
                                     : "读到 " + context.Quote(ByteRange{at.begin, at.begin + 12}, 8) + " 处停止";
        context.Add(CheckId::D011, at,
                    std::string(PlaceWord(place)) + "的 PHP 代码有语法错误（" + problem + "）：" + stop +
                        "。PHP 拿到的语句是 " + statement +
                        "；PHP 报语法错误（ParseError），DedeCMS 不再往下执行，页面生成不出来或只生成一半",
                    reading.mend);
        return;
    }
    // Any verdict other than Refused or Parses gets no finding at all.
    if (reading.verdict != php::CodeReading::Verdict::Parses) return;
    if (!context.Enabled(CheckId::D110)) return;
    for (const php::CodeCall& call : reading.calls) {
        if (KnownTo(context, call.name, place)) continue;
        const ByteRange range = where.RangeOf(call.at, call.name.size());
        const std::string shown = context.Quote(std::string_view(call.name), 40);
        const SiteFunctions& site = context.siteFunctions();
        std::string where_defined =
            site.include ? "网站的 include/extend.func.php（以及 common.func.php 和 helpers 里的小助手）里也没有定义它"
                      : "网站可以在 include/extend.func.php 里定义自己的函数（检查时没有在模板上层的文件夹里找到这个文件）";
        const std::string nearest = NearestFunction(call.name);
        std::string hint = nearest.empty() ? std::string() : "是否想写 " + nearest + "？";
        hint += (hint.empty() ? "" : "若是网站自己的函数，") + std::string("在 include/extend.func.php 里定义它，") +
                "或写进 .zentaro-check.toml 的 functions 列表";
        Finding* f = context.Add(CheckId::D110, range,
                                 std::string(PlaceWord(place)) + "调用了 " + shown +
                                     "：它不是 PHP 的函数，也不是 DedeCMS 自带的函数；" + where_defined +
                                     "。没有这个函数时 PHP 报错（Call to undefined function），页面到这里停止生成",
                                 std::move(hint));
        // The rename fix is offered only when the name's bytes are exactly where the call stands.
        // That means a known position, and a range not cut short by the code's end.
        if (f && !nearest.empty() && where.at && range.end - range.begin == call.name.size()) {
            f->suggestions.push_back(Fix{"改成 " + nearest, {{range, nearest}}});
        }
    }
}

// The value's bytes as written, when they are what the engine holds.
CodeInFile PageAttributeCode(const CheckContext& context, const ReadTag& tag, std::string_view key,
                             const std::string& value) {
    // When the tag has no written attribute with this key, `at` and `fallback` keep their
    // defaults, so every range falls on offset 0.
    CodeInFile where;
    where.code = value;
    const WrittenAttribute* last = nullptr;
    // Each attribute written with this key replaces the one before, so the last one written is
    // used.
    for (const WrittenAttribute& w : tag.reading.written) {
        if (w.key == key) last = &w;
    }
    if (!last) return where;
    ByteRange inside = last->valueRange;
    // The opening quote is dropped. The closing quote is dropped only if the value was closed. For
    // "abc" the range shrinks from 5 bytes to the 3 between the quotes.
    if ((last->quote == '\'' || last->quote == '"') && inside.end - inside.begin >= 1) {
        ++inside.begin;
        if (last->terminated && inside.end > inside.begin) --inside.end;
    }
    where.fallback = last->valueRange.begin;
    where.written = last->valueRange.end - last->valueRange.begin;
    // If the engine took out escapes, the written bytes differ from the value. Positions then fall
    // back to the whole written value.
    if (context.file().substr(inside.begin, inside.end - inside.begin) == value) where.at = inside.begin;
    return where;
}

}  // namespace

// Nothing is read when both D011 and D110 are turned off. If only one is on, Check still reads the
// code and leaves out the other's findings.
void CheckPagePhp(CheckContext& context, const ReadTag& tag, PagePhpState state) {
    if (!context.Enabled(CheckId::D011) && !context.Enabled(CheckId::D110)) return;
    const std::string* function = nullptr;
    bool runphp = false;
    bool fromValue = false;
    // A later attribute with the same key overrides an earlier one. runphp counts only when its
    // value is exactly "yes".
    for (const Attribute& item : tag.reading.items) {
        if (item.key == "function") function = &item.value;
        if (item.key == "runphp") runphp = item.value == "yes";
        if (item.key == "source") fromValue = item.value == "value";
    }
    if (function && !function->empty() && !state.functionMisread) {
        Check(context, PageAttributeCode(context, tag, "function", *function), php::CodePlace::PageFunction);
    }
    // With source='value' the code is the tag's value, known only on the site.
    if (runphp && !fromValue && !state.runPhpRefused && tag.inner.end > tag.inner.begin) {
        CodeInFile where;
        where.code = context.file().substr(tag.inner.begin, tag.inner.end - tag.inner.begin);
        where.at = tag.inner.begin;
        Check(context, where, php::CodePlace::PageRunPhp);
    }
}

// The code is read together with the variable that stands for @me. That variable depends on the
// tag's name, e.g. field with name="title" gives $fields['title'].
void CheckMemberPhp(CheckContext& context, const MemberTag& tag) {
    const std::string* function = tag.Attribute("function");
    if (!function || function->empty()) return;
    const std::string* name = tag.Attribute("name");
    const std::string n = name ? *name : std::string();
    // The PHP the engine puts for @me, for the tags that compile a function
    // and whose name is a plain word (others are not read here).
    if (n.empty() || n.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") != npos) {
        return;
    }
    std::string variable;
    if (tag.name == "field") variable = "$fields['" + n + "']";
    else if (tag.name == "global") variable = "$GLOBALS['" + n + "']";
    else if (tag.name == "cfg") variable = "$GLOBALS['cfg_" + n + "']";
    else if (tag.name == "name") variable = "$" + n;
    else if (tag.name == "var") variable = "$GLOBALS['_vars']['" + n + "']";
    else return;
    CodeInFile where;
    where.code = *function;
    where.fallback = tag.rawName.begin;
    where.written = tag.rawName.end - tag.rawName.begin;
    // Positions are found by searching the tag's head for the function's text after its key.
    // Ranges start on the tag's name and move to the key of each function attribute.
    const std::string_view head = context.file().substr(tag.head.begin, tag.head.end - tag.head.begin);
    for (const MemberAttribute& a : tag.attributes) {
        if (a.key != "function") continue;
        where.fallback = a.keyRange.begin;
        where.written = a.keyRange.end - a.keyRange.begin;
        // A key before the head cannot be searched from inside the head, so only the fallback
        // moves.
        if (a.keyRange.end < tag.head.begin) continue;
        // The first match after the key is taken. If the text is not found, the position stays
        // unknown and ranges use the key.
        const std::size_t p = head.find(*function, a.keyRange.end - tag.head.begin);
        if (p != npos) where.at = tag.head.begin + p;
    }
    Check(context, where, php::CodePlace::MemberFunction, variable);
}

}  // namespace zentaro::dedecms
