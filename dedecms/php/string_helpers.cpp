/*
 * Reproduces several PHP string functions on byte strings: a strict UTF-8 check, htmlspecialchars,
 * plain and ASCII case-insensitive replacement, ASCII lowercasing, and sprintf. HtmlSpecialChars
 * relies on IsStrictUtf8 to reject bad input in UTF-8 mode, ReplaceAllNoCase searches copies
 * lowered by LowerBytes while copying spans of the untouched subject, and Sprintf passes %e to the
 * local Exponential helper. The output builders compare their result with kMaxStringBytes and
 * throw Unsupported once it is exceeded. Sprintf also throws Unsupported for formats or arguments
 * it cannot render exactly as PHP would.
 */
#include "dedecms/php/string_helpers.h"

#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstdlib>

#include "dedecms/php/functions.h"
#include "dedecms/php/lexer.h"

namespace zentaro::dedecms::php {

bool IsStrictUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Sequence length from the lead byte: 0x00–0x7F gives one byte, 0xC2–0xDF two, 0xE0–0xEF
        // three, and 0xF0–0xF4 four. Zero marks a byte that cannot start a sequence, such as a
        // continuation byte 0x80–0xBF or the overlong leads 0xC0 and 0xC1.
        const std::size_t n = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
        // Rejects a byte that cannot lead a sequence, and a sequence cut short by the end of the
        // string.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            // Every following byte must have the form 10xxxxxx.
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        const auto c1 = n > 1 ? static_cast<unsigned char>(s[i + 1]) : 0;
        // These second-byte limits are checks that the lead ranges alone miss. After 0xE0, a byte
        // below 0xA0 is an overlong form. After 0xED, 0xA0 and up encodes a surrogate. After 0xF0,
        // a byte below 0x90 is overlong. After 0xF4, 0x90 and up lies above U+10FFFF. For example,
        // ED A0 80 (U+D800) fails here.
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) || (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) return false;
        i += n;
    }
    return true;
}

namespace {

// PHP's %e: the exponent without leading zeros ("1.5e+3").
std::string Exponential(double v, int precision, bool upper) {
    char buffer[512];
    // The C library's %e writes at least two exponent digits, so 1500 at precision 1 gives
    // "1.5e+03". The lines below trim this to "1.5e+3".
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, v);
    std::string s = buffer;
    const std::size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    // The C format always writes a sign right after the 'e', so the exponent digits start two
    // places past it.
    const char sign = s[e + 1];
    std::string digits = s.substr(e + 2);
    while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
    return mantissa + (upper ? "E" : "e") + sign + digits;
}

}  // namespace

std::string HtmlSpecialChars(std::string_view s, int flags, bool utf8) {
    // In UTF-8 mode, one invalid sequence empties the whole result instead of escaping around it.
    if (utf8 && !IsStrictUtf8(s)) return "";
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        // Double quotes are escaped whenever the flags have bit 2 set, which holds for both
        // kEntCompat (2) and kEntQuotes (3).
        case '"': out += (flags & 2) ? "&quot;" : "\""; break;
        // Single quotes need both low bits, so kEntQuotes (3) turns them into &#039; while
        // kEntCompat (2) leaves "'" unchanged.
        case '\'': out += (flags & 3) == 3 ? "&#039;" : "'"; break;
        default: out += c;
        }
    }
    // The length is checked after escaping, since each '&' grows to five bytes.
    if (out.size() > kMaxStringBytes) throw Unsupported{"字符串过长"};
    return out;
}

std::string ReplaceAll(std::string_view subject, std::string_view from, std::string_view to) {
    // An empty needle returns the subject unchanged. Without this, find would keep matching at the
    // same offset and the loop would never end.
    if (from.empty()) return std::string(subject);
    std::string out;
    std::size_t at = 0;
    // Matches are taken left to right and never overlap, because searching resumes after each
    // match. For "aaa" with from "aa", only the first two bytes are replaced.
    for (std::size_t hit = subject.find(from); hit != std::string_view::npos; hit = subject.find(from, at)) {
        out.append(subject.substr(at, hit - at));
        out.append(to);
        at = hit + from.size();
        // Checked on every replacement so a growing output stops early instead of being built in
        // full.
        if (out.size() > kMaxStringBytes) throw Unsupported{"字符串过长"};
    }
    out.append(subject.substr(at));
    return out;
}

std::string LowerBytes(std::string s) {
    // Only A–Z shift by 32 to a–z. Bytes of multibyte UTF-8 characters are all 0x80 or above and
    // pass unchanged.
    for (char& c : s) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    return s;
}

std::string ReplaceAllNoCase(std::string_view subject, std::string_view from, std::string_view to, long long limit) {
    if (from.empty()) return std::string(subject);
    // Matching runs on lowered copies, while text is copied from the original subject. LowerBytes
    // keeps every byte at its position, so offsets found in lower index subject directly.
    const std::string lower = LowerBytes(std::string(subject));
    const std::string needle = LowerBytes(std::string(from));
    std::string out;
    std::size_t at = 0;
    // A negative limit means no cap, and zero makes no replacement. For example, limit 1 on "AbAb"
    // with from "ab" gives to followed by "Ab".
    for (long long done = 0; limit < 0 || done < limit; ++done) {
        const std::size_t hit = lower.find(needle, at);
        if (hit == std::string::npos) break;
        out.append(subject.substr(at, hit - at));
        out.append(to);
        at = hit + needle.size();
        if (out.size() > kMaxStringBytes) throw Unsupported{"字符串过长"};
    }
    out.append(subject.substr(at));
    return out;
}

std::string Sprintf(std::string_view format, std::span<const Value> args) {
    std::string out;
    std::size_t next = 0;  // the next argument taken in order
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (++i >= format.size()) break;  // a lone % at the end prints nothing
        if (format[i] == '%') {
            out += '%';
            continue;
        }
        // %[argnum$][flags][width][.precision]conversion
        std::size_t argument = next;
        bool numbered = false;
        {
            std::size_t j = i;
            std::size_t n = 0;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])) && n < 100000) n = n * 10 + static_cast<std::size_t>(format[j++] - '0');
            if (j > i && j < format.size() && format[j] == '$') {
                if (n == 0) throw Unsupported{"sprintf() 的参数序号不能为 0"};
                // Argument numbers count from 1, so "%2$s" reads args[1]. Numbered specifiers do
                // not advance next.
                argument = n - 1;
                numbered = true;
                i = j + 1;
            }
        }
        bool left = false, plus = false;
        char pad = ' ';
        for (; i < format.size(); ++i) {
            const char f = format[i];
            if (f == '-') left = true;
            else if (f == '+') plus = true;
            else if (f == '0') pad = '0';
            else if (f == ' ') pad = ' ';
            else if (f == '\'' && i + 1 < format.size()) pad = format[++i];
            else break;
        }
        std::size_t width = 0;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
            width = width * 10 + static_cast<std::size_t>(format[i++] - '0');
            // The width is capped at 4096 and the precision below at 53. With that precision cap,
            // the longest finite %f value (309 integer digits, a point and 53 decimals) fits the
            // 512-byte buffer.
            if (width > 4096) throw Unsupported{"sprintf() 的宽度过大"};
        }
        int precision = -1;
        if (i < format.size() && format[i] == '.') {
            ++i;
            precision = 0;
            while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
                precision = precision * 10 + (format[i++] - '0');
                if (precision > 53) throw Unsupported{"sprintf() 的精度过大"};
            }
        }
        if (i >= format.size()) throw Unsupported{"sprintf() 的格式不完整"};
        const char conversion = format[i];
        // An index past the end of args throws rather than printing a default.
        if (argument >= args.size()) throw Unsupported{"sprintf() 的参数不够（PHP 会报错）"};
        const Value& v = args[argument];
        if (!numbered) ++next;
        std::string text;
        bool number = true;
        bool negative = false;  // the sign goes before a zero pad
        switch (conversion) {
        case 'd': {
            const std::int64_t n = v.ToInt();
            negative = n < 0;
            text = std::to_string(n);
            // Only the magnitude stays in text, and the '-' is added during padding. This way a
            // zero pad goes after the sign: -5 with "%05d" gives "-0005".
            if (negative) text.erase(0, 1);
            break;
        }
        // The integer is reinterpreted as unsigned, so -1 prints 18446744073709551615.
        case 'u': text = std::to_string(static_cast<std::uint64_t>(v.ToInt())); break;
        case 'f':
        case 'F': {
            const double d = v.ToFloat();
            if (!std::isfinite(d)) throw Unsupported{"sprintf() 的数值超出范围"};
            char buffer[512];
            std::snprintf(buffer, sizeof buffer, "%.*f", precision < 0 ? 6 : precision, std::fabs(d));
            text = buffer;
            // Negative zero counts as non-negative and prints with no minus sign.
            negative = std::signbit(d) && d != 0;
            break;
        }
        case 'e':
        case 'E': {
            const double d = v.ToFloat();
            if (!std::isfinite(d)) throw Unsupported{"sprintf() 的数值超出范围"};
            text = Exponential(std::fabs(d), precision < 0 ? 6 : precision, conversion == 'E');
            negative = std::signbit(d) && d != 0;
            break;
        }
        case 'x':
        case 'X':
        case 'o':
        case 'b': {
            // Negative values show their two's-complement bits, so -1 with %x gives
            // ffffffffffffffff.
            std::uint64_t n = static_cast<std::uint64_t>(v.ToInt());
            const unsigned base = conversion == 'o' ? 8 : conversion == 'b' ? 2 : 16;
            const char* digits = conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            // Digits are prepended lowest first, so 10 in base 2 builds "1010". The do-while form
            // makes 0 print "0".
            do {
                text.insert(text.begin(), digits[n % base]);
                n /= base;
            } while (n > 0);
            break;
        }
        case 'c':
            // %c emits one byte and skips width, sign and padding entirely.
            out += static_cast<char>(v.ToInt());
            continue;
        case 's':
            number = false;
            text = v.ToString();
            // Precision cuts a string to that many bytes: "%.3s" of "abcdef" gives "abc".
            if (precision >= 0 && static_cast<std::size_t>(precision) < text.size()) text.resize(static_cast<std::size_t>(precision));
            break;
        // "%5%": PHP 7 takes an argument for it, PHP 8 does not.
        default: throw Unsupported{std::string("sprintf() 不支持 %") + conversion};
        }
        // Only numbers refuse a left-aligned zero pad; "%-05s" pads a string on the right with
        // zeros.
        if (number && left && pad == '0') throw Unsupported{"sprintf() 左对齐补 0 在 PHP 版本间不同"};
        // A '+' flag adds a sign only to d, f, F, e and E; u, x, X, o and b never get one.
        const bool signed_ = conversion == 'd' || conversion == 'f' || conversion == 'F' || conversion == 'e' || conversion == 'E';
        const std::string sign = negative ? "-" : (plus && signed_ ? "+" : "");
        const std::size_t length = text.size() + sign.size();
        // The fill counts the sign as part of the length: "%+5d" of 42 gives "  +42".
        const std::size_t fill = width > length ? width - length : 0;
        if (left) {
            out += sign + text;
            out.append(fill, pad);
        } else if (pad == '0') {
            out += sign;
            out.append(fill, pad);
            out += text;
        } else {
            out.append(fill, pad);
            out += sign + text;
        }
        if (out.size() > kMaxStringBytes) throw Unsupported{"字符串过长"};
    }
    return out;
}

}  // namespace zentaro::dedecms::php
