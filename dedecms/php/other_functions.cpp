// PHP's date, number, array and type functions that templates call.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "dedecms/php/date_format.h"
#include "dedecms/php/dedecms_helpers.h"
#include "dedecms/php/function_tables.h"
#include "dedecms/php/lexer.h"

namespace zentaro::dedecms::php {

namespace {

using Args = std::span<const Value>;

// A missing $cfg_cli_time counts as 8, so pages default to the zone DedeCMS uses for that value.
TimeZone PageZone(Host& host) {
    const auto v = host.Global("cfg_cli_time");
    return CliTimeZone(v ? v->ToInt() : 8);
}

// date() in the zone DedeCMS sets (Etc/GMT-8 for $cfg_cli_time = 8).
Value Date(Args a, Host& host) {
    RequireArguments("date", a, 1, 2);
    // An absent or null timestamp means the host's current time, as in PHP.
    const std::int64_t t = a.size() > 1 && !a[1].IsNull() ? a[1].ToInt() : host.Now();
    return Value(FormatDate(a[0].ToString(), t, PageZone(host)));
}

Value Gmdate(Args a, Host& host) {
    RequireArguments("gmdate", a, 1, 2);
    const std::int64_t t = a.size() > 1 && !a[1].IsNull() ? a[1].ToInt() : host.Now();
    return Value(FormatDate(a[0].ToString(), t, UtcZone()));
}

Value Time(Args a, Host& host) {
    RequireArguments("time", a, 0, 0);
    return Value(host.Now());
}

Value Intval(Args a, Host&) {
    RequireArguments("intval", a, 1, 2);
    // A base argument is accepted only when it is 10; every other base is refused rather than
    // converted.
    if (a.size() > 1 && a[1].ToInt() != 10) throw Unsupported{"intval() 只支持十进制"};
    return Value(a[0].ToInt());
}

Value Floatval(Args a, Host&) {
    RequireArguments("floatval", a, 1, 1);
    return Value(a[0].ToFloat());
}

Value Strval(Args a, Host&) {
    RequireArguments("strval", a, 1, 1);
    return Value(a[0].ToString());
}

Value Abs(Args a, Host&) {
    RequireArguments("abs", a, 1, 1);
    const Value n = a[0].ToNumber();
    if (n.IsInt()) {
        // Negating INT64_MIN overflows an int64, so the result becomes a float, as PHP turns it
        // into one.
        if (n.AsInt() == INT64_MIN) return Value(-static_cast<double>(n.AsInt()));
        return Value(n.AsInt() < 0 ? -n.AsInt() : n.AsInt());
    }
    return Value(std::fabs(n.AsFloat()));
}

// Powers 0 to 22 come from a table because each is exactly representable as a double; pow() covers
// the rest.
double PowerOfTen(std::int64_t power) {
    static const double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (power < 0 || power > 22) return std::pow(10.0, static_cast<double>(power));
    return kExact[power];
}

// Rounds half away from zero: 2.5 gives 3 and -2.5 gives -3.
double RoundHalfUp(double v) { return v >= 0.0 ? std::floor(v + 0.5) : std::ceil(v - 0.5); }

// Multiplies for non-negative places and divides for negative ones, so the factor itself is never
// a fractional power of ten.
double ScaledBy(double value, std::int64_t places) {
    const double f = PowerOfTen(places < 0 ? -places : places);
    return places >= 0 ? value * f : value / f;
}

// PHP 7's round(): the value is first rounded to the 15 significant digits
// a double holds, so that 1.955 rounds to 1.96 as written, then half away
// from zero at `places`.
double PhpRound(double value, std::int64_t places) {
    if (!std::isfinite(value) || value == 0.0) return value;
    // Clamped so that negating places below can never overflow.
    places = std::max<std::int64_t>(places, INT32_MIN + 1);
    // Decimal places that keep 15 significant digits: for 1.955, log10 is about 0.29, floor 0, so
    // precisionPlaces is 14.
    const std::int64_t precisionPlaces = 14 - static_cast<std::int64_t>(std::floor(std::log10(std::fabs(value))));
    const double f1 = PowerOfTen(places < 0 ? -places : places);
    double tmp = 0;
    if (precisionPlaces > places && precisionPlaces - 15 < places) {
        std::int64_t usePrecision = std::max<std::int64_t>(precisionPlaces, -4 * 15);
        tmp = RoundHalfUp(ScaledBy(value, usePrecision));
        usePrecision = std::max<std::int64_t>(-4 * 15, places - usePrecision);
        tmp = tmp / PowerOfTen(usePrecision < 0 ? -usePrecision : usePrecision);
    } else {
        tmp = places >= 0 ? value * f1 : value / f1;
        if (std::fabs(tmp) >= 1e15) return value;  // beyond a double's precision
    }
    tmp = RoundHalfUp(tmp);
    // For places 0, f1 is 1; for negative places, multiplying restores the magnitude, e.g. 1234 at
    // -2 gives 12 then 1200.
    if (places > -23 && places < 23) return places > 0 ? tmp / f1 : tmp * f1;
    throw Unsupported{"round() 的位数超出范围"};
}

Value Round(Args a, Host&) {
    RequireArguments("round", a, 1, 2);
    const Value n = a[0].ToNumber();
    const std::int64_t places = a.size() > 1 ? a[1].ToInt() : 0;
    // An integer rounded to zero or more places is already exact, but it is still returned as a
    // float, as PHP's round() does.
    if (n.IsInt() && places >= 0) return Value(static_cast<double>(n.AsInt()));
    return Value(PhpRound(n.ToFloat(), places));
}

Value Floor(Args a, Host&) {
    RequireArguments("floor", a, 1, 1);
    return Value(std::floor(a[0].ToNumber().ToFloat()));
}

Value Ceil(Args a, Host&) {
    RequireArguments("ceil", a, 1, 1);
    return Value(std::ceil(a[0].ToNumber().ToFloat()));
}

// Inserts the separator before each position that leaves a multiple of three digits: "1234567"
// gets one at i = 1 and i = 4, giving "1,234,567".
std::string GroupThousands(const std::string& digits, const std::string& separator) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

Value NumberFormat(Args a, Host&) {
    // Accepts one, two or four arguments; three (a decimal point without a separator) is refused.
    if (a.size() == 3 || a.empty() || a.size() > 4) throw Unsupported{"number_format() 的参数个数不对"};
    const double value = a[0].ToFloat();
    // Negative decimal counts are treated as zero.
    const std::int64_t decimals = a.size() > 1 ? std::max<std::int64_t>(0, a[1].ToInt()) : 0;
    if (decimals > 50) throw Unsupported{"number_format() 的小数位过多"};
    const std::string point = a.size() == 4 ? a[2].ToString() : ".";
    const std::string separator = a.size() == 4 ? a[3].ToString() : ",";
    const double rounded = PhpRound(value, decimals);
    if (!std::isfinite(rounded)) throw Unsupported{"number_format() 的数值超出范围"};
    // The largest finite double has 309 whole digits; with at most 50 decimals and the point, the
    // text fits in 400 bytes.
    char buffer[400];
    // The magnitude is printed, and the sign is added separately so that grouping only ever sees
    // digits.
    std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(decimals), std::fabs(rounded));
    std::string text = buffer;
    const std::size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    // A number rounded to zero loses its sign.
    std::string out;
    // A negative value that rounds to -0.0 fails this test, so -0.004 at two decimals prints as
    // "0.00".
    if (rounded < 0) out += '-';
    out += GroupThousands(whole, separator);
    if (decimals > 0) out += point + text.substr(dot + 1);
    return Value(std::move(out));
}

Value IsNumeric(Args a, Host&) {
    RequireArguments("is_numeric", a, 1, 1);
    if (a[0].IsInt() || a[0].IsFloat()) return Value(true);
    return Value(a[0].IsString() && IsNumericString(a[0].AsString()));
}

Value IsArray(Args a, Host&) {
    RequireArguments("is_array", a, 1, 1);
    return Value(a[0].IsArray());
}

Value Count(Args a, Host&) {
    RequireArguments("count", a, 1, 1);
    if (a[0].IsArray()) return Value(static_cast<std::int64_t>(a[0].Items().size()));
    // Null counts as 0 and any other scalar as 1.
    return Value(a[0].IsNull() ? 0 : 1);  // PHP 7.2+ warns, but counts so
}

Value InArray(Args a, Host&) {
    RequireArguments("in_array", a, 2, 3);
    // A haystack that is not an array gives null, not false.
    if (!a[1].IsArray()) return Value();
    const bool strict = a.size() > 2 && a[2].ToBool();
    for (const auto& entry : a[1].Items()) {
        if (strict ? StrictEquals(entry.value, a[0]) : LooseEquals(entry.value, a[0])) return Value(true);
    }
    return Value(false);
}

// One argument must be a non-empty array, whose values are compared; otherwise the result is
// false. With several arguments, the arguments themselves are compared. Because the test is
// strict, ties keep the earliest value.
Value Max(Args a, Host&, bool wantMax) {
    if (a.empty()) throw Unsupported{"max()/min() 缺少参数"};
    std::vector<Value> values;
    if (a.size() == 1) {
        if (!a[0].IsArray() || a[0].Items().empty()) return Value(false);
        for (const auto& entry : a[0].Items()) values.push_back(entry.value);
    } else {
        values.assign(a.begin(), a.end());
    }
    Value best = values[0];
    for (std::size_t i = 1; i < values.size(); ++i) {
        const int c = LooseCompare(values[i], best);
        if (wantMax ? c > 0 : c < 0) best = values[i];
    }
    return best;
}
Value MaxFunction(Args a, Host& h) { return Max(a, h, true); }
Value MinFunction(Args a, Host& h) { return Max(a, h, false); }

Value AddslashesFunction(Args a, Host&) {
    RequireArguments("addslashes", a, 1, 1);
    return Value(AddSlashes(a[0].ToString()));
}

Value StripslashesFunction(Args a, Host&) {
    RequireArguments("stripslashes", a, 1, 1);
    return Value(StripSlashes(a[0].ToString()));
}

Value Urlencode(Args a, Host&) {
    RequireArguments("urlencode", a, 1, 1);
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : a[0].ToString()) {
        const auto c = static_cast<unsigned char>(ch);
        // Letters, digits, '-', '_' and '.' pass through; a space becomes '+', and every other
        // byte becomes %XX in uppercase hex.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return Value(std::move(out));
}


// strftime() in the C locale and DedeCMS's zone, for the conversions templates use.
Value Strftime(Args a, Host& host) {
    RequireArguments("strftime", a, 1, 2);
    const std::int64_t t = a.size() > 1 ? a[1].ToInt() : host.Now();
    const TimeZone zone = PageZone(host);
    const std::string format = a[0].ToString();
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A lone '%' at the end of the format is copied as it stands.
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        const char c = format[++i];
        const char* date = nullptr;
        switch (c) {
        case 'Y': {
            // The C library's %Y: the year without padding ("720").
            const std::string year = FormatDate("Y", t, zone);
            // Skips the sign and leading zeros of the date() year, so "0720" becomes "720", and a
            // year of zero prints "0".
            const std::size_t digits = year.find_first_not_of("-0");
            out += year[0] == '-' ? "-" : "";
            out += digits == std::string::npos ? "0" : year.substr(digits);
            continue;
        }
        case 'y': date = "y"; break;
        case 'm': date = "m"; break;
        case 'd': date = "d"; break;
        case 'H': date = "H"; break;
        case 'M': date = "i"; break;
        case 'S': date = "s"; break;
        case 'a': date = "D"; break;
        case 'A': date = "l"; break;
        case 'b':
        case 'h': date = "M"; break;
        case 'B': date = "F"; break;
        case 'I': date = "h"; break;
        case 'p': date = "A"; break;
        case 'P': date = "a"; break;
        case 'u': date = "N"; break;
        case 'w': date = "w"; break;
        case 'F': date = "Y-m-d"; break;
        case 'T': date = "H:i:s"; break;
        case 'X': date = "H:i:s"; break;
        case 'R': date = "H:i"; break;
        case 'D':
        case 'x': date = "m/d/y"; break;
        case 'r': date = "h:i:s A"; break;
        case 'z': date = "O"; break;
        case 'Z': date = "T"; break;
        case 'V': date = "W"; break;
        case 'G': date = "o"; break;
        case 'n': out += '\n'; continue;
        case 't': out += '\t'; continue;
        case '%': out += '%'; continue;
        case 'e': {
            const std::string day = FormatDate("j", t, zone);
            // Day of the month padded with a space to two characters: "5" gives " 5".
            out += (day.size() < 2 ? " " : "") + day;
            continue;
        }
        case 'j': {
            const std::string day = FormatDate("z", t, zone);
            // date()'s "z" is zero-based, so adding one makes the first of January "001".
            const long n = std::stol(day) + 1;
            char buffer[24];
            std::snprintf(buffer, sizeof buffer, "%03ld", n);
            out += buffer;
            continue;
        }
        // %s reads the server's own zone; the rest are beyond what templates use.
        default: throw Unsupported{std::string("strftime() 不支持 %") + c};
        }
        // Each case that sets `date` reuses date()'s formatter in the page's zone with the mapped
        // letters.
        out += FormatDate(date, t, zone);
    }
    return Value(std::move(out));
}

Value IsNull(Args a, Host&) {
    RequireArguments("is_null", a, 1, 1);
    return Value(a[0].IsNull());
}
Value IsString(Args a, Host&) {
    RequireArguments("is_string", a, 1, 1);
    return Value(a[0].IsString());
}
Value IsInt(Args a, Host&) {
    RequireArguments("is_int", a, 1, 1);
    return Value(a[0].IsInt());
}

Value Rawurlencode(Args a, Host&) {
    RequireArguments("rawurlencode", a, 1, 1);
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : a[0].ToString()) {
        const auto c = static_cast<unsigned char>(ch);
        // Same as urlencode except '~' is kept and a space becomes %20.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return Value(std::move(out));
}

}  // namespace

const std::vector<NamedFunction>& OtherFunctions() {
    // Built once on first call; doubleval and is_integer reuse the handlers of floatval and
    // is_int.
    static const std::vector<NamedFunction> list = {
        {"date", Date},
        {"gmdate", Gmdate},
        {"strftime", Strftime},
        {"time", Time},
        {"intval", Intval},
        {"floatval", Floatval},
        {"doubleval", Floatval},
        {"strval", Strval},
        {"abs", Abs},
        {"round", Round},
        {"floor", Floor},
        {"ceil", Ceil},
        {"number_format", NumberFormat},
        {"is_numeric", IsNumeric},
        {"is_array", IsArray},
        {"count", Count},
        {"in_array", InArray},
        {"max", MaxFunction},
        {"min", MinFunction},
        {"addslashes", AddslashesFunction},
        {"stripslashes", StripslashesFunction},
        {"urlencode", Urlencode},
        {"rawurlencode", Rawurlencode},
        {"is_null", IsNull},
        {"is_string", IsString},
        {"is_int", IsInt},
        {"is_integer", IsInt},
    };
    return list;
}

}  // namespace zentaro::dedecms::php
