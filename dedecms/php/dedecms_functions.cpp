// DedeCMS's helper functions as template code calls them.
#include <cmath>
#include <limits>

#include "dedecms/php/date_format.h"
#include "dedecms/php/dedecms_helpers.h"
#include "dedecms/php/function_tables.h"
#include "dedecms/php/interpreter.h"
#include "dedecms/php/lexer.h"
#include "dedecms/php/string_helpers.h"

namespace zentaro::dedecms::php {

namespace {

using Args = std::span<const Value>;

// A host without $cfg_cli_time is treated as if it were set to 8 hours.
std::int64_t CliTimeHours(Host& host) {
    const auto v = host.Global("cfg_cli_time");
    return v ? v->ToInt() : 8;
}

// MyDate(format, time): gmdate() of (int)time + $cfg_cli_time hours.
Value MyDate(Args a, Host& host) {
    RequireArguments("MyDate", a, 0, 2);
    std::string format = a.empty() ? "Y-m-d H:i:s" : a[0].ToString();
    // A falsy format such as "" or "0" also falls back to the default, just as a missing one does.
    if (!a.empty() && !a[0].ToBool()) format = "Y-m-d H:i:s";
    // A missing time means the epoch, shifted by the zone hours.
    const std::int64_t time = a.size() > 1 ? a[1].ToInt() : 0;
    std::int64_t shifted = 0;
    // Past PHP's int range the sum is a float, which gmdate() refuses: false.
    if (__builtin_add_overflow(time, CliTimeHours(host) * 3600, &shifted)) return Value(false);
    // The hours are already added into the time, so formatting in UTC prints the local clock;
    // letters such as e, T and O therefore still show UTC.
    return Value(FormatDate(format, shifted, UtcZone()));
}

Value GetDateTimeMk(Args a, Host& host) {
    RequireArguments("GetDateTimeMk", a, 1, 1);
    const Value args[] = {Value("Y-m-d H:i:s"), a[0]};
    // Hands the call to MyDate with a fixed format, so the same $cfg_cli_time shift and overflow
    // rule apply.
    return MyDate(args, host);
}

Value GetDateMk(Args a, Host& host) {
    RequireArguments("GetDateMk", a, 1, 1);
    // A time that LooseEquals finds equal to "0" gives a fixed placeholder text instead of the
    // epoch's date.
    if (LooseEquals(a[0], Value("0"))) return Value("暂无");
    const Value args[] = {Value("Y-m-d"), a[0]};
    return MyDate(args, host);
}

Value CnSubstr(Args a, Host& host) {
    RequireArguments("cn_substr", a, 2, 3);
    const std::string s = a[0].ToString();
    const Value length = a[1].ToNumber();
    const Value start = a.size() > 2 ? a[2].ToNumber() : Value(0);
    if (a[1].IsArray() || (a.size() > 2 && a[2].IsArray())) throw Unsupported{"cn_substr() 的参数不能是数组"};
    // The UTF-8 edition takes fractional lengths and starts as they are; the GBK path below
    // accepts only integers and throws for floats.
    if (host.Utf8()) return Value(CnSubstrUtf8(s, length.ToFloat(), start.ToFloat()));
    if (length.IsFloat() || start.IsFloat()) throw Unsupported{"GBK 版 cn_substr() 的长度应为整数"};
    return Value(CnSubstrGbk(s, length.AsInt(), start.AsInt()));
}

Value CnSubstrR(Args a, Host& host) {
    RequireArguments("cn_substrR", a, 2, 3);
    // Slashes are stripped before the cut and added back after it, so the cut never splits an
    // escape; start defaults to 0.
    Value args[3] = {Value(StripSlashes(a[0].ToString())), a[1], a.size() > 2 ? a[2] : Value(0)};
    return Value(AddSlashes(CnSubstr(std::span<const Value>(args, 3), host).ToString()));
}

Value CnSubstrUtf8Function(Args a, Host&) {
    RequireArguments("cn_substr_utf8", a, 2, 3);
    return Value(CnSubstrUtf8(a[0].ToString(), a[1].ToFloat(), a.size() > 2 ? a[2].ToFloat() : 0));
}

Value Html2Text(Args a, Host& host) {
    RequireArguments("Html2Text", a, 1, 2);
    // Only a missing second argument, or one loosely equal to 0, skips the slash handling; any
    // other value strips slashes first and adds them back to the text.
    if (a.size() < 2 || LooseEquals(a[1], Value(0))) return Value(HtmlToText(a[0].ToString(), host.Utf8()));
    return Value(AddSlashes(HtmlToText(StripSlashes(a[0].ToString()), host.Utf8())));
}

Value Text2Html(Args a, Host&) {
    RequireArguments("Text2Html", a, 1, 1);
    std::string in = a[0].ToString();
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // Two spaces become one ideographic space and both are consumed, so three spaces give the
        // wide space followed by a plain one.
        if (in.compare(i, 2, "  ") == 0) {
            out += "\xE3\x80\x80";
            ++i;
        } else if (in[i] == '<') {
            out += "&lt;";
        } else if (in[i] == '>') {
            out += "&gt;";
        } else if (in[i] == '\r' || in[i] == '\n') {
            // DedeCMS's pattern is ungreedy (U): every \r and every \n gets its own break.
            out += "<br/>\r\n";
        } else {
            out += in[i];
        }
    }
    return Value(std::move(out));
}

Value SubDay(Args a, Host&) {
    RequireArguments("SubDay", a, 2, 2);
    // The subtraction and division follow PHP's operators, so numeric strings work. ceil rounds
    // any part of a day up: a difference of 90000 seconds gives 2.
    const Value days = ApplyBinary("/", ApplyBinary("-", a[0], a[1]), Value(86400));
    // The result is a float even when the division is exact.
    return Value(std::ceil(days.ToFloat()));
}

Value AddDay(Args a, Host&) {
    RequireArguments("AddDay", a, 2, 2);
    // The days are multiplied by 86400 and added with PHP arithmetic; negative days move the time
    // back.
    return ApplyBinary("+", a[0], ApplyBinary("*", a[1], Value(86400)));
}


// GetRankStar(rank): ★ while 1…rank, then ☆ up to the fifth.
Value GetRankStar(Args a, Host&) {
    RequireArguments("GetRankStar", a, 1, 1);
    std::string stars;
    std::int64_t i = 1;
    // The loose comparison lets a numeric string serve as rank. Rank 3 gives three ★ and two ☆,
    // rank 7 gives seven ★ and no ☆, and rank 0 gives five ☆.
    for (; LooseCompare(Value(i), a[0]) <= 0; ++i) {
        // Stops a huge rank from building an unbounded string; Unsupported is thrown once the
        // limit is passed.
        if (stars.size() > kMaxStringBytes) throw Unsupported{"字符串过长"};
        stars += "\xE2\x98\x85";
    }
    for (; i <= 5; ++i) stars += "\xE2\x98\x86";
    return Value(std::move(stars));
}

// jsTrim(str, len), from the feedback tag's library: quotes out, then cut.
Value JsTrim(Args a, Host& host) {
    RequireArguments("jsTrim", a, 2, 2);
    std::string s = a[0].ToString();
    // {quote}…{/quote}, greedy and in any case: from the first opening to the last closing.
    std::string lower = s;
    // ASCII lowercasing keeps the length, so positions found in lower are valid in s.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    const std::size_t open = lower.find("{quote}");
    if (open != std::string::npos) {
        const std::size_t close = lower.rfind("{/quote}");
        // close must start at or after the end of "{quote}", and the erase runs through the end of
        // "{/quote}": "a{quote}x{/quote}b" becomes "ab".
        if (close != std::string::npos && close >= open + 7) s.erase(open, close + 8 - open);
    }
    s = ReplaceAll(s, "&lt;br/&gt;", " ");
    const Value args[] = {Value(s), a[1]};
    // The cut runs before quotes and line breaks are removed, so the result can be shorter than
    // the requested length.
    s = CnSubstr(args, host).ToString();
    std::string out;
    for (const char c : s) {
        if (c != '\'' && c != '"' && c != '\r' && c != '\n') out += c;
    }
    return Value(std::move(out));
}

Value QuoteReplace(Args a, Host&) {
    RequireArguments("Quote_replace", a, 1, 1);
    // Order matters: "&lt;br/&gt;" must be replaced before "&lt;" and "&gt;", or it would come out
    // as "<br/>" instead of "<br>".
    static const std::pair<const char*, const char*> kSteps[] = {
        {"{quote}", "<div class=\"decmt-box\">"},
        {"{title}", "<div class=\"decmt-title\"><span class=\"username\">"},
        {"{/title}", "</span></div>"},
        {"&lt;br/&gt;", "<br>"},
        {"&lt;", "<"},
        {"&gt;", ">"},
        {"{content}", "<div class=\"decmt-content\">"},
        {"{/content}", "</div>"},
        {"{/quote}", "</div>"},
    };
    std::string s = a[0].ToString();
    for (const auto& [from, to] : kSteps) s = ReplaceAll(s, from, to);
    return Value(std::move(s));
}

// ENT_QUOTES; the GBK edition names ISO-8859-1, which checks no bytes.
Value DedeHtmlspecialchars(Args a, Host& host) {
    RequireArguments("dede_htmlspecialchars", a, 1, 1);
    return Value(HtmlSpecialChars(a[0].ToString(), kEntQuotes, host.Utf8()));
}

Value RemoveXssFunction(Args a, Host&) {
    RequireArguments("RemoveXSS", a, 1, 1);
    return Value(RemoveXss(a[0].ToString()));
}

}  // namespace

const std::vector<NamedFunction>& DedeCmsFunctions() {
    // Built once, on the first call. Names are spelled as PHP code calls them, and FindFunction
    // matches them without regard to case.
    static const std::vector<NamedFunction> list = {
        {"MyDate", MyDate},
        {"GetDateTimeMk", GetDateTimeMk},
        {"GetDateMk", GetDateMk},
        {"cn_substr", CnSubstr},
        {"cn_substrR", CnSubstrR},
        {"cn_substr_utf8", CnSubstrUtf8Function},
        {"Html2Text", Html2Text},
        {"Text2Html", Text2Html},
        {"SubDay", SubDay},
        {"AddDay", AddDay},
        {"GetRankStar", GetRankStar},
        {"jsTrim", JsTrim},
        {"Quote_replace", QuoteReplace},
        {"dede_htmlspecialchars", DedeHtmlspecialchars},
        {"RemoveXSS", RemoveXssFunction},
    };
    return list;
}

}  // namespace zentaro::dedecms::php
