// Pieces of template text judged as pieces: every text the catalogue writes,
// and every composer's text with typical values, is clean; the same texts with
// a fault a designer typically makes by hand are not.
#include "../catalogue/test_support.h"
#include "../catalogue/typical_values.h"
#include "dedecms/checks/fragment_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>

namespace zentaro::dedecms {
namespace {

using zentaro::testing::FakeFields;
using zentaro::testing::kTypicalValues;


std::string Described(const std::vector<Finding>& findings) {
    std::string all;
    for (const Finding& f : findings) all += std::string(f.check->code) + " " + f.message + "\n";
    return all;
}

TEST(FragmentCheck, EveryCatalogueTextIsClean) {
    FakeFields fields;
    for (const auto& [name, value] : kTypicalValues) fields.Set(name, value);
    int texts = 0;
    for (const CataloguePage* page : Catalogue().pages) {
        for (const TagGroup& group : page->groups) {
            for (const GroupControl& control : group.controls) {
                std::string text;
                if (const auto* entry = std::get_if<TagEntry>(&control)) {
                    text = std::string(entry->text);
                } else if (const auto* composer = std::get_if<TagComposer>(&control)) {
                    for (const RecipePiece& piece : composer->recipe.pieces) {
                        if (piece.kind == RecipePiece::Kind::Field) {
                            ASSERT_TRUE(kTypicalValues.contains(piece.text)) << "no typical value for " << piece.text;
                        }
                    }
                    text = ComposeText(composer->recipe, fields);
                } else {
                    continue;
                }
                ++texts;
                EXPECT_EQ(Described(CheckFragment(text)), "") << ControlName(control) << ": " << text;
            }
        }
    }
    EXPECT_GT(texts, 100);
}

struct FaultCase {
    const char* name;
    std::string_view text;
    std::string_view code;  // the finding it must give
};

// Catalogue texts with a fault typed into them.
const FaultCase kFaults[] = {
    {"closing_with_space", "{/dede:channel }", "D004"},
    {"closing_in_upper_case", "{/DEDE:arclist}", "D004"},
    {"misspelt_tag", "{dede:arclsit                     }", "D101"},
    {"space_after_colon", "{dede: field.title/}", "D001"},
    {"missing_slash_before_more", "{dede:field.title}-{dede:global.cfg_webname/}", "D003"},
    {"misspelt_attribute", "  rwo='10 '", "D102"},
    {"value_not_accepted", "  flag='x '", "D104"},
    {"unclosed_quote", "  titlelen ='30", "D106"},
    {"missing_equals", "  noflag titlelen='30'", "D106"},
    {"field_attribute_not_read", "[field:title len='20'/]", "D102"},
    {"field_without_slash_before_more", "[field:pubdate function=\"MyDate('m-d',@me)\"][field:title/]", "D003"},
    {"brace_in_a_value", "{dede:field.pubdate function=\"MyDate('Y{m}d',@me)\"/}", "D106"},
    {"repeated_attribute", "{dede:list pagesize ='20' pagesize='10'}", "D103"},
    {"unknown_field_attribute_on_a_block", "{dede:tag row='30' sort='news' getall='0'}[field:tag /]{/dede:tag}", "D104"},
    // Wrong wherever it stands, also inside the inner text of another block.
    {"unrecognised_closing_in_an_inner_text", "{dede:field.description}abc{/dede:list }", "D004"},
    // The block is whole: nothing outside the piece can end the field tag.
    {"field_without_end_in_a_whole_block",
     "{dede:arclist row='10'}<a href='[field:arcurl/]'>[field:title]</a>{/dede:arclist}", "D001"},
    // A name no tag has ("field.title<"): alone the engine stops there; with a
    // "/}" later it takes all up to it as the tag's head, name "title</h1>".
    // No text around the piece makes it right (dedeparse.php, both ways).
    {"name_running_into_html", "{dede:field.title</h1>", "D001"},
    {"field_name_running_into_html", "<li>[field:title</li>", "D001"},
};

class FragmentFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FragmentFaults, AreFound) {
    const FaultCase& c = GetParam();
    const std::vector<Finding> findings = CheckFragment(c.text);
    EXPECT_TRUE(std::ranges::any_of(findings, [&](const Finding& f) { return f.check->code == c.code; }))
        << Described(findings);
    for (const Finding& f : findings) EXPECT_LE(f.range.end, c.text.size());
}

INSTANTIATE_TEST_SUITE_P(HandMade, FragmentFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Pieces that text around them may complete are fine.
TEST(FragmentCheck, LonePiecesAreFine) {
    for (std::string_view text : {"{dede:arclist row='10'}", "{/dede:arclist}", "[field:title/]", "{dede:field.title}",
                                  "", "   ", "无整理此标签", "  typeid='1'\n", "{dede:list}{dede:arclist}",
                                  "{dede:arclist row='10'}<a href='[field:arcurl/]'>[field:title/]</a>{/dede:arclist}",
                                  "{dede:field.description}abc{/dede:list}", "{dede:arclist row='10'"}) {
        EXPECT_EQ(Described(CheckFragment(text)), "") << text;
    }
}

}  // namespace
}  // namespace zentaro::dedecms
