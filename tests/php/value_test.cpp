// PHP 7's conversions and comparisons, as recorded from PHP (7's answer
// where 8 differs, marked).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dedecms/php/value.h"

namespace zentaro::dedecms::php {
namespace {

// Each case pairs a double with the text PHP 7 prints for it, which keeps 14 significant digits.
// So 0.1 + 0.2 prints as 0.3, and 1.0 / 7 prints as 0.14285714285714. 1e13 has 14 digits and
// prints in full, while 1e14 has 15 and switches to the exponent form. Small magnitudes switch at
// 1e-5, so -0.0001 stays decimal. Negative zero keeps its sign.
TEST(Value, PrintsFloatsAsPhpDoes) {
    const struct {
        double value;
        const char* printed;
    } cases[] = {
        {0.1 + 0.2, "0.3"}, {1e15, "1.0E+15"}, {1e14, "1.0E+14"}, {1e13, "10000000000000"},
        {-0.0001, "-0.0001"}, {0.00001, "1.0E-5"}, {1.5e-7, "1.5E-7"}, {3.0, "3"}, {1.0 / 7, "0.14285714285714"},
        {123456789012345.678, "1.2345678901235E+14"}, {-0.0, "-0"}, {9.2233720368547758e18, "9.2233720368548E+18"},
        {std::numeric_limits<double>::infinity(), "INF"}, {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::nan(""), "NAN"}, {0.5, "0.5"}, {100.0, "100"},
    };
    // Streaming c.value makes a failing case name its input.
    for (const auto& c : cases) EXPECT_EQ(FloatToString(c.value), c.printed) << c.value;
}

// The cases expect ToInt to read the leading number even where IsNumericString says no, so "12abc"
// and "12 " both give 12. The cases expect "1e999" to give 0. The cases expect a 20-digit string
// to give INT64 max.
TEST(Value, ReadsNumericStrings) {
    const struct {
        const char* text;
        bool numeric;   // is_numeric() in PHP 7
        const char* asInt;
    } cases[] = {
        {"12", true, "12"}, {" 12", true, "12"}, {"12 ", false, "12"},  // PHP 8: "12 " is numeric
        {"1e3", true, "1000"}, {".5", true, "0"}, {"5.", true, "5"}, {"0x1A", false, "0"}, {"abc", false, "0"},
        {"-3.9", true, "-3"}, {"+7", true, "7"}, {"", false, "0"}, {"1e999", true, "0"},
        {"99999999999999999999", true, "9223372036854775807"}, {"12abc", false, "12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumericString(c.text), c.numeric) << c.text;
        // Going through std::to_string lets one text column hold every expected int, up to
        // 9223372036854775807.
        EXPECT_EQ(std::to_string(Value(c.text).ToInt()), c.asInt) << c.text;
    }
}

// The cases expect PHP 7's loose ==. A non-numeric string against a number is read as a number, so
// "abc" == 0. Two numeric strings compare as numbers, so "10" == "1e1". Null equals false and ""
// but not "0". "1 " is not numeric, so it is compared with "1" as a string.
TEST(Value, ComparesLooselyAsPhp7) {
    const struct {
        Value a, b;
        bool equal;
    } cases[] = {
        {Value("abc"), Value(0), true},  // PHP 8: false
        {Value("1abc"), Value(1), true},  // PHP 8: false
        {Value("10"), Value("1e1"), true}, {Value("abc"), Value("ABC"), false}, {Value(), Value(false), true},
        {Value(), Value(""), true}, {Value(), Value("0"), false}, {Value("0"), Value(false), true},
        {Value(""), Value(false), true}, {Value(" 1"), Value("1"), true}, {Value("1 "), Value("1"), false},
        {Value(1), Value(1.0), true}, {Value::MakeArray(), Value(false), true}, {Value::MakeArray(), Value(0), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LooseEquals(c.a, c.b), c.equal) << c.a.ToString() << " == " << c.b.ToString();
    }
    // "9a" is not numeric, so both sides compare as strings: '1' < '9'.
    EXPECT_LT(LooseCompare(Value("10"), Value("9a")), 0);
    // Both sides are numeric here, so 10 > 9.
    EXPECT_GT(LooseCompare(Value("10"), Value("9")), 0);
}

// "5" becomes the int key 5, while "05" stays a string key. Append takes the next int key, 6. A
// float key 5.7 truncates to 5 and finds "x".
TEST(Value, NormalisesArrayKeys) {
    Value a = Value::MakeArray();
    a.Set(Value("5"), Value("x"));
    a.Set(Value("05"), Value("y"));
    a.Append(Value("z"));
    ASSERT_EQ(a.Items().size(), 3u);
    EXPECT_TRUE(a.Items()[0].key.IsInt());
    EXPECT_TRUE(a.Items()[1].key.IsString());
    EXPECT_EQ(a.Items()[2].key.AsInt(), 6);
    EXPECT_EQ(a.Find(Value(5.7))->AsString(), "x");
}

}  // namespace
}  // namespace zentaro::dedecms::php
