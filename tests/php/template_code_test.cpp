// function="…" and runphp code as DedeCMS evaluates them. Each expectation
// was recorded by running the same code through DedeCMS's EvalFunc/RunPHP
// steps in PHP; where PHP 8 answers otherwise, PHP 7's answer is kept and
// marked.
#include <gtest/gtest.h>

#include <string>

#include "dedecms/php/template_code.h"

namespace zentaro::dedecms::php {
namespace {

// One recorded evaluation: which entry point runs the code, the value given to @me, and what
// DedeCMS printed.
struct Case {
    bool runphp;  // runphp code, else a function attribute
    // The value @me holds before the code runs, given as text.
    const char* me;
    const char* code;
    // The text the page shows after the code ran. This is empty when the result is false, and for
    // a function attribute also when it is "0".
    const char* printed;
};

// Results follow PHP 7 conversions. Floats print with 14 significant digits, so 1/7 is
// 0.14285714285714 and an int overflowing past PHP_INT_MAX becomes 9.2233720368548E+18. '.' shares
// precedence with '+', so 'a' . 1 + 2 is "a1" + 2, which is 2. '=' binds tighter than 'and', so
// @me = @me and 0 leaves 10. A function attribute that yields "0" prints empty, while "0.0" prints
// as is.
const Case kCases[] = {
    {true, "0", "(@me=='0') ? @me='on' : @me='';", "on"},
    {true, "1", "(@me=='0') ? @me='on' : @me='';", ""},
    {true, "1", "if(@me==1) @me='x'; else @me='';", "x"},
    {true, "2", "if(@me==1) @me='x'; else @me='';", ""},
    {true, "5", "@me=@me+1;", "6"},
    {true, "abc", "@me=@me+1;", "1"},  // PHP 7 warns; PHP 8 throws
    {true, "9223372036854775807", "@me=@me+1;", "9.2233720368548E+18"},
    {true, "7", "if (@me > 5) { @me = \"big\"; } elseif (@me > 2) { @me = \"mid\"; } else { @me = \"small\"; }", "big"},
    {true, "3", "if (@me > 5) { @me = \"big\"; } elseif (@me > 2) { @me = \"mid\"; } else { @me = \"small\"; }", "mid"},
    {true, "1", "if (@me > 5) { @me = \"big\"; } else if (@me > 2) { @me = \"mid\"; } else { @me = \"small\"; }", "small"},
    {true, "title", "@me = \"<b>{@me}</b> and $DedeMeValue\";", "<b>title</b> and title"},
    {true, "x", "$a = array('a' => 1, 'b' => array(2, 3)); @me = $a['b'][1] . @me;", "3x"},
    {true, "x", "$a = ['k' => 'v']; $a['n'] = 5; $a[] = 7; @me = implode(',', $a);", "v,5,7"},
    {true, "10", "@me .= '%'; ", "10%"},
    {true, "10", "@me += 2.5;", "12.5"},
    {true, "10", "@me = @me / 4;", "2.5"},
    {true, "10", "@me = @me / 5;", "2"},
    {true, "10", "@me = 1 / 3 * 3;", "1"},
    {true, "10", "@me = 0.1 + 0.2;", "0.3"},
    {true, "10", "@me = 1e15;", "1.0E+15"},
    {true, "10", "@me = 123456789012345678;", "123456789012345678"},
    {true, "10", "@me = -0.0001;", "-0.0001"},
    {true, "10", "@me = 'a' . 1 + 2;", "2"},  // PHP 7: . ranks with +
    {true, "10", "@me = true ? 'a' : (false ? 'b' : 'c');", "a"},
    {true, "10", "@me = @me ?: 'empty';", "10"},
    {true, "", "@me = @me ?: 'empty';", "empty"},
    {true, "10", "@me = null ?? 'dflt';", "dflt"},
    {true, "10", "@me = !@me;", ""},
    {true, "0", "@me = !@me;", "1"},
    {true, "10", "@me = @me && 0 || 'x';", "1"},
    {true, "10", "@me = @me and 0;", "10"},
    {true, "10", "@me = (int)'12abc' + (float)'1.5e3' . (string)false;", "1512"},
    {true, "10", "@me = (float)'-0' . '|' . (int)' 12' . '|' . (float)'1e3x';", "-0|12|1000"},
    {true, "10", "@me = \"a\\tb\\x41\\101\\u{4e2d}\\\\\\$x\";", "a\tbAA中\\$x"},
    {true, "10", "@me = 'a\\tb\\'c\\\\d';", "a\\tb'c\\d"},
    {true, "10", "$n = 3; @me = \"n=$n, {$n}0\";", "n=3, 30"},
    {true, "10", "@me = 7 % 3 . '|' . -7 % 3 . '|' . 2 ** 10 . '|' . 2 ** -1;", "1|-1|1024|0.5"},
    {true, "10", "@me = '10' == '1e1' ? 'eq' : 'ne';", "eq"},
    {true, "10", "@me = 'abc' == 0 ? 'eq' : 'ne';", "eq"},  // PHP 7 compares as numbers
    {true, "10", "@me = null == false ? 'eq' : 'ne';", "eq"},
    {true, "10", "@me = '1' === 1 ? 'eq' : 'ne';", "ne"},
    {true, "10", "@me = 'abc' < 'abd' ? 'lt' : 'ge';", "lt"},
    {true, "10", "@me = '10' < '9' ? 'lt' : 'ge';", "ge"},
    {true, "10", "@me = '10' < '9a' ? 'lt' : 'ge';", "lt"},
    {true, "10", "@me = isset($zz) ? 'set' : 'unset';", "unset"},
    {true, "10", "@me = empty($zz) ? 'empty' : 'full';", "empty"},
    {true, "10", "@me = @me++;", "10"},
    {true, "10", "@me = ++@me;", "11"},
    {true, "10", "@me = 1 <=> 2;", "-1"},
    {true, "10", "@me = 5 / 0;", ""},  // PHP 7: false; PHP 8 throws
    {true, "10", "@me = -PHP_INT_MAX - 2;", "-9.2233720368548E+18"},
    {true, "10", "@me = PHP_INT_MAX * 2;", "1.844674407371E+19"},
    {true, "10", "@me = 0.1 + 0.7;", "0.8"},
    {true, "10", "@me = 100000000000000000000.0;", "1.0E+20"},
    {true, "10", "@me = 1.5e-7;", "1.5E-7"},
    {true, "10", "@me = 3.0;", "3"},
    {true, "10", "@me = 2.50;", "2.5"},
    {true, "10", "@me = 1/7;", "0.14285714285714"},
    {true, "10", "@me = 0x1A + 017 + 0b11;", "44"},
    {true, "", "$s = ''; for ($i = 0; $i < 3; $i++) { $s .= $i; } @me = $s;", "012"},
    {true, "a,b,c", "$s = ''; foreach (explode(',', @me) as $k => $v) { if ($v == 'b') continue; $s .= $k . $v; } @me = $s;", "0a2c"},
    {true, "", "$n = 0; while (true) { $n++; if ($n > 4) break; } @me = $n;", "5"},
    {true, "x", "foreach ($nothing as $v) { @me = 1; }", "x"},
    {true, "", "for ($i = 0, $j = 10; $i < $j; $i += 3, $j--) ; @me = $i . \",\" . $j;", "9,7"},
    {true, "10", "@me = 'x'; // comment", "x"},
    {true, "10", "/* c */ @me = 'y'; # hash", "y"},
    {false, "2024-05-25", "str_replace('-', '/', @me)", "2024/05/25"},
    {false, "hello", "strlen(@me)", "5"},
    {false, "hello", "substr(@me, 1, 3)", "ell"},
    {false, "hello", "substr(@me, -2)", "lo"},
    {false, "hello", "substr(@me, 10)", ""},
    {false, "hello", "substr(@me, 5)", ""},
    {false, "hello", "substr(@me, 1, -10)", ""},
    {false, "  hi  ", "trim(@me)", "hi"},
    {false, "xxhixx", "trim(@me, 'x')", "hi"},
    {false, "<a href=\"x\">T</a>", "strip_tags(@me)", "T"},
    {false, "a<!--c-->b<!-->c<p class='>'>d<", "strip_tags(@me)", "abcd"},
    {false, "x< y", "strip_tags(@me) . '|' . strip_tags('q<!-- open')", "x< y|q"},
    {false, "<a href='x'>T&amp;</a>", "htmlspecialchars(@me)", "&lt;a href='x'&gt;T&amp;amp;&lt;/a&gt;"},  // PHP 7's default ENT_COMPAT
    {false, "<a href='x'>T&amp;</a>", "htmlspecialchars(@me, ENT_QUOTES)", "&lt;a href=&#039;x&#039;&gt;T&amp;amp;&lt;/a&gt;"},
    {false, "ABC", "strtolower(@me)", "abc"},
    {false, "12.7abc", "intval(@me)", "12"},
    {false, "1234567.891", "number_format(@me)", "1,234,568"},
    {false, "1234567.891", "number_format(@me, 2)", "1,234,567.89"},
    {false, "1234567.891", "number_format(@me, 2, '.', ' ')", "1 234 567.89"},
    {false, "0.5", "number_format(@me)", "1"},
    {false, "1.005", "number_format(@me, 2)", "1.01"},
    {false, "-1234.5", "number_format(@me)", "-1,235"},
    {false, "-0.4", "number_format(@me)", ""},  // "0", which DedeCMS prints as empty
    {false, "a,b,c", "implode('|', explode(',', @me))", "a|b|c"},
    {false, "a,b,c", "count(explode(',', @me))", "3"},
    {false, "中文字符", "mb_substr(@me, 1, 2, 'utf-8')", "文字"},
    {false, "中文字符", "mb_strlen(@me, 'utf-8')", "4"},
    {false, "中文字符", "cn_substr(@me, 6)", "中文字"},
    {false, "中文字符", "cn_substr('@me', 6)", "中文字"},
    {false, "0", "@me", ""},
    {false, "0.0", "@me", "0.0"},
    {false, "abc", "@ME", "abc"},
    {false, "1716638400", "MyDate('Y-m-d', @me)", "2024-05-25"},
    {false, "1716638400", "date('Y-m-d H:i e T O', @me)", "2024-05-25 20:00 Etc/GMT-8 +08 +0800"},  // in DedeCMS's zone Etc/GMT-8
    {false, "1716638400", "GetDateMK(@me)", "2024-05-25"},
    {false, "1716638400", "getdatetimemk(@me)", "2024-05-25 20:00:00"},
    {false, "<p>a&nbsp;b</p>", "html2text(@me)", " ab "},
    {false, "x", "@me . \"{\"", "x["},
    {false, "3.14159", "round(@me, 2)", "3.14"},
    {false, "2.5", "round(@me)", "3"},
    {false, "-2.5", "round(@me)", "-3"},
    {false, "1.955", "round(@me, 2)", "1.96"},
    // Rounded first to the 15 digits a double holds, as PHP 7 to 8.3 do.
    {false, "x", "round(-8.274999999999999, 2) . '|' . number_format(-77650.385, 2) . '|' . number_format(-622.045, 2)",
     "-8.28|-77,650.39|-622.05"},
    {false, "7", "max(@me, 3, '10')", "10"},
    {false, "7", "in_array(@me, array('7', 8)) ? 'yes' : 'no'", "yes"},
    {false, "7", "ucfirst('abc') . @me", "Abc7"},
    {false, "7", "str_repeat('ab', @me)", "ababababababab"},
    {false, "7", "abs(-@me) . floor(7.5) . ceil(7.2)", "778"},
    {false, "a", "nl2br(\"x\\ny\\r\\nz\")", "x<br />\ny<br />\r\nz"},
    {false, "a", "urlencode('a b&c/中')", "a+b%26c%2F%E4%B8%AD"},
    {false, "1717214400", "SubDay(@me, 1716609600) . '|' . SubDay(@me, 1717214399) . '|' . AddDay(@me, 2)", "7|1|1717387200"},
    {false, "x", "Text2Html(\"a  b<c>\\r\\n\\r\\nd\\ne\")", "a　b&lt;c&gt;<br/>\r\n<br/>\r\n<br/>\r\n<br/>\r\nd<br/>\r\ne"},
    {false, "中文字符", "cn_substrR(@me, 3)", "中文"},
    {false, "x", "cn_substrR(\"it\\\\'s 中文\", 6)", "it\\'s 中文"},
    {false, "ABC", "lcfirst(@me) . strrev(@me)", "aBCCBA"},
    {false, "5", "str_pad(@me, 3, '0', STR_PAD_LEFT)", "005"},
    {false, "ab", "str_pad(@me, 7, 'xy', 2) . '|' . str_pad(@me, 6) . '|'", "xyabxyx|ab    |"},
    {false, "abAbaB", "str_ireplace('AB', 'x', @me)", "xxx"},
    {false, "hello hello", "substr_count(@me, 'll')", "2"},
    {false, "中文a", "base64_encode(@me) . rawurlencode(' b~')", "5Lit5paHYQ==%20b~"},
    {false, "", "is_null(null) ? 'null' : 'not'", "null"},
    {false, "ab", "mb_substr(@me, 5) . 'x'", "x"},
    {false, "x", "sprintf('%05.2f|%s|%d|%x|%-4s|%\\'*6s', 3.14159, @me, '42abc', 255, 'ab', 'cd')", "03.14|x|42|ff|ab  |****cd"},
    {false, "x", "sprintf('%05d|%+d|%5.1f|%e|%.2e|%x|%b|%c', -42, 5, 3.14159, 12345.678, 0.000123, -1, 5, 65)",
     "-0042|+5|  3.1|1.234568e+4|1.23e-4|ffffffffffffffff|101|A"},
    {false, "x", "sprintf('%\\'#10s|%-10s|%.2s|%u|%2$s %1$s', 'abc', 'abc', 'abcdef', -1)", "#######abc|abc       |ab|18446744073709551615|abc abc"},
    {false, "x", "sprintf('%05.1f|%d|%s|%s|%f|%.0f|%F|%o|%X|%10.4f|%-8.3f|%+.1e', -2.35, '12abc', 1.0, true, 1e20, 2.5, 1.5, 8, 255, 3.14159, 3.14159, -1234.5)",
     "-02.4|12|1|1|100000000000000000000.000000|2|1.500000|10|FF|    3.1416|3.142   |-1.2e+3"},
};

// Every table case runs against its own host built with the same fixed argument, so state a host
// holds can't carry from one case into the next.
TEST(TemplateCode, PrintsWhatDedeCmsPrints) {
    for (const Case& c : kCases) {
        DetachedHost host(1717214400);
        // The runphp flag chooses between the two entry points: RunPhp for a statement block,
        // ApplyFunction for a function attribute.
        const Outcome outcome = c.runphp ? RunPhp(c.code, c.me, host) : ApplyFunction(c.code, c.me, host);
        // Evaluation is checked separately from the text, so a refusal shows its reason and is not
        // reported only as a wrong value.
        EXPECT_TRUE(outcome.evaluated) << c.code << ": " << outcome.problem;
        EXPECT_EQ(outcome.text, c.printed) << c.code << " with @me = " << c.me;
    }
}

// Code beyond what is evaluated leaves the value as it was, with a reason;
// code PHP itself cannot read stops DedeCMS, which makes no page.
TEST(TemplateCode, LeavesTheValueWhenItCannotEvaluate) {
    // stopsPage is true only where PHP itself rejects the code: a parse error, a break outside a
    // loop, or a disabled function name before "(". The page is then not made. It is false where
    // the code is valid PHP but uses something the evaluator does not run, such as an unknown
    // function, do-while, an endless loop, a modulo by zero or an unknown constant.
    struct Refusal {
        bool runphp;
        const char* code;
        bool stopsPage;
    };
    // Each entry starts from the value "kept", so any write that slipped through would show in the
    // text.
    const Refusal refusals[] = {
        {false, "GetTopTypename()", false},  // a site's own function: the host has none
        {false, "some_function(@me)", false},
        {true, "global $dsql; $row = $dsql->GetOne('select 1'); @me = $row[0];", false},
        {true, "do { @me = 1; } while (0);", false},
        {true, "while (true) { }", false},  // stopped after a bounded number of steps, not hung
        {true, "if (0) break; @me = 1;", true},  // PHP refuses a break outside a loop, reached or not
        // Quotes inside a double-quoted string: PHP's parse error.
        {true, "$arr = explode(\",\",@me); for($i=0;$i < count($arr);$i++) @me =\"<li class=\"btn\">$arr[$i]</li>\";", true},
        {true, "@me = 'x'", true},          // no final semicolon: PHP's parse error
        {false, "substr(@me, 0, 3", true},  // the oracle stops with a ParseError here
        {true, "@me = 'unterminated;", true},  // ParseError: unexpected string content
        {true, "@me = 5 % 0;", false},
        {true, "@me = UNKNOWN_CONSTANT;", false},
        {true, "if(@me=='面议') @me=<span></span>; else @me=<span>元/月</span>;", true},
        {true, "if @me=\"<span>@me</span>\" else @me=\"<span></span>\"", true},
        {true, "if(@me==1) @me='x' else @me='';", true},
        {true, "@me = 'a' 'b';", true},
        // A disabled function's name before "(", even in a string, makes DedeCMS stop
        // with its "恶意代码" message (recorded from the oracle).
        {true, "@me = \"x\" . 'file_put_contents (';", true},
        {true, "@me = Shell_Exec('ls');", true},
    };
    // Every refusal must leave the value unchanged, give a non-empty reason, and match the
    // expected stopsPage.
    for (const Refusal& r : refusals) {
        // This uses a default-built host, which answers no site functions or globals.
        DetachedHost host;
        const Outcome outcome = r.runphp ? RunPhp(r.code, "kept", host) : ApplyFunction(r.code, "kept", host);
        EXPECT_FALSE(outcome.evaluated) << r.code;
        EXPECT_EQ(outcome.text, "kept") << r.code;
        EXPECT_FALSE(outcome.problem.empty()) << r.code;
        EXPECT_EQ(outcome.stopsPage, r.stopsPage) << r.code;
    }
}

// echo goes out ahead of the page: the oracle printed "hello" outside the
// generated page, which held "x".
TEST(TemplateCode, KeepsWhatTheCodeEchoesApart) {
    DetachedHost host;
    // The echo and the assignment happen in one run. The echoed text is returned apart from the
    // field's text rather than prepended to it.
    const Outcome outcome = RunPhp("echo \"hello\"; @me = \"x\";", "", host);
    EXPECT_TRUE(outcome.evaluated);
    EXPECT_EQ(outcome.text, "x");
    EXPECT_EQ(outcome.echoed, "hello");
    // The same host is reused after an echo. A string that merely contains "execute", with no "("
    // after it, still evaluates.
    EXPECT_TRUE(RunPhp("@me = str_replace('a', 'b', @me) . 'execute';", "a", host).evaluated);
}

// A host lends site functions and globals; names are matched as PHP
// matches function names, without regard to case.
class SiteHost : public DetachedHost {
public:
    // This is the only way a site function or a method on a page object reaches the test. A method
    // call arrives as "$dsql->Name" with its arguments. Returning nullopt means no answer, which
    // the evaluator turns into a refusal that keeps the value. Names are compared exactly here.
    std::optional<Value> CallSite(std::string_view name, std::span<const Value> args) override {
        if (name == "GetTopTypename" && args.empty()) return Value("新闻中心");
        // Execute with two arguments records the second, the query text after interpolation, so
        // the test can inspect what the code built.
        if (name == "$dsql->Execute" && args.size() == 2) {
            lastQuery = args[1].ToString();
            return Value(true);
        }
        // GetArray answers the one-argument form with a single-column row.
        if (name == "$dsql->GetArray" && args.size() == 1) {
            Value row = Value::MakeArray();
            row.Set(Value("miaoshu"), Value("描述"));
            return row;
        }
        // The row's title is built from the argument's text, so "7" gives "标题7".
        if (name == "GetOneArchive" && args.size() == 1) {
            Value row = Value::MakeArray();
            row.Set(Value("title"), Value("标题" + args[0].ToString()));
            return row;
        }
        return std::nullopt;
    }
    // Only cfg_webname is answered. Any other global gets nullopt.
    std::optional<Value> Global(std::string_view name) override {
        if (name == "cfg_webname") return Value("示例站点");
        return std::nullopt;
    }
    // Holds the last query Execute received. It is empty until the code calls $dsql->Execute.
    std::string lastQuery;
};

// This single SiteHost serves every call below, so lastQuery reflects the $dsql run.
TEST(TemplateCode, AsksTheHostForSiteFunctionsAndGlobals) {
    SiteHost host;
    EXPECT_EQ(ApplyFunction("GetTopTypename()", "x", host).text, "新闻中心");
    EXPECT_EQ(RunPhp("$r = GetOneArchive(@me); @me = $r['title'];", "7", host).text, "标题7");
    EXPECT_EQ(RunPhp("@me = $GLOBALS['cfg_webname'] . @me;", "!", host).text, "示例站点!");
    EXPECT_EQ(RunPhp("global $cfg_webname; @me = $cfg_webname;", "", host).text, "示例站点");
    // The host's global is read through PHP's old brace index syntax.
    EXPECT_EQ(ApplyFunction("$GLOBALS{\"cfg_webname\"}", "", host).text, "示例站点");  // {"…"} reads as ["…"]
    // The page's $dsql: '@me' in the query becomes the variable, which the double quotes interpolate.
    EXPECT_EQ(RunPhp("global $dsql; $query = \"SELECT miaoshu FROM `t` WHERE aid='@me' \"; $dsql->Execute('miaoshu',$query); "
                     "$row = $dsql->GetArray('miaoshu'); $cpsurl.= $row['miaoshu']; @me=$cpsurl;",
                     "12", host)
                  .text,
              "描述");
    // The template wrote aid='@me'. Since '@me' with its quotes becomes the variable, the
    // double-quoted query interpolates it to aid=12 with no quotes left. $cpsurl starts unset, so
    // .= leaves just "描述".
    EXPECT_EQ(host.lastQuery, "SELECT miaoshu FROM `t` WHERE aid=12 ");
    // SiteHost does not answer ExecuteNoneQuery, so the call gets nullopt and the run stops
    // without changing the value.
    const Outcome unanswered = RunPhp("global $dsql; $dsql->ExecuteNoneQuery('DELETE FROM t'); @me = 'gone';", "kept", host);
    EXPECT_FALSE(unanswered.evaluated);
    EXPECT_EQ(unanswered.text, "kept");
}

// [field:array runphp='yes'] gets the whole row as @me.
TEST(TemplateCode, RunsOnAnArrayValue) {
    // RunPhpOnValue gives the code a whole array as @me, as [field:array runphp='yes'] does.
    DetachedHost host;
    Value row = Value::MakeArray();
    row.Set(Value("id"), Value(5));
    row.Set(Value("title"), Value("T"));
    // Keys are read straight off the row, so "T" . 5 prints "T5".
    EXPECT_EQ(RunPhpOnValue("@me = @me['title'] . @me['id'];", row, host).text, "T5");
    // Assigning the array to itself prints the word "array" rather than its contents.
    EXPECT_EQ(RunPhpOnValue("@me = @me;", row, host).text, "array");
    // As public themes write it, in an arclist's inner template.
    const char* preview =
        "@me = (empty(@me['litpic']) ? \"\" : \"<a href='{@me['arcurl']}' class='preview'><img src='{@me['litpic']}'/></a>\"); ";
    // With no litpic key, empty() is true and the ternary yields "".
    EXPECT_EQ(RunPhpOnValue(preview, row, host).text, "");
    // Once litpic and arcurl are set, the {@me['…']} parts inside the double-quoted string
    // interpolate the row's values.
    row.Set(Value("litpic"), Value("/p.jpg"));
    row.Set(Value("arcurl"), Value("/a/5.html"));
    EXPECT_EQ(RunPhpOnValue(preview, row, host).text, "<a href='/a/5.html' class='preview'><img src='/p.jpg'/></a>");
}

}  // namespace
}  // namespace zentaro::dedecms::php
