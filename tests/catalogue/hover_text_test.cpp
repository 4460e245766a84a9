// Tooltips: the exact text a control writes, spaces drawn as `·`, the length
// of a text with runs of spaces, fields shown by the labels that introduce them.
#include "hover_text.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace zentaro {
namespace {

using testing::ControlOfKind;
using testing::GroupOf;

struct HoverCase {
    std::string_view control;
    std::string_view shown;
};

// Whole tooltips of catalogue entries: runs of spaces with the length line,
// single spaces without it, markup kept as it is.
const HoverCase kEntries[] = {
    {"导航开始标签", "{dede:channel······················}\n（共 36 个字符）"},
    {"栏目名称", "[field:typename/]"},
    {"属性样式标签", "·currentstyle=\"<li><a·href='~typelink~'·class='thisclass'>~typename~</a>·</li>\""},
    {"内容页_文章标题6",
     "<a·href=··\"{dede:global·name='cfg_phpurl'/}/stow.php?aid={dede:field.id/}\">收藏</a>\n（共 81 个字符）"},
    {"列表页_描述调用", "{dede:field·name='description'··function='html2text(@me)'/}\n（共 59 个字符）"},
};

TEST(EntryHoverText, ShowsTheExactTextWithVisibleSpaces) {
    for (const HoverCase& c : kEntries) {
        SCOPED_TRACE(std::string(c.control));
        EXPECT_EQ(EntryHoverText(ControlOfKind<TagEntry>(c.control)), c.shown);
    }
}

// Texts the catalogue does not hold today: line breaks and Chinese around spaces.
TEST(EntryHoverText, LineBreaksAndCharactersNotBytes) {
    struct Case {
        std::string_view text;
        std::string_view shown;
    };
    const Case cases[] = {
        {"a  b\r\nc", "a··b\nc\n（共 7 个字符）"},  // CR LF is written as two characters
        {"标签  名", "标签··名\n（共 5 个字符）"},
        {"one\rtwo\nthree", "one\ntwo\nthree"},
        {" ", "·"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(EntryHoverText(TagEntry{"x", "x", {}, c.text}), c.shown);
    }
}

// Whole tooltips of catalogue composers: the label's caption as placeholder
// (a trailing colon dropped), the length of the fixed part where a literal
// has a run of spaces, but never a field's own spaces made into dots.
const HoverCase kComposers[] = {
    {"导航个数_按钮", "··row='‹栏目个数›·'\n（不含所填内容，共 9 个字符）"},
    {"排序方式_按钮", "··orderby·='·‹排序方式›··'\n（不含所填内容，共 16 个字符）"},
    {"频道ID_按钮", "··channelid·='‹频道 I D›·'\n（不含所填内容，共 16 个字符）"},
    {"显示条数_按钮", "{dede:list·pagesize·='‹显示条数›'}"},
    {"相关文章_生成标签1",
     "{dede:likearticle·mytypeid='‹栏目ID›'·titlelen='‹标题长度›·'·row='‹调用条数›'}{/dede:likearticle}"},
};

TEST(ComposerHoverText, ShowsTheRecipeWithPlaceholders) {
    for (const HoverCase& c : kComposers) {
        SCOPED_TRACE(std::string(c.control));
        const TagGroup* group = nullptr;
        for (const CataloguePage* page : Catalogue().pages)
            if (!group) group = GroupOf(*page, c.control);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(ComposerHoverText(ControlOfKind<TagComposer>(c.control), *group), c.shown);
    }
}

// A small group: one field with a label, one whose label has no caption, one
// with no label at all, and a literal with a line break.
constexpr RecipePiece kFixtureRecipe[] = {
    Literal("{dede:x\r\n  a='"), FieldPiece("有标签"), Literal("' b='"), FieldPiece("空标签"),
    Literal("' c='"),            FieldPiece("无标签"), Literal("'}"),
};
constexpr GroupControl kFixtureControls[] = {
    Label{"标签甲", "宽度：\r\n", {}, "有标签"},
    ParamField{"有标签", {}},
    Label{"标签乙", "", {}, "空标签"},
    ParamField{"空标签", {}},
    ParamField{"无标签", {}},
    TagComposer{"按钮", "生成标签", {}, {kFixtureRecipe}},
    TagComposer{"图按钮", "生成代码", {}, {kFixtureRecipe}, "face.png"},
};
constexpr TagGroup kFixtureGroup{"分组框", "", {}, kFixtureControls};

TEST(ComposerHoverText, FieldWithoutLabelShowsItsControlName) {
    EXPECT_EQ(FieldPlaceholder("有标签", kFixtureGroup), "宽度");
    EXPECT_EQ(FieldPlaceholder("空标签", kFixtureGroup), "空标签");
    EXPECT_EQ(FieldPlaceholder("无标签", kFixtureGroup), "无标签");
    EXPECT_EQ(ComposerHoverText(std::get<TagComposer>(kFixtureControls[5]), kFixtureGroup),
              "{dede:x\n··a='‹宽度›'·b='‹空标签›'·c='‹无标签›'}\n（不含所填内容，共 26 个字符）");
}

TEST(ComposerHoverText, PictureFaceKeepsItsWordsAsFirstLine) {
    EXPECT_EQ(ComposerHoverText(std::get<TagComposer>(kFixtureControls[6]), kFixtureGroup),
              "生成代码\n{dede:x\n··a='‹宽度›'·b='‹空标签›'·c='‹无标签›'}\n（不含所填内容，共 26 个字符）");

    // The slideshow script: its words, then its two lines, then the length.
    const TagGroup* group = GroupOf(*Catalogue().pages[5], "按钮7");
    ASSERT_NE(group, nullptr);
    const std::string shown = ComposerHoverText(ControlOfKind<TagComposer>("按钮7"), *group);
    EXPECT_TRUE(shown.starts_with("生成Flash\n·<script·language='javascript'>linkarr·=·new·Array();")) << shown;
    EXPECT_NE(shown.find("var·swf_width=‹Flash宽度›;var·swf_height=‹Flash高度›;"), std::string::npos);
    EXPECT_NE(shown.find("//这里设置调用标记\n{dede:arclist·flag='f'·row='‹数目›·'}"), std::string::npos);
    EXPECT_TRUE(shown.ends_with("</script>\n（不含所填内容，共 708 个字符）")) << shown;
    EXPECT_EQ(shown.find('\r'), std::string::npos);
    EXPECT_EQ(shown.substr(0, shown.rfind('\n')).find(' '), std::string::npos);  // the length line has its own
}

TEST(PickerItemHoverText, ShowsTheValueWritten) {
    EXPECT_EQ(PickerItemHoverText(std::get<PickerItem>(Picker(PickerId::OrderBy).controls[0])), "填入：click");
    EXPECT_EQ(PickerItemHoverText(PickerItem{"x", "x", {}, " a  b", "f"}), "填入：·a··b");
}

}  // namespace
}  // namespace zentaro
