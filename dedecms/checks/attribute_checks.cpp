#include "dedecms/checks/attribute_checks.h"

#include "dedecms/checks/php_code_checks.h"

#include "dedecms/inventory/inventory.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace zentaro::dedecms {
namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string Shown(const CheckContext& context, std::string_view text) { return context.Quote(text, 40); }

// Every name a designer may write after "{dede:", for "did you mean".
const std::vector<std::string_view>& WrittenTagNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const TagInfo& tag : AllTags()) {
            if (tag.writtenInTemplates && (all.empty() || all.back() != tag.name)) all.push_back(tag.name);
        }
        return all;
    }();
    return names;
}

// The attribute in each of the tag's entries that reads it (list, field, ...
// differ by page kind). Few entries share a name: no allocation per lookup.
class AttributeMatches {
public:
    AttributeMatches(std::span<const TagInfo> entries, std::string_view key) {
        for (const TagInfo& entry : entries) {
            const AttributeInfo* a = FindAttribute(entry, key);
            if (a && count_ < found_.size()) found_[count_++] = a;
        }
    }
    bool empty() const { return count_ == 0; }
    const AttributeInfo* const* begin() const { return found_.data(); }
    const AttributeInfo* const* end() const { return found_.data() + count_; }
    const AttributeInfo& front() const { return *found_[0]; }

private:
    std::array<const AttributeInfo*, 8> found_{};
    std::size_t count_ = 0;
};

std::vector<std::string_view> AttributeNames(std::span<const TagInfo> entries) {
    std::vector<std::string_view> names;
    const auto add = [&](std::span<const AttributeInfo> attributes) {
        for (const AttributeInfo& a : attributes) names.push_back(a.name);
    };
    for (const TagInfo& entry : entries) {
        add(entry.attributes);
        if (!entry.aliasOf.empty()) {
            for (const TagInfo& target : FindTag(entry.aliasOf)) add(target.attributes);
        }
    }
    add(CommonAttributes());
    return names;
}

// The literal alternatives of an accepted-values notation ("hot|click|<id>").
std::vector<std::string_view> Literals(std::string_view accepted) {
    std::vector<std::string_view> literals;
    while (!accepted.empty()) {
        const std::size_t bar = accepted.find('|');
        const std::string_view item = accepted.substr(0, bar);
        if (!item.starts_with('<')) literals.push_back(item);
        if (bar == npos) break;
        accepted.remove_prefix(bar + 1);
    }
    return literals;
}

const WrittenAttribute* LastWritten(const ReadTag& tag, std::string_view key) {
    const auto& w = tag.reading.written;
    for (auto it = w.rbegin(); it != w.rend(); ++it) {
        if (it->key == key) return &*it;
    }
    return nullptr;
}

bool IsPlainKey(const WrittenAttribute& w) {
    return w.quote != '\0' && !w.key.empty() && w.key.find_first_of(" \t") == npos && w.key != "tagname";
}

struct Words {
    std::string message;
    std::string hint;
    std::string_view meant = {};  // the value likely meant, if one is
};

// Attributes designers write for another one, by tag: a name that a spelling
// distance would not find, or would find wrongly.
struct MeantAttribute {
    std::string_view tag;
    std::string_view written;
    std::string_view meant;  // empty: the hint says it all
    std::string_view hint;
};
constexpr MeantAttribute kMeantAttributes[] = {
    {"arclist", "listtype", "type", ""},
    {"arclistsg", "orderby", "sort", ""},
    {"pagelist", "size", "listsize", ""},
    {"tag", "type", "", "{dede:tag} 在内容页默认（getall='0'）就只列出当前文档的 TAG：删掉 type 即可"},
};

// Field names of older DedeCMS versions and their names now.
struct MeantField {
    std::string_view written;
    std::string_view meant;
};
constexpr MeantField kMeantFields[] = {
    {"uptime", "pubdate"},
    {"tagname", "tag"},
    {"result", "total"},
};

// The attribute likely meant by one a tag does not read, or empty.
std::string_view LikelyAttribute(std::span<const TagInfo> entries, std::string_view tag, const WrittenAttribute& w) {
    const std::string_view target = entries.front().aliasOf.empty() ? tag : entries.front().aliasOf;
    for (const MeantAttribute& m : kMeantAttributes) {
        if (m.tag == target && m.written == w.key) return m.meant;
    }
    const std::string_view nearest = NearestName(w.key, AttributeNames(entries));
    if (nearest.empty()) return {};
    // "orderway" is no likely meaning of orderby='click': it takes desc or asc.
    const AttributeMatches meant(entries, nearest);
    if (!meant.empty() && !w.value.empty() && !IsAcceptedValue(meant.front(), w.value)) return {};
    return nearest;
}

std::string MeantAttributeHint(const CheckContext& context, std::span<const TagInfo> entries, std::string_view tag,
                               const WrittenAttribute& w) {
    const std::string_view target = entries.front().aliasOf.empty() ? tag : entries.front().aliasOf;
    for (const MeantAttribute& m : kMeantAttributes) {
        if (m.tag != target || m.written != w.key) continue;
        if (m.meant.empty()) return std::string(m.hint);
        return "写成 " + std::string(m.meant) + "='" + Shown(context, w.value) + "'";
    }
    const std::string_view nearest = LikelyAttribute(entries, tag, w);
    return nearest.empty() ? std::string() : "是否想写 " + std::string(nearest) + "？";
}

// The accepted forms a placeholder stands for, in a designer's words.
std::string_view PlaceholderWords(std::string_view placeholder) {
    if (placeholder == "<id>") return "一个数字 ID";
    if (placeholder == "<id,id,...>") return "用逗号分开的几个数字 ID";
    if (placeholder == "<type id>") return "分类 ID";
    if (placeholder == "<model id>") return "内容模型 ID";
    if (placeholder == "<start,count>") return "起始位置,条数";
    return {};
}

// Values designers write for another one: a word no spelling distance finds.
struct MeantValue {
    std::string_view attribute;
    std::string_view written;
    std::string_view meant;
};
constexpr MeantValue kMeantValues[] = {
    {"typeid", "all", "top"},
};

Words RejectedValue(const CheckContext& context, const AttributeInfo& info, const Attribute& item) {
    const std::string key = Shown(context, item.key);
    const std::string written = key + "='" + Shown(context, item.value) + "'";
    const std::vector<std::string_view> literals = Literals(info.accepted);
    std::string listed;
    for (std::size_t i = 0; i < literals.size() && i < 12; ++i) {
        if (i) listed += "、";
        listed += literals[i];
    }
    if (literals.size() > 12) listed += " 等";
    for (std::string_view accepted = info.accepted; !accepted.empty();) {
        const std::size_t bar = accepted.find('|');
        const std::string_view words = PlaceholderWords(accepted.substr(0, bar));
        if (!words.empty()) listed += (listed.empty() ? "" : "、") + std::string(words);
        if (bar == npos) break;
        accepted.remove_prefix(bar + 1);
    }
    if (info.kind == ValueKind::Number) {
        return {written + " 不是整数：这个属性要写数字",
                info.defaultValue.empty() ? std::string() : "例如 " + key + "='" + std::string(info.defaultValue) + "'"};
    }
    if (info.kind == ValueKind::ChoiceList || info.kind == ValueKind::ChoiceListIgnoringCase) {
        std::string packed = item.value;
        std::erase_if(packed, [](char c) { return c == ' ' || c == '\t'; });
        if (packed != item.value && IsAcceptedValue(info, packed)) {
            return {written + " 的逗号前后有空格：DedeCMS 连空格一起查找，取不到想要的记录",
                    "写成 " + key + "='" + Shown(context, packed) + "'"};
        }
    }
    if (info.kind == ValueKind::Keywords) {
        return {written + " 里没有 " + listed + " 中的任何一个词：这个属性不起作用", {}};
    }
    std::string_view nearest = NearestName(item.value, literals);
    for (const MeantValue& m : kMeantValues) {
        if (m.attribute == item.key && m.written == LowerAscii(item.value) &&
            std::ranges::find(literals, m.meant) != literals.end()) {
            nearest = m.meant;
        }
    }
    return {written + " 不在可用的取值之内" + (listed.empty() ? "" : "（可以写 " + listed + "）"),
            nearest.empty() ? std::string() : "是否想写 " + std::string(nearest) + "？", nearest};
}

struct Malformation {
    ByteRange at;
    std::string message;
    std::string hint;
};

// What is wrong with how the i-th attribute is written (D106), if anything.
bool LooksLikeAttributeName(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty() || !letter(text.front())) return false;
    for (const char c : text)
        if (!letter(c) && !digit(c) && c != '-') return false;
    return true;
}

std::optional<Malformation> MalformationOf(const CheckContext& context, const ReadTag& tag, std::size_t i,
                                           const TagSyntax& syntax) {
    const HeadReading& r = tag.reading;
    const WrittenAttribute& w = r.written[i];
    const std::string_view file = context.file();
    // Message text is made only for a fault: this runs for every attribute.
    const auto key = [&] { return Shown(context, w.key); };
    const bool quoted = w.quote == '\'' || w.quote == '"';
    if (w.quote == '\0') {
        // Stored as written, with the space before it.
        const std::string bare = w.key.substr(std::min(w.key.find_first_not_of(' '), w.key.size()));
        return Malformation{w.keyRange,
                            "属性 " + Shown(context, bare) + " 后面没有 =值：DedeCMS 把它记成一个名为“" + key() +
                                "”的空属性，它不起作用",
                            "写成 " + Shown(context, bare) + "='…'，或删掉"};
    }
    if (w.key.empty()) {
        return Malformation{{w.keyRange.begin, w.valueRange.end},
                            context.Quote(ByteRange{w.keyRange.begin, w.valueRange.end}) +
                                "：= 前面没有属性名，这个值不起作用",
                            "补上属性名，或删掉"};
    }
    if (w.key.find(' ') != npos) {
        const std::string first = w.key.substr(0, w.key.find(' '));
        return Malformation{w.keyRange,
                            "“" + key() + "”之间缺少 =：DedeCMS 把它们连成一个属性名，" +
                                Shown(context, w.key.substr(w.key.rfind(' ') + 1)) + " 不起作用",
                            "给 " + Shown(context, first) + " 写上值，或删掉它"};
    }
    if (w.key == "tagname") {
        return Malformation{w.keyRange,
                            "属性 tagname 会替换标签名：DedeCMS 把这个标签当作 " +
                                (r.name.empty() ? std::string("无名标签（跳过）") : syntax.StartMark() + Shown(context, r.name)) +
                                " 执行",
                            "删掉 tagname 属性，直接写标签名"};
    }
    if (quoted && !w.terminated) {
        if (tag.headClosed && i + 1 == r.written.size()) {
            const std::string close(1, syntax.close);
            return Malformation{{tag.head.end, tag.head.end + 1},
                                "属性 " + key() + " 的值里有 " + close + "：DedeCMS 在这里结束属性文字，" + key() +
                                    " 只读到 " + Shown(context, w.value) + "，其余部分变成了内层文字",
                                syntax.close == ']' ? "在值里把 ] 写成 \\]"
                                                    : "属性值里不要写 }（DedeCMS 没有可用的转义写法）"};
        }
        return Malformation{w.valueRange,
                            "属性 " + key() + " 的引号没有闭合：值一直读到属性文字结束（" + Shown(context, w.value) + "）",
                            std::string("补上结尾的 ") + w.quote};
    }
    const std::string escapedQuote = std::string("\\") + w.quote;
    const std::string_view valueText = file.substr(w.valueRange.begin, w.valueRange.end - w.valueRange.begin);
    if (quoted && valueText.find(escapedQuote) != npos) {
        const std::string_view rest = valueText.substr(valueText.find(escapedQuote) + 2);
        if (rest.find('=') != npos) {  // the quote was meant to end the value: the next attribute ran into it
            return Malformation{w.valueRange,
                                "属性 " + key() + " 的值以 \\ 结尾，反斜杠让结尾的引号失效：DedeCMS 把 " + key() + " 读成 " +
                                    Shown(context, w.value) + "，后面的属性跟着乱了",
                                "去掉值末尾的 \\"};
        }
        return Malformation{w.valueRange,
                            "属性 " + key() + " 的值里有 " + escapedQuote + "：DedeCMS 不结束这个值，但反斜杠会原样留在值里（" +
                                Shown(context, w.value) + "）",
                            "值里要用引号时，换用另一种引号把值括起来"};
    }
    // A bare value that reads like another attribute (row= titlelen='5'): the
    // text before its '=' must look like a name, or the value was meant as
    // written (keyword=a'b"=c).
    if (w.quote == ' ' && w.value.find('=') != npos && w.value.find_first_of("'\"") != npos &&
        LooksLikeAttributeName(std::string_view(w.value).substr(0, w.value.find('=')))) {
        const std::string nextKey = w.value.substr(0, w.value.find('='));
        return Malformation{w.valueRange,
                            key() + "= 后面没有值：DedeCMS 把 " + Shown(context, w.value) + " 当成了 " + key() + " 的值，" +
                                Shown(context, nextKey) + " 不起作用",
                            "写成 " + key() + "='…'"};
    }
    return std::nullopt;
}

// A quoted value that ended at a quote the designer did not mean as its end,
// told by what follows right after that quote: a word that is no attribute.
//  - reid='43 type='self': the quote after 43 is missing, so reid became
//    "43 type=" and type is lost;
//  - currentstyle="<a class="on">": the value holds its own quote, so it ends
//    at class=, and the rest turns into an attribute that does nothing.
std::optional<Malformation> QuoteEndedEarly(const CheckContext& context, const ReadTag& tag, std::size_t i,
                                            const TagSyntax& syntax) {
    const auto& written = tag.reading.written;
    if (i + 1 >= written.size()) return std::nullopt;
    const WrittenAttribute& w = written[i];
    const WrittenAttribute& next = written[i + 1];
    if ((w.quote != '\'' && w.quote != '"') || !w.terminated || next.keyRange.begin != w.valueRange.end) {
        return std::nullopt;
    }
    if (!MalformationOf(context, tag, i + 1, syntax)) return std::nullopt;
    const std::string_view file = context.file();
    const std::string_view valueText = file.substr(w.valueRange.begin, w.valueRange.end - w.valueRange.begin);
    if (valueText.find(std::string("\\") + w.quote) != npos) return std::nullopt;  // a backslash ate the quote
    const std::string key = Shown(context, w.key);
    const std::string quote(1, w.quote);
    const std::size_t closing = w.valueRange.end - 1;
    // "43 type=": a plain value that ends in a name and "=".
    const std::string_view value = w.value;
    if (value.ends_with('=')) {
        const std::size_t space = value.rfind(' ');
        const std::string_view lost = space == npos ? std::string_view() : value.substr(space + 1, value.size() - space - 2);
        const std::string_view before = space == npos ? value : value.substr(0, space);
        // HTML or quotes before it: a value that holds markup and its own quotes.
        if (LooksLikeAttributeName(lost) && before.find_first_of("<=\'\"") == npos) {
            // What the lost attribute's value was: the next word up to its quote.
            const std::string_view rest = next.key;
            const std::string_view lostValue = rest.substr(0, std::min(rest.find(w.quote), rest.size()));
            return Malformation{{w.valueRange.begin, w.valueRange.end},
                                "属性 " + key + " 的值少了结尾的 " + quote + "：DedeCMS 把 " + key + " 读成“" +
                                    Shown(context, value) + "”，" + Shown(context, lost) + " 属性丢了",
                                "写成 " + key + "=" + quote + Shown(context, before) + quote + " " +
                                    Shown(context, lost) + "=" + quote + Shown(context, lostValue) + quote};
        }
    }
    // The value's own quotes: show the first pair as the other quote.
    const std::string other(1, w.quote == '"' ? '\'' : '"');
    std::size_t wordBegin = closing;
    while (wordBegin > w.valueRange.begin + 1 && file[wordBegin - 1] != ' ' && file[wordBegin - 1] != '<') --wordBegin;
    const std::size_t pairEnd = file.find(w.quote, closing + 1);
    std::string hint = "值里面要用引号时，换用另一种引号（" + other + "）";
    if (pairEnd != npos && pairEnd < tag.head.end && pairEnd - wordBegin < 60) {
        std::string meant(file.substr(wordBegin, pairEnd + 1 - wordBegin));
        std::ranges::replace(meant, w.quote, other[0]);
        hint = "把 " + context.Quote(ByteRange{wordBegin, pairEnd + 1}) + " 写成 " + Shown(context, meant);
    }
    return Malformation{{closing, closing + 1},
                        "属性 " + key + " 的值在这个 " + quote + " 处就结束了：DedeCMS 读到的值是“" +
                            Shown(context, value) + "”，后面的 " +
                            context.Quote(ByteRange{next.keyRange.begin, std::max(next.keyRange.end, next.valueRange.end)}) +
                            " 不再属于它，也不起作用",
                        hint};
}

// The fix of a repeated attribute, on its last copy: the earlier copies go,
// each with the blank before it, so the engine's map stays as it was. Only
// where every copy is written whole.
std::optional<Fix> DropEarlierCopies(std::string_view file, const ReadTag& tag, const WrittenAttribute& last) {
    Fix fix{"删掉前面多余的 " + last.key, {}};
    for (const WrittenAttribute& w : tag.reading.written) {
        if (&w == &last) break;
        if (w.key != last.key) continue;
        if (!w.terminated || w.quote == '\0') return std::nullopt;
        std::size_t begin = w.keyRange.begin;
        while (begin > tag.head.begin && (file[begin - 1] == ' ' || file[begin - 1] == '\t')) --begin;
        fix.edits.push_back({{begin, w.valueRange.end}, ""});
    }
    if (fix.edits.empty()) return std::nullopt;
    return fix;
}

// A suggestion that writes `meant` over `range`.
Fix Replacing(ByteRange range, std::string_view meant) {
    return Fix{"改成 " + std::string(meant), {{range, std::string(meant)}}};
}

// The value of a written attribute without its quotes.
ByteRange ValueInside(const WrittenAttribute& w) {
    const bool quoted = w.quote == '\'' || w.quote == '"';
    if (!quoted || w.valueRange.end - w.valueRange.begin < 2) return w.valueRange;
    return {w.valueRange.begin + 1, w.valueRange.end - 1};
}

bool IsMalformed(const CheckContext& context, const ReadTag& tag, std::string_view key, const TagSyntax& syntax) {
    const auto& w = tag.reading.written;
    for (std::size_t i = w.size(); i-- > 0;) {
        if (w[i].key == key) {
            return MalformationOf(context, tag, i, syntax).has_value() ||
                   QuoteEndedEarly(context, tag, i, syntax).has_value();
        }
    }
    return false;
}

// The functions DedeCMS 5.7.88's template engine refuses in runphp code
// when the site's settings hold no cfg_disable_funs. The installer writes
// that setting with all of them but assert, fsockopen, fopen and fwrite.
struct DisabledFunction {
    std::string_view name;
    bool inInstalledSetting;
};
constexpr DisabledFunction kDisabledFunctions[] = {
    {"phpinfo", true},         {"eval", true},        {"assert", false},          {"exec", true},
    {"passthru", true},        {"shell_exec", true},  {"system", true},           {"proc_open", true},
    {"popen", true},           {"curl_exec", true},   {"curl_multi_exec", true},  {"parse_ini_file", true},
    {"show_source", true},     {"file_put_contents", true}, {"fsockopen", false}, {"fopen", false},
    {"fwrite", false},
};

// The code as the engine runs it: '@me', "@me" and @me (any case) stand for
// its variable. The offsets of the result map back through `from`.
std::string WithMeReplaced(std::string_view code, std::vector<std::size_t>& from) {
    static constexpr std::string_view kVariable = "$DedeMeValue";
    std::string out;
    from.clear();
    for (std::size_t i = 0; i < code.size();) {
        const auto me = [&](std::size_t at) {
            return at + 3 <= code.size() && code[at] == '@' && LowerAscii(code.substr(at + 1, 2)) == "me";
        };
        std::size_t length = 0;
        if ((code[i] == '\'' || code[i] == '"') && me(i + 1) && i + 4 < code.size() && code[i + 4] == code[i]) {
            length = 5;
        } else if (me(i)) {
            length = 3;
        }
        if (length > 0) {
            out.append(kVariable);
            from.insert(from.end(), kVariable.size(), i);
            i += length;
        } else {
            out.push_back(code[i]);
            from.push_back(i);
            ++i;
        }
    }
    return out;
}

bool IsPhpSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Where the engine's test finds `name` called in `code`: a non-letter before
// it, then optional quotes, spaces and "(" after it; case is ignored.
std::size_t FindDisabledCall(std::string_view code, std::string_view name) {
    const std::string lower = LowerAscii(code);
    for (std::size_t p = lower.find(name); p != npos; p = lower.find(name, p + 1)) {
        const char before = p == 0 ? ' ' : lower[p - 1];  // the engine puts a space before the code
        if (before >= 'a' && before <= 'z') continue;
        std::size_t q = p + name.size();
        while (q < lower.size() && (lower[q] == '\'' || lower[q] == '"')) ++q;
        while (q < lower.size() && IsPhpSpace(lower[q])) ++q;
        if (q < lower.size() && lower[q] == '(') return p;
    }
    return npos;
}

// The dialog code fills every tag of its template from the global variable
// of the same name (wintitle, wecome_info, winform, lang_cms_powerby, ...).
bool IsDialogTag(const CheckContext& context, std::string_view) { return context.engine().dialog; }

bool RunsPhp(const ReadTag& tag) {
    for (const Attribute& item : tag.reading.items) {
        if (item.key == "runphp") return item.value == "yes";
    }
    return false;
}

// D010: runphp code that names a disabled function stops the whole page.
// With source='value' the code is the tag's value, known only on the site.
// Whether the code is refused so (the engine then never runs it).
bool CheckRunPhp(CheckContext& context, const ReadTag& tag) {
    if (!RunsPhp(tag) || tag.inner.begin == tag.inner.end) return false;
    for (const Attribute& item : tag.reading.items) {
        if (item.key == "source" && item.value == "value") return false;
    }
    const std::string_view inner = context.file().substr(tag.inner.begin, tag.inner.end - tag.inner.begin);
    std::vector<std::size_t> from;
    const std::string code = WithMeReplaced(inner, from);
    for (const DisabledFunction& function : kDisabledFunctions) {
        const std::string_view name = function.name;
        const std::size_t at = FindDisabledCall(code, name);
        if (at == npos) continue;
        const std::size_t begin = tag.inner.begin + from[at];
        const std::size_t end = tag.inner.begin + from[at + name.size() - 1] + 1;
        const std::string list = function.inInstalledSetting
                                     ? "DedeCMS 默认禁用的函数之列（系统设置 cfg_disable_funs）"
                                     : "DedeCMS 模板引擎默认禁用的函数之列（安装程序写入的 cfg_disable_funs 不含它，"
                                       "按那个设置运行的网站不受影响）";
        context.Add(CheckId::D010, {begin, end},
                    "runphp 的代码调用了 " + context.Quote(ByteRange{begin, end}) + "：它在" + list +
                        "，页面执行到这里就停止，只显示“DedeCMS提示：当前页面中存在恶意代码！”",
                    "换一种不用 " + std::string(name) + " 的写法；不要为此从 cfg_disable_funs 里去掉它");
        return true;
    }
    return false;
}

}  // namespace

void CheckWrittenAttributes(CheckContext& context, const ReadTag& tag, const TagSyntax& syntax) {
    const HeadReading& r = tag.reading;
    const std::string_view file = context.file();
    for (std::size_t i = 0; i < r.written.size(); ++i) {
        if (auto m = QuoteEndedEarly(context, tag, i, syntax)) {
            context.Add(CheckId::D106, m->at, m->message, m->hint);
            ++i;  // the next "attribute" is the rest of this value
            continue;
        }
        if (auto m = MalformationOf(context, tag, i, syntax)) context.Add(CheckId::D106, m->at, m->message, m->hint);
    }
    // D103: a key written again; the engine keeps the last value.
    for (std::size_t i = 0; i < r.written.size(); ++i) {
        const WrittenAttribute& later = r.written[i];
        if (!IsPlainKey(later)) continue;
        for (std::size_t j = 0; j < i; ++j) {
            const WrittenAttribute& earlier = r.written[j];
            if (earlier.key != later.key) continue;
            Finding* f = context.Add(CheckId::D103, later.keyRange,
                                     "属性 " + Shown(context, later.key) + " 写了两次：前面的 " +
                                         context.Quote(ByteRange{earlier.keyRange.begin, earlier.valueRange.end}) +
                                         " 不起作用，DedeCMS 只用最后一个",
                                     "删掉多余的一个");
            if (f && LastWritten(tag, later.key) == &later) f->fix = DropEarlierCopies(file, tag, later);
            break;
        }
    }
    const std::string_view head = file.substr(r.nameRange.begin, r.nameRange.end - r.nameRange.begin);
    const WrittenAttribute* explicitName = LastWritten(tag, "name");
    if (head.find('.') != npos && explicitName) {
        context.Add(CheckId::D103, explicitName->keyRange,
                    "名称写了两次（" + context.Quote(r.nameRange) + " 和 " +
                        context.Quote(ByteRange{explicitName->keyRange.begin, explicitName->valueRange.end}) +
                        "）：DedeCMS 用 name= 的值",
                    "只保留一种写法");
    }
    const bool refused = CheckRunPhp(context, tag);
    // A value the engine misread (D106) is reported there, whose mend also mends its code.
    CheckPagePhp(context, tag, {.functionMisread = IsMalformed(context, tag, "function", syntax), .runPhpRefused = refused});
}

void CheckTemplateTag(CheckContext& context, const ReadTag& tag, std::span<const TagInfo> entries) {
    const HeadReading& r = tag.reading;
    // Message text is made only for a finding: this runs for every tag.
    const auto name = [&] { return Shown(context, r.name); };
    const auto written = [&] { return "{dede:" + name() + "}"; };
    if (r.name == "php") {
        context.Add(CheckId::D107, r.nameRange,
                    "php 标签在 DedeCMS 的默认配置里是禁用的（系统设置 cfg_disable_tags=php）：它不执行，页面上输出为空",
                    "请网站管理员在后台系统设置里从 cfg_disable_tags 去掉 php，或改写成不用 PHP 的做法");
    }
    if (entries.empty() || !entries.front().writtenInTemplates) {
        // Any tag's runphp code sets what it prints; the dialog code fills
        // its tags from globals: neither prints nothing.
        if (RunsPhp(tag) || IsDialogTag(context, r.name)) return;
        std::string hint;
        const std::string_view nearest = NearestName(r.name, WrittenTagNames());
        if (!nearest.empty()) hint = "是否想写 " + std::string(nearest) + "？";
        const std::string why =
            entries.empty()
                ? "DedeCMS 5.7 自带的标签里没有 " + name() + "：除非网站另装了 include/taglib/" + name() + ".lib.php，否则"
                : name() + " 不是模板里用的标签（它是字段值里的格式或字段的输出方式）：";
        Finding* f = context.Add(CheckId::D101, r.nameRange, why + "它在页面上输出为空", hint);
        if (f && !nearest.empty() && r.nameRange.end - r.nameRange.begin == r.name.size()) {
            f->suggestions.push_back(Replacing(r.nameRange, nearest));
        }
        return;
    }
    for (const WrittenAttribute& w : r.written) {
        if (!IsPlainKey(w)) continue;
        if (!AttributeMatches(entries, w.key).empty()) continue;
        Finding* f = context.Add(CheckId::D102, w.keyRange,
                                 written() + " 不读 " + Shown(context, w.key) + " 属性：DedeCMS 忽略它",
                                 MeantAttributeHint(context, entries, r.name, w));
        const std::string_view meant = LikelyAttribute(entries, r.name, w);
        if (f && !meant.empty()) f->suggestions.push_back(Replacing(w.keyRange, meant));
    }
    const std::string_view head = context.file().substr(r.nameRange.begin, r.nameRange.end - r.nameRange.begin);
    if (head.find('.') != npos && !LastWritten(tag, "name") && AttributeMatches(entries, "name").empty()) {
        context.Add(CheckId::D102, r.nameRange,
                    written() + " 不读点号后的名称（" + context.Quote(r.nameRange) + "）：DedeCMS 忽略它");
    }
    // D104: the value in use (the last one written) against the accepted
    // values. An empty value is left alone: most handlers then use their
    // default, and which do not is not known for each.
    for (const Attribute& item : r.items) {
        if (item.value.empty()) continue;
        const AttributeMatches infos(entries, item.key);
        if (infos.empty() || IsMalformed(context, tag, item.key, kDedeTags)) continue;
        if (std::ranges::any_of(infos, [&](const AttributeInfo* a) { return IsAcceptedValue(*a, item.value); })) {
            continue;
        }
        const WrittenAttribute* w = LastWritten(tag, item.key);
        Words words = RejectedValue(context, infos.front(), item);
        const std::string_view target = entries.front().aliasOf.empty() ? r.name : entries.front().aliasOf;
        if (target == "channel" && item.key == "typeid" && item.value.find(',') != npos) {
            // It lists the children of one channel; several are what
            // channelartlist takes.
            words = {"{dede:channel} 的 typeid 只取一个栏目 ID（" + Shown(context, item.value) + "）：写几个 ID 列不出这几个栏目",
                     "要列出几个栏目各自的内容，用 {dede:channelartlist typeid='" + Shown(context, item.value) +
                         "'}…{/dede:channelartlist}"};
        }
        Finding* f = context.Add(CheckId::D104, w ? w->valueRange : r.nameRange, std::move(words.message), std::move(words.hint));
        if (f && w && !words.meant.empty()) f->suggestions.push_back(Replacing(ValueInside(*w), words.meant));
    }
}

std::vector<std::string> AddedFields(const ReadTag& block) {
    std::vector<std::string> names;
    for (const Attribute& item : block.reading.items) {
        if (item.key != "addfields") continue;
        std::string_view rest = item.value;
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            std::string_view name = rest.substr(0, comma);
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            if (!name.empty()) names.push_back(LowerAscii(name));
            if (comma == npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return names;
}

void CheckFieldTag(CheckContext& context, const ReadTag& tag, std::string_view block,
                   std::span<const FieldSet> sets, std::span<const std::string> addedFields) {
    const HeadReading& r = tag.reading;
    // Field tags read only the common attributes (function, runphp, source);
    // "global" also reads its name.
    for (const WrittenAttribute& w : r.written) {
        if (!IsPlainKey(w) || w.key == "name") continue;
        if (std::ranges::any_of(CommonAttributes(), [&](const AttributeInfo& a) { return a.name == w.key; })) continue;
        context.Add(CheckId::D102, w.keyRange,
                    "[field:" + Shown(context, r.name) + "] 不读属性 " + Shown(context, w.key) + "：它不起作用",
                    "字段上可用的属性只有 function、runphp 和 source");
    }
    if (r.name == "global" || r.name == "array") return;
    if (sets.empty() || std::ranges::find(addedFields, r.name) != addedFields.end()) return;
    bool open = false;
    for (const FieldSet& set : sets) {
        open = open || set.open;
        if (std::ranges::find(set.fields, r.name, &FieldInfo::name) != set.fields.end()) return;
    }
    std::vector<std::string_view> names;
    for (const FieldSet& set : sets) {
        for (const FieldInfo& field : set.fields) names.push_back(field.name);
    }
    std::string_view meant = NearestName(r.name, names);
    for (const MeantField& m : kMeantFields) {
        if (m.written == r.name && std::ranges::find(names, m.meant) != names.end()) meant = m.meant;
    }
    if (open && meant.empty()) return;  // a field the site may well have (a model's own fields, SQL columns)
    const std::string field = Shown(context, r.name);
    const WrittenAttribute* function = LastWritten(tag, "function");
    const std::string effect =
        function ? "值为空，但 function 照样对空值执行（" + Shown(context, function->value) + "），结果多半不是想要的"
                 : "它在每条记录里都输出为空";
    context.Add(CheckId::D105, r.nameRange, "{dede:" + std::string(block) + "} 的记录里没有 " + field + " 字段：" + effect,
                meant.empty() ? std::string() : "是否想写 [field:" + std::string(meant) + "/]？");
}

void CheckAttributeText(CheckContext& context, std::string_view text) {
    // Read as the attribute text of a tag named "x": the engine would cut it
    // at the first '}' not after a backslash, as it cuts any attribute text.
    std::size_t cut = text.size();
    for (std::size_t p = text.find('}'); p != npos; p = text.find('}', p + 1)) {
        if (p == 0 || text[p - 1] != '\\') {
            cut = p;
            break;
        }
    }
    ReadTag tag;
    tag.head = {0, cut};
    tag.headClosed = cut < text.size();
    // Offsets in the reading are base + index into the head; the "x" before
    // the text makes the base one less than 0, wrapping to the text's offsets.
    std::string head = "x";
    head.append(text.substr(0, cut));
    ReadHead(head, static_cast<std::size_t>(-1), tag.reading);
    tag.reading.nameRange = {0, 0};  // the made-up name stands nowhere in the text
    CheckWrittenAttributes(context, tag, kDedeTags);
    std::vector<std::string_view> allNames;
    for (const WrittenAttribute& w : tag.reading.written) {
        if (!IsPlainKey(w) || MalformationOf(context, tag, static_cast<std::size_t>(&w - tag.reading.written.data()),
                                             kDedeTags)) {
            continue;
        }
        std::vector<const AttributeInfo*> readers;
        for (const TagInfo& entry : AllTags()) {
            if (!entry.writtenInTemplates) continue;
            if (const AttributeInfo* a = FindAttribute(entry, w.key)) readers.push_back(a);
        }
        const std::string key = Shown(context, w.key);
        if (readers.empty()) {
            if (allNames.empty()) {
                for (const TagInfo& entry : AllTags()) {
                    for (const AttributeInfo& a : entry.attributes) allNames.push_back(a.name);
                }
            }
            const std::string_view nearest = NearestName(w.key, allNames);
            context.Add(CheckId::D102, w.keyRange, "没有哪个 DedeCMS 标签读属性 " + key + "：它不起作用",
                        nearest.empty() ? std::string() : "是否想写 " + std::string(nearest) + "？");
            continue;
        }
        if (w.value.empty() ||
            std::ranges::any_of(readers, [&](const AttributeInfo* a) { return IsAcceptedValue(*a, w.value); })) {
            continue;
        }
        Words words = RejectedValue(context, *readers.front(), {w.key, w.value});
        context.Add(CheckId::D104, w.valueRange, std::move(words.message), std::move(words.hint));
    }
}

}  // namespace zentaro::dedecms
