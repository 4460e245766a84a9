// The checks for templates of the second engine (DedeTemplate), called
// directly: for every check one row where it fires and a near miss where it
// must not. Where the engine stops was confirmed with dedeparse2.php.
#include "dedecms/checks/check_context.h"
#include "dedecms/checks/member_checker.h"
#include "dedecms/inventory/member_tags.h"

#include <gtest/gtest.h>

#include <random>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zentaro::dedecms {
namespace {

struct Expected {
    std::string code;
    std::size_t at;  // where the finding begins
};

struct MemberCheckCase {
    const char* name;
    std::string input;
    std::vector<Expected> findings;  // all of them, in the order reported
    bool withFolder = false;         // checked with the test's template folder
};

const MemberCheckCase kCases[] = {
    // D001: a tag with no end; the engine prints its error and stops.
    {"D001_no_end", "<p>{dede:datalist}<li>x</li>", {{"D001", 3}}},
    {"D001_no_end_near_miss", "<p>{dede:datalist}<li>x</li>{/dede:datalist}", {}},
    // The closing tag must repeat the name as written, case and all.
    {"D001_closing_case", "{dede:DataList}x{/dede:datalist}", {{"D001", 0}}},
    {"D001_closing_case_near_miss", "{dede:DataList}x{/dede:DataList}", {}},
    // A dot right after the colon: no name, the engine stops silently.
    {"D001_empty_name", "{dede:var.b/}{dede:.x/}", {{"D001", 13}}},
    {"D001_empty_name_near_miss", "{dede:var.b/}{dede:var.x/}", {}},
    // Read again after the block is compiled: the inner tag has no end.
    {"D001_inside_block", "{dede:datalist}{dede:field.title}{/dede:datalist}", {{"D001", 15}}},
    {"D001_inside_block_near_miss", "{dede:datalist}{dede:field.title/}{/dede:datalist}", {}},
    // An if with an empty condition compiles to nothing: its inner text is gone.
    {"D001_inside_empty_if_near_miss", "{dede:if }{dede:field.title}{/dede:if}", {}},

    // D101: not a tag of this engine (arclist belongs to the page templates).
    {"D101_page_tag", "{dede:arclist row='5'}x{/dede:arclist}", {{"D101", 6}}},
    {"D101_tpllib_near_miss", "{dede:channel2 row='5'}x{/dede:channel2}", {}},
    {"D101_key_prefix_near_miss", "{dede:array.a}{dede:keyword/}{dede:value2.x/}{/dede:array}", {}},
    {"D101_php_number", "{dede:php2 x/}", {{"D101", 6}}},
    {"D101_php_near_miss", "{dede:php}echo 1;{/dede:php}{dede:if1 $a}x{/dede:if1}", {}},
    // bind= hands any tag to a method of the page's own object.
    {"D101_bound_near_miss",
     "{dede:list bind='GetSortArc' order='click'}<li>{dede:field.title/}</li>{/dede:list}"
     "{dede:spacenewart bind='MyList' rows='5'/}",
     {}},

    // D102: an attribute the tag does not read.
    {"D102_misspelt", "{dede:var.title fuction='x(@me)'/}", {{"D102", 16}}},
    {"D102_near_miss", "{dede:var.title function='x(@me)' default='-'/}", {{"D110", 26}}},
    {"D102_tpllib", "{dede:spacenewart rows='5'/}", {{"D102", 18}}},
    {"D102_tpllib_near_miss", "{dede:spacenewart row='5' rstype='string'/}", {}},
    {"D102_datalist_reads_any_near_miss", "{dede:datalist foo='1'}x{/dede:datalist}{dede:pagelist listsize='3'/}", {}},

    // D104: values that break the compiled PHP.
    {"D104_object_without_arrow", "{dede:object name='cfg'/}", {{"D104", 13}}},
    {"D104_object_near_miss", "{dede:object name='obj->title'/}", {}},
    {"D104_array_key", "{dede:array.items key='a-b'}x{/dede:array}", {{"D104", 18}}},
    {"D104_array_key_near_miss", "{dede:array.items key='2' value='2'}{dede:value2/}{/dede:array}", {}},
    // D011: the engine compiles <?php echo MyDate('Y-m-d','$fields['title']'); ?>,
    // which PHP cannot parse (php -l); @me without quotes and @quote work.
    {"D011_quoted_me", "{dede:field.title function=\"MyDate('Y-m-d','@me')\"/}", {{"D011", 44}}},
    {"D011_quoted_me_near_miss", "{dede:field.title function=\"MyDate(@quoteY-m-d@quote,@me)\"/}", {}},
    {"D011_unclosed", "{dede:global.cfg_webname function='cn_substr(@me,10'/}", {{"D011", 50}}},
    // D110: a function PHP and DedeCMS lack.
    {"D110_unknown_function", "{dede:field.pubdate function='MyDtae(\"Y-m-d\",@me)'/}", {{"D110", 30}}},
    // member/operation.php declares GetSta before it loads its template.
    {"D110_script_function_near_miss", "{dede:field.sta function='GetSta(@me)'/}", {}},

    // D109: an included file that is not there (only with a folder).
    {"D109_missing", "{dede:include file='nothere.htm'/}", {{"D109", 14}}, true},
    {"D109_missing_no_folder_near_miss", "{dede:include file='nothere.htm'/}", {}, false},
    {"D109_present_near_miss", "{dede:include file='head.htm'/}{dede:include filename='up.htm'/}", {}, true},
    {"D109_empty_file_uses_filename_near_miss", "{dede:include file='' filename='head.htm'/}", {}, true},
    {"D109_filename_ignored_when_file_given", "{dede:include file='nothere.htm' filename='head.htm'/}", {{"D109", 14}},
     true},
    {"D109_nothing_named", "{dede:include/}", {{"D109", 6}}, true},
};

class MemberCheck : public ::testing::TestWithParam<MemberCheckCase> {
protected:
    static void SetUpTestSuite() {
        root_ = std::filesystem::temp_directory_path() / ("zentaro-member-check-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(root_ / "templets");
        std::ofstream(root_ / "templets" / "head.htm") << "<p>head</p>";
        std::ofstream(root_ / "up.htm") << "<p>up</p>";
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(root_); }

    static std::filesystem::path root_;
};

std::filesystem::path MemberCheck::root_;

TEST_P(MemberCheck, FindsWhatItShould) {
    const MemberCheckCase& c = GetParam();
    std::vector<Finding> findings;
    const CheckOptions options;
    CheckContext context(c.input, text::Encoding::Utf8, options, findings);
    const std::filesystem::path folder = root_ / "templets";
    CheckMemberTemplate(context, c.withFolder ? &folder : nullptr);
    std::vector<std::string> got;
    std::vector<std::string> want;
    for (const Finding& f : findings) {
        got.push_back(std::string(f.check->code) + "@" + std::to_string(f.range.begin));
        EXPECT_FALSE(f.message.empty());
        EXPECT_FALSE(f.hint.empty()) << f.message;
        EXPECT_LE(f.range.end, c.input.size());
    }
    for (const Expected& e : c.findings) want.push_back(e.code + "@" + std::to_string(e.at));
    EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(MemberChecker, MemberCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MemberCheckCase>& info) { return std::string(info.param.name); });

TEST(MemberChecker, IgnoredCodesAreLeftOut) {
    std::vector<Finding> findings;
    CheckOptions options;
    options.ignored.insert("D101");
    const std::string text = "{dede:arclist/}";
    CheckContext context(text, text::Encoding::Utf8, options, findings);
    CheckMemberTemplate(context, nullptr);
    EXPECT_TRUE(findings.empty());
}

TEST(MemberChecker, MessagesNameTheEngineAndTheTag) {
    std::vector<Finding> findings;
    const CheckOptions options;
    const std::string text = "<p>{dede:datalist}<li>x</li>";
    CheckContext context(text, text::Encoding::Utf8, options, findings);
    CheckMemberTemplate(context, nullptr);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(findings[0].message.find("{/dede:datalist}"), std::string::npos) << findings[0].message;
    EXPECT_NE(findings[0].message.find("Tpl Character postion 3"), std::string::npos) << findings[0].message;
}

TEST(MemberInventory, FindsTagsAsTheEngineMatchesThem) {
    EXPECT_EQ(FindMemberTag("if12")->name, "if");
    EXPECT_EQ(FindMemberTag("keyword")->name, "key");
    EXPECT_EQ(FindMemberTag("value3")->name, "value");
    EXPECT_EQ(FindMemberTag("arraylist")->name, "array");
    EXPECT_EQ(FindMemberTag("channel12")->name, "channel");
    EXPECT_EQ(FindMemberTag("ask")->attributes[0].defaultValue, "40");
    EXPECT_EQ(FindMemberTag("ifx"), nullptr);
    EXPECT_EQ(FindMemberTag("php2"), nullptr);
    EXPECT_EQ(FindMemberTag("datalist2"), nullptr);
    EXPECT_EQ(FindMemberTag("arclist"), nullptr);
}

}  // namespace
}  // namespace zentaro::dedecms
