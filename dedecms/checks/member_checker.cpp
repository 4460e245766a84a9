/*
 * Checks a template that the member-centre engine (DedeTemplate) reads. MemberChecker::Run reads
 * tags with MemberReader and checks each against the member tag inventory. It then reads again the
 * inner text of each tag whose compiled form keeps it, recursing for as many as ten reads in all.
 * Only the top-level pass records into the engine reading. A tag can give D101 (unknown tag), D102
 * (attribute not read), D104 (a value that breaks the compiled PHP) or D109 (an include that is
 * missing or not found). Where the reader stops, D001 says why and how many tags follow unread.
 */
#include "dedecms/checks/member_checker.h"

#include "dedecms/checks/php_code_checks.h"

#include "dedecms/reading/include_target.h"
#include "dedecms/inventory/member_tags.h"
#include "dedecms/reading/member_reader.h"
#include "dedecms/reading/tag_syntax.h"

#include <system_error>
#include <vector>

namespace zentaro::dedecms {
namespace {

constexpr std::size_t npos = std::string_view::npos;
// CompilerAll reads its own output again at most ten times.
constexpr int kMaxRounds = 10;

std::string Shown(const CheckContext& context, std::string_view text) { return context.Quote(text, 40); }

// A key as designers write them; anything else is a slip of the quotes,
// which this check leaves alone.
bool IsPlainKey(std::string_view key) {
    // Only lowercase letters, digits, '_' and '-' count as plain. "Row" or "row:1" is not plain,
    // so it gets no D102.
    if (key.empty()) return false;
    for (const char c : key) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    }
    return true;
}

// What PHP accepts after "$key" or "$value" in a variable name.
bool IsNameSuffix(std::string_view text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes 0x80 and above pass. "2" passes, while "a-b" or "a b" fails.
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || b >= 0x80)) {
            return false;
        }
    }
    return true;
}

// The engine's own tag names, for "did you mean".
const std::vector<std::string_view>& MemberTagNames() {
    // Built once, on the first call, from the inventory's tag names.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const MemberTagInfo& t : inventory_data::kMemberTags) all.push_back(t.name);
        return all;
    }();
    return names;
}

class MemberChecker {
public:
    MemberChecker(CheckContext& context, const std::filesystem::path* folder) : context_(context), folder_(folder) {}

    // Run recurses: a nested call reads only the inner text's range, and MemberReader's base keeps
    // the offsets in whole-file terms.
    void Run(ByteRange text, int round) {
        const std::string_view file = context_.file();
        MemberReader reader(file.substr(text.begin, text.end - text.begin), text.begin);
        MemberTag tag;
        // Only round 0 records, so the reading holds the top level alone.
        EngineReading* reading = round == 0 ? context_.reading() : nullptr;
        while (reader.Next(tag)) {
            if (reading) reading->Record(file, tag);
            const MemberTagInfo* entry = FindMemberTag(tag.name);
            CheckTag(tag, entry);
            // Rounds count from 0, so inner texts are read at rounds 1 to 9. Together with round 0
            // that makes ten reads, which is kMaxRounds.
            if (round + 1 < kMaxRounds && tag.inner.end > tag.inner.begin && KeepsInner(tag, entry)) {
                Run(tag.inner, round + 1);
            }
        }
        // Each Run, nested ones included, records and reports its own stop. The count of later
        // tags is limited to that run's text.
        if (reading) reading->RecordStop(file, reader.stop());
        ReportStop(reader.stop(), text);
    }

private:
    std::string Written(const MemberTag& tag) const { return "{dede:" + context_.Quote(tag.head, 40) + "}"; }

    // Whether the compiled tag keeps its inner text, to be read again.
    static bool KeepsInner(const MemberTag& tag, const MemberTagInfo* entry) {
        if (entry == nullptr) {
            // A tpllib tag DedeCMS does not ship still loops over its (empty) result.
            return !IsStringResult(tag);
        }
        const std::string_view n = entry->name;
        if (n == "if") {
            const std::string* condition = tag.Attribute("condition");
            // An empty condition (after PHP's trim) compiles to nothing.
            return condition != nullptr && condition->find_first_not_of(std::string_view(" \t\r\n\v\0", 6)) != npos;
        }
        // These four tags always keep their inner text. A tag matched by trailing digits keeps it
        // unless its result is a string, and every other known tag drops it.
        if (n == "array" || n == "datalist" || n == "echo" || n == "php") return true;
        if (entry->match == MemberNameMatch::TrailingDigits) return !IsStringResult(tag);
        return false;
    }

    static bool IsStringResult(const MemberTag& tag) {
        const std::string* type = tag.Attribute("resulttype");
        // resulttype wins, and rstype is read only when resulttype is missing or empty. The
        // comparison ignores ASCII case, so "String" counts.
        if (type == nullptr || type->empty()) type = tag.Attribute("rstype");
        return type != nullptr && LowerAscii(*type) == "string";
    }

    void CheckTag(const MemberTag& tag, const MemberTagInfo* entry) {
        // bind='Method' hands the tag, with all its attributes, to a method
        // of the page's own PHP object instead of include/tpllib: whatever the
        // name, it is not unknown, and what it reads only that method knows.
        const std::string* bind = tag.Attribute("bind");
        // A bind exempts only unknown tags and tags matched by trailing digits. A bind on any
        // other known tag is still checked.
        if (bind != nullptr && !bind->empty() && (entry == nullptr || entry->match == MemberNameMatch::TrailingDigits)) return;
        if (entry == nullptr) {
            std::string hint;
            const std::string_view nearest = NearestName(tag.name, MemberTagNames());
            if (!nearest.empty()) hint = "是否想写 " + std::string(nearest) + "？";
            std::string base = tag.name;
            while (!base.empty() && base.back() >= '0' && base.back() <= '9') base.pop_back();
            if (hint.empty()) {
                hint = "会员中心模板能用的标签见 docs/checks.md 的 D101；页面模板的标签（如 arclist）在这里不起作用";
            }
            context_.Add(CheckId::D101, tag.rawName,
                         "会员中心的模板引擎（DedeTemplate）没有 " + Shown(context_, tag.name) +
                             " 标签：它去找 include/tpllib/plus_" + Shown(context_, base) +
                             ".php，DedeCMS 5.7 没有这个文件，标签输出为空",
                         hint);
            return;
        }
        // A head that is code, or that could not be parsed, gets no attribute, value or PHP check.
        if (entry->headIsCode || !tag.headParsed) return;
        if (!entry->readsAnyAttribute) {
            for (const MemberAttribute& a : tag.attributes) {
                // Keys that are not plain are taken for slipped quotes and left alone, as are
                // attributes marked fromDot.
                if (a.fromDot || !IsPlainKey(a.key)) continue;
                if (FindIn(entry->attributes, a.key) != nullptr) continue;
                std::string hint;
                // The hint offers a near name first. Otherwise it says the tag reads no
                // attributes, or else it lists the attributes the tag reads.
                const std::string_view nearest = NearestName(a.key, AttributeNames(entry->attributes));
                if (!nearest.empty()) {
                    hint = "是否想写 " + std::string(nearest) + "？";
                } else if (entry->attributes.empty()) {
                    hint = "这个标签不读任何属性，删掉它";
                } else {
                    hint = "它读的属性：" + Joined(AttributeNames(entry->attributes));
                }
                context_.Add(CheckId::D102, a.keyRange,
                             Written(tag) + " 不读 " + Shown(context_, a.key) + " 属性：会员中心的模板引擎忽略它",
                             hint);
            }
        }
        CheckValues(tag, *entry);
        CheckMemberPhp(context_, tag);
        if (entry->name == "include") CheckInclude(tag);
    }

    // D104 only where the compiled PHP is sure to break.
    void CheckValues(const MemberTag& tag, const MemberTagInfo& entry) {
        if (entry.name == "object") {
            const MemberAttribute* name = Find(tag, "name");
            // A name such as 'member' is reported, while 'member->uname' passes.
            if (name != nullptr && name->value.find("->") == npos) {
                context_.Add(CheckId::D104, name->keyRange,
                             Written(tag) + " 的名称 " + Shown(context_, name->value) +
                                 " 里没有 ->：引擎把它编译成不完整的 PHP 代码（$GLOBALS['…']-> 后面什么也没有），页面出错",
                             "写成 {dede:object name='对象名->属性名'/}");
            }
        }
        if (entry.name == "array") {
            for (const std::string_view key : {"key", "value"}) {
                const MemberAttribute* a = Find(tag, key);
                // A missing key or value attribute is not reported. Each one present that holds a
                // byte IsNameSuffix rejects gives D104 on its key.
                if (a == nullptr || IsNameSuffix(a->value)) continue;
                context_.Add(CheckId::D104, a->keyRange,
                             Written(tag) + " 的 " + std::string(key) + "=" + Shown(context_, a->value) +
                                 "：引擎把它接在 $" + std::string(key) +
                                 " 后面当变量名，含有字母、数字、下划线以外的字符时编译出的 PHP 代码出错",
                             std::string("只用字母、数字或下划线，如 ") + std::string(key) + "='2'，内层写 {dede:" +
                                 std::string(key) + "2/}");
            }
        }
    }

    void CheckInclude(const MemberTag& tag) {
        // Without a folder, which is the case for text with no path, neither a missing name nor a
        // missing file is reported.
        if (folder_ == nullptr) return;
        const MemberAttribute* used = IncludeNameOf(tag.attributes);
        if (used == nullptr || used->value.empty()) {
            context_.Add(CheckId::D109, tag.rawName,
                         Written(tag) + " 没有写要插入的文件：引擎把模板所在的目录当作文件去读，页面出错",
                         "写成 {dede:include file='head.htm'/}");
            return;
        }
        // Any path found means the include resolves.
        if (!FindInclude(TemplateEngine::Member, *folder_, used->value).empty()) return;
        std::string hint = "检查文件名的拼写和大小写；文件要放在本模板所在的目录或它的上一级目录";
        // When the attribute used is filename while a file attribute exists, the hint explains
        // that file was left empty.
        if (used->key == "filename" && Find(tag, "file") != nullptr) hint = "file 写了空值，引擎改用 filename；" + hint;
        context_.Add(CheckId::D109, used->keyRange,
                     Written(tag) + " 要插入的 " + Shown(context_, used->value) +
                         " 在模板所在的目录和上一级目录里都找不到：引擎插入不了它，页面出错",
                     hint);
    }

    void ReportStop(const MemberStop& stop, ByteRange text) {
        if (stop.kind == MemberStopKind::None) return;
        const std::string_view file = context_.file();
        // stop.at is where "{dede:" begins, so the name starts six bytes later.
        const std::size_t markEnd = stop.at + 6;
        std::size_t later = 0;
        // Counts each "{dede:" after the stop, up to the end of this text. Two of them make the
        // message say 2 tags are printed as written.
        for (std::size_t p = file.find("{dede:", stop.at + 1); p != npos && p < text.end; p = file.find("{dede:", p + 1)) {
            ++later;
        }
        const std::string lost =
            later == 0 ? "之后的内容都原样输出" : "之后的 " + std::to_string(later) + " 个标签都原样输出";
        if (stop.kind == MemberStopKind::NoEnd) {
            const std::string raw = Shown(context_, stop.rawName);
            std::string hint = "单个标签写成 {dede:" + raw + " …/}；块标签要以 {/dede:" + raw +
                               "} 结束（与开始标签的大小写相同，点号前的部分，} 前不要有空格）";
            // A raw name of exactly kMaxRawNameBytes was cut at the reader's limit, so its closing
            // tag can never match, and the usual hint is replaced.
            if (stop.rawName.size() == kMaxRawNameBytes) {
                hint = "标签名超过 64 字节，引擎只读前 64 字节，结束标签永远对不上：缩短标签名";
            }
            // The range runs from "{dede:" across the raw name.
            context_.Add(CheckId::D001, {stop.at, markEnd + stop.rawName.size()},
                         "{dede:" + raw + " 后面既没有 /} 也没有 {/dede:" + raw +
                             "}：会员中心的模板引擎在这里输出出错信息（Tpl Character postion " +
                             std::to_string(stop.at) + "）并停止读取标签，" + lost,
                         hint);
            return;
        }
        std::string what;
        std::string hint = "去掉冒号后面的字符，写成 {dede:名称";
        // For the other stops, the byte right after "{dede:" shows why no name was read. A mark
        // that reaches the text's end means the text ended there.
        if (markEnd >= text.end) {
            what = "文字在 {dede: 处结束";
            hint = "删掉末尾不完整的 {dede:";
        } else {
            switch (file[markEnd]) {
                case '/': what = "冒号后面紧跟 /"; hint = "结束标签写作 {/dede:名称}"; break;
                case '}': what = "冒号后面紧跟 }"; hint = "补上标签名"; break;
                case '.': what = "冒号后面紧跟点号"; hint = "点号前要有标签名，如 {dede:field.title/}"; break;
                case '>': what = "冒号后面紧跟 >"; break;
                case ' ': what = "冒号后面紧跟空格"; break;
                // Any byte not named above is described as a line break or tab.
                default: what = "冒号后面紧跟换行或制表符"; break;
            }
        }
        // The range covers the mark and the byte after it, clipped to the file.
        context_.Add(CheckId::D001, {stop.at, std::min(markEnd + 1, file.size())},
                     "{dede: 后面读不到标签名（" + what + "）：会员中心的模板引擎在这里悄悄停止读取标签，" + lost, hint);
    }

    static const MemberAttribute* Find(const MemberTag& tag, std::string_view key) {
        for (const MemberAttribute& a : tag.attributes) {
            // When a key is repeated, the first attribute with it is returned.
            if (a.key == key) return &a;
        }
        return nullptr;
    }

    static const AttributeInfo* FindIn(std::span<const AttributeInfo> attributes, std::string_view key) {
        for (const AttributeInfo& a : attributes) {
            if (a.name == key) return &a;
        }
        return nullptr;
    }

    static std::vector<std::string_view> AttributeNames(std::span<const AttributeInfo> attributes) {
        std::vector<std::string_view> names;
        for (const AttributeInfo& a : attributes) names.push_back(a.name);
        return names;
    }

    static std::string Joined(const std::vector<std::string_view>& names) {
        std::string joined;
        // Names are joined with "、", with no separator before the first.
        for (const std::string_view n : names) joined.append(joined.empty() ? "" : "、").append(n);
        return joined;
    }

    CheckContext& context_;
    const std::filesystem::path* folder_;
};

}  // namespace

void CheckMemberTemplate(CheckContext& context, const std::filesystem::path* templateFolder) {
    // The whole file is read at round 0, so the top level is what gets recorded.
    MemberChecker checker(context, templateFolder);
    checker.Run({0, context.file().size()}, 0);
}

}  // namespace zentaro::dedecms
