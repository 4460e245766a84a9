// Edits applied to a template's bytes: what is outside them stays byte for
// byte, overlapping ones are dropped by one rule, and offsets are carried
// through them.
#include "dedecms/checks/text_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zentaro::dedecms {
namespace {

TextEdit Edit(std::size_t begin, std::size_t end, std::string replacement) {
    return {{begin, end}, std::move(replacement)};
}

struct ApplyCase {
    const char* name;
    std::string before;
    std::vector<TextEdit> edits;
    std::string after;
};

// Named by its name where a test fails.
void PrintTo(const ApplyCase& c, std::ostream* out) { *out << c.name; }

class ApplyEditsTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyEditsTest, KeepsEveryByteOutsideTheEdits) {
    const ApplyCase& c = GetParam();
    EXPECT_EQ(ApplyEdits(c.before, c.edits), c.after);
}

TEST_P(ApplyEditsTest, InPlaceTheSameAndUndone) {
    const ApplyCase& c = GetParam();
    const std::vector<TextEdit> kept = PlanEdits(c.edits, c.before.size()).kept;
    std::string text = c.before;
    const std::vector<TextEdit> undo = ApplyEditsInPlace(text, kept);
    EXPECT_EQ(text, ApplyEdits(c.before, kept));
    ApplyEditsInPlace(text, undo);
    EXPECT_EQ(text, c.before);
}

TEST(ApplyEditsInPlaceTest, AgreesWithACopyOnEditsThatGrowAndShrinkTheText) {
    // Segments that move left and right in one text, with edits side by
    // side, at both ends and replacing a whole segment: every mix of them.
    std::mt19937 random(17);
    for (int round = 0; round < 2000; ++round) {
        std::string before;
        const std::size_t size = random() % 40;
        for (std::size_t i = 0; i < size; ++i) before += static_cast<char>('a' + random() % 26);
        std::vector<TextEdit> edits;
        for (std::size_t i = random() % 6; i > 0; --i) {
            const std::size_t begin = size == 0 ? 0 : random() % (size + 1);
            const std::size_t end = std::min(size, begin + random() % 6);
            edits.push_back(Edit(begin, end, std::string(random() % 7, static_cast<char>('0' + i))));
        }
        const std::vector<TextEdit> kept = PlanEdits(edits, size).kept;
        std::string text = before;
        const std::vector<TextEdit> undo = ApplyEditsInPlace(text, kept);
        ASSERT_EQ(text, ApplyEdits(before, kept)) << "round " << round;
        ApplyEditsInPlace(text, undo);
        ASSERT_EQ(text, before) << "round " << round;
    }
}

// "\xCC\xE2" is a GBK character; 0x5C ('\') as its second byte in "\xB5\x5C".
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyEditsTest,
    ::testing::Values(
        ApplyCase{"NoEdits", "a\r\nb", {}, "a\r\nb"},
        ApplyCase{"Replacement", "{dede:list row=5}", {Edit(11, 16, "row='5'")}, "{dede:list row='5'}"},
        ApplyCase{"Insertion", "ab", {Edit(1, 1, "X")}, "aXb"},
        ApplyCase{"Deletion", "a\xEF\xBB\xBF" "b", {Edit(1, 4, "")}, "ab"},
        ApplyCase{"AtBothEnds", "mid", {Edit(0, 0, "<"), Edit(3, 3, ">")}, "<mid>"},
        ApplyCase{"GbkAndCrlfKept", "\xCC\xE2\r\n{dede:x/}\r\n\xB5\x5C", {Edit(10, 11, "y")},
                  "\xCC\xE2\r\n{dede:y/}\r\n\xB5\x5C"},
        ApplyCase{"NoFinalNewlineKept", "a\nb", {Edit(0, 1, "c")}, "c\nb"},
        ApplyCase{"AdjacentEdits", "abcd", {Edit(0, 2, "X"), Edit(2, 4, "Y")}, "XY"},
        ApplyCase{"InsertionsAtOnePlaceInOrder", "ab", {Edit(1, 1, "1"), Edit(1, 1, "2")}, "a12b"},
        ApplyCase{"InsertionThenReplacementAtOnePlace", "abc", {Edit(1, 1, "<"), Edit(1, 2, "B")}, "a<Bc"},
        ApplyCase{"OverlappingLaterDropped", "abcdef", {Edit(1, 4, "X"), Edit(3, 5, "Y")}, "aXef"},
        ApplyCase{"OutOfOrderLaterDropped", "abcdef", {Edit(4, 5, "Y"), Edit(1, 2, "X")}, "abcdYf"},
        ApplyCase{"PastTheEndDropped", "abc", {Edit(2, 9, "X"), Edit(0, 1, "A")}, "Abc"},
        ApplyCase{"ReversedDropped", "abc", {Edit(2, 1, "X")}, "abc"},
        ApplyCase{"NulBytesKept", std::string("a\0b", 3), {Edit(2, 3, "c")}, std::string("a\0c", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanEditsTest, SortsKeepsTheFirstOfOverlappingOnesAndSaysWhichAreDropped) {
    const EditPlan plan = PlanEdits(
        {Edit(6, 8, "late"), Edit(2, 5, "first"), Edit(3, 4, "inside"), Edit(2, 2, "insert"), Edit(7, 20, "past")},
        10);
    EXPECT_EQ(plan.kept, (std::vector{Edit(2, 2, "insert"), Edit(2, 5, "first"), Edit(6, 8, "late")}));
    EXPECT_EQ(plan.dropped, (std::vector{Edit(3, 4, "inside"), Edit(7, 20, "past")}));
    // What is kept is exactly what ApplyEdits applies.
    const std::string text = "0123456789";
    EXPECT_EQ(ApplyEdits(text, plan.kept), "01insertfirst5late89");
}

TEST(MapOffsetTest, CarriesOffsetsThroughTheEdits) {
    // "0123456789": "23" becomes "ABCD", "X" is inserted at 6, "89" is removed.
    const std::vector edits{Edit(2, 4, "ABCD"), Edit(6, 6, "X"), Edit(8, 10, "")};
    const std::string after = ApplyEdits("0123456789", edits);
    ASSERT_EQ(after, "01ABCD45X67");
    struct Case {
        std::size_t offset, mapped;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1},
                         Case{2, 2}, Case{3, 2},       // replaced: where the replacement starts
                         Case{4, 6}, Case{5, 7},       // after it, shifted by two
                         Case{6, 9}, Case{7, 10},      // the insertion goes before byte 6
                         Case{8, 11}, Case{9, 11},     // removed: where the removal was
                         Case{10, 11}}) {              // the end maps to the end
        EXPECT_EQ(MapOffset(c.offset, edits, 10), c.mapped) << c.offset;
    }
    // Dropped edits move nothing, as ApplyEdits does not apply them.
    EXPECT_EQ(MapOffset(5, std::vector{Edit(0, 99, "")}, 10), 5u);
    EXPECT_EQ(MapOffset(5, std::vector{Edit(0, 2, "X"), Edit(1, 3, "")}, 10), 4u);
}

}  // namespace
}  // namespace zentaro::dedecms
