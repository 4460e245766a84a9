// The baseline on real findings: written, read back and matched against the
// site after edits. The baseline stands in /site; its files are named from there.
#include "dedecms/checks/baseline.h"
#include "dedecms/checks/checker.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace zentaro::dedecms {
namespace {

using testing::TempFolder;

// The baseline lives in /site, so file paths in its JSON are relative to /site: kIndex is written
// as templets/default/index.htm.
const std::filesystem::path kBaselineFile = "/site/zentaro-baseline.json";
const std::string kIndex = "/site/templets/default/index.htm";
const std::string kList = "/site/templets/default/list.htm";

// D102 at mytag, D101 at foo.
const std::string kIndexText =
    "<ul>\n{dede:arclist row='5' mytag='x'}<li>[field:title/]</li>{/dede:arclist}\n<p>{dede:foo/}</p>\n</ul>\n";
// Gives one finding, D101 at bar, as the expected JSON below confirms.
const std::string kListText = "{dede:bar/}\n";

// Runs the real checker. The encoding defaults to UTF-8; the GBK test passes it explicitly.
std::vector<Finding> Check(std::string_view text, text::Encoding encoding = text::Encoding::Utf8) {
    return CheckTemplate(text, encoding);
}

Baseline ReadBack(const BaselineWriter& writer) {
    std::string error;
    // Parses the writer's JSON relative to the baseline file's folder, the same way a loaded file
    // is read.
    std::optional<Baseline> baseline = Baseline::Parse(writer.Json(), kBaselineFile.parent_path(), error);
    EXPECT_TRUE(baseline) << error;
    // After a parse failure the test is marked failed, and an empty Baseline lets the caller carry
    // on.
    return baseline ? std::move(*baseline) : Baseline{};
}

// Every test starts from this round-tripped baseline. It holds D102 mytag and D101 foo for
// index.htm and D101 bar for list.htm.
Baseline SiteBaseline() {
    BaselineWriter writer(kBaselineFile);
    writer.Add(kIndex, kIndexText, text::Encoding::Utf8, Check(kIndexText));
    writer.Add(kList, kListText, text::Encoding::Utf8, Check(kListText));
    return ReadBack(writer);
}

// Shows each finding as its code and the exact text its half-open range covers. For example, the
// range over foo gives "D101 foo".
std::vector<std::string> Codes(std::string_view text, const std::vector<Finding>& findings) {
    std::vector<std::string> shown;
    for (const Finding& f : findings) {
        shown.push_back(std::string(f.check->code) + " " +
                        std::string(text.substr(f.range.begin, f.range.end - f.range.begin)));
    }
    return shown;
}

TEST(BaselineMatching, FindingsStayMatchedAfterEditsAroundTheirTags) {
    // This precondition fixes which two findings, in which order, the baseline below is built
    // from.
    ASSERT_EQ(Codes(kIndexText, Check(kIndexText)), (std::vector<std::string>{"D102 mytag", "D101 foo"}));
    Baseline baseline = SiteBaseline();
    // Lines inserted above, the tag's whitespace changed, text changed beside it.
    const std::string edited = "<!-- 新的页头 -->\n<header>\n</header>\n<ul>\n{dede:arclist  row='5'\r\n    mytag='x'}"
                               "<li>[field:title/]</li>{/dede:arclist}\n<div class=\"new\">{dede:foo/}</div>\n</ul>\n";
    // Filter drops findings that match baseline entries. Lines added above, doubled spaces and CR
    // LF inside the tag, and new markup beside foo still leave both matched, with none gone.
    EXPECT_TRUE(baseline.Filter(kIndex, edited, text::Encoding::Utf8, Check(edited)).empty());
    EXPECT_EQ(baseline.Matched(), 2u);
    EXPECT_EQ(baseline.Gone(), 0u);
}

TEST(BaselineMatching, NewFindingsAreStillReported) {
    Baseline baseline = SiteBaseline();
    // A second {dede:foo/} with the same code and text, and another unknown tag.
    const std::string more = kIndexText + "{dede:foo/}{dede:baz/}";
    // The baseline holds one foo for index.htm, so of the two now present, one is absorbed and one
    // reported. The unknown baz is reported as well.
    const std::vector<Finding> kept = baseline.Filter(kIndex, more, text::Encoding::Utf8, Check(more));
    ASSERT_EQ(Codes(more, kept), (std::vector<std::string>{"D101 foo", "D101 baz"}));
    EXPECT_EQ(kept[0].range.begin, more.rfind("foo"));  // the later one is the new one
    // The same finding in another file is not the baseline's.
    const std::vector<Finding> elsewhere = baseline.Filter("/site/templets/default/other.htm", kIndexText,
                                                           text::Encoding::Utf8, Check(kIndexText));
    // Entries are tied to their file, so the same text in other.htm keeps both findings.
    EXPECT_EQ(elsewhere.size(), 2u);
}

TEST(BaselineMatching, FixedFindingsAreCountedGoneAndLeftOutWhenWrittenAgain) {
    Baseline baseline = SiteBaseline();
    const std::string fixed = "<ul>\n{dede:arclist row='5' mytag='x'}<li>[field:title/]</li>{/dede:arclist}\n</ul>\n";
    EXPECT_TRUE(baseline.Filter(kIndex, fixed, text::Encoding::Utf8, Check(fixed)).empty());
    EXPECT_EQ(baseline.Gone(), 1u);  // foo; list.htm was not checked, so its bar is not gone
    // Writing again from the current findings drops the fixed foo and keeps list.htm's bar.
    BaselineWriter again(kBaselineFile);
    again.Add(kIndex, fixed, text::Encoding::Utf8, Check(fixed));
    again.Add(kList, kListText, text::Encoding::Utf8, Check(kListText));
    EXPECT_EQ(again.Json().find("{dede:foo/}"), std::string::npos);
    EXPECT_NE(again.Json().find("{dede:bar/}"), std::string::npos);
}

TEST(BaselineWriting, SameBytesForTheSameFindingsInAnyOrder) {
    // One writer gets files and findings in order, the other in reverse. Byte-equal JSON shows the
    // output does not depend on the order of Add calls or of findings.
    BaselineWriter forward(kBaselineFile), backward(kBaselineFile);
    forward.Add(kIndex, kIndexText, text::Encoding::Utf8, Check(kIndexText));
    forward.Add(kList, kListText, text::Encoding::Utf8, Check(kListText));
    std::vector<Finding> reversed = Check(kIndexText);
    std::reverse(reversed.begin(), reversed.end());
    backward.Add(kList, kListText, text::Encoding::Utf8, Check(kListText));
    backward.Add(kIndex, kIndexText, text::Encoding::Utf8, reversed);
    EXPECT_EQ(forward.Json(), backward.Json());
    // Entries are ordered by file and then by code here. Each entry's text is the whole opening
    // tag, as with D102's {dede:arclist row='5' mytag='x'}.
    EXPECT_EQ(forward.Json(),
              "{\n"
              "  \"version\": 1,\n"
              "  \"findings\": [\n"
              "    {\"file\":\"templets/default/index.htm\",\"code\":\"D101\",\"text\":\"{dede:foo/}\",\"count\":1},\n"
              "    {\"file\":\"templets/default/index.htm\",\"code\":\"D102\","
              "\"text\":\"{dede:arclist row='5' mytag='x'}\",\"count\":1},\n"
              "    {\"file\":\"templets/default/list.htm\",\"code\":\"D101\",\"text\":\"{dede:bar/}\",\"count\":1}\n"
              "  ]\n"
              "}\n");
    // With nothing added, the version and an empty findings list are still written.
    EXPECT_EQ(BaselineWriter(kBaselineFile).Json(), "{\n  \"version\": 1,\n  \"findings\": []\n}\n");
}

// Two identical findings become one entry with count 2. With a third copy present, two are
// absorbed and one is reported.
TEST(BaselineWriting, RepeatedFindingsAreCounted) {
    const std::string twice = "{dede:foo/}\n{dede:foo/}\n";
    BaselineWriter writer(kBaselineFile);
    writer.Add(kIndex, twice, text::Encoding::Utf8, Check(twice));
    EXPECT_NE(writer.Json().find("\"count\":2"), std::string::npos);
    Baseline baseline = ReadBack(writer);
    const std::string thrice = twice + "{dede:foo/}";
    EXPECT_EQ(baseline.Filter(kIndex, thrice, text::Encoding::Utf8, Check(thrice)).size(), 1u);
}

// The GBK-encoded text gives the same JSON as its UTF-8 form, and that JSON holds the Chinese in
// UTF-8.
TEST(BaselineWriting, GbkAndUtf8TextsGiveTheSameEntry) {
    const std::string utf8 = "{dede:foo title='中文'/}";
    const std::string gbk = "{dede:foo title='\xD6\xD0\xCE\xC4'/}";
    BaselineWriter fromUtf8(kBaselineFile), fromGbk(kBaselineFile);
    fromUtf8.Add(kIndex, utf8, text::Encoding::Utf8, Check(utf8));
    fromGbk.Add(kIndex, gbk, text::Encoding::Gbk, Check(gbk, text::Encoding::Gbk));
    EXPECT_EQ(fromUtf8.Json(), fromGbk.Json());
    EXPECT_NE(fromUtf8.Json().find("中文"), std::string::npos);
}

// The tag holds a 5000-character attribute, yet the JSON stays under 400 bytes, so the stored text
// is cut. Reading it back still matches the full tag.
TEST(BaselineWriting, LongTagsAreCut) {
    const std::string longTag = "{dede:foo title='" + std::string(5000, 'a') + "'/}";
    BaselineWriter writer(kBaselineFile);
    writer.Add(kIndex, longTag, text::Encoding::Utf8, Check(longTag));
    EXPECT_LT(writer.Json().size(), 400u);
    Baseline baseline = ReadBack(writer);
    EXPECT_TRUE(baseline.Filter(kIndex, longTag, text::Encoding::Utf8, Check(longTag)).empty());
}

// Paths are made relative to the folder after . and .. are resolved, and a trailing slash on the
// folder does not matter. A file outside the folder gets a ../ prefix.
TEST(BaselinePaths, RelativeToTheBaselinesFolder) {
    EXPECT_EQ(BaselinePath("/site/templets/a.htm", "/site"), "templets/a.htm");
    EXPECT_EQ(BaselinePath("/site/templets/./x/../a.htm", "/site/"), "templets/a.htm");
    EXPECT_EQ(BaselinePath("/other/b.htm", "/site"), "../other/b.htm");
    EXPECT_EQ(BaselinePath("/site/\xD6\xD0.htm", "/site"), "\xEF\xBF\xBD\xEF\xBF\xBD.htm");  // GBK name: valid UTF-8
}

// name becomes the test's suffix. says is a fragment the error message must contain.
struct BadBaseline {
    const char* name;
    std::string json;
    std::string_view says;
};

// The deeply nested row is 100000 opening and 100000 closing brackets. It must end with the same
// message as a plain [] rather than some other failure.
const BadBaseline kBadBaselines[] = {
    {"empty", "", "不是有效的 JSON"},
    {"not_json", "{\n  \"findings\": [\n    {\"file\": 1,,}\n", "不是有效的 JSON（第 3 行"},
    {"array", "[]", "带 findings 列表的 JSON 对象"},
    {"no_findings", "{\"version\":1}", "没有 findings 列表"},
    {"findings_not_a_list", "{\"findings\":{}}", "没有 findings 列表"},
    {"newer_version", "{\"version\":2,\"findings\":[]}", "版本是 2"},
    {"entry_not_an_object", "{\"findings\":[1]}", "第 1 项应当是一个对象"},
    {"entry_without_text", "{\"findings\":[{\"file\":\"a.htm\",\"code\":\"D101\",\"count\":1}]}", "第 1 项没有字符串 text"},
    {"count_zero", "{\"findings\":[{\"file\":\"a\",\"code\":\"D101\",\"text\":\"x\",\"count\":0}]}", "count 应当是正整数"},
    {"count_negative", "{\"findings\":[{\"file\":\"a\",\"code\":\"D101\",\"text\":\"x\",\"count\":-1}]}", "count 应当是正整数"},
    {"count_text", "{\"findings\":[{\"file\":\"a\",\"code\":\"D101\",\"text\":\"x\",\"count\":\"1\"}]}", "count 应当是正整数"},
    {"invalid_utf8", "{\"findings\":[{\"file\":\"\xD6\xD0\",\"code\":\"D101\",\"text\":\"x\",\"count\":1}]}", "不是有效的 JSON"},
    {"deeply_nested", std::string(100000, '[') + std::string(100000, ']'), "带 findings 列表的 JSON 对象"},
};

class BadBaselines : public ::testing::TestWithParam<BadBaseline> {};

TEST_P(BadBaselines, SayWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(Baseline::Parse(GetParam().json, "/site", error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// The parameter's name becomes the test name, so each name must be a valid gtest identifier:
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachFault, BadBaselines, ::testing::ValuesIn(kBadBaselines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BaselineFiles, SavedAndLoadedAndMissing) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "baseline.json";
    std::string error;
    // Load fails with a message for a missing file and again for a path that is a folder.
    EXPECT_FALSE(Baseline::Load(file, error));
    EXPECT_NE(error.find("不存在"), std::string::npos) << error;
    EXPECT_FALSE(Baseline::Load(folder.path(), error));
    EXPECT_NE(error.find("是一个文件夹"), std::string::npos) << error;

    const std::string index = (folder.path() / "index.htm").string();
    BaselineWriter writer(file);
    writer.Add(index, kIndexText, text::Encoding::Utf8, Check(kIndexText));
    ASSERT_TRUE(writer.Save(error)) << error;
    // A successful Save leaves no baseline.json.tmp beside the file.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "baseline.json.tmp"));
    std::optional<Baseline> baseline = Baseline::Load(file, error);
    ASSERT_TRUE(baseline) << error;
    // Paths are resolved against the baseline's own folder, so index.htm in that folder matches
    // its entry.
    EXPECT_TRUE(baseline->Filter(index, kIndexText, text::Encoding::Utf8, Check(kIndexText)).empty());

    // The file is overwritten with non-JSON text, and the error must name the file.
    std::ofstream(file) << "not json";
    EXPECT_FALSE(Baseline::Load(file, error));
    EXPECT_NE(error.find("baseline.json 不是有效的 JSON"), std::string::npos) << error;

    // Save fails when the file's folder does not exist.
    BaselineWriter nowhere(folder.path() / "missing-folder" / "baseline.json");
    EXPECT_FALSE(nowhere.Save(error));
    EXPECT_NE(error.find("无法写入基线文件"), std::string::npos) << error;
}

}  // namespace
}  // namespace zentaro::dedecms
