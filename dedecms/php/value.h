// A PHP value as PHP 7 holds it: null, bool, int, float, string or array,
// and the conversions between them that DedeCMS's pages rely on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms::php {

struct ArrayEntry;
// An ordered map, as PHP's arrays are; keys are ints or strings.
using ArrayItems = std::vector<ArrayEntry>;

class Value {
public:
    enum class Kind : unsigned char { Null, Bool, Int, Float, String, Array };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : kind_(Kind::Bool), int_(b ? 1 : 0) {}
    Value(int i) : kind_(Kind::Int), int_(i) {}
    Value(std::int64_t i) : kind_(Kind::Int), int_(i) {}
    Value(double d) : kind_(Kind::Float), float_(d) {}
    Value(std::string s) : kind_(Kind::String), string_(std::move(s)) {}
    Value(std::string_view s) : kind_(Kind::String), string_(s) {}
    Value(const char* s) : kind_(Kind::String), string_(s) {}
    static Value MakeArray();
    static Value MakeArray(ArrayItems items);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsInt() const { return kind_ == Kind::Int; }
    bool IsFloat() const { return kind_ == Kind::Float; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }

    bool AsBool() const { return int_ != 0; }
    std::int64_t AsInt() const { return int_; }
    double AsFloat() const { return float_; }
    const std::string& AsString() const { return string_; }
    const ArrayItems& Items() const;
    // The items to change; an array shared with other values is copied first.
    ArrayItems& MutableItems();

    // PHP 7's conversions: (string), (bool), (int), (float).
    std::string ToString() const;
    bool ToBool() const;
    std::int64_t ToInt() const;
    double ToFloat() const;
    // What arithmetic makes of the value: an int or a float.
    Value ToNumber() const;

    // The entry under key (already an int or a string key), if any.
    const Value* Find(const Value& key) const;
    Value* FindMutable(const Value& key);
    void Set(const Value& key, Value v);
    void Append(Value v);  // $a[] = v
    std::int64_t NextIndex() const;

private:
    Kind kind_ = Kind::Null;
    std::int64_t int_ = 0;
    double float_ = 0;
    std::string string_;
    std::shared_ptr<ArrayItems> array_;
};

struct ArrayEntry {
    Value key;  // Int or String
    Value value;
};

// PHP 7's key normalisation: "12" → 12, true → 1, 1.7 → 1, null → "".
Value NormalizeKey(const Value& key);

// How PHP prints a float with precision=14 (echo, string conversion).
std::string FloatToString(double d);

// PHP's reading of a string as a number. A numeric string may have leading
// whitespace; PHP 7 refuses trailing whitespace (PHP 8 allows it).
struct NumericPrefix {
    Value number;          // Int or Float; 0 when nothing is numeric
    std::size_t length = 0;  // bytes of the string the number took, 0 = none
    bool whole = false;    // the whole string is numeric
};
NumericPrefix ReadNumericPrefix(std::string_view s);
bool IsNumericString(std::string_view s);

// The loose comparisons of PHP 7 (0 == "abc" is true there).
bool LooseEquals(const Value& a, const Value& b);
bool StrictEquals(const Value& a, const Value& b);
// <=>: -1, 0 or 1.
int LooseCompare(const Value& a, const Value& b);

// Double to int as PHP 7 does on 64-bit systems: NaN and infinities are 0,
// values out of range wrap modulo 2^64.
std::int64_t FloatToInt(double d);

}  // namespace zentaro::dedecms::php
