// Template code as PHP reads the statement the engine builds around it. Each
// verdict was recorded from `php -l` on the statement (PHP 8.2), and the
// page engine's from DedeCMS's own render of a template holding the code.
#include "dedecms/php/code_check.h"
#include "dedecms/php/defined_functions.h"
#include "dedecms/php/known_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentaro::dedecms::php {
namespace {

using Verdict = CodeReading::Verdict;
constexpr auto F = CodePlace::PageFunction;
constexpr auto R = CodePlace::PageRunPhp;
constexpr auto M = CodePlace::MemberFunction;
constexpr std::size_t kNoStop = static_cast<std::size_t>(-1);

struct Case {
    CodePlace place;
    const char* code;
    Verdict verdict;
    std::size_t stop = kNoStop;  // Refused: where PHP stops, in the code
    const char* mend = "";       // Refused: text the mend holds
};

const Case kCases[] = {
    // Faults found in public templates. The oracle: "unexpected string
    // content "Y-m-d ,$DedeFieldValue);"", "unexpected variable
    // "$DedeMeValue", expecting "("", and an unclosed parenthesis.
    {F, "MyDate('Y-m-d ,@me)", Verdict::Refused, 7, "引号 '"},
    {R, " if @me=\"<span>@me</span>\" else @me=\"<span></span>\" ", Verdict::Refused, 4, "括号"},
    {R, "@me = trim(strrchr('@me', $GLOBALS['cfg_list_symbol']) ? strrchr('@me', $GLOBALS['cfg_list_symbol'])",
     Verdict::Refused, 100, "补上缺少的 )"},
    {R, "if(@me=='面议') @me=<span></span>; else @me=<span>元/月</span>;", Verdict::Refused, 22},
    // Idioms that work.
    {F, "MyDate('Y-m-d',@me)", Verdict::Parses},
    {F, "cn_substr(@me,40)", Verdict::Parses},
    {R, "(@me=='0') ? @me='on' : @me='';", Verdict::Parses},
    {R, "if(@me==1) @me='x'; else @me='';", Verdict::Parses},
    {R, "@me=@me+1;", Verdict::Parses},
    {R, "if(@me==1) { @me='x'; } else { @me=''; }", Verdict::Parses},
    {R, "@me = $GLOBALS['cfg_cmspath'] . \"/a/\" . @me;", Verdict::Parses},
    {R, "$a = array('a'=>1, 'b'=>2); @me = $a['a'];", Verdict::Parses},
    {R, "@me = empty(@me) ? '无' : @me;", Verdict::Parses},
    {F, "date('Y-m-d', @me) . 'x'", Verdict::Parses},
    // Quotes inside quotes, @me in a string, \'.
    {F, "MyDate(\"Y-m-d\",@me)", Verdict::Parses},
    {F, "str_replace(\"'\",\"\",@me)", Verdict::Parses},
    {F, "str_replace('\"','',@me)", Verdict::Parses},
    {F, "str_replace('\\'','',@me)", Verdict::Parses},
    {F, "\"@me\"", Verdict::Parses},
    {F, "'@me年'", Verdict::Parses},  // '$DedeFieldValue年': a plain string
    {R, "@me = \"a\" . \"b", Verdict::Refused, 12, "引号 \""},
    // A final ; or none.
    {R, "@me = 'a'", Verdict::Refused, 9, "分号"},
    {R, "@me = 'a';", Verdict::Parses},
    {F, "@me;", Verdict::Parses},  // $DedeFieldValue = $DedeFieldValue;;
    {F, "substr(@me, 0, 3", Verdict::Refused, 16, "补上缺少的 )"},
    {F, "substr(@me, 0, 3))", Verdict::Refused, 17, "多余的 )"},
    // Comments and ?>.
    {R, "@me = 'a'; // note", Verdict::Parses},
    {R, "@me = 'a'; /* note */", Verdict::Parses},
    {R, "@me = 'a'; /* note", Verdict::Refused, 11, "*/"},
    {R, "@me = 'a' ?>", Verdict::Parses},      // ?> stands for the ;
    {R, "@me = 'a'; ?>text", Verdict::Parses}, // the text is printed
    {R, "@me = 'a'; // c ?> b", Verdict::Parses},
    // The member engine: <?php echo …; ?>, @me replaced quotes and all.
    {M, "MyDate('Y-m-d',@me)", Verdict::Parses},
    {M, "MyDate(@quoteY-m-d@quote,@me)", Verdict::Parses},
    {M, "MyDate('Y-m-d','@me')", Verdict::Refused, 16, "'@me' 写成 @me"},
    {M, "MyDate('Y-m-d',@me", Verdict::Refused, 18, "补上缺少的 )"},
    // Beyond what is read here: no verdict either way.
    {R, "$o = new Foo(); @me = $o->x;", Verdict::Beyond},
};

TEST(TemplateCodeReading, GivesPhpsVerdictOnTheBuiltStatement) {
    for (const Case& c : kCases) {
        const CodeReading reading = ReadTemplateCode(c.code, c.place, "$fields['title']");
        EXPECT_EQ(reading.verdict, c.verdict) << c.code << "\n" << reading.statement << "\n" << reading.problem;
        if (c.verdict != Verdict::Refused) continue;
        EXPECT_EQ(reading.stopInCode, c.stop) << c.code;
        EXPECT_FALSE(reading.problem.empty()) << c.code;
        EXPECT_NE(reading.mend.find(c.mend), std::string::npos) << c.code << ": " << reading.mend;
    }
}

TEST(TemplateCodeReading, QuotesTheStatementEachEngineBuilds) {
    const struct {
        CodePlace place;
        const char* code;
        const char* statement;
    } cases[] = {
        {F, "MyDate('Y-m-d',@Me)", "$DedeFieldValue = MyDate('Y-m-d',$DedeFieldValue);"},
        {F, "x({\"a\"}, '@me')", "$DedeFieldValue = x([\"a\"], $DedeFieldValue);"},
        {R, "@me = \"@ME\";", "$DedeMeValue = $DedeMeValue;"},
        {M, "f(@quote@me@quote, '@me', @Me)", "<?php echo f(\"$fields['title']\", '$fields['title']', @Me); ?>"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadTemplateCode(c.code, c.place, "$fields['title']").statement, c.statement);
}

TEST(TemplateCodeReading, ListsTheCallsWhereTheyAreWritten) {
    const CodeReading reading = ReadTemplateCode("cn_substr(Html2Text(@me), 40) . \"{$a[MyDtae(1)]}\"", F);
    ASSERT_EQ(reading.verdict, Verdict::Parses) << reading.problem;
    std::vector<std::string> calls;
    for (const CodeCall& call : reading.calls) calls.push_back(call.name + "@" + std::to_string(call.at));
    EXPECT_EQ(calls, (std::vector<std::string>{"cn_substr@0", "Html2Text@10", "MyDtae@37"}));
}

TEST(KnownFunctions, PhpsAndDedeCmsAnyCase) {
    for (const char* name : {"strlen", "STR_REPLACE", "mb_substr", "each", "create_function", "\\date"}) {
        EXPECT_TRUE(IsPhpFunction(name)) << name;
    }
    for (const char* name : {"MyDate", "cn_substr", "GetDateMk", "Html2Text", "GetOneTypeUrlA"}) {
        EXPECT_TRUE(IsDedeCmsFunction(name)) << name;
    }
    for (const char* name : {"MyDtae", "GetTopTypename", "render_fail", ""}) {
        EXPECT_FALSE(IsPhpFunction(name) || IsDedeCmsFunction(name)) << name;
    }
}

TEST(DefinedFunctions, OnlyFunctionsNotMethodsStringsOrComments) {
    const char* source = R"(<?php
// function InComment() {}
/* function InBlock() {} */
if (!function_exists('Guarded')) {
    function Guarded($a) { return "function InString() {}"; }
}
function &ByReference() { static $x; return $x; }
$f = function ($x) { return $x; };
class Tool {
    function Method() { return 'x'; }
    public static function Other() {}
}
$t = <<<EOT
function InHeredoc() {}
EOT;
function After_Class() {}
?>
function OutsidePhp() {}
)";
    EXPECT_EQ(DefinedFunctions(source), (std::vector<std::string>{"Guarded", "ByReference", "After_Class"}));
}

}  // namespace
}  // namespace zentaro::dedecms::php
