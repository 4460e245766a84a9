// Suppression comments on real findings: each form, the ones that turn
// nothing off (reported as D203), malformed ones, GBK text and CR LF lines.
// {dede:foo/}, {dede:bar/}, ... are unknown tags: D101 at their names.
#include "dedecms/checks/checker.h"
#include "dedecms/checks/suppressions.h"
#include "dedecms/pipeline/verified_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zentaro::dedecms {
namespace {

// One finding that must be left after suppression, found by searching the input for `at`.
// `occurrence` picks the n-th match: in two_comments_on_one_line the D203 starts at the second
// "D101", so it is 2. An empty `says` means only the code and start offset are compared, not the
// message.
struct Expected {
    Expected(std::string_view code, std::string_view at, std::string_view says = {}, int occurrence = 1)
        : code(code), at(at), says(says), occurrence(occurrence) {}
    std::string_view code;
    std::string_view at;    // the finding starts at this text ...
    std::string_view says;  // ... and its message holds this, if given
    int occurrence;         // ... at its n-th occurrence
};

// One table row. `findings` is the whole set expected after suppression; it is compared as sorted
// code@offset strings, so its order does not matter. `ignored` is handed both to the checker and
// to the suppression step, as codes turned off on the command line would be.
struct SuppressionCase {
    const char* name;
    std::string input;
    std::vector<Expected> findings;  // after suppression
    text::Encoding encoding = text::Encoding::Utf8;
    std::set<std::string, std::less<>> ignored = {};
};

// D101 findings start at the unknown tag's name, so "foo" locates the one in {dede:foo/}. A D203
// starts at the code or directive word it reports on. `at` is matched from the start of the input,
// so a D203 on a comment's "D101" is usually the first "D101" in the text.
const SuppressionCase kCases[] = {
    // Next line.
    {"next_line", "<!-- zentaro-check-disable-next-line D101 -->\n<p>{dede:foo/}</p>", {}},
    {"next_line_only_that_line", "<!-- zentaro-check-disable-next-line D101 -->\n{dede:foo/}\n{dede:bar/}",
     {{"D101", "bar"}}},
    {"next_line_not_the_same_line", "<!-- zentaro-check-disable-next-line D101 --> {dede:foo/}\n<p></p>",
     {{"D101", "foo"}, {"D203", "D101", "下一行都没有 D101"}}},
    {"next_line_after_a_comment_over_lines", "<!-- zentaro-check-disable-next-line\n  D101 -->\n{dede:foo/}", {}},
    {"next_line_other_code_kept", "<!-- zentaro-check-disable-next-line D102 -->\n{dede:foo/}",
     {{"D101", "foo"}, {"D203", "D102"}}},
    {"next_line_crlf", "<!-- zentaro-check-disable-next-line D101 -->\r\n{dede:foo/}\r\n{dede:bar/}\r\n",
     {{"D101", "bar"}}},
    {"next_line_lone_cr", "<!-- zentaro-check-disable-next-line D101 -->\r{dede:foo/}\r{dede:bar/}", {{"D101", "bar"}}},
    {"next_line_at_the_end_of_the_file", "{dede:foo/}<!-- zentaro-check-disable-next-line D101 -->",
     {{"D101", "foo"}, {"D203", "D101"}}},
    {"codes_any_case_commas_and_spaces",
     "<!-- zentaro-check-disable-next-line d108, d101 -->\n{dede:foo/}",
     {{"D203", "d108", "D108"}}},
    {"directive_any_case", "<!--Zentaro-Check-Disable-Next-Line D101-->\n{dede:foo/}", {}},
    {"two_comments_on_one_line",
     "<!-- zentaro-check-disable-next-line D101 --><!-- zentaro-check-disable-next-line D101 -->\n{dede:foo/}",
     {{"D203", "D101", "第 1 行的抑制注释关掉了", 2}}},

    // Regions.
    {"region", "<!-- zentaro-check-disable D101 -->{dede:foo/}\n{dede:bar/}<!-- zentaro-check-enable -->{dede:baz/}",
     {{"D101", "baz"}}},
    {"region_enable_one_code",
     "<!-- zentaro-check-disable D101 D103 -->{dede:foo/}<!-- zentaro-check-enable D101 -->{dede:bar/}"
     "{dede:field name='a' name='b'/}",
     {{"D101", "bar"}}},
    {"region_never_closed_runs_to_the_end", "{dede:foo/}<!-- zentaro-check-disable D101 -->\n{dede:bar/}\n\n{dede:baz/}",
     {{"D101", "foo"}}},
    {"region_unused", "<!-- zentaro-check-disable D101 -->\n<p></p>\n<!-- zentaro-check-enable -->{dede:foo/}",
     {{"D101", "foo"}, {"D203", "D101", "从这里到第 3 行的 zentaro-check-enable 之间都没有 D101"}}},
    {"region_unused_to_the_end", "{dede:foo/}<!-- zentaro-check-disable D101 -->",
     {{"D101", "foo"}, {"D203", "D101", "从这里到文件结尾"}}},
    {"region_disabled_twice",
     "<!-- zentaro-check-disable D101 -->\n<!-- zentaro-check-disable D101 -->{dede:foo/}<!-- zentaro-check-enable -->"
     "{dede:bar/}",
     {{"D101", "bar"}, {"D203", "D101", "已经被第 1 行的抑制注释关掉了", 2}}},
    {"region_then_region_again",
     "<!-- zentaro-check-disable D101 -->{dede:foo/}<!-- zentaro-check-enable -->{dede:bar/}"
     "<!-- zentaro-check-disable D101 -->{dede:baz/}",
     {{"D101", "bar"}}},
    {"enable_without_disable", "<!-- zentaro-check-enable -->{dede:foo/}",
     {{"D101", "foo"}, {"D203", "zentaro-check-enable", "没有被 zentaro-check-disable 关掉的检查"}}},
    {"enable_of_a_code_not_disabled",
     "<!-- zentaro-check-disable D101 -->{dede:foo/}<!-- zentaro-check-enable D102 -->{dede:bar/}",
     {{"D203", "D102", "并没有被"}}},
    {"next_line_inside_a_region_is_redundant",
     "<!-- zentaro-check-disable D101 -->\n<!-- zentaro-check-disable-next-line D101 -->\n{dede:foo/}",
     {{"D203", "D101", "已经被第 1 行的抑制注释关掉了，这一个是多余的", 2}}},

    // The whole file.
    {"file_before_and_after", "{dede:foo/}<!-- zentaro-check-disable-file D101 -->{dede:bar/}", {}},
    {"file_bom", "\xEF\xBB\xBF<!-- zentaro-check-disable-file D108 -->{dede:field.title/}", {}},
    {"file_unused", "<!-- zentaro-check-disable-file D108 -->{dede:foo/}",
     {{"D101", "foo"}, {"D203", "D108", "整个文件都没有 D108"}}},
    {"file_twice", "<!-- zentaro-check-disable-file D101 -->{dede:foo/}<!-- zentaro-check-disable-file D101 -->",
     {{"D203", "D101", "已经被第 1 行", 2}}},
    {"file_takes_before_next_line",
     "<!-- zentaro-check-disable-next-line D101 -->\n{dede:foo/}<!-- zentaro-check-disable-file D101 -->",
     {{"D203", "D101", "这一个是多余的"}}},

    // Malformed comments.
    {"no_codes", "<!-- zentaro-check-disable-next-line -->\n{dede:foo/}",
     {{"D101", "foo"}, {"D203", "zentaro-check-disable-next-line", "没有写检查代码"}}},
    {"unknown_code", "<!-- zentaro-check-disable-next-line D101 D999 -->\n{dede:foo/}",
     {{"D203", "D999", "没有检查代码 D999"}}},
    {"directive_in_any_case", "<!-- Zentaro-Check-Disable-Next-Line d101 -->\n{dede:foo/}", {}},
    {"directive_with_more_after_it", "<!-- zentaro-check-disable-next-lines D101 -->\n{dede:foo/}",
     {{"D101", "foo"}, {"D203", "zentaro-check-disable-next-lines", "不认识的抑制注释 zentaro-check-disable-next-lines"}}},
    {"unknown_directive", "<!-- zentaro-check-disable-line D101 -->\n{dede:foo/}",
     {{"D101", "foo"}, {"D203", "zentaro-check-disable-line", "不认识的抑制注释 zentaro-check-disable-line"}}},
    {"unclosed", "<!-- zentaro-check-disable-next-line D101\n{dede:foo/}",
     {{"D101", "foo"}, {"D203", "zentaro-check-disable-next-line", "没有结尾的 -->"}}},
    {"unused_finding_cannot_be_suppressed",
     "<!-- zentaro-check-disable-file D203 -->\n<!-- zentaro-check-disable-next-line D108 -->\n",
     {{"D203", "D203", "不能用抑制注释关掉"}, {"D203", "D108"}}},
    {"code_twice", "<!-- zentaro-check-disable-next-line D101,D101 -->\n{dede:foo/}",
     {{"D203", "D101", "写了两次", 2}}},
    {"not_a_directive", "<!-- zentaro-check is how we check -->{dede:foo/}", {{"D101", "foo"}}},
    // (An HTML comment as PHP code is a parse error of its own.)
    {"inside_a_tags_attribute",
     "{dede:field.title function='<!-- zentaro-check-disable-next-line D101 -->'/}\n{dede:foo/}", {{"D011", "<!--"}}},

    // GBK text around, full-width comma between codes, a GBK character in a code.
    {"gbk_full_width_comma",
     "\xD6\xD0<!-- zentaro-check-disable-next-line D108\xA3\xAC" "D101 -->\n\xCE\xC4{dede:foo/}\xD6\xD0",
     {{"D203", "D108"}},
     text::Encoding::Gbk},
    {"gbk_character_in_a_code", "<!-- zentaro-check-disable-next-line D101\xD6\xD0 -->\n{dede:foo/}",
     {{"D101", "foo"}, {"D203", "D101", "没有检查代码 D101中"}},
     text::Encoding::Gbk},
    {"utf8_enumeration_comma", "<!-- zentaro-check-disable-next-line D108、D101 -->\n{dede:foo/}", {{"D203", "D108"}}},

    // Codes turned off on the command line.
    {"ignored_code_is_not_unused", "<!-- zentaro-check-disable-next-line D102 -->\n<p></p>", {}, text::Encoding::Utf8, {"D102"}},
    {"ignored_d203", "<!-- zentaro-check-disable-next-line D999 -->\n{dede:foo/}", {{"D101", "foo"}}, text::Encoding::Utf8,
     {"D203"}},
};

// Parameterised over kCases; the instantiation at the end of the file names each run after its
// row.
class Suppressions : public ::testing::TestWithParam<SuppressionCase> {};

// Runs the checker, suppresses, and compares what is left with the row as code@offset sets. It
// also checks each expected message fragment, that the output is sorted, and that
// PreparedSuppressions gives the same list as ApplySuppressions.
TEST_P(Suppressions, KeepAndReportExactlyTheExpected) {
    const SuppressionCase& c = GetParam();
    CheckOptions options;
    options.ignored = c.ignored;
    std::vector<Finding> checked = CheckTemplate(c.input, c.encoding, options);
    // Reversed so that the sortedness checked below must come from ApplySuppressions itself, not
    // from the checker's order.
    std::reverse(checked.begin(), checked.end());  // any order in
    const std::vector<Finding> kept = ApplySuppressions(c.input, c.encoding, checked, c.ignored);

    std::vector<std::string> expected, found;
    for (const Expected& e : c.findings) {
        std::size_t at = std::string_view::npos;
        // Each search starts one byte after the previous match, so overlapping matches count. For
        // example, occurrence 2 of "D101" in "D101,D101" lands on the second code.
        for (int i = 0; i < e.occurrence; ++i) at = c.input.find(e.at, at == std::string_view::npos ? 0 : at + 1);
        // Fatal, since a missing text would leave an npos offset that no finding could match.
        ASSERT_NE(at, std::string_view::npos) << e.at;
        expected.push_back(std::string(e.code) + "@" + std::to_string(at));
        if (e.says.empty()) continue;
        // The message must belong to a finding with the same code at the same start, so a matching
        // message on some other finding does not count.
        const bool said = std::ranges::any_of(kept, [&](const Finding& f) {
            return f.check->code == e.code && f.range.begin == at && f.message.find(e.says) != std::string::npos;
        });
        EXPECT_TRUE(said) << e.code << " at " << e.at << " says " << e.says;
    }
    for (const Finding& f : kept) {
        found.push_back(std::string(f.check->code) + "@" + std::to_string(f.range.begin));
        // Every kept finding, including each D203 made by suppression, must carry a message and a
        // range that ends inside the input.
        EXPECT_FALSE(f.message.empty());
        EXPECT_LE(f.range.end, c.input.size());
    }
    // Both lists are sorted before the equality test, so duplicates still count: two D101 findings
    // at one offset would need two expected rows.
    std::sort(expected.begin(), expected.end());
    // Output order is by start offset, then by code. With two findings at one offset, "D101" comes
    // before "D203".
    EXPECT_TRUE(std::ranges::is_sorted(kept, [](const Finding& a, const Finding& b) {
        return a.range.begin != b.range.begin ? a.range.begin < b.range.begin : a.check->code < b.check->code;
    }));
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);

    // Read first, applied later, with the codes given as a temporary: the same.
    PreparedSuppressions prepared(c.input, c.encoding, std::set<std::string, std::less<>>(c.ignored));
    // Applied to the same reversed list; the loop then compares check, range and message pairwise,
    // in order.
    const std::vector<Finding> applied = prepared.Apply(checked);
    ASSERT_EQ(applied.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(applied[i].check, kept[i].check);
        EXPECT_EQ(applied[i].range, kept[i].range);
        EXPECT_EQ(applied[i].message, kept[i].message);
    }
}

// A large file's comments are read while it is checked; the command's check
// tries fixes in the text itself, which may move it to a larger buffer.
TEST(SuppressionsOfALargeFile, AreTheSameReadAlongsideTheCheck) {
    // The file-wide comment covers every next-line one: their D203 names its line.
    std::string text = "<!-- zentaro-check-disable-file D101 -->\n";
    // Appends three-line chunks until the text reaches 1 MiB (1u << 20 = 1048576 bytes). The
    // counter gives each unknown tag a distinct name (foo0, foo1, ...), so each D101 finding has
    // its own message.
    for (int i = 0; text.size() < (1u << 20); ++i) {
        text += "<!-- zentaro-check-disable-next-line D101 -->\n<p>{dede:foo" + std::to_string(i) + "/}</p>\n";
        text += "<!-- zentaro-check-disable-next-line D102 -->\n<p>{dede:field.title</h1>{dede:bar/}</p>\n";
        text += "<meta content=\"{dede:field.description}\">\n";
    }
    // Renders code, offset, whether a fix is attached and the message, one finding per line. Two
    // lists then compare as one string, which also shows where they differ.
    const auto described = [](const std::vector<Finding>& findings) {
        std::string out;
        for (const Finding& f : findings) {
            out += std::string(f.check->code) + "@" + std::to_string(f.range.begin) + (f.fix ? "+fix " : " ") +
                   f.message + "\n";
        }
        return out;
    };
    // Fixes are dropped here so this list can match CheckFileWithoutFixes field for field.
    std::vector<Finding> checked = CheckTemplate(text, text::Encoding::Utf8);
    for (Finding& f : checked) f.fix.reset();
    const std::vector<Finding> withoutFixes = CheckFileWithoutFixes(text, text::Encoding::Utf8);
    // More than 100 findings guards against a vacuous comparison of two nearly empty lists.
    EXPECT_GT(withoutFixes.size(), 100u);
    EXPECT_TRUE(described(withoutFixes) == described(ApplySuppressions(text, text::Encoding::Utf8, checked)));

    std::string own = text;
    // Asks for capacity equal to size (a non-binding request), so any growth while a fix is tried
    // must reallocate. The next assertions require the text to be unchanged afterwards, and the
    // findings to equal CheckFile on an untouched copy.
    own.shrink_to_fit();  // no room: trying a fix moves the text
    const std::vector<Finding> inPlace = CheckFileInPlace(own, text::Encoding::Utf8);
    EXPECT_TRUE(own == text);
    EXPECT_TRUE(described(inPlace) == described(CheckFile(text, text::Encoding::Utf8)));
    // At least one fix must survive, so the in-place path is shown to keep fixes rather than drop
    // them.
    EXPECT_TRUE(std::ranges::any_of(inPlace, [](const Finding& f) { return f.fix.has_value(); }));
}

// Test names come from each row's `name`; gtest needs them unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EachForm, Suppressions, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zentaro::dedecms
