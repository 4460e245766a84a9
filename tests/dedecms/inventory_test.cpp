// The DedeCMS tag inventory: its size against the facts files it was made
// from, the lookups (by halves, through aliases, by page kind, common
// attributes), the judgement calls on inner text and field sets, and the
// notation of accepted values. The suites' names start with "inventory" so
// that `ctest -R inventory` picks them out (ctest matches case-sensitively).
#include "dedecms/inventory/inventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace zentaro::dedecms {
namespace {

// The entry of a name that runs on a page kind; null if none.
const TagInfo* EntryOn(std::string_view name, PageKinds page) {
    // Returns the first entry whose page mask shares a bit with `page`. Entries of one name never
    // share a page kind (see EntriesOfOneNameSplitThePageKinds), so for a single page-kind bit at
    // most one entry can match; with several bits, the table order decides.
    for (const TagInfo& tag : FindTag(name)) {
        if (tag.pages & page) return &tag;
    }
    // Null both for a name with no entry and for a name whose entries all run on other page kinds.
    return nullptr;
}

// Looks up one attribute of the tag's entry for a page kind, for tests that compare its fields
// directly.
const AttributeInfo& AttributeOf(std::string_view tag, PageKinds page, std::string_view name) {
    const TagInfo* entry = EntryOn(tag, page);
    // EXPECT rather than ASSERT: googletest's fatal assertions can only be used in functions
    // returning void, and this one returns a reference. A failed lookup is recorded and the test
    // goes on.
    EXPECT_NE(entry, nullptr) << tag;
    // When the entry is missing, the attribute lookup is skipped, so a bad tag name gives two
    // recorded failures instead of a crash.
    const AttributeInfo* attribute = entry ? FindAttribute(*entry, name) : nullptr;
    EXPECT_NE(attribute, nullptr) << tag << ' ' << name;
    // A static default-constructed attribute, so the returned reference stays valid after the
    // call. The caller's comparisons then run against default fields and usually fail too.
    static const AttributeInfo missing{};
    return attribute ? *attribute : missing;
}

// Same first-overlap rule as EntryOn, applied to field sets. FindFieldSets resolves aliases, so an
// alias name finds its target's sets.
const FieldSet* SetOn(std::string_view tag, PageKinds page) {
    for (const FieldSet& set : FindFieldSets(tag)) {
        if (set.pages & page) return &set;
    }
    return nullptr;
}

bool HasField(const FieldSet& set, std::string_view name) {
    // Projects each field onto its name and compares exactly, so "Title" does not match "title".
    return std::ranges::find(set.fields, name, &FieldInfo::name) != set.fields.end();
}

// ---- Size against the facts -------------------------------------------------

// tags.tsv: 74 names, "*" among them (its rows are CommonAttributes()), and
// 276 rows that name an attribute. One entry per name, except the names read
// differently by page kind: list (6 page classes), pagelist (3), field (4).
// fields.tsv: 1059 rows under 50 tag values; 24 rows are placeholders <...>
// and one is a note ({dede:flink/} of flinktype), not names; likepage's set
// is likesgpage's, found through the alias.
TEST(inventorySize, MatchesTheFacts) {
    // Names go into a set so that list (6 entries), pagelist (3) and field (4) count once each.
    std::set<std::string_view> names;
    // Attributes are counted by address, not by name. Rows of the same name on different entries
    // still count separately, and a table shared between entries counts once.
    std::set<const AttributeInfo*> attributes;
    for (const TagInfo& tag : AllTags()) {
        names.insert(tag.name);
        for (const AttributeInfo& attribute : tag.attributes) attributes.insert(&attribute);
    }
    // The "*" rows are not in AllTags, so they are added here to reach the 276 rows of the facts
    // file.
    for (const AttributeInfo& attribute : CommonAttributes()) attributes.insert(&attribute);
    // Fields are also counted by address. Sets that share one table, as channel/specialtopic
    // shares arclist's, add its fields only once.
    std::set<const FieldInfo*> fields;
    for (const FieldSet& set : AllFieldSets()) {
        for (const FieldInfo& field : set.fields) fields.insert(&field);
    }

    // Beyond the facts: the library tags adminname and mda (2 attributes), and
    // the list fields of the software and shop models (10).
    EXPECT_EQ(names.size() + 1, 74u + 2);
    // Traced: the 74 names less "*" leave 73. Add 5 further list entries, 2 further pagelist
    // entries, 3 further field entries and the 2 library tags: 73+5+2+3+2 = 85 entries. In the
    // line above, the +1 stands for "*", which has no entry of its own.
    EXPECT_EQ(AllTags().size(), 73u + 5 + 2 + 3 + 2);
    // Index 0 is function and index 1 is runphp, as later tests rely on.
    EXPECT_EQ(CommonAttributes().size(), 3u);
    // 276 rows plus the two library attributes gives 278 distinct attribute objects, the three
    // common ones included.
    EXPECT_EQ(attributes.size(), 276u + 2);
    // likepage has no set of its own; FindFieldSets reaches likesgpage's set through the alias.
    EXPECT_EQ(AllFieldSets().size(), 49u);
    // 1059 rows, less 24 placeholders and 1 note, plus 10 model fields, gives 1044 distinct field
    // objects.
    EXPECT_EQ(fields.size(), 1059u - 24 - 1 + 10);
}

// Guards the import against rows that are placeholders (starting with '<') or notes (starting with
// '{') turning into field names.
TEST(inventorySize, NoPlaceholderOrNoteIsAFieldName) {
    for (const FieldSet& set : AllFieldSets()) {
        for (const FieldInfo& field : set.fields) {
            EXPECT_FALSE(field.name.empty() || field.name.starts_with('<') || field.name.starts_with('{'))
                << set.tag << ": " << field.name;
            // Every field kept must carry a meaning, so no row was taken in without its
            // description.
            EXPECT_FALSE(field.meaning.empty()) << set.tag << ": " << field.name;
        }
    }
}

// ---- Finding tags ------------------------------------------------------------

TEST(inventoryFindTag, FindsEveryEntryOfTheTable) {
    // The table must be sorted by name, which keeps all entries of one name next to each other.
    const auto all = AllTags();
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, &TagInfo::name));
    for (const TagInfo& tag : all) {
        const auto found = FindTag(tag.name);
        // Compares addresses, so FindTag must return the table's own entries rather than copies.
        // Each entry must be among those found for its name.
        EXPECT_TRUE(std::ranges::any_of(found, [&tag](const TagInfo& entry) { return &entry == &tag; })) << tag.name;
        // And nothing else is found: every entry returned has exactly the name asked for.
        EXPECT_TRUE(std::ranges::all_of(found, [&tag](const TagInfo& entry) { return entry.name == tag.name; }));
    }
}

// Lookup is exact: a different case, a trailing space or a prefix finds nothing. "*" finds nothing
// because its rows live in CommonAttributes. A name with a slash, channel/img, is one ordinary
// entry.
TEST(inventoryFindTag, CountsEntriesByExactName) {
    struct Case {
        std::string_view name;
        std::size_t entries;
    };
    for (const Case& c : {Case{"arclist", 1}, Case{"list", 6}, Case{"pagelist", 3}, Case{"field", 4},
                          Case{"channel/img", 1}, Case{"ARCLIST", 0}, Case{"arclist ", 0}, Case{"arc", 0},
                          Case{"", 0}, Case{"*", 0}, Case{"zzz", 0}}) {
        EXPECT_EQ(FindTag(c.name).size(), c.entries) << '"' << c.name << '"';
    }
}

// Each page kind where a name runs picks exactly one of its entries.
TEST(inventoryFindTag, EntriesOfOneNameSplitThePageKinds) {
    // For each tag, the union of the page masks of its entries is checked against the page kinds
    // where the name runs.
    struct Case {
        std::string_view name;
        PageKinds pages;
    };
    for (const Case& c : {Case{"list", kListPage | kSgListPage | kSpecialPage | kTagPage | kSearchPage | kFreeListPage},
                          Case{"pagelist", kListPage | kSgListPage | kSpecialPage | kTagPage | kFreeListPage | kSearchPage},
                          Case{"field", kEveryPage}}) {
        // Collects the page bits seen so far, for the overlap check on the next entry.
        PageKinds covered = 0;
        for (const TagInfo& entry : FindTag(c.name)) {
            // A bit already collected would mean two entries claim the same page kind, and lookups
            // like EntryOn would then depend on table order.
            EXPECT_EQ(covered & entry.pages, 0u) << c.name << " entries share a page kind";
            covered |= entry.pages;
        }
        // Equality, not inclusion: no entry may reach a page kind outside the expected union, and
        // none may be left uncovered.
        EXPECT_EQ(covered, c.pages) << c.name;
    }
}

// Each name here has a single entry, so front() is that entry and its mask must match the facts
// file's page token exactly.
TEST(inventoryFindTag, PageKindsFollowTheFactsTokens) {
    struct Case {
        std::string_view name;
        PageKinds pages;
    };
    for (const Case& c : {Case{"arclist", kTagLibraryPages}, Case{"channel", kTagLibraryPages | kSearchPage},
                          Case{"global", kEverywhere}, Case{"array", kInnerText}, Case{"img", kStoredData},
                          Case{"prenext", kArticlePage}, Case{"likewords", kSearchPage}, Case{"rssitem", kRssPage},
                          Case{"channel/img", kArticlePage | kListPage | kSgListPage | kSpecialPage | kFreeListPage}}) {
        ASSERT_EQ(FindTag(c.name).size(), 1u) << c.name;
        EXPECT_EQ(FindTag(c.name).front().pages, c.pages) << c.name;
    }
    // Keeps the four special kinds out of kTagLibraryPages. Because of that, channel's kSearchPage
    // in the table above is a real extra bit rather than one already included.
    EXPECT_EQ(kTagLibraryPages & (kSearchPage | kRssPage | kInnerText | kStoredData), 0u);
}

// The alias table must be exactly these ten pairs.
TEST(inventoryAliases, NameTheEngineMappingAndResolveToOneRealTag) {
    const std::set<std::pair<std::string_view, std::string_view>> expected = {
        {"artlist", "arclist"}, {"likeart", "arclist"},     {"hotart", "arclist"},  {"imglist", "arclist"},
        {"imginfolist", "arclist"}, {"coolart", "arclist"}, {"specart", "arclist"}, {"autolist", "arclist"},
        {"friendlink", "flink"},    {"likepage", "likesgpage"}};
    std::set<std::pair<std::string_view, std::string_view>> aliases;
    for (const TagInfo& tag : AllTags()) {
        // Entries with an empty aliasOf are real tags and are skipped.
        if (tag.aliasOf.empty()) continue;
        aliases.emplace(tag.name, tag.aliasOf);
        const auto target = FindTag(tag.aliasOf);
        // Each alias must point to a name with a single entry, and that entry must not itself be
        // an alias, so resolving takes one step.
        ASSERT_EQ(target.size(), 1u) << tag.name;
        EXPECT_TRUE(target.front().aliasOf.empty()) << tag.name;
        // An alias carries no attributes of its own; FindAttribute reaches them through the target
        // (see OwnThenAliasTargetThenCommon).
        EXPECT_TRUE(tag.attributes.empty()) << tag.name << " has attributes of its own";
        // An alias's inner text must be read as its target's is.
        EXPECT_EQ(tag.inner, target.front().inner) << tag.name;
    }
    EXPECT_EQ(aliases, expected);
}

// ---- How tags are written and read -------------------------------------------

TEST(inventoryTagForms, InnerTextReadingOfTheDelicateCases) {
    // Form says whether a tag is written single, as a block, or either way. InnerReading says how
    // its inner text is used.
    struct Case {
        std::string_view name;
        TagForm form;
        InnerReading inner;
    };
    // These names each have one entry, so front() is the entry the check applies to.
    for (const Case& c : {
             Case{"arclist", TagForm::Either, InnerReading::Fields},
             Case{"artlist", TagForm::Either, InnerReading::Fields},
             Case{"sql", TagForm::Block, InnerReading::Fields},
             Case{"channelartlist", TagForm::Either, InnerReading::Template},
             Case{"flink", TagForm::Either, InnerReading::Replaced},
             Case{"friendlink", TagForm::Either, InnerReading::Replaced},
             Case{"flinktype", TagForm::Either, InnerReading::Replaced},
             Case{"foreach", TagForm::Block, InnerReading::Replaced},
             Case{"php", TagForm::Block, InnerReading::Code},
             Case{"include", TagForm::Single, InnerReading::None},
             Case{"mytag", TagForm::Single, InnerReading::None},
             Case{"booklist", TagForm::Single, InnerReading::None},  // reads an innertext attribute instead
             Case{"array", TagForm::Either, InnerReading::None},
             Case{"img", TagForm::Block, InnerReading::None},
             Case{"specnote", TagForm::Either, InnerReading::Fields},
         }) {
        ASSERT_EQ(FindTag(c.name).size(), 1u) << c.name;
        const TagInfo& tag = FindTag(c.name).front();
        EXPECT_EQ(tag.form, c.form) << c.name;
        EXPECT_EQ(tag.inner, c.inner) << c.name;
    }
    // Every entry of field reads no inner text, whatever its page kind.
    for (const TagInfo& tag : FindTag("field")) EXPECT_EQ(tag.inner, InnerReading::None);
    // Every entry of list reads its inner text as fields.
    for (const TagInfo& tag : FindTag("list")) EXPECT_EQ(tag.inner, InnerReading::Fields);
}

// The set of tags with writtenInTemplates false must be exactly this set of nine.
TEST(inventoryTagForms, OnlyRenderersDataFormatsAndArrayAreNotWrittenInTemplates) {
    const std::set<std::string_view> expected = {"channel/img", "channel/softlinks", "channel/specialtopic",
                                                 "channel/stepselect", "img", "pagestyle", "link", "specnote",
                                                 "array"};
    // Collected as a set, so the several entries of one name would count once.
    std::set<std::string_view> notWritten;
    for (const TagInfo& tag : AllTags()) {
        if (!tag.writtenInTemplates) notWritten.insert(tag.name);
    }
    EXPECT_EQ(notWritten, expected);
}

// A template tag whose inner text is parsed again needs the names it may use.
TEST(inventoryTagForms, TagsParsingTheirInnerTextAgainHaveFieldNames) {
    for (const TagInfo& tag : AllTags()) {
        // Only tags written in templates are checked, plus channel/img, which is not written in
        // templates but still needs its field names.
        if (!tag.writtenInTemplates && tag.name != "channel/img") continue;
        // Each of these three readings uses names from a field set, so the tag must have at least
        // one.
        if (tag.inner == InnerReading::Fields || tag.inner == InnerReading::Template ||
            tag.inner == InnerReading::Replaced) {
            EXPECT_FALSE(FindFieldSets(tag.name).empty()) << tag.name;
        }
    }
}

// ---- Attributes ------------------------------------------------------------------

TEST(inventoryFindAttribute, OwnThenAliasTargetThenCommon) {
    // OwnThenAliasTargetThenCommon checks the order of lookup: the tag's own attributes first,
    // then those of its alias target, then the common ones.
    const TagInfo& arclist = FindTag("arclist").front();
    const TagInfo& global = FindTag("global").front();
    // Keeps the address of the common function attribute, to compare against what FindAttribute
    // returns.
    const AttributeInfo* commonFunction = &CommonAttributes()[0];
    ASSERT_EQ(commonFunction->name, "function");

    struct Case {
        std::string_view tag;
        std::string_view attribute;
        const AttributeInfo* expected;
    };
    // Expected values are addresses. For example, artlist's "row" must be the very object on
    // arclist, which shows the alias lookup returns the target's attribute and not a copy.
    for (const Case& c : {
             Case{"arclist", "row", FindAttribute(arclist, "row")},
             Case{"artlist", "row", FindAttribute(arclist, "row")},
             Case{"hotart", "sort", FindAttribute(arclist, "sort")},
             Case{"friendlink", "type", FindAttribute(FindTag("flink").front(), "type")},
             Case{"likepage", "row", FindAttribute(FindTag("likesgpage").front(), "row")},
             Case{"arclist", "function", commonFunction},
             Case{"artlist", "runphp", &CommonAttributes()[1]},
             Case{"arclist", "nosuch", nullptr},
             Case{"artlist", "nosuch", nullptr},
             Case{"arclist", "ROW", nullptr},
         }) {
        // Each of these tags has one entry, so front() is the entry under test.
        ASSERT_FALSE(FindTag(c.tag).empty()) << c.tag;
        EXPECT_EQ(FindAttribute(FindTag(c.tag).front(), c.attribute), c.expected) << c.tag << ' ' << c.attribute;
    }
    // A check that arclist's row is found before its default is read.
    ASSERT_NE(FindAttribute(arclist, "row"), nullptr);
    EXPECT_EQ(FindAttribute(arclist, "row")->defaultValue, "10");

    // global reads a function attribute of its own before the common one.
    const AttributeInfo* globalFunction = FindAttribute(global, "function");
    // global has its own function attribute, so own-first lookup must stop there before reaching
    // the common one.
    ASSERT_NE(globalFunction, nullptr);
    EXPECT_NE(globalFunction, commonFunction);
}

// The same tag name has different attributes on different page kinds. The entry for the page kind
// is picked first, and the attribute is then looked up on that entry.
TEST(inventoryFindAttribute, DependsOnThePageKindsEntry) {
    struct Case {
        std::string_view tag;
        PageKinds page;
        std::string_view attribute;
        bool read;
    };
    for (const Case& c : {
             Case{"field", kArticlePage, "type", true},    Case{"field", kListPage, "type", false},
             Case{"field", kListPage, "display", true},    Case{"field", kSgListPage, "display", true},
             Case{"field", kIndexPage, "display", false},  Case{"field", kIndexPage, "noteid", true},
             Case{"field", kSearchPage, "noteid", false},  Case{"field", kRssPage, "name", true},
             Case{"list", kFreeListPage, "att", true},     Case{"list", kListPage, "att", false},
             Case{"list", kTagPage, "pagesize", true},     Case{"list", kSearchPage, "pagesize", false},
             Case{"pagelist", kListPage, "listitem", true}, Case{"pagelist", kSearchPage, "listitem", false},
         }) {
        // Picks the entry whose page mask covers the page kind; for field and list, that choice
        // decides whether the attribute is read.
        const TagInfo* entry = EntryOn(c.tag, c.page);
        ASSERT_NE(entry, nullptr) << c.tag << " on " << c.page;
        EXPECT_EQ(FindAttribute(*entry, c.attribute) != nullptr, c.read) << c.tag << " on " << c.page << ' ' << c.attribute;
    }
    // Defaults also follow the entry: pagesize on a tag page is 25.
    EXPECT_EQ(AttributeOf("list", kTagPage, "pagesize").defaultValue, "25");
    EXPECT_EQ(AttributeOf("pagelist", kTagPage, "listitem").defaultValue, "info,index,pre,pageno,next,end,option");
}

// arclist and artlist should agree, since artlist is an alias of arclist.
TEST(inventoryAttributes, SortTakesTheValuesOfOrderby) {
    // sort must take exactly orderby's accepted values and kind, for both the tag and its alias.
    for (std::string_view tag : {"arclist", "artlist"}) {
        EXPECT_EQ(AttributeOf(tag, kIndexPage, "sort").accepted, AttributeOf(tag, kIndexPage, "orderby").accepted);
        EXPECT_EQ(AttributeOf(tag, kIndexPage, "sort").kind, AttributeOf(tag, kIndexPage, "orderby").kind);
    }
}

TEST(inventoryAttributes, MeaningsAreKeptVerbatim) {
    // The meaning text is compared byte for byte, so the import must keep the facts file's wording
    // unchanged.
    EXPECT_EQ(AttributeOf("arclist", kIndexPage, "row").meaning, "取多少条记录（rows）。为空或 0 时按 10 条。");
    EXPECT_EQ(CommonAttributes()[0].meaning,
              R"~(任何标签都可用：把标签的值交给一段 PHP 表达式处理，@me 代表原值，如 function="MyDate('Y-m-d',@me)"。结果为空或 "0" 时输出空。{" 与 "} 会被改成 [" 与 "]。)~");
}

// ---- Accepted values ---------------------------------------------------------------

TEST(inventoryIsAcceptedValue, FollowsTheNotation) {
    // Each case names the tag and page kind, so the attribute comes from the right entry. list's
    // orderby accepts weight on a list page but not on a single-model list page.
    struct Case {
        std::string_view tag;
        PageKinds page;
        std::string_view attribute;
        std::string_view value;
        bool accepted;
    };
    const Case cases[] = {
        // Choice: exact literals, case included, unless the handler ignores
        // case (arclist lower-cases its sort key; MySQL compares directions).
        {"arclist", kIndexPage, "orderby", "pubdate", true},
        {"arclist", kIndexPage, "orderby", "rand", true},
        {"arclist", kIndexPage, "orderby", "PUBDATE", true},
        {"arclist", kIndexPage, "orderway", "DESC", true},
        {"channel", kIndexPage, "type", "Top", false},
        {"arclist", kIndexPage, "orderby", "pub", false},
        {"arclist", kIndexPage, "orderby", "pubdate,id", false},
        {"arclist", kIndexPage, "orderby", "", false},
        {"arclist", kIndexPage, "sort", "click", true},
        {"artlist", kIndexPage, "sort", "click", true},
        {"list", kSgListPage, "orderby", "weight", false},
        {"list", kListPage, "orderby", "weight", true},
        {"arclist", kIndexPage, "isweight", "Y", true},
        // ChoiceList: alternatives joined by commas, nothing else between.
        {"arclist", kIndexPage, "flag", "h", true},
        {"arclist", kIndexPage, "flag", "c,p", true},
        {"arclist", kIndexPage, "flag", "x", false},
        {"arclist", kIndexPage, "flag", "c,x", false},
        {"arclist", kIndexPage, "flag", "c,", false},
        {"arclist", kIndexPage, "flag", "c,,p", false},
        {"arclist", kIndexPage, "flag", "c, p", false},
        {"arclist", kIndexPage, "flag", "C", true},
        {"arclist", kIndexPage, "flag", "", false},
        {"arclist", kIndexPage, "att", "1", true},
        // Keywords: each word looked for anywhere in the value, in any case.
        {"arclist", kIndexPage, "type", "image,commend", true},
        {"arclist", kIndexPage, "type", "image.", true},
        {"arclist", kIndexPage, "type", "Image commend", true},
        {"arclist", kIndexPage, "type", "pic", false},
        {"pagelist", kListPage, "listitem", "index,pre,pageno,next", true},
        {"pagelist", kListPage, "listitem", "index pre pageno next end ", true},
        {"pagelist", kListPage, "listitem", "first", false},
        // Literals and id placeholders together.
        {"arclist", kIndexPage, "typeid", "top", true},
        {"arclist", kIndexPage, "typeid", "5", true},
        {"arclist", kIndexPage, "typeid", "1,2,3", true},
        {"arclist", kIndexPage, "typeid", "1,a", false},
        {"arclist", kIndexPage, "typeid", "1,", false},
        {"arclist", kIndexPage, "typeid", "top,1", false},
        {"arclist", kIndexPage, "typeid", "-1", false},
        {"arclist", kIndexPage, "typeid", "TOP", false},
        {"arclist", kIndexPage, "idlist", "10,11", true},
        {"channelartlist", kIndexPage, "typeid", "0", true},
        {"flink", kIndexPage, "typeid", "999", true},
        {"flink", kIndexPage, "typeid", "-2", true},
        {"flink", kIndexPage, "typeid", "abc", false},
        {"cattree", kIndexPage, "showall", "yes", true},
        {"cattree", kIndexPage, "showall", "6", true},
        {"cattree", kIndexPage, "showall", "no", false},
        // <start,count>: one or two numbers.
        {"arclist", kIndexPage, "limit", "0,5", true},
        {"arclist", kIndexPage, "limit", "5", true},
        {"arclist", kIndexPage, "limit", "0,5,1", false},
        {"arclist", kIndexPage, "limit", "0;5", false},
        {"arclist", kIndexPage, "limit", "-1,5", false},
        // <field,field,...>: names.
        {"arclist", kIndexPage, "addfields", "body,price", true},
        {"arclist", kIndexPage, "addfields", "body,,price", false},
        {"arclist", kIndexPage, "addfields", "body price", false},
        // Any text in a choice, still not empty.
        {"group", kIndexPage, "orderby", "members", true},
        {"sql", kIndexPage, "appname", "", false},
        // Numbers: whole, possibly negative.
        {"arclist", kIndexPage, "row", "10", true},
        {"arclist", kIndexPage, "row", "-1", true},
        {"arclist", kIndexPage, "row", "1.5", false},
        {"arclist", kIndexPage, "row", "+1", false},
        {"arclist", kIndexPage, "row", "-", false},
        {"arclist", kIndexPage, "row", "ten", false},
        {"arclist", kIndexPage, "row", "", false},
        {"arclist", kIndexPage, "channelid", "-1", true},
        {"arclist", kIndexPage, "channelid", "1.5", false},
        {"arclist", kIndexPage, "titlelength", "20", true},
        // Text: anything, empty too.
        {"arclist", kIndexPage, "keyword", "", true},
        {"arclist", kIndexPage, "keyword", "~keywords~", true},
        {"vote", kIndexPage, "tablewidth", "100%", true},
        {"field", kListPage, "display", "", true},
    };
    // AttributeOf records a lookup failure itself, so a wrong tag or attribute name shows up as a
    // failure rather than a crash.
    for (const Case& c : cases) {
        EXPECT_EQ(IsAcceptedValue(AttributeOf(c.tag, c.page, c.attribute), c.value), c.accepted)
            << c.tag << ' ' << c.attribute << "='" << c.value << "'";
    }
    // runphp is a Choice with no case folding: "yes" passes and "YES" does not, unlike arclist's
    // orderby, which accepts "PUBDATE".
    EXPECT_TRUE(IsAcceptedValue(CommonAttributes()[1], "yes"));
    EXPECT_FALSE(IsAcceptedValue(CommonAttributes()[1], "YES"));
}

// ---- Field sets ---------------------------------------------------------------------

TEST(inventoryFindFieldSets, ResolvesAliasesAndSplitsByPageKind) {
    // FindFieldSets turns an alias into its target's sets. sameAs is the tag every set returned
    // must carry.
    struct Case {
        std::string_view tag;
        std::string_view sameAs;  // the tag whose sets these are
        std::size_t sets;
    };
    for (const Case& c : {Case{"arclist", "arclist", 1}, Case{"artlist", "arclist", 1}, Case{"specart", "arclist", 1},
                          Case{"likepage", "likesgpage", 1}, Case{"friendlink", "flink", 1}, Case{"list", "list", 6},
                          Case{"field", "field", 9}, Case{"*", "*", 1}, Case{"nosuch", "nosuch", 0},
                          Case{"global", "global", 0}, Case{"ARCLIST", "ARCLIST", 0}}) {
        // A tag that exists may still have no set (global). An unknown name or a name in the wrong
        // case also gives none.
        const auto sets = FindFieldSets(c.tag);
        EXPECT_EQ(sets.size(), c.sets) << c.tag;
        // Aliases are resolved: artlist's and specart's sets report arclist as their tag.
        for (const FieldSet& set : sets) EXPECT_EQ(set.tag, c.sameAs) << c.tag;
    }
    const auto all = AllFieldSets();
    // The whole list of sets must be sorted by tag.
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, &FieldSet::tag));
    for (const FieldSet& set : all) {
        // Each set must be reachable by its own tag, compared by address.
        EXPECT_TRUE(std::ranges::any_of(FindFieldSets(set.tag), [&set](const FieldSet& s) { return &s == &set; }));
    }
}

// The sets of list and field belong to the page kinds of the tag's entries,
// one set per page kind.
TEST(inventoryFindFieldSets, PageSetsLieWithinTheTagsPageKinds) {
    for (const FieldSet& set : AllFieldSets()) {
        // "*" is no tag, so it has no page kinds to check against.
        if (set.tag == "*") continue;
        PageKinds tagPages = 0;
        for (const TagInfo& entry : FindTag(set.tag)) tagPages |= entry.pages;
        // Every other set must belong to a tag that runs somewhere.
        ASSERT_NE(tagPages, 0u) << set.tag << " is no tag";
        // Sets marked kEverywhere are left out of the subset check.
        if (set.pages != kEverywhere) {
            // Any bit in the set's mask that is outside the union of the tag's entries' masks is a
            // page kind where the tag never runs.
            EXPECT_EQ(set.pages & ~tagPages, 0u) << set.tag << " on " << set.pages;
        }
    }
    // Like the entries of one name, the sets of list and of field must not share a page kind.
    for (std::string_view tag : {"list", "field"}) {
        PageKinds covered = 0;
        for (const FieldSet& set : FindFieldSets(tag)) {
            EXPECT_EQ(covered & set.pages, 0u) << tag;
            covered |= set.pages;
        }
    }
    // Every page kind on which list runs must have a set of names for its inner text.
    for (const PageKind page : {kListPage, kSgListPage, kSpecialPage, kTagPage, kSearchPage, kFreeListPage}) {
        EXPECT_NE(SetOn("list", page), nullptr) << page;
    }
    ASSERT_NE(SetOn("field", kSgListPage), nullptr);
    // SetOn takes the first set that overlaps, so equal pointers mean a single set covers both
    // kinds: a single-model list page reads the same field names as a list page.
    EXPECT_EQ(SetOn("field", kSgListPage), SetOn("field", kListPage));
    // Likewise, a cover page and the index page share one set.
    EXPECT_EQ(SetOn("field", kCoverPage), SetOn("field", kIndexPage));
}

// open marks a set where the site can add names beyond those listed, so a name missing from the
// set is not a fault there.
TEST(inventoryFindFieldSets, OpenWhereTheSiteAddsNames) {
    struct Case {
        std::string_view tag;
        PageKinds page;
        bool open;
    };
    for (const Case& c : {
             Case{"arclist", kIndexPage, true},        // addfields
             Case{"arclistsg", kIndexPage, true},      // the model's list fields
             Case{"list", kListPage, true},            // the model's list fields
             Case{"list", kSgListPage, true},
             Case{"field", kArticlePage, true},        // the model's addon table
             Case{"sql", kIndexPage, true},            // any column
             Case{"loop", kIndexPage, true},
             Case{"json", kIndexPage, true},           // any key
             Case{"mynews", kIndexPage, true},
             Case{"channelartlist", kIndexPage, true}, // other channel columns
             Case{"list", kSpecialPage, false},
             Case{"list", kSearchPage, false},
             Case{"field", kListPage, false},
             Case{"channel", kIndexPage, false},
             Case{"rssitem", kIndexPage, false},       // its <所有字段> row is a remark on escaping
             Case{"flink", kIndexPage, false},
             Case{"*", kIndexPage, false},
         }) {
        // The set is picked for the page kind, so list can be open on a list page and closed on a
        // special page.
        const FieldSet* set = SetOn(c.tag, c.page);
        ASSERT_NE(set, nullptr) << c.tag;
        EXPECT_EQ(set->open, c.open) << c.tag << " on " << c.page;
    }
}

TEST(inventoryFindFieldSets, NamesOfSomeSets) {
    struct Case {
        std::string_view tag;
        PageKinds page;
        std::string_view field;
        bool present;
    };
    for (const Case& c : {
             Case{"artlist", kIndexPage, "title", true},          Case{"arclist", kIndexPage, "global.autoindex", true},
             Case{"arclist", kIndexPage, "array", true},          Case{"arclist", kIndexPage, "Title", false},
             Case{"flink", kIndexPage, "link", true},             Case{"flinktype", kIndexPage, "typename", true},
             Case{"foreach", kIndexPage, "key", true},            Case{"channelartlist", kIndexPage, "typename", true},
             Case{"field", kArticlePage, "body", false},          Case{"field", kTagPage, "tag", true},
             Case{"channel/specialtopic", kArticlePage, "title", true},
             Case{"*", kIndexPage, "global.xxx", true},
         }) {
        // Fields are looked up in the set for the page kind; HasField matches names exactly.
        const FieldSet* set = SetOn(c.tag, c.page);
        ASSERT_NE(set, nullptr) << c.tag;
        EXPECT_EQ(HasField(*set, c.field), c.present) << c.tag << ' ' << c.field;
    }
    // A special-topic node's template takes arclist's names: the same table, not a copy.
    EXPECT_EQ(SetOn("channel/specialtopic", kArticlePage)->fields.data(), SetOn("arclist", kIndexPage)->fields.data());
}

}  // namespace
}  // namespace zentaro::dedecms
