// The finder: what a query finds across the six pages, and in which order.
#include "finder.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentaro {
namespace {

std::vector<std::string> FoundNames(std::string_view query) {
    std::vector<std::string> names;
    for (const FinderHit& hit : FindControls(Catalogue(), query)) names.emplace_back(hit.controlName);
    return names;
}

using Names = std::vector<std::string>;

struct QueryCase {
    std::string_view what;
    std::string_view query;
    Names found;
};

// Best first: caption matches, then entry texts, then recipes; in catalogue
// order within each.
const QueryCase kQueries[] = {
    {"caption", "文章标题", {"内容页_文章标题", "搜索页_文章标题"}},
    {"caption before recipe placeholder", "缩略图",
     {"缩略图", "缩略图链接", "内容页_图片缩略图", "缩略图宽_按钮", "缩略图高_按钮"}},
    {"entry text before recipe", "arclist", {"文章开始标签", "文章结束标签", "按钮7"}},
    {"attribute name in recipes", "titlelen", {"标题长度_按钮", "频道ID_按钮6", "相关文章_生成标签1"}},
    {"ASCII case ignored", "TitleLen", {"标题长度_按钮", "频道ID_按钮6", "相关文章_生成标签1"}},
    {"tag name with its brace", "{dede:flink", {"频道ID_按钮6"}},
    {"every word must match, anywhere", "dede:field 标题",
     {"SEO标题", "内容页_文章标题", "单选框14", "列表页_标题调用", "内容页_标题调用"}},
    {"words in any order, full-width space", "标题\u3000DEDE:FIELD",
     {"SEO标题", "内容页_文章标题", "单选框14", "列表页_标题调用", "内容页_标题调用"}},
    {"spaces around words", "  titlelen   row  ", {"频道ID_按钮6", "相关文章_生成标签1"}},
    {"no match", "zzzq", {}},
    {"one word of two misses", "arclist zzzq", {}},
    {"empty", "", {}},
    {"only spaces", " \t\u3000 ", {}},
};

TEST(Finder, FindsByCaptionTextAndRecipe) {
    for (const QueryCase& c : kQueries) {
        SCOPED_TRACE(std::string(c.what) + ": " + std::string(c.query));
        EXPECT_EQ(FoundNames(c.query), c.found);
    }
}

TEST(Finder, HitTellsPageCaptionAndShownText) {
    const std::vector<FinderHit> hits = FindControls(Catalogue(), "{dede:likearticle");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].pageIndex, 1);
    EXPECT_EQ(hits[0].pageCaption, "列表页标签");
    EXPECT_EQ(hits[0].groupName, "分组框13");
    EXPECT_EQ(hits[0].caption, "生成标签");
    EXPECT_EQ(hits[0].match, FinderMatch::Recipe);
    EXPECT_EQ(hits[0].shownText,
              "{dede:likearticle mytypeid='‹栏目ID›' titlelen='‹标题长度› ' row='‹调用条数›'}{/dede:likearticle}");

    // An entry shows its text exactly, spaces and all.
    const std::vector<FinderHit> entry = FindControls(Catalogue(), "导航开始标签");
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(entry[0].shownText, "{dede:channel                      }");
    EXPECT_EQ(entry[0].match, FinderMatch::Caption);
}

// A word split by a field is no word of the recipe; a placeholder's caption is.
TEST(Finder, PlaceholdersAreSearchedAsShown) {
    EXPECT_EQ(FoundNames("‹链接数量›"), Names{"频道ID_按钮6"});
    EXPECT_TRUE(FoundNames("titlelen='' row").empty());
}

// Only what writes a text is found: labels, fields and links are not.
TEST(Finder, FindsOnlyEntriesAndComposers) {
    const std::vector<FinderHit> hits = FindControls(Catalogue(), "e");
    ASSERT_FALSE(hits.empty());
    for (const FinderHit& hit : hits) {
        const GroupControl* control = nullptr;
        for (const TagGroup& group : Catalogue().pages[static_cast<std::size_t>(hit.pageIndex)]->groups)
            if (group.name == hit.groupName)
                for (const GroupControl& c : group.controls)
                    if (ControlName(c) == hit.controlName) control = &c;
        ASSERT_NE(control, nullptr) << hit.controlName;
        EXPECT_TRUE(std::holds_alternative<TagEntry>(*control) || std::holds_alternative<TagComposer>(*control))
            << hit.controlName;
    }
    EXPECT_TRUE(FoundNames("属性值").empty());    // picker links
    EXPECT_TRUE(FoundNames("效果演示").empty());  // sample links
}

// Enter on a composer goes to the field the designer came to fill: the one
// after the attribute the query names, else the recipe's first; an entry
// has none.
struct FieldCase {
    std::string_view query;
    std::string_view control;
    std::string_view field;
};

const FieldCase kFieldCases[] = {
    {"titlelen", "相关文章_生成标签1", "标题长度_编辑框"},
    {"likearticle row", "相关文章_生成标签1", "调用条数_编辑框"},
    {"likearticle", "相关文章_生成标签1", "相关文章_编辑框"},
    {"MYTYPEID", "相关文章_生成标签1", "相关文章_编辑框"},
    {"导航开始标签", "导航开始标签", ""},
};

TEST(Finder, ComposerHitNamesTheFieldToFill) {
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(c.query);
        std::string_view field = "(not found)";
        for (const FinderHit& hit : FindControls(Catalogue(), c.query))
            if (hit.controlName == c.control) field = hit.fieldName;
        EXPECT_EQ(field, c.field);
    }
}

// The index is read once; later queries give the same answers as fresh ones.
TEST(Finder, KeptIndexAnswersLikeAFreshOne) {
    const ControlFinder finder(Catalogue());
    for (const QueryCase& c : kQueries) {
        std::vector<std::string> names;
        for (const FinderHit& hit : finder.Find(c.query)) names.emplace_back(hit.controlName);
        EXPECT_EQ(names, c.found) << c.query;
    }
}

}  // namespace
}  // namespace zentaro
