/*
 * Implements the PHP value type declared in value.h: construction, copy-on-write array storage,
 * PHP 7's conversions between kinds, and array key handling and lookup. Reading a string as a
 * number goes through ReadNumericPrefix. ToInt, ToFloat, ToNumber, the loose comparisons and
 * NormalizeKey's callers all use it. Arrays are vectors of entries searched linearly after key
 * normalisation. Entry order is kept, so Append and Set add at the end. The loose and strict
 * comparisons recurse through nested arrays with a depth count and throw Unsupported past
 * kMaxNesting.
 */
#include "dedecms/php/value.h"

#include "dedecms/php/lexer.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zentaro::dedecms::php {

namespace {

// Returned by Items() for any value that holds no array storage, so callers can always iterate
// without a null check.
const ArrayItems kNoItems;

bool IsPhpSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int LooseCompareAt(const Value& a, const Value& b, int depth);
bool LooseEqualsAt(const Value& a, const Value& b, int depth);
bool StrictEqualsAt(const Value& a, const Value& b, int depth);

// Int against int compares exactly; a mixed pair is compared as doubles, so ints beyond 2^53 may
// lose precision and compare equal.
int CompareNumbers(const Value& a, const Value& b) {
    if (a.IsInt() && b.IsInt()) {
        return a.AsInt() < b.AsInt() ? -1 : (a.AsInt() > b.AsInt() ? 1 : 0);
    }
    const double x = a.IsInt() ? static_cast<double>(a.AsInt()) : a.AsFloat();
    const double y = b.IsInt() ? static_cast<double>(b.AsInt()) : b.AsFloat();
    return x < y ? -1 : (x > y ? 1 : 0);
}

int CompareBytes(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// PHP stops at arrays nested deeper than this ("Nesting level too deep").
constexpr int kMaxNesting = 256;

// Smaller array is less; for equal sizes, each key of `a` is looked up in `b`, in `a`'s order, and
// the first unequal value decides.
int CompareArrays(const Value& a, const Value& b, int depth) {
    if (depth > kMaxNesting) throw Unsupported{"数组嵌套过深"};
    const auto& x = a.Items();
    const auto& y = b.Items();
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    for (const auto& entry : x) {
        const Value* other = b.Find(entry.key);
        if (!other) return 1;  // uncomparable: PHP answers 1
        const int c = LooseCompareAt(entry.value, *other, depth + 1);
        if (c != 0) return c;
    }
    return 0;
}

}  // namespace

Value Value::MakeArray() { return MakeArray(ArrayItems()); }

Value Value::MakeArray(ArrayItems items) {
    Value v;
    v.kind_ = Kind::Array;
    v.array_ = std::make_shared<ArrayItems>(std::move(items));
    return v;
}

// Non-array values and default-built arrays both yield the shared empty list.
const ArrayItems& Value::Items() const { return array_ ? *array_ : kNoItems; }

// Copy-on-write: a value copied from another shares its array_ until one of them is changed here.
// Calling this, even through FindMutable for a key not present, detaches the storage.
ArrayItems& Value::MutableItems() {
    if (!array_) {
        array_ = std::make_shared<ArrayItems>();
    } else if (array_.use_count() > 1) {
        array_ = std::make_shared<ArrayItems>(*array_);
    }
    return *array_;
}

// Example: 0.0001 gives digits "1", exponent -4, decpt -3, so "0.0001"; 0.00001 has decpt -4 and
// becomes "1.0E-5"; 1e15 has decpt 16 and becomes "1.0E+15".
std::string FloatToString(double d) {
    if (std::isnan(d)) return "NAN";
    if (std::isinf(d)) return d > 0 ? "INF" : "-INF";
    if (d == 0) return std::signbit(d) ? "-0" : "0";
    // 14 significant digits, correctly rounded, then PHP's %G layout.
    char buffer[64];
    // The sign is handled separately, so the buffer holds only the mantissa digits, a point and
    // the exponent.
    std::snprintf(buffer, sizeof buffer, "%.13e", std::fabs(d));
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (IsDigit(*p)) digits += *p;
    }
    // p is left at the 'e', so p + 1 is the signed exponent.
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int decpt = exponent + 1;  // digits before the decimal point
    std::string out = std::signbit(d) ? "-" : "";
    // Exponent form when there are more than three zeros after the point, or more than 14 digits
    // before it.
    if (decpt < 0 ? decpt < -3 : decpt > 14) {
        out += digits[0];
        out += '.';
        out += digits.size() > 1 ? digits.substr(1) : "0";
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        out += std::to_string(exponent < 0 ? -exponent : exponent);
    } else if (decpt <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-decpt), '0');
        out += digits;
    } else if (static_cast<std::size_t>(decpt) >= digits.size()) {
        out += digits;
        out.append(static_cast<std::size_t>(decpt) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(decpt));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(decpt));
    }
    return out;
}

// Example: "  12abc" gives int 12, length 4 (leading spaces counted) and whole false; ".5" is
// float 0.5; "." alone and "abc" give 0 with length 0.
NumericPrefix ReadNumericPrefix(std::string_view s) {
    NumericPrefix result;
    result.number = Value(std::int64_t{0});
    std::size_t i = 0;
    while (i < s.size() && IsPhpSpace(s[i])) ++i;
    const std::size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t digitsStart = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    // intDigits counts digits on both sides of the point, so a bare "." or "-." is not a number.
    std::size_t intDigits = i - digitsStart;
    bool isFloat = false;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        while (j < s.size() && IsDigit(s[j])) ++j;
        if (intDigits > 0 || j > i + 1) {
            isFloat = true;
            intDigits += j - i - 1;
            i = j;
        }
    }
    if (intDigits == 0) return result;
    // An 'e' counts only when digits follow it: "1e" reads as int 1 with length 1.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            isFloat = true;
            i = j;
        }
    }
    const std::string text(s.substr(start, i - start));
    result.length = i;
    // Trailing whitespace or any other byte after the number makes `whole` false.
    result.whole = i == s.size();
    // An integer literal that overflows int64, such as twenty nines, falls through to strtod and
    // becomes a float.
    if (!isFloat) {
        errno = 0;
        char* end = nullptr;
        const long long n = std::strtoll(text.c_str(), &end, 10);
        if (errno != ERANGE) {
            result.number = Value(static_cast<std::int64_t>(n));
            return result;
        }
    }
    result.number = Value(std::strtod(text.c_str(), nullptr));
    return result;
}

bool IsNumericString(std::string_view s) { return ReadNumericPrefix(s).whole; }

// Example: 2^63 is out of range, fmod keeps it as 2^63, and the uint64-to-int64 cast yields
// INT64_MIN; -1.5 is in range and truncates to -1.
std::int64_t FloatToInt(double d) {
    if (!std::isfinite(d)) return 0;
    if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) return static_cast<std::int64_t>(d);
    // PHP 7 wraps out-of-range values modulo 2^64.
    const double two64 = 18446744073709551616.0;
    double m = std::fmod(std::trunc(d), two64);
    if (m < 0) m += two64;
    const auto u = static_cast<std::uint64_t>(m);
    return static_cast<std::int64_t>(u);
}

std::string Value::ToString() const {
    switch (kind_) {
    case Kind::Null: return "";
    // Bool stores its state in int_, as 1 or 0.
    case Kind::Bool: return int_ ? "1" : "";
    case Kind::Int: return std::to_string(int_);
    case Kind::Float: return FloatToString(float_);
    case Kind::String: return string_;
    case Kind::Array: return "Array";
    }
    return "";
}

bool Value::ToBool() const {
    switch (kind_) {
    case Kind::Null: return false;
    case Kind::Bool:
    case Kind::Int: return int_ != 0;
    case Kind::Float: return float_ != 0;
    // Only "" and "0" are false; "0.0" and " " are true.
    case Kind::String: return !(string_.empty() || string_ == "0");
    case Kind::Array: return !Items().empty();
    }
    return false;
}

std::int64_t Value::ToInt() const {
    switch (kind_) {
    case Kind::Null: return 0;
    case Kind::Bool:
    case Kind::Int: return int_;
    case Kind::Float: return FloatToInt(float_);
    case Kind::String: {
        // A non-numeric string reads as int 0, so ToInt gives 0.
        const Value n = ReadNumericPrefix(string_).number;
        if (n.IsInt()) return n.AsInt();
        // A numeric string too large for an int saturates.
        const double d = n.AsFloat();
        if (!std::isfinite(d)) return 0;
        if (d >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
        if (d < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(d);
    }
    case Kind::Array: return Items().empty() ? 0 : 1;
    }
    return 0;
}

double Value::ToFloat() const {
    switch (kind_) {
    case Kind::Float: return float_;
    case Kind::String: {
        // Read as a double from the start, as PHP's strtod does: "-0" is -0.0.
        const NumericPrefix p = ReadNumericPrefix(string_);
        // The prefix is read again with strtod, so leading whitespace and a sign are kept as
        // written.
        if (p.length == 0) return 0.0;
        return std::strtod(string_.substr(0, p.length).c_str(), nullptr);
    }
    default: return static_cast<double>(ToInt());
    }
}

// Null, bool and array go through ToInt, so an array becomes 0 or 1.
Value Value::ToNumber() const {
    switch (kind_) {
    case Kind::Int:
    case Kind::Float: return *this;
    case Kind::String: return ReadNumericPrefix(string_).number;
    default: return Value(ToInt());
    }
}

Value NormalizeKey(const Value& key) {
    switch (key.kind()) {
    case Value::Kind::Int: return key;
    case Value::Kind::Bool: return Value(key.AsInt());
    case Value::Kind::Float: return Value(FloatToInt(key.AsFloat()));
    case Value::Kind::Null: return Value(std::string());
    case Value::Kind::String: {
        // Only a canonical decimal int ("12", "-3", not "012" or "1.0") becomes an int key.
        const std::string& s = key.AsString();
        // A lone "-" gives i = 0 and fails the digit test below, staying a string key.
        std::size_t i = s.size() > 1 && s[0] == '-' ? 1 : 0;
        // More than 19 digits cannot be an int64; a 19-digit value above INT64_MAX is caught by
        // ERANGE below.
        if (i == s.size() || s.size() - i > 19) return key;
        if (s[i] == '0' && s.size() - i > 1) return key;
        // "-0" is not the canonical form of 0, so it stays a string key.
        if (i == 1 && s == "-0") return key;
        for (std::size_t j = i; j < s.size(); ++j) {
            if (!IsDigit(s[j])) return key;
        }
        errno = 0;
        const long long n = std::strtoll(s.c_str(), nullptr, 10);
        if (errno == ERANGE) return key;
        return Value(static_cast<std::int64_t>(n));
    }
    case Value::Kind::Array: return key;
    }
    return key;
}

// Linear scan; a key matches only with the same kind after normalisation, so "1" and 1 find the
// same entry while "01" does not.
const Value* Value::Find(const Value& key) const {
    const Value k = NormalizeKey(key);
    for (const auto& entry : Items()) {
        if (entry.key.kind() == k.kind() &&
            (k.IsInt() ? entry.key.AsInt() == k.AsInt() : entry.key.AsString() == k.AsString())) {
            return &entry.value;
        }
    }
    return nullptr;
}

Value* Value::FindMutable(const Value& key) {
    const Value k = NormalizeKey(key);
    for (auto& entry : MutableItems()) {
        if (entry.key.kind() == k.kind() &&
            (k.IsInt() ? entry.key.AsInt() == k.AsInt() : entry.key.AsString() == k.AsString())) {
            return &entry.value;
        }
    }
    return nullptr;
}

void Value::Set(const Value& key, Value v) {
    if (Value* slot = FindMutable(key)) {
        *slot = std::move(v);
        return;
    }
    // The key is normalised again here, so stored keys are always in normal form.
    MutableItems().push_back({NormalizeKey(key), std::move(v)});
}

// One more than the largest int key, or 0 when there is none or all are negative: keys {5, "a",
// -2} give 6.
std::int64_t Value::NextIndex() const {
    std::int64_t next = 0;
    for (const auto& entry : Items()) {
        if (entry.key.IsInt() && entry.key.AsInt() >= next) next = entry.key.AsInt() + 1;
    }
    return next;
}

void Value::Append(Value v) { MutableItems().push_back({Value(NextIndex()), std::move(v)}); }

int LooseCompare(const Value& a, const Value& b) { return LooseCompareAt(a, b, 0); }
bool LooseEquals(const Value& a, const Value& b) { return LooseEqualsAt(a, b, 0); }
bool StrictEquals(const Value& a, const Value& b) { return StrictEqualsAt(a, b, 0); }

namespace {

// Null against a string compares bytes with "", so null < "a" but null == ""; other null or bool
// pairs compare as booleans, false below true.
int LooseCompareAt(const Value& a, const Value& b, int depth) {
    using K = Value::Kind;
    if (a.IsBool() || b.IsBool() || a.IsNull() || b.IsNull()) {
        if (a.IsNull() && b.IsString()) return CompareBytes(std::string(), b.AsString());
        if (b.IsNull() && a.IsString()) return CompareBytes(a.AsString(), std::string());
        const bool x = a.ToBool();
        const bool y = b.ToBool();
        return x == y ? 0 : (x ? 1 : -1);
    }
    // Any array is greater than any non-array that is not null or bool.
    if (a.IsArray() || b.IsArray()) {
        if (a.IsArray() && b.IsArray()) return CompareArrays(a, b, depth);
        return a.IsArray() ? 1 : -1;
    }
    if (a.IsString() && b.IsString()) {
        const NumericPrefix x = ReadNumericPrefix(a.AsString());
        const NumericPrefix y = ReadNumericPrefix(b.AsString());
        // Two wholly numeric strings compare as numbers: "10" > "9" and "1e3" equals "1000".
        if (x.whole && y.whole) return CompareNumbers(x.number, y.number);
        return CompareBytes(a.AsString(), b.AsString());
    }
    // A number and a number or a string: PHP 7 compares numbers, whatever the string holds.
    const Value x = a.kind() == K::String ? a.ToNumber() : a;
    const Value y = b.kind() == K::String ? b.ToNumber() : b;
    return CompareNumbers(x, y);
}

// Array equality ignores order: each key of `a` must exist in `b` with a loosely equal value, and
// the sizes must match.
bool LooseEqualsAt(const Value& a, const Value& b, int depth) {
    if (a.IsArray() && b.IsArray()) {
        if (depth > kMaxNesting) throw Unsupported{"数组嵌套过深"};
        const auto& x = a.Items();
        if (x.size() != b.Items().size()) return false;
        for (const auto& entry : x) {
            const Value* other = b.Find(entry.key);
            if (!other || !LooseEqualsAt(entry.value, *other, depth + 1)) return false;
        }
        return true;
    }
    // An array equals no int, float or string; against null or bool the comparison falls to
    // booleans, so [] == null.
    if ((a.IsArray() && !b.IsNull() && !b.IsBool()) || (b.IsArray() && !a.IsNull() && !a.IsBool())) return false;
    return LooseCompare(a, b) == 0;
}

bool StrictEqualsAt(const Value& a, const Value& b, int depth) {
    // Bool and Int share int_, so the kind test is what keeps true !== 1.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case Value::Kind::Null: return true;
    case Value::Kind::Bool:
    case Value::Kind::Int: return a.AsInt() == b.AsInt();
    case Value::Kind::Float: return a.AsFloat() == b.AsFloat();
    case Value::Kind::String: return a.AsString() == b.AsString();
    case Value::Kind::Array: {
        if (depth > kMaxNesting) throw Unsupported{"数组嵌套过深"};
        const auto& x = a.Items();
        const auto& y = b.Items();
        if (x.size() != y.size()) return false;
        // Strict array equality also requires the same order: entries are paired by position, and
        // keys and values are compared strictly.
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (!StrictEqualsAt(x[i].key, y[i].key, depth + 1) || !StrictEqualsAt(x[i].value, y[i].value, depth + 1)) return false;
        }
        return true;
    }
    }
    return false;
}

}  // namespace

}  // namespace zentaro::dedecms::php
