// Rules that hold for the whole catalogue, checked once for every page and window.
#include "test_support.h"
#include "small_windows.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <set>
#include <vector>

namespace zentaro {
namespace {

// where is copied and only labels a failure trace; text is a view into the catalogue's own
// strings, not a copy.
struct NamedText {
    std::string where;
    std::string_view text;
};

// Every text the program shows or writes, with where it comes from.
std::vector<NamedText> AllCatalogueTexts() {
    std::vector<NamedText> texts;
    // Only where is turned into a std::string; the text stays a view.
    auto add = [&](std::string_view where, std::string_view text) { texts.push_back({std::string(where), text}); };
    for (const CataloguePage* page : Catalogue().pages) {
        add("page caption", page->caption);
        for (const TagGroup& group : page->groups) {
            add(group.name, group.caption);
            for (const GroupControl& control : group.controls) {
                const std::string_view name = ControlName(control);
                add("name", name);
                // std::visit calls the lambda with the control's actual kind, and the compile-time
                // branches pick the members that kind has: a caption, an entry's text, each recipe
                // piece, each choice item.
                std::visit(
                    [&](const auto& c) {
                        using Kind = std::decay_t<decltype(c)>;
                        // The requires-expression is false for kinds without a caption member, so
                        // the lambda still compiles for them.
                        if constexpr (requires { c.caption; }) add(name, c.caption);
                        if constexpr (std::is_same_v<Kind, TagEntry>) add(name, c.text);
                        if constexpr (std::is_same_v<Kind, TagComposer>)
                            for (const RecipePiece& piece : c.recipe.pieces) add(name, piece.text);
                        if constexpr (std::is_same_v<Kind, ChoiceField>)
                            for (std::string_view item : c.items) add(name, item);
                    },
                    control);
            }
        }
    }
    // Pickers, demos and info windows are gathered as SubWindow pointers so that their titles and
    // controls are walked the same way.
    std::vector<const SubWindow*> windows;
    for (PickerId id : AllPickers()) windows.push_back(&Picker(id));
    for (DemoId id : AllDemos()) windows.push_back(&Demo(id));
    for (InfoWindowId id : AllInfoWindows()) windows.push_back(&InfoWindow(id));
    for (const SubWindow* window : windows) {
        add("window title", window->title);
        for (const WindowControl& control : window->controls) {
            std::visit(
                [&](const auto& c) {
                    using Kind = std::decay_t<decltype(c)>;
                    // Every window control's name is recorded under its window's title, whatever
                    // its kind.
                    add(window->title, c.name);
                    if constexpr (std::is_same_v<Kind, PickerItem>) {
                        add(c.name, c.caption);
                        add(c.name, c.value);
                    }
                    if constexpr (std::is_same_v<Kind, TextLabel>) add(c.name, c.text);
                },
                control);
        }
    }
    return texts;
}

// Converts between encodings with glibc's iconv; nullopt when a character has no equivalent.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view text) {
    // iconv_open gives (iconv_t)-1 for an encoding pair it cannot open; that throws instead of
    // returning nullopt, so a missing converter is not mistaken for an unrepresentable character.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert");
    std::string in(text);
    // One iconv call must hold the whole result, so there is room for four output bytes per input
    // byte plus four; for example, a 2-byte GBK character becomes 3 bytes of UTF-8, and empty
    // input still gets 4 bytes.
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // Any failure of that call, such as a character GBK lacks, gives nullopt.
    if (rc == static_cast<std::size_t>(-1)) return std::nullopt;
    // outLeft counts the bytes iconv left unwritten, so removing them leaves exactly the converted
    // text.
    out.resize(out.size() - outLeft);
    return out;
}

TEST(CatalogueTexts, AreAllRepresentableInGbk) {
    const auto texts = AllCatalogueTexts();
    // A catalogue walk that found almost nothing would pass the loop below vacuously, so more than
    // 100 texts are required first.
    ASSERT_GT(texts.size(), 100u);
    for (const NamedText& t : texts) {
        SCOPED_TRACE(t.where + ": " + std::string(t.text));
        // Each text must convert to GBK and back to the same UTF-8 bytes; a character that maps
        // one way but not back fails the comparison below.
        const auto gbk = Convert("GBK", "UTF-8", t.text);
        ASSERT_TRUE(gbk.has_value());
        EXPECT_EQ(Convert("UTF-8", "GBK", *gbk), std::string(t.text));
    }
}

TEST(CatalogueTexts, GbkCheckRejectsCharactersOutsideTheCodePage) {
    // Convert is checked itself: an emoji outside the code page gives nullopt, while Chinese and
    // full-width punctuation convert.
    EXPECT_FALSE(Convert("GBK", "UTF-8", "😀").has_value());
    EXPECT_TRUE(Convert("GBK", "UTF-8", "标签，：").has_value());
}

TEST(CatalogueStructure, SixPagesInNotebookOrder) {
    const std::string_view captions[] = {"首页标签", "列表页标签", "内容页标签", "系统标签", "搜索页标签", "幻灯片在线"};
    ASSERT_EQ(Catalogue().pages.size(), std::size(captions));
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        // Each page's index field must equal its position in the list.
        EXPECT_EQ(Catalogue().pages[i]->index, static_cast<int>(i));
        EXPECT_EQ(Catalogue().pages[i]->caption, captions[i]);
    }
}

// Names the main window gives its own controls around the notebook.
const std::string_view kMainWindowNames[] = {"分组框2", "标签1", "编辑框1", "按钮1", "标签复位", "分组框3", "选择夹1"};

TEST(CatalogueStructure, ControlNamesAreUniqueWithinEachWindow) {
    // The set starts with the main window's own names, so each group and control name on any page
    // must differ from those and from every other page's names; insert's second is false on a
    // duplicate.
    std::set<std::string_view> mainWindow(std::begin(kMainWindowNames), std::end(kMainWindowNames));
    for (const CataloguePage* page : Catalogue().pages)
        for (const TagGroup& group : page->groups) {
            EXPECT_TRUE(mainWindow.insert(group.name).second) << group.name;
            for (const GroupControl& control : group.controls)
                EXPECT_TRUE(mainWindow.insert(ControlName(control)).second) << ControlName(control);
        }
    std::vector<const SubWindow*> windows;
    for (PickerId id : AllPickers()) windows.push_back(&Picker(id));
    for (DemoId id : AllDemos()) windows.push_back(&Demo(id));
    for (InfoWindowId id : AllInfoWindows()) windows.push_back(&InfoWindow(id));
    for (const SubWindow* window : windows) {
        // Each sub-window gets a fresh set: names must be unique only within that window.
        std::set<std::string_view> names;
        for (const WindowControl& control : window->controls)
            EXPECT_TRUE(names.insert(WindowControlName(control)).second) << window->title;
    }
}

// A name is readable only when FindControl finds it and it is a ParamField or a ChoiceField;
// unknown names and other kinds give false.
bool IsReadableField(std::string_view name) {
    auto control = FindControl(name);
    return control && (std::holds_alternative<ParamField>(*control) || std::holds_alternative<ChoiceField>(*control));
}

TEST(CatalogueStructure, RecipesStartAndEndWithLiteralsAndNameExistingFields) {
    int composers = 0;
    for (const CataloguePage* page : Catalogue().pages)
        for (const TagGroup& group : page->groups)
            for (const GroupControl& control : group.controls) {
                const auto* composer = std::get_if<TagComposer>(&control);
                if (!composer) continue;
                ++composers;
                SCOPED_TRACE(std::string(composer->name));
                const auto pieces = composer->recipe.pieces;
                // The shortest recipe allowed is literal, field, literal.
                ASSERT_GE(pieces.size(), 3u);
                EXPECT_EQ(pieces.front().kind, RecipePiece::Kind::Literal);
                EXPECT_EQ(pieces.back().kind, RecipePiece::Kind::Literal);
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    if (pieces[i].kind != RecipePiece::Kind::Field) continue;
                    EXPECT_TRUE(IsReadableField(pieces[i].text)) << pieces[i].text;
                    EXPECT_EQ(pieces[i + 1].kind, RecipePiece::Kind::Literal);  // never two fields side by side
                }
            }
    // At least one composer must exist, or the loop would pass with nothing checked.
    EXPECT_GT(composers, 0);
}

TEST(CatalogueStructure, LabelBuddiesAndPickerTargetsNameExistingFields) {
    for (const CataloguePage* page : Catalogue().pages)
        for (const TagGroup& group : page->groups)
            for (const GroupControl& control : group.controls) {
                // An empty buddy means the label names no field and is skipped.
                if (const auto* label = std::get_if<Label>(&control); label && !label->buddy.empty()) {
                    EXPECT_TRUE(IsReadableField(label->buddy)) << label->name;
                }
            }
    for (PickerId id : AllPickers())
        for (const WindowControl& control : Picker(id).controls) {
            if (const auto* item = std::get_if<PickerItem>(&control)) {
                // A picker item's field is the name it is checked against, which must be a
                // readable field.
                EXPECT_TRUE(IsReadableField(item->field)) << item->name;
            }
        }
}

TEST(CatalogueStructure, ControlsStayInsideTheirGroupFrames) {
    for (const CataloguePage* page : Catalogue().pages)
        for (const TagGroup& group : page->groups)
            for (const GroupControl& control : group.controls) {
                // The rect is measured inside the group: for a group 200 wide, a control at left
                // 150 with width 60 reaches 210 and fails.
                const Rect r = ControlRect(control);
                EXPECT_GE(r.left, 0) << ControlName(control);
                EXPECT_LE(r.left + r.width, group.rect.width) << ControlName(control);
                EXPECT_LE(r.top + r.height, group.rect.height) << ControlName(control);
            }
}

}  // namespace
}  // namespace zentaro
