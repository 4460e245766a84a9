// The diff of --fix --dry-run, compared with what GNU diff writes for the same
// two files (`diff -u` with the same labels): hunks, context, line counts,
// CRLF and GBK lines, the last line's missing newline.
#include "dedecms/fixes/unified_diff.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zentaro::dedecms {
namespace {

using testing::TempFolder;

// A text with its edits marked: "<old=>new>" replaces old with new, written
// with the markers ⟨ ⇒ ⟩ that no case uses otherwise.
struct Marked {
    // The text with every marker taken out and each edit's old part left in, so it is the file as
    // it stood before the fix.
    std::string before;
    // Ranges are byte offsets into before and come in marker order, so they ascend and do not
    // overlap.
    std::vector<TextEdit> edits;
};

// Appends the text before each ⟨ to before, records an edit at before's current size, appends the
// old part, then drops everything through ⟩. For example, "ab⟨c⇒X⟩d" gives before "abcd" and one
// edit {2,3} with replacement "X".
Marked ReadMarks(std::string_view marked) {
    constexpr std::string_view kOpen = "⟨", kArrow = "⇒", kClose = "⟩";
    Marked m;
    for (;;) {
        // When no ⟨ is left, open is npos and substr appends the whole rest. That is why the
        // return comes after the append.
        const std::size_t open = marked.find(kOpen);
        m.before.append(marked.substr(0, open));
        if (open == std::string_view::npos) return m;
        const std::size_t arrow = marked.find(kArrow, open);
        const std::size_t close = marked.find(kClose, arrow);
        // Offsets step over markers by their byte sizes: each marker is several UTF-8 bytes, not
        // one char.
        const std::string_view old = marked.substr(open + kOpen.size(), arrow - open - kOpen.size());
        const std::string_view replacement = marked.substr(arrow + kArrow.size(), close - arrow - kArrow.size());
        // before's size before old is appended is the old part's offset in the unmarked text.
        m.edits.push_back({{m.before.size(), m.before.size() + old.size()}, std::string(replacement)});
        m.before.append(old);
        marked.remove_prefix(close + kClose.size());
    }
}

std::string Numbered(int from, int to) {  // "line 1\n" ... "line N\n"
    std::string text;
    for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
}

// The path given here must match the --label values in GnuDiff for the headers to compare equal.
std::string OurDiff(const Marked& m) {
    std::ostringstream out;
    WriteUnifiedDiff("templets/default/index.htm", m.before, m.edits, out);
    return out.str();
}

// Writes both versions to temporary files, runs diff -u on them and returns its output. When diff
// cannot run or fails, it returns a sentence that no diff output equals, so the test fails.
std::string GnuDiff(const TempFolder& dir, const Marked& m) {
    const std::string before = dir.Write("before", m.before);
    const std::string after = dir.Write("after", ApplyEdits(m.before, m.edits));
    // The labels make the --- and +++ lines independent of the temporary paths. The paths are
    // single-quoted for the shell.
    const std::string command = "diff -u --label a/templets/default/index.htm --label b/templets/default/index.htm '" +
                                before + "' '" + after + "'";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "(diff did not run)";
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    // diff exits with 0 for equal files and 1 for different ones; any higher status or a signal
    // counts as failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return "(diff failed)";
    return output;
}

// True only when the diff on the path prints GNU in its version output; its errors are silenced.
bool HaveGnuDiff() { return std::system("diff --version 2>/dev/null | grep -q GNU") == 0; }

struct DiffCase {
    const char* name;
    std::string marked;
};

// Named by its name where a test fails.
void PrintTo(const DiffCase& c, std::ostream* out) { *out << c.name; }

class UnifiedDiffTest : public ::testing::TestWithParam<DiffCase> {};

// Skips rather than fails without GNU diff.
TEST_P(UnifiedDiffTest, SameAsGnuDiff) {
    if (!HaveGnuDiff()) GTEST_SKIP() << "GNU diff is not installed";
    const TempFolder dir;
    const Marked m = ReadMarks(GetParam().marked);
    const std::string ours = OurDiff(m);
    EXPECT_EQ(ours, GnuDiff(dir, m));
    // Only an edit that changes nothing gives no diff.
    EXPECT_EQ(ours.empty(), ApplyEdits(m.before, m.edits) == m.before);
}

// Each case is one marked text. Six unchanged lines between two changes still fit in one hunk
// because the three context lines on each side meet; seven lines make two hunks.
std::vector<DiffCase> DiffCases() {
    const std::string ten = Numbered(1, 10), twenty = Numbered(1, 20);
    return {
        {"OneLineInTheMiddle", Numbered(1, 9) + "{dede:list ⟨row=5⇒row='5'⟩}\n" + Numbered(11, 20)},
        {"FirstLine", "⟨<htm⇒<html⟩>\n" + ten},
        {"LastLineWithNewline", ten + "⟨end⇒END⟩\n"},
        {"LastLineWithoutNewline", ten + "⟨end⇒END⟩"},
        {"NewlineAddedAtTheEnd", ten + "end⟨⇒\n⟩"},
        {"NewlineRemovedAtTheEnd", ten + "end⟨\n⇒⟩"},
        {"LineAppendedToOneWithoutNewline", "a\nb⟨⇒\nc⟩"},
        {"CrlfLines", "<p>\r\n{dede:field ⟨name⇒name='title'⟩/}\r\n</p>\r\n"},
        {"CrlfLineEndChanged", "a\r\nb⟨\r\n⇒\n⟩c\r\n"},
        {"GbkLines", "\xCC\xE2\xC4\xBF\n\xB5\x5C{dede:⟨x⇒y⟩}\n\xCE\xB2\n"},
        {"ChangesSixLinesApartShareAHunk", "⟨a⇒A⟩\n" + Numbered(1, 6) + "⟨b⇒B⟩\n" + ten},
        {"ChangesSevenLinesApartTwoHunks", "⟨a⇒A⟩\n" + Numbered(1, 7) + "⟨b⇒B⟩\n" + ten},
        {"ThreeHunks", ten + "⟨a⇒A⟩\n" + ten + "⟨b⇒B⟩\n" + ten + "⟨c⇒C⟩\n" + ten},
        {"AdjacentLines", ten + "⟨a⇒A⟩\n⟨b⇒B⟩\n" + ten},
        {"TwoEditsOnOneLine", ten + "⟨a⇒A⟩-⟨b⇒B⟩\n" + ten},
        {"LineInserted", ten + "⟨⇒new\n⟩" + ten},
        {"LineInsertedAtTheStart", "⟨⇒new\n⟩" + ten},
        {"LinesAppended", ten + "⟨⇒new\nlines\n⟩"},
        {"LineRemoved", ten + "⟨gone\n⇒⟩" + ten},
        {"LinesJoined", ten + "a⟨\n⇒ ⟩b\n" + ten},
        {"LineSplit", ten + "a⟨ ⇒\n⟩b\n" + ten},
        {"SeveralLinesReplaced", ten + "⟨a\nb\nc⇒x\ny⟩\n" + ten},
        {"EditThatChangesNothing", ten + "⟨same⇒same⟩\n" + ten},
        {"NothingChangedNextToAChange", ten + "⟨same⇒same⟩\n⟨a⇒A⟩\n" + ten},
        {"EmptyFileFilled", "⟨⇒a\nb\n⟩"},
        {"EmptyFileGetsALineWithoutNewline", "⟨⇒a⟩"},
        {"EverythingRemoved", "⟨" + ten + "⇒⟩"},
        {"ShortFile", "⟨a⇒b⟩"},
        {"WholeLargeFile", "⟨" + twenty + "⇒" + ten + "⟩"},
    };
}

// Names each instance by its case name, as in Cases/UnifiedDiffTest.SameAsGnuDiff/FirstLine.
INSTANTIATE_TEST_SUITE_P(Cases, UnifiedDiffTest, ::testing::ValuesIn(DiffCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Without GNU diff at hand, one case spelled out.
TEST(UnifiedDiffWritingTest, HeaderHunkAndMissingNewline) {
    const Marked m = ReadMarks("a\r\nb\r\nc\r\nd\r\n⟨e⇒E⟩");
    EXPECT_EQ(OurDiff(m),
              "--- a/templets/default/index.htm\n"
              "+++ b/templets/default/index.htm\n"
              "@@ -2,4 +2,4 @@\n"
              " b\r\n c\r\n d\r\n"
              "-e\n\\ No newline at end of file\n"
              "+E\n\\ No newline at end of file\n");
}

// Written by hand because the markers cannot overlap. The second edit starts inside the first, so
// only the first is applied, giving "Xc".
TEST(UnifiedDiffWritingTest, OverlappingEditsAreLeftOutAsApplyEditsDoes) {
    const Marked m{"abc\n", {{{0, 2}, "X"}, {{1, 3}, "Y"}}};
    EXPECT_EQ(OurDiff(m), "--- a/templets/default/index.htm\n+++ b/templets/default/index.htm\n@@ -1 +1 @@\n-abc\n+Xc\n");
}

}  // namespace
}  // namespace zentaro::dedecms
