// PHP's string functions that templates call, as PHP 7 behaves.
#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdint>

#include "dedecms/php/function_tables.h"
#include "dedecms/php/lexer.h"
#include "dedecms/php/string_helpers.h"

namespace zentaro::dedecms::php {

namespace {

using Args = std::span<const Value>;

// Throws Unsupported when s is longer than kMaxStringBytes, otherwise passes s through; of the
// functions here only nl2br uses it, the others check the same limit inline.
std::string Checked(std::string s) {
    if (s.size() > kMaxStringBytes) throw Unsupported{"字符串过长"};
    return s;
}

// An array search applies its entries in order, each to the result of the previous one. The k-th
// entry pairs with the k-th replacement by position, not by key, or with "" once the replacements
// run out; a scalar replace serves every entry. Example: search ["a","b"] with replace ["b","c"]
// turns "a" into "c".
std::string ReplaceIn(const Value& search, const Value& replace, const std::string& subject) {
    if (!search.IsArray()) {
        if (replace.IsArray()) throw Unsupported{"str_replace() 的参数组合不受支持"};
        return ReplaceAll(subject, search.ToString(), replace.ToString());
    }
    std::string s = subject;
    std::size_t k = 0;
    const auto& replacements = replace.Items();
    for (const auto& entry : search.Items()) {
        std::string to;
        if (replace.IsArray()) to = k < replacements.size() ? replacements[k].value.ToString() : std::string();
        else to = replace.ToString();
        ++k;
        s = ReplaceAll(s, entry.value.ToString(), to);
    }
    return s;
}

// An array subject keeps its keys; nested arrays pass through unchanged and every other element is
// replaced as a string.
Value StrReplace(Args a, Host&) {
    RequireArguments("str_replace", a, 3, 3);
    if (a[2].IsArray()) {
        Value out = Value::MakeArray();
        for (const auto& entry : a[2].Items()) {
            out.Set(entry.key, entry.value.IsArray() ? entry.value : Value(ReplaceIn(a[0], a[1], entry.value.ToString())));
        }
        return out;
    }
    return Value(ReplaceIn(a[0], a[1], a[2].ToString()));
}

// substr() as PHP 7 counts: false when start is past the end (PHP 8 gives "").
Value Substr(Args a, Host&) {
    RequireArguments("substr", a, 2, 3);
    const std::string s = a[0].ToString();
    const auto size = static_cast<std::int64_t>(s.size());
    std::int64_t start = a[1].ToInt();
    // Checked before negative starts are normalised, so only a positive start beyond the end gives
    // false here.
    if (start > size) return Value(false);
    // A negative start counts from the end and clamps at 0: for "hello", -2 starts at 3 and yields
    // "lo", and -9 starts at 0.
    if (start < 0) start = std::max<std::int64_t>(0, size + start);
    std::int64_t length = size - start;
    // A null length means the rest of the string.
    if (a.size() > 2 && !a[2].IsNull()) {
        const std::int64_t l = a[2].ToInt();
        if (l < 0) {
            // A negative length drops that many bytes from the end; dropping more than remain
            // gives false.
            length = size - start + l;
            if (length < 0) return Value(false);
        } else {
            length = std::min(l, size - start);
        }
    }
    // A start exactly at the end of a non-empty string gives false; an empty string with start 0
    // still yields "".
    if (start == size && length == 0 && size > 0) return Value(false);
    return Value(s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

Value Strlen(Args a, Host&) {
    RequireArguments("strlen", a, 1, 1);
    if (a[0].IsArray()) return Value();  // PHP 7 warns and gives null
    return Value(static_cast<std::int64_t>(a[0].ToString().size()));
}

std::string TrimSet(const Args& a) {
    // Default set: space, tab, LF, CR, vertical tab and NUL, with the NUL appended as its own
    // character.
    if (a.size() < 2) return std::string(" \t\n\r\v", 5) + std::string(1, '\0');
    const std::string spec = a[1].ToString();
    std::string set;
    for (std::size_t i = 0; i < spec.size(); ++i) {
        // A "x..y" range adds every byte from x to y inclusive, so "a..c" adds "abc"; a descending
        // range is not expanded, and its four characters are added one by one.
        if (i + 3 < spec.size() && spec[i + 1] == '.' && spec[i + 2] == '.') {
            const auto from = static_cast<unsigned char>(spec[i]);
            const auto to = static_cast<unsigned char>(spec[i + 3]);
            if (from <= to) {
                for (unsigned c = from; c <= to; ++c) set += static_cast<char>(c);
                i += 3;
                continue;
            }
        }
        set += spec[i];
    }
    return set;
}

Value TrimSides(Args a, bool left, bool right, const char* name) {
    RequireArguments(name, a, 1, 2);
    const std::string s = a[0].ToString();
    const std::string set = TrimSet(a);
    std::size_t begin = 0;
    std::size_t end = s.size();
    // Trimming the left first and stopping the right side at begin means a string made only of set
    // characters becomes "".
    if (left) {
        while (begin < end && set.find(s[begin]) != std::string::npos) ++begin;
    }
    if (right) {
        while (end > begin && set.find(s[end - 1]) != std::string::npos) --end;
    }
    return Value(s.substr(begin, end - begin));
}

Value Trim(Args a, Host&) { return TrimSides(a, true, true, "trim"); }
Value Ltrim(Args a, Host&) { return TrimSides(a, true, false, "ltrim"); }
Value Rtrim(Args a, Host&) { return TrimSides(a, false, true, "rtrim"); }

// ASCII-only: bytes outside A to Z, including those of multi-byte UTF-8, are left as they are;
// strtoupper and ucfirst work the same way.
Value Strtolower(Args a, Host&) {
    RequireArguments("strtolower", a, 1, 1);
    std::string s = a[0].ToString();
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return Value(std::move(s));
}

Value Strtoupper(Args a, Host&) {
    RequireArguments("strtoupper", a, 1, 1);
    std::string s = a[0].ToString();
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return Value(std::move(s));
}

Value Ucfirst(Args a, Host&) {
    RequireArguments("ucfirst", a, 1, 1);
    std::string s = a[0].ToString();
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 32);
    return Value(std::move(s));
}

// htmlspecialchars with PHP 7's defaults: ENT_COMPAT | ENT_HTML401, UTF-8,
// double encoding on; invalid UTF-8 gives "".
Value Htmlspecialchars(Args a, Host&) {
    RequireArguments("htmlspecialchars", a, 1, 4);
    const std::int64_t flags = a.size() > 1 ? a[1].ToInt() : 2;
    // A null or empty charset is accepted as UTF-8; any other name must be "utf-8" or "utf8" in
    // any case.
    if (a.size() > 2 && !a[2].IsNull() && !a[2].ToString().empty()) {
        std::string charset = a[2].ToString();
        for (char& c : charset) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (charset != "utf-8" && charset != "utf8") throw Unsupported{"htmlspecialchars() 只支持 UTF-8"};
    }
    // Only a false double_encode is refused; encoding is always done with double encoding on.
    if (a.size() > 3 && !a[3].ToBool()) throw Unsupported{"htmlspecialchars() 的 double_encode=false 不受支持"};
    const std::string s = a[0].ToString();
    const std::string out = HtmlSpecialChars(s, static_cast<int>(flags), true);
    // Empty output from non-empty input is the invalid-UTF-8 case; when flag bit 4 or 8 is set it
    // is refused instead of returning "".
    if (out.empty() && !s.empty() && (flags & (4 | 8))) throw Unsupported{"htmlspecialchars() 的 ENT_IGNORE/ENT_SUBSTITUTE 不受支持"};
    return Value(out);
}

// strip_tags without allowed tags: a "<" not followed by a blank opens a
// tag, which a ">" outside quotes closes; comments go whole. PHP's machine
// has more states ("<!" and "<?" blocks, "<" nested in a tag); such input
// is refused.
Value StripTags(Args a, Host&) {
    RequireArguments("strip_tags", a, 1, 1);
    const std::string s = a[0].ToString();
    std::string out;
    bool inTag = false;
    char quote = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (!inTag) {
            // A "<" followed by whitespace stays as text; a "<" as the very last byte opens a tag
            // and is dropped.
            if (c == '<' && !(i + 1 < s.size() && std::isspace(static_cast<unsigned char>(s[i + 1])))) {
                if (s.compare(i, 4, "<!--") == 0) {
                    // A comment ends at the first "--" + ">", which may share the opening's dashes ("<!-->").
                    const std::size_t end = s.find("-->", i + 2);
                    // An unterminated comment drops everything after it.
                    if (end == std::string::npos) break;
                    // i lands on the ">" of "-->", and the loop's increment steps past it.
                    i = end + 2;
                    continue;
                }
                if (i + 1 < s.size() && (s[i + 1] == '!' || s[i + 1] == '?')) throw Unsupported{"strip_tags() 遇到 <! 或 <? 标记"};
                inTag = true;
                continue;
            }
            if (c == '\0') throw Unsupported{"strip_tags() 遇到空字节"};
            out += c;
            continue;
        }
        // Inside a tag, a quote hides ">" until the same quote character closes it; a tag still
        // open at the end drops the rest of the input.
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '<') {
            throw Unsupported{"strip_tags() 遇到标记中的 <"};
        } else if (c == '>') {
            inTag = false;
        }
    }
    return Value(std::move(out));
}

Value Nl2br(Args a, Host&) {
    RequireArguments("nl2br", a, 1, 2);
    const std::string s = a[0].ToString();
    const bool xhtml = a.size() < 2 || a[1].ToBool();
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The tag goes before the break. A CR+LF or LF+CR pair counts as one break with one tag,
        // while two equal breaks get two. Example: "a\r\nb" becomes "a<br />\r\nb".
        if (s[i] == '\r' || s[i] == '\n') {
            out += xhtml ? "<br />" : "<br>";
            out += s[i];
            if (i + 1 < s.size() && (s[i + 1] == '\r' || s[i + 1] == '\n') && s[i + 1] != s[i]) out += s[++i];
        } else {
            out += s[i];
        }
    }
    return Value(Checked(std::move(out)));
}

Value StrRepeat(Args a, Host&) {
    RequireArguments("str_repeat", a, 2, 2);
    const std::string s = a[0].ToString();
    const std::int64_t n = a[1].ToInt();
    if (n < 0) throw Unsupported{"str_repeat() 的次数为负"};
    // The limit is checked by division before building, so n times the size cannot overflow; an
    // empty s yields "" for any non-negative n.
    if (!s.empty() && static_cast<std::uint64_t>(n) > kMaxStringBytes / s.size()) throw Unsupported{"字符串过长"};
    std::string out;
    for (std::int64_t i = 0; i < n; ++i) out += s;
    return Value(std::move(out));
}

Value Explode(Args a, Host&) {
    RequireArguments("explode", a, 2, 3);
    const std::string sep = a[0].ToString();
    const std::string s = a[1].ToString();
    if (sep.empty()) return Value(false);  // PHP 7 warns "Empty delimiter"
    if (a.size() > 2 && a[2].ToInt() < 0) throw Unsupported{"explode() 的负数 limit 不受支持"};
    // A limit of 0 acts as 1; with no limit every separator splits.
    const std::int64_t limit = a.size() > 2 ? std::max<std::int64_t>(1, a[2].ToInt()) : INT64_MAX;
    ArrayItems items;
    std::size_t at = 0;
    std::int64_t pieces = 1;
    // pieces counts the elements so far; splitting stops once the limit is reached, so the last
    // element keeps the rest. Example: explode(",", "a,b,c", 2) gives ["a", "b,c"], with keys 0
    // and 1.
    for (std::size_t hit = s.find(sep); hit != std::string::npos && pieces < limit; hit = s.find(sep, at), ++pieces) {
        items.push_back({Value(static_cast<std::int64_t>(items.size())), Value(s.substr(at, hit - at))});
        at = hit + sep.size();
    }
    items.push_back({Value(static_cast<std::int64_t>(items.size())), Value(s.substr(at))});
    return Value::MakeArray(std::move(items));
}

Value Implode(Args a, Host&) {
    RequireArguments("implode", a, 1, 2);
    const Value* glue = nullptr;
    const Value* pieces = nullptr;
    Value empty("");
    // One argument is the pieces with empty glue; with two, whichever one is an array is taken as
    // the pieces, so both argument orders work. If neither is an array the result is null.
    if (a.size() == 1) {
        glue = &empty;
        pieces = &a[0];
    } else if (a[0].IsArray()) {
        glue = &a[1];
        pieces = &a[0];
    } else {
        glue = &a[0];
        pieces = &a[1];
    }
    if (!pieces->IsArray()) return Value();
    std::string out;
    bool first = true;
    for (const auto& entry : pieces->Items()) {
        if (!first) out += glue->ToString();
        first = false;
        // Nested arrays are written as "Array"; the length limit is checked after each element, so
        // an oversized result stops early.
        out += entry.value.IsArray() ? "Array" : entry.value.ToString();
        if (out.size() > kMaxStringBytes) throw Unsupported{"字符串过长"};
    }
    return Value(std::move(out));
}

// UTF-8 characters of s. mbstring counts the bytes of invalid UTF-8 its own
// way (the GBK edition's strings are such), which is not modelled: refused.
std::vector<std::string_view> Utf8Characters(std::string_view s) {
    if (!IsStrictUtf8(s)) throw Unsupported{"mb_ 函数遇到非 UTF-8 字符串"};
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The byte count comes from the lead byte; invalid sequences were already refused above,
        // and the clamp keeps the last slice inside s.
        std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (i + n > s.size()) n = s.size() - i;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

void RequireUtf8Encoding(Args a, std::size_t at, const char* name) {
    // An absent or null encoding argument means the internal UTF-8.
    if (a.size() <= at || a[at].IsNull()) return;
    std::string e = a[at].ToString();
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (e != "utf-8" && e != "utf8") throw Unsupported{std::string(name) + "() 只支持 UTF-8"};
}

// mb_substr and mb_strlen with mbstring.internal_encoding = UTF-8.
Value MbSubstr(Args a, Host&) {
    RequireArguments("mb_substr", a, 2, 4);
    RequireUtf8Encoding(a, 3, "mb_substr");
    const std::string s = a[0].ToString();
    const auto chars = Utf8Characters(s);
    const auto size = static_cast<std::int64_t>(chars.size());
    std::int64_t start = a[1].ToInt();
    // Unlike substr, this counts characters, and out-of-range cases give "" instead of false: a
    // start past the end, or a negative length that drops everything, both return "". Example:
    // "abcd" with start -2 gives "cd".
    if (start < 0) start = std::max<std::int64_t>(0, size + start);
    if (start > size) return Value(std::string());
    std::int64_t length = size - start;
    if (a.size() > 2 && !a[2].IsNull()) {
        const std::int64_t l = a[2].ToInt();
        length = l < 0 ? std::max<std::int64_t>(0, size - start + l) : std::min(l, size - start);
    }
    std::string out;
    for (std::int64_t i = start; i < start + length; ++i) out += chars[static_cast<std::size_t>(i)];
    return Value(std::move(out));
}

Value MbStrlen(Args a, Host&) {
    RequireArguments("mb_strlen", a, 1, 2);
    RequireUtf8Encoding(a, 1, "mb_strlen");
    return Value(static_cast<std::int64_t>(Utf8Characters(a[0].ToString()).size()));
}

Value Strpos(Args a, Host&) {
    RequireArguments("strpos", a, 2, 3);
    const std::string h = a[0].ToString();
    if (!a[1].IsString()) throw Unsupported{"strpos() 的查找值应为字符串"};
    const std::string n = a[1].AsString();
    std::int64_t offset = a.size() > 2 ? a[2].ToInt() : 0;
    // A negative offset counts from the end; one still outside 0 to the length gives false, and an
    // offset equal to the length is allowed and finds nothing for a non-empty needle.
    if (offset < 0) offset += static_cast<std::int64_t>(h.size());
    if (offset < 0 || offset > static_cast<std::int64_t>(h.size())) return Value(false);
    if (n.empty()) return Value(false);  // PHP 7 warns "Empty needle"
    const std::size_t at = h.find(n, static_cast<std::size_t>(offset));
    return at == std::string::npos ? Value(false) : Value(static_cast<std::int64_t>(at));
}



// strstr/stristr: the rest of the haystack from the needle on, or false.
Value FindRest(Args a, bool ignoreCase, const char* name) {
    RequireArguments(name, a, 2, 3);
    if (!a[1].IsString()) throw Unsupported{std::string(name) + "() 的查找值应为字符串"};
    const std::string h = a[0].ToString();
    const std::string n = a[1].AsString();
    if (n.empty()) return Value(false);  // PHP 7 warns "Empty needle"
    // The search runs on lowered copies when case is ignored, but the slice is taken from the
    // original h, so the result keeps its own case.
    const std::size_t at = ignoreCase ? LowerBytes(h).find(LowerBytes(n)) : h.find(n);
    if (at == std::string::npos) return Value(false);
    // A true third argument returns the part before the needle instead.
    if (a.size() > 2 && a[2].ToBool()) return Value(h.substr(0, at));
    return Value(h.substr(at));
}
Value Strstr(Args a, Host&) { return FindRest(a, false, "strstr"); }
Value Stristr(Args a, Host&) { return FindRest(a, true, "stristr"); }

Value Stripos(Args a, Host&) {
    RequireArguments("stripos", a, 2, 3);
    if (!a[1].IsString()) throw Unsupported{"stripos() 的查找值应为字符串"};
    const std::string h = LowerBytes(a[0].ToString());
    const std::string n = LowerBytes(a[1].AsString());
    std::int64_t offset = a.size() > 2 ? a[2].ToInt() : 0;
    if (offset < 0) offset += static_cast<std::int64_t>(h.size());
    // An out-of-range offset and an empty needle both give false.
    if (offset < 0 || offset > static_cast<std::int64_t>(h.size()) || n.empty()) return Value(false);
    const std::size_t at = h.find(n, static_cast<std::size_t>(offset));
    return at == std::string::npos ? Value(false) : Value(static_cast<std::int64_t>(at));
}

Value SprintfFunction(Args a, Host&) {
    if (a.empty()) throw Unsupported{"sprintf() 缺少参数"};
    // The format is the first argument; the remaining arguments are passed to Sprintf as its
    // values.
    return Value(Sprintf(a[0].ToString(), a.subspan(1)));
}

Value Ucwords(Args a, Host&) {
    RequireArguments("ucwords", a, 1, 1);
    std::string s = a[0].ToString();
    bool start = true;
    for (char& c : s) {
        if (start && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        // Whitespace sets the flag for the next byte only, so "hello world" becomes "Hello World"
        // while "x-y" becomes "X-y".
        start = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    }
    return Value(std::move(s));
}

Value Lcfirst(Args a, Host&) {
    RequireArguments("lcfirst", a, 1, 1);
    std::string s = a[0].ToString();
    if (!s.empty()) s[0] = LowerBytes(std::string(1, s[0]))[0];
    return Value(std::move(s));
}

Value Strrev(Args a, Host&) {
    RequireArguments("strrev", a, 1, 1);
    std::string s = a[0].ToString();
    // Reverses bytes, so a multi-byte UTF-8 character comes out with its bytes in reverse order.
    return Value(std::string(s.rbegin(), s.rend()));
}

// str_pad(s, length, pad = " ", STR_PAD_RIGHT = 1 | LEFT = 0 | BOTH = 2)
Value StrPad(Args a, Host&) {
    RequireArguments("str_pad", a, 2, 4);
    const std::string s = a[0].ToString();
    const std::int64_t length = a[1].ToInt();
    const std::string pad = a.size() > 2 ? a[2].ToString() : " ";
    const std::int64_t type = a.size() > 3 ? a[3].ToInt() : 1;
    if (pad.empty() || type < 0 || type > 2) throw Unsupported{"str_pad() 的参数有误（PHP 会警告）"};
    // A target no longer than s, negative targets included, returns s unchanged.
    if (length <= static_cast<std::int64_t>(s.size())) return Value(s);
    if (static_cast<std::uint64_t>(length) > kMaxStringBytes) throw Unsupported{"字符串过长"};
    const std::size_t total = static_cast<std::size_t>(length) - s.size();
    // For both sides the left gets the smaller half and the right the rest, and each side restarts
    // the pad from its first character. Example: str_pad("ab", 7, "xy", 2) pads 2 on the left and
    // 3 on the right, giving "xyabxyx".
    const std::size_t left = type == 0 ? total : type == 2 ? total / 2 : 0;
    const std::size_t right = total - left;
    auto fill = [&](std::size_t n) {
        std::string f;
        for (std::size_t i = 0; i < n; ++i) f += pad[i % pad.size()];
        return f;
    };
    return Value(fill(left) + s + fill(right));
}

// str_ireplace with string arguments: ASCII letters match in any case.
Value StrIreplace(Args a, Host&) {
    RequireArguments("str_ireplace", a, 3, 3);
    if (a[0].IsArray() || a[1].IsArray() || a[2].IsArray()) throw Unsupported{"str_ireplace() 只支持字符串参数"};
    return Value(ReplaceAllNoCase(a[2].ToString(), a[0].ToString(), a[1].ToString()));
}

Value SubstrCount(Args a, Host&) {
    RequireArguments("substr_count", a, 2, 2);
    const std::string h = a[0].ToString();
    const std::string n = a[1].ToString();
    if (n.empty()) throw Unsupported{"substr_count() 的查找值为空（PHP 会报错）"};
    std::int64_t count = 0;
    // The search resumes after each match, so matches never overlap: "aaa" holds "aa" once.
    for (std::size_t at = h.find(n); at != std::string::npos; at = h.find(n, at + n.size())) ++count;
    return Value(count);
}

Value Base64Encode(Args a, Host&) {
    RequireArguments("base64_encode", a, 1, 1);
    static const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string s = a[0].ToString();
    std::string out;
    // Each 3-byte group becomes four characters of six bits each; a final group short by one or
    // two bytes ends with one or two "=", so "a" becomes "YQ==".
    for (std::size_t i = 0; i < s.size(); i += 3) {
        const std::uint32_t b0 = static_cast<unsigned char>(s[i]);
        const std::uint32_t b1 = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
        const std::uint32_t b2 = i + 2 < s.size() ? static_cast<unsigned char>(s[i + 2]) : 0;
        const std::uint32_t n = (b0 << 16) | (b1 << 8) | b2;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < s.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < s.size() ? kAlphabet[n & 63] : '=';
    }
    // The limit is checked on the finished output, which is about four thirds of the input's
    // length.
    if (out.size() > kMaxStringBytes) throw Unsupported{"字符串过长"};
    return Value(std::move(out));
}

}  // namespace

// Maps each PHP name to its handler, with chop and join as aliases of rtrim and implode. The table
// is built once, on the first call, and returned by reference.
const std::vector<NamedFunction>& StringFunctions() {
    static const std::vector<NamedFunction> list = {
        {"str_replace", StrReplace},
        {"substr", Substr},
        {"strlen", Strlen},
        {"trim", Trim},
        {"ltrim", Ltrim},
        {"rtrim", Rtrim},
        {"chop", Rtrim},
        {"strtolower", Strtolower},
        {"strtoupper", Strtoupper},
        {"ucfirst", Ucfirst},
        {"htmlspecialchars", Htmlspecialchars},
        {"strip_tags", StripTags},
        {"nl2br", Nl2br},
        {"str_repeat", StrRepeat},
        {"explode", Explode},
        {"implode", Implode},
        {"join", Implode},
        {"mb_substr", MbSubstr},
        {"mb_strlen", MbStrlen},
        {"strpos", Strpos},
        {"stripos", Stripos},
        {"strstr", Strstr},
        {"stristr", Stristr},
        {"sprintf", SprintfFunction},
        {"ucwords", Ucwords},
        {"lcfirst", Lcfirst},
        {"strrev", Strrev},
        {"str_pad", StrPad},
        {"str_ireplace", StrIreplace},
        {"substr_count", SubstrCount},
        {"base64_encode", Base64Encode},
    };
    return list;
}

}  // namespace zentaro::dedecms::php
