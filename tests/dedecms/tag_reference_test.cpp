// The tag reference: every tag composed from its defaults and typical inner
// text is clean and reads back as composed; accepted values compose clean;
// quoting, tag forms and dotted names; search ranking; value controls; groups.
#include "dedecms/checks/fragment_check.h"
#include "dedecms/reading/tag_reader.h"
#include "dedecms/reference/tag_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <ostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zentaro::dedecms {
namespace {

// Table rows print as their names in test failures.
template <typename Case>
    requires std::same_as<decltype(Case::name), const char*>
void PrintTo(const Case& row, std::ostream* os) {
    *os << row.name;
}

// One "code message" line per finding. An empty result means no findings, and comparing against ""
// prints every finding when a test fails.
std::string Described(const std::vector<Finding>& findings) {
    std::string all;
    for (const Finding& f : findings) all += std::string(f.check->code) + " " + f.message + "\n";
    return all;
}

// Findings the checker gives a tag whatever its attributes: php is disabled
// in the default configuration.
const std::map<std::string_view, std::string_view> kFindingsOfTheTagItself = {{"php", "D107"}};

// Checks the composed text as a fragment and drops only the one code the table lists for this
// tag's name (D107 for php). Any other finding, even on php, still counts as unexpected.
std::string UnexpectedFindings(const TagInfo& tag, std::string_view text) {
    std::vector<Finding> findings = CheckFragment(text);
    const auto expected = kFindingsOfTheTagItself.find(tag.name);
    if (expected != kFindingsOfTheTagItself.end()) {
        std::erase_if(findings, [&](const Finding& f) { return f.check->code == expected->second; });
    }
    return Described(findings);
}

// The entries with writtenInTemplates set, as pointers into AllTags(). These are the parameters of
// EveryTag and the list that every group check must cover.
std::vector<const TagInfo*> WrittenTags() {
    std::vector<const TagInfo*> tags;
    for (const TagInfo& tag : AllTags()) {
        if (tag.writtenInTemplates) tags.push_back(&tag);
    }
    return tags;
}

// "list_3" for the third entry named list, "arclist" for a name's only entry.
std::string EntryName(const ::testing::TestParamInfo<const TagInfo*>& info) {
    // FindTag returns the contiguous entries sharing this name, and `tag` is one of them. Its
    // index is the pointer difference: the third entry gives 2 + 1, hence "list_3". The suffix
    // keeps gtest names unique when one name has several entries.
    const TagInfo& tag = *info.param;
    const std::span<const TagInfo> entries = FindTag(tag.name);
    std::string name(tag.name);
    if (entries.size() > 1) {
        name += '_';
        name += std::to_string(&tag - entries.data() + 1);
    }
    return name;
}

// The values parallel to ReferenceAttributes(tag), from name=value pairs.
std::vector<std::string> ValuesFor(const TagInfo& tag, const std::vector<std::pair<std::string, std::string>>& pairs) {
    // The result has the same length as the reference attributes, with empty strings where nothing
    // was given. An unknown name adds a non-fatal failure and is skipped. A name given twice keeps
    // its later value.
    const std::vector<const AttributeInfo*> attributes = ReferenceAttributes(tag);
    std::vector<std::string> values(attributes.size());
    for (const auto& [name, value] : pairs) {
        const auto at = std::ranges::find(attributes, name, &AttributeInfo::name);
        EXPECT_NE(at, attributes.end()) << tag.name << " has no attribute " << name;
        if (at != attributes.end()) values[static_cast<std::size_t>(at - attributes.begin())] = value;
    }
    return values;
}

// The first tag of `text` as the engine reads it.
struct ReadBack {
    // False when the reader finds no tag at all; the other fields then keep their defaults.
    bool found = false;
    bool wholeText = false;  // the tag runs from the first to the last byte
    std::string name;
    // Keyed by attribute name, so a key read twice keeps the last value read.
    std::map<std::string, std::string> attributes;
    std::string inner;
    TagEnding ending = TagEnding::SelfEnd;
};

// Reads only the first tag. `inner` is cut from the reader's inner range, and `wholeText` proves
// the composed text holds nothing before or after that tag.
ReadBack ReadFirstTag(std::string_view text) {
    ReadBack back;
    TagReader reader(text);
    ReadTag tag;
    if (!reader.Next(tag)) return back;
    back.found = true;
    back.wholeText = tag.start == 0 && tag.end == text.size();
    back.name = tag.reading.name;
    for (const Attribute& a : tag.reading.items) back.attributes[a.key] = a.value;
    back.inner = std::string(text.substr(tag.inner.begin, tag.inner.end - tag.inner.begin));
    back.ending = tag.ending;
    return back;
}

// ---- Every tag, composed from its defaults -----------------------------------

class EveryTag : public ::testing::TestWithParam<const TagInfo*> {};

// Composes the tag from every attribute's default plus its typical inner text. The result must
// raise no unexpected finding and read back with the same name, attributes, inner text and ending.
TEST_P(EveryTag, DefaultsAndTypicalInnerTextComposeCleanAndReadBack) {
    const TagInfo& tag = *GetParam();
    const std::vector<const AttributeInfo*> attributes = ReferenceAttributes(tag);
    std::vector<std::string> values;
    std::map<std::string, std::string> expected;  // as the engine keeps them
    for (const AttributeInfo* a : attributes) {
        values.emplace_back(a->defaultValue);
        // Empty defaults are left out of the expected map because ComposeTag writes no attribute
        // for an empty value (see empty_values_skipped below).
        if (!a->defaultValue.empty()) expected[std::string(a->name)] = std::string(a->defaultValue);
    }
    const std::string inner = TypicalInnerText(tag);
    const std::string text = ComposeTag(tag, values, inner);

    EXPECT_EQ(UnexpectedFindings(tag, text), "") << text;
    const ReadBack back = ReadFirstTag(text);
    ASSERT_TRUE(back.found) << text;
    EXPECT_TRUE(back.wholeText) << text;
    EXPECT_EQ(back.name, tag.name) << text;
    EXPECT_EQ(back.attributes, expected) << text;
    EXPECT_EQ(back.inner, inner) << text;
    // Block tags always close with a closing tag, and Either tags do only when they have inner
    // text. So channel with empty inner text must read back as self-ending.
    const bool block = tag.form == TagForm::Block || (tag.form == TagForm::Either && !inner.empty());
    EXPECT_EQ(back.ending, block ? TagEnding::ClosingTag : TagEnding::SelfEnd) << text;
}

// A tag whose handler reads inner text must have typical inner text, and a tag that reads none
// must have none, so the tests above never compose a block with an empty body it would need.
TEST_P(EveryTag, HasATypicalInnerTextWhereItsHandlerReadsOne) {
    const TagInfo& tag = *GetParam();
    const bool reads = tag.inner != InnerReading::None;
    EXPECT_EQ(!TypicalInnerText(tag).empty(), reads) << tag.name;
}

// Any value made of accepted alternatives is one the checker accepts: each
// option alone, and every option of a list at once.
TEST_P(EveryTag, AcceptedValuesComposeClean) {
    // Each attribute is tried alone, with all others empty and so not written. Text controls have
    // no options, so nothing is tried for them.
    const TagInfo& tag = *GetParam();
    const std::vector<const AttributeInfo*> attributes = ReferenceAttributes(tag);
    const std::string inner = TypicalInnerText(tag);
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const ValueInput input = ValueInputOf(*attributes[i]);
        std::vector<std::string> tried(input.options.begin(), input.options.end());
        // Several-valued lists are also tried with every option joined by commas. For flag this
        // gives "h,c,p,f,s,j,a,b".
        if (input.control == ValueControl::Several) {
            std::string all;
            for (std::string_view letter : input.options) {
                if (!all.empty()) all += ',';
                all += letter;
            }
            tried.push_back(all);
        }
        for (const std::string& value : tried) {
            std::vector<std::string> values(attributes.size());
            values[i] = value;
            const std::string text = ComposeTag(tag, values, inner);
            EXPECT_EQ(UnexpectedFindings(tag, text), "") << text;
        }
    }
}

// Runs once per written entry, named by EntryName so entries sharing a name stay apart.
INSTANTIATE_TEST_SUITE_P(Inventory, EveryTag, ::testing::ValuesIn(WrittenTags()), EntryName);

// ---- Quoting -------------------------------------------------------------------

struct QuotingCase {
    const char* name;
    std::string_view value;
    // Includes the leading space that ComposeAttribute puts before the name.
    std::string_view written;   // what ComposeAttribute writes for row=
    // Can differ from `value`: escaping backslashes stay in the stored value.
    std::string_view readBack;  // the value the engine keeps
};

// The rows give the quote choice. A value with only one kind of quote is wrapped in the other
// kind. A value with both kinds is written bare when it has no space and does not start with a
// quote; otherwise it is wrapped in whichever kind it holds fewer of. For example, "a 'b' 'c' \"d"
// has four single quotes and one double, so it gets double quotes and \". A tie, as in 'a"b, gets
// single quotes.
const QuotingCase kQuotingCases[] = {
    {"plain", "10", " row='10'", "10"},
    {"single_quote", "it's", R"( row="it's")", "it's"},
    {"double_quote", R"(say "hi")", R"( row='say "hi"')", R"(say "hi")"},
    {"php_call_in_double_quotes", "MyDate('Y-m-d',@me)", R"~( row="MyDate('Y-m-d',@me)")~", "MyDate('Y-m-d',@me)"},
    // Both quotes: bare when the engine can read it so, else escaped (the
    // backslashes stay in the value; the checker reports it).
    {"both_quotes_bare", R"(a'b"c)", R"( row=a'b"c)", R"(a'b"c)"},
    {"both_quotes_bare_with_equals_sign", R"(a'b"=c)", R"( row=a'b"=c)", R"(a'b"=c)"},
    {"both_quotes_with_space", R"(it's "x")", R"( row='it\'s "x"')", R"(it\'s "x")"},
    {"both_quotes_fewer_doubles", R"(a 'b' 'c' "d)", R"( row="a 'b' 'c' \"d")", R"(a 'b' 'c' \"d)"},
    {"both_quotes_leading_quote", R"('a"b)", R"( row='\'a"b')", R"(\'a"b)"},
    // A closing quote after a backslash would be escaped: a space keeps it
    // free, and the engine trims the space.
    {"trailing_backslash", R"(C:\dir\)", R"( row='C:\dir\ ')", R"(C:\dir\)"},
    {"both_quotes_trailing_backslash", R"(a'b"\)", R"( row='a\'b"\ ')", R"(a\'b"\)"},
};

class Quoting : public ::testing::TestWithParam<QuotingCase> {};

// The head starts with "x" as the tag name, and ReadHead parses it from offset 0. Exactly two
// items, in order, prove the written value ends where it should.
TEST_P(Quoting, WritesAndReadsBack) {
    const QuotingCase& c = GetParam();
    const std::string written = ComposeAttribute("row", c.value);
    EXPECT_EQ(written, c.written);
    HeadReading reading;
    const std::string head = "x" + written + " col='2'";  // a following attribute must stay intact
    ReadHead(head, 0, reading);
    const std::vector<Attribute> expected = {{"row", std::string(c.readBack)}, {"col", "2"}};
    EXPECT_EQ(reading.items, expected) << head;
}

INSTANTIATE_TEST_SUITE_P(Values, Quoting, ::testing::ValuesIn(kQuotingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Composing -------------------------------------------------------------------

struct ComposeCase {
    const char* name;
    std::string_view tag;
    // Only used to pick, through EntryOn, the entry a tag name stands for on that page kind.
    PageKinds page;  // picks the entry of names with several
    std::vector<std::pair<std::string, std::string>> values;
    std::string_view inner;
    std::string_view text;
};

// Expected texts show attributes in the table's order, not the order filled in. A field or global
// name is written after the dot unless it holds a dot or a space, in which case it stays name=.
const ComposeCase kComposeCases[] = {
    {"order_of_the_table_not_of_filling", "arclist", kIndexPage, {{"titlelen", "30"}, {"row", "10"}}, "",
     "{dede:arclist row='10' titlelen='30'/}"},
    {"empty_values_skipped", "arclist", kIndexPage, {{"row", ""}, {"flag", "c,p"}, {"orderway", ""}}, "",
     "{dede:arclist flag='c,p'/}"},
    {"common_attributes_after_the_tags_own", "arclist", kIndexPage,
     {{"function", "MyDate('Y',@me)"}, {"row", "5"}}, "",
     "{dede:arclist row='5' function=\"MyDate('Y',@me)\"/}"},
    {"alias_takes_its_targets_attributes", "artlist", kIndexPage, {{"row", "5"}}, "[field:title/]",
     "{dede:artlist row='5'}[field:title/]{/dede:artlist}"},
    {"single_ignores_inner_text", "pagelist", kListPage, {{"listsize", "4"}}, "<b>x</b>",
     "{dede:pagelist listsize='4'/}"},
    {"block_closes_even_when_empty", "sonchannel", kIndexPage, {}, "", "{dede:sonchannel}{/dede:sonchannel}"},
    {"either_without_inner_text_is_single", "channel", kIndexPage, {{"type", "top"}}, "",
     "{dede:channel type='top'/}"},
    {"either_with_inner_text_is_a_block", "channel", kIndexPage, {{"type", "top"}}, "<li>[field:typename/]</li>",
     "{dede:channel type='top'}<li>[field:typename/]</li>{/dede:channel}"},
    {"field_name_after_the_dot", "field", kArticlePage, {{"name", "title"}}, "", "{dede:field.title/}"},
    {"field_name_after_the_dot_wherever_it_stands", "field", kArticlePage,
     {{"type", "x"}, {"name", "title"}, {"function", "strip_tags(@me)"}}, "",
     "{dede:field.title type='x' function='strip_tags(@me)'/}"},
    // The engine looks for the closing tag under the whole first word.
    {"dotted_block_closes_under_the_dotted_name", "field", kArticlePage, {{"name", "imgurls"}},
     "[field:imgsrc/]", "{dede:field.imgurls}[field:imgsrc/]{/dede:field.imgurls}"},
    {"global_name_after_the_dot", "global", kIndexPage, {{"name", "cfg_webname"}}, "",
     "{dede:global.cfg_webname/}"},
    // A second dot would cut the name short: written as name= instead.
    {"name_with_a_dot_stays_an_attribute", "global", kIndexPage, {{"name", "a.b"}}, "",
     "{dede:global name='a.b'/}"},
    {"name_with_a_space_stays_an_attribute", "field", kIndexPage, {{"name", "my title"}}, "",
     "{dede:field name='my title'/}"},
    {"other_tags_keep_name_as_an_attribute", "asktype", kIndexPage, {{"name", "24"}}, "<li>[field:name/]</li>",
     "{dede:asktype name='24'}<li>[field:name/]</li>{/dede:asktype}"},
};

// Returns the first entry of the name whose page bitmask shares a bit with `page`. If there is
// none, it adds a non-fatal failure and returns the first entry of all, so the calling test can go
// on without a dangling reference.
const TagInfo& EntryOn(std::string_view name, PageKinds page) {
    for (const TagInfo& entry : FindTag(name)) {
        if ((entry.pages & page) != 0) return entry;
    }
    ADD_FAILURE() << "no entry " << name << " on page " << page;
    return AllTags().front();
}

class Composing : public ::testing::TestWithParam<ComposeCase> {};

// Besides the exact text, the read-back must hold exactly the non-empty values filled in. For
// dotted forms like {dede:field.title/}, this means the reader reports the name before the dot and
// gives the part after it as the name attribute.
TEST_P(Composing, WritesDedeSyntax) {
    const ComposeCase& c = GetParam();
    const TagInfo& tag = EntryOn(c.tag, c.page);
    const std::string text = ComposeTag(tag, ValuesFor(tag, c.values), c.inner);
    EXPECT_EQ(text, c.text);
    // What was filled in is what the engine reads.
    const ReadBack back = ReadFirstTag(text);
    ASSERT_TRUE(back.found);
    EXPECT_TRUE(back.wholeText) << text;
    EXPECT_EQ(back.name, c.tag);
    std::map<std::string, std::string> expected;
    for (const auto& [name, value] : c.values) {
        if (!value.empty()) expected[name] = value;
    }
    EXPECT_EQ(back.attributes, expected);
}

INSTANTIATE_TEST_SUITE_P(Tags, Composing, ::testing::ValuesIn(kComposeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With no values the bare tag is written. With three more values than attributes, all set to "7",
// the extras are ignored: the read-back has one attribute per reference attribute.
TEST(ComposingValues, MoreOrFewerValuesThanAttributesAreNoFault) {
    const TagInfo& pagelist = EntryOn("pagelist", kListPage);
    const std::vector<std::string> none;
    EXPECT_EQ(ComposeTag(pagelist, none, ""), "{dede:pagelist/}");
    std::vector<std::string> extra(ReferenceAttributes(pagelist).size() + 3, "7");
    const std::string text = ComposeTag(pagelist, extra, "");
    EXPECT_TRUE(ReadFirstTag(text).wholeText) << text;
    EXPECT_EQ(ReadFirstTag(text).attributes.size(), ReferenceAttributes(pagelist).size()) << text;
}

// Values the engine cannot read as given are not hidden or dropped: the live
// check shows the designer what goes wrong.
struct FaultyValueCase {
    const char* name;
    std::string_view value;
    std::string_view code;
};

// Each row names the code that must appear among the findings, not the only finding.
const FaultyValueCase kFaultyValues[] = {
    {"close_brace_ends_the_attribute_text", "a}b", "D106"},
    {"both_quotes_and_a_space_keep_backslashes", R"(it's "x")", "D106"},
    {"not_a_number", "ten", "D104"},
};

class FaultyValues : public ::testing::TestWithParam<FaultyValueCase> {};

// D104 rows go into row, a number attribute; the others go into keyword, a text attribute.
TEST_P(FaultyValues, AreReported) {
    const FaultyValueCase& c = GetParam();
    const TagInfo& arclist = EntryOn("arclist", kIndexPage);
    const std::string field = c.code == "D104" ? "row" : "keyword";
    const std::string text = ComposeTag(arclist, ValuesFor(arclist, {{field, std::string(c.value)}}), "");
    const std::vector<Finding> findings = CheckFragment(text);
    EXPECT_TRUE(std::ranges::any_of(findings, [&](const Finding& f) { return f.check->code == c.code; }))
        << text << "\n" << Described(findings);
}

INSTANTIATE_TEST_SUITE_P(Values, FaultyValues, ::testing::ValuesIn(kFaultyValues),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Search ------------------------------------------------------------------------

struct SearchCase {
    const char* name;
    std::string_view query;
    // The result must contain this tag; `by` and `what` say how it matched (the alias or attribute
    // name for those kinds).
    std::string_view tag;  // a tag the result must hold
    TagMatch::By by;
    std::string_view what;
    bool first;  // and hold it first
};

// An ideographic space separates words, and when a query has several words each must match. The
// tag's best-ranked reason is reported, as words_anywhere_best_counts shows with Attribute for
// flink.
const SearchCase kSearchCases[] = {
    {"name_start_first", "arcl", "arclist", TagMatch::By::Name, "", true},
    {"ascii_case_ignored", "ARCL", "arclist", TagMatch::By::Name, "", true},
    {"name_inside", "clis", "arclist", TagMatch::By::Name, "", true},
    {"alias_entry_itself", "artlist", "artlist", TagMatch::By::Name, "", true},
    {"alias_leads_to_its_target", "artlist", "arclist", TagMatch::By::Alias, "artlist", false},
    {"attribute", "titlelen", "arclist", TagMatch::By::Attribute, "titlelen", false},
    {"attribute_part", "ListSi", "pagelist", TagMatch::By::Attribute, "listsize", false},
    {"chinese_meaning", "友情链接", "flink", TagMatch::By::Meaning, "", false},
    {"words_anywhere_best_counts", "友情链接 row", "flink", TagMatch::By::Attribute, "row", false},
    {"words_separated_by_ideographic_space", "flink\xE3\x80\x80titlelen", "flink", TagMatch::By::Name, "", true},
    {"names_before_meanings", "pagelist 分页", "pagelist", TagMatch::By::Name, "", true},
};

class Searching : public ::testing::TestWithParam<SearchCase> {};

// Besides the row's tag, every match must be a distinct written tag. Matches must be ordered by
// non-decreasing `by`, so the enumerator order of TagMatch::By is the ranking order.
TEST_P(Searching, FindsAndRanks) {
    const SearchCase& c = GetParam();
    const std::vector<TagMatch> matches = SearchTags(c.query);
    ASSERT_FALSE(matches.empty());
    const auto found = std::ranges::find(matches, c.tag, [](const TagMatch& m) { return m.tag->name; });
    ASSERT_NE(found, matches.end());
    EXPECT_EQ(found->by, c.by);
    EXPECT_EQ(found->what, c.what);
    if (c.first) {
        EXPECT_EQ(found, matches.begin()) << "first: " << matches.front().tag->name;
    }
    std::set<std::string_view> names;
    for (const TagMatch& m : matches) {
        EXPECT_TRUE(names.insert(m.tag->name).second) << m.tag->name << " twice";
        EXPECT_TRUE(m.tag->writtenInTemplates) << m.tag->name;
    }
    for (std::size_t i = 1; i < matches.size(); ++i) {
        EXPECT_LE(matches[i - 1].by, matches[i].by) << "ranked " << matches[i - 1].tag->name << " before "
                                                   << matches[i].tag->name;
    }
}

INSTANTIATE_TEST_SUITE_P(Queries, Searching, ::testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// "arclist" alone matches, so the result for "arclist" plus an unknown word being empty shows that
// every word must match.
TEST(SearchingNothing, EmptyQueriesAndUnknownWordsMatchNothing) {
    for (std::string_view query : {"", "   ", "\xE3\x80\x80", "arclist 没有这个词", "zzzz"}) {
        EXPECT_TRUE(SearchTags(query).empty()) << query;
    }
}

TEST(SearchingNothing, TagsNotWrittenInTemplatesAreNotFound) {
    // "img" is a stored format; "imglist" is a tag whose name holds it.
    const std::vector<TagMatch> matches = SearchTags("channel/img");
    EXPECT_TRUE(matches.empty());
}

// ---- Value controls ------------------------------------------------------------------

struct ControlCase {
    const char* name;
    std::string_view tag;
    std::string_view attribute;
    ValueControl control;
    std::vector<std::string_view> options;
    // Whether a value outside `options` may also be typed, as for typeid, whose only option sits
    // beside numeric values.
    bool editable;
    PageKinds page = kIndexPage;
};

// Options are compared in order, so each list is also the order the reference offers them in.
const ControlCase kControlCases[] = {
    {"sort_direction", "arclist", "orderway", ValueControl::Choice, {"desc", "asc"}, false},
    {"choice_with_placeholders", "arclist", "typeid", ValueControl::Choice, {"top"}, true},
    {"flag_letters", "arclist", "flag", ValueControl::Several, {"h", "c", "p", "f", "s", "j", "a", "b"}, false},
    {"list_with_digits", "arclist", "att", ValueControl::Several,
     {"0", "1", "3", "h", "c", "p", "f", "s", "j", "a", "b"}, false},
    {"channel_type", "channel", "type", ValueControl::Choice, {"top", "son", "self", "sun"}, false},
    {"keywords_combine", "arclist", "type", ValueControl::Several, {"all", "image", "commend", "autolist"}, false},
    {"pager_parts", "pagelist", "listitem", ValueControl::Several,
     {"index", "pre", "pageno", "next", "end", "option", "info"}, false, kListPage},
    {"number", "arclist", "row", ValueControl::Text, {}, false},
    {"number_with_placeholder", "arclist", "channelid", ValueControl::Text, {}, false},
    {"text", "arclist", "keyword", ValueControl::Text, {}, false},
};

class Controls : public ::testing::TestWithParam<ControlCase> {};

// Compares the control kind, the option list in order, and the editable flag.
TEST_P(Controls, FollowTheValueKind) {
    const ControlCase& c = GetParam();
    const AttributeInfo* attribute = FindAttribute(EntryOn(c.tag, c.page), c.attribute);
    ASSERT_NE(attribute, nullptr);
    const ValueInput input = ValueInputOf(*attribute);
    EXPECT_EQ(input.control, c.control);
    EXPECT_EQ(input.options, c.options);
    EXPECT_EQ(input.editable, c.editable);
}

INSTANTIATE_TEST_SUITE_P(Attributes, Controls, ::testing::ValuesIn(kControlCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Attribute tables and field names ----------------------------------------------

TEST(ReferenceAttributes, OwnThenAliasTargetThenCommonWithoutRunphp) {
    // The alias artlist must list exactly arclist's attributes in the same order, starting with
    // arclist's own row. The common attributes come after it, with function once and runphp not at
    // all.
    const TagInfo& artlist = EntryOn("artlist", kIndexPage);
    std::vector<std::string_view> names;
    for (const AttributeInfo* a : ReferenceAttributes(artlist)) names.push_back(a->name);
    std::vector<std::string_view> arclist;
    for (const AttributeInfo* a : ReferenceAttributes(EntryOn("arclist", kIndexPage))) arclist.push_back(a->name);
    EXPECT_EQ(names, arclist);
    EXPECT_EQ(names.front(), "row");
    EXPECT_EQ(std::ranges::count(names, "function"), 1);
    EXPECT_EQ(std::ranges::count(names, "runphp"), 0);
    // global reads function itself: listed once, in its own place.
    std::vector<std::string_view> global;
    for (const AttributeInfo* a : ReferenceAttributes(EntryOn("global", kIndexPage))) global.push_back(a->name);
    // global lists function as its own attribute, and it is not repeated from the common ones.
    EXPECT_EQ(global, (std::vector<std::string_view>{"name", "function", "source"}));
}

struct FieldCase {
    const char* name;
    std::string_view tag;
    PageKinds page;
    std::string_view has;
    // An empty string skips that check, as `has` does when empty.
    std::string_view hasNot;  // empty: nothing to rule out
};

const FieldCase kFieldCases[] = {
    {"alias_uses_its_target", "imglist", kIndexPage, "arcurl", ""},
    {"list_on_a_tag_page", "list", kTagPage, "title", ""},
    {"channelartlist_inner_template", "channelartlist", kIndexPage, "typeurl", ""},
    {"page_fields_by_kind", "field", kSearchPage, "indexurl", "body"},
    {"single_tag_has_none", "pagelist", kListPage, "", "title"},
};

class InnerFields : public ::testing::TestWithParam<FieldCase> {};

// The names must also be distinct, so fields shared by several of the tag's field sets appear
// once.
TEST_P(InnerFields, ComeFromTheTagsSetsOnce) {
    const FieldCase& c = GetParam();
    std::vector<std::string_view> names;
    for (const FieldInfo* f : InnerFieldNames(EntryOn(c.tag, c.page))) names.push_back(f->name);
    if (!c.has.empty()) {
        EXPECT_NE(std::ranges::find(names, c.has), names.end()) << c.has;
    }
    if (!c.hasNot.empty()) {
        EXPECT_EQ(std::ranges::find(names, c.hasNot), names.end()) << c.hasNot;
    }
    const std::set<std::string_view> once(names.begin(), names.end());
    EXPECT_EQ(once.size(), names.size());
}

INSTANTIATE_TEST_SUITE_P(Tags, InnerFields, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Groups ----------------------------------------------------------------------------

struct GroupCase {
    const char* name;
    std::string_view tag;
    // Empty means the tag name is in no group.
    std::vector<PageKinds> under;  // the pages of every group listing it, in order
};

const GroupCase kGroupCases[] = {
    {"library_tag_under_all_pages_only", "arclist", {kTagLibraryPages}},
    {"library_tag_also_on_the_search_page", "channel", {kTagLibraryPages, kSearchPage}},
    {"engine_tag_on_search_and_rss_too", "global", {kTagLibraryPages, kSearchPage, kRssPage}},
    {"entries_of_one_name_together_cover_all_pages", "field", {kTagLibraryPages, kSearchPage, kRssPage}},
    {"page_kind_tag_under_each_of_its_pages", "list",
     {kListPage | kSgListPage, kSpecialPage, kTagPage, kFreeListPage, kSearchPage}},
    {"content_page_only", "pagebreak", {kArticlePage}},
    {"alias_listed_as_a_tag", "artlist", {kTagLibraryPages}},
    {"not_written_in_templates", "channel/img", {}},
};

class Groups : public ::testing::TestWithParam<GroupCase> {};

// Collects the page mask of every group listing the name, in group order. The entry listed must
// share a page bit with its group, so a name with several entries is listed under the right one.
TEST_P(Groups, ListTheTagWhereItRuns) {
    const GroupCase& c = GetParam();
    std::vector<PageKinds> under;
    for (const ReferenceGroup& group : ReferenceGroups()) {
        const auto found = std::ranges::find(group.tags, c.tag, &TagInfo::name);
        if (found == group.tags.end()) continue;
        under.push_back(group.pages);
        EXPECT_NE((*found)->pages & group.pages, 0u) << group.title << ": the entry of another page kind";
    }
    EXPECT_EQ(under, c.under);
}

INSTANTIATE_TEST_SUITE_P(Tags, Groups, ::testing::ValuesIn(kGroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each group has a title, holds tags sorted by name and has no adjacent equal names, so each name
// appears once per group. Every written name is in some group. Equal data pointers on two calls
// show the groups are built once and the same storage is returned.
TEST(GroupsAll, EveryWrittenNameListedOncePerGroupSortedAndMadeOnce) {
    std::set<std::string_view> listed;
    for (const ReferenceGroup& group : ReferenceGroups()) {
        EXPECT_FALSE(group.title.empty());
        EXPECT_FALSE(group.tags.empty()) << group.title;
        EXPECT_TRUE(std::ranges::is_sorted(group.tags, {}, &TagInfo::name)) << group.title;
        EXPECT_EQ(std::ranges::adjacent_find(group.tags, {}, &TagInfo::name), group.tags.end()) << group.title;
        for (const TagInfo* tag : group.tags) listed.insert(tag->name);
    }
    for (const TagInfo* tag : WrittenTags()) EXPECT_TRUE(listed.contains(tag->name)) << tag->name;
    EXPECT_EQ(ReferenceGroups().data(), ReferenceGroups().data());
}

// A whole set is named as such, the kinds left over one by one.
TEST(PagesInWords, NamesAWholeSetThenTheKindsLeft) {
    // Zero pages give an empty string. A mask that holds a whole named set, like kEveryPage or
    // kTagLibraryPages, is named by that set's phrase, and any kinds left over follow one by one
    // after a separator.
    EXPECT_EQ(PagesInWords(kListPage | kSpecialPage), "列表页、专题页");
    EXPECT_EQ(PagesInWords(kTagLibraryPages | kInnerText), "除搜索页、RSS 模板外的所有页面、块标签的内层文字");
    EXPECT_EQ(PagesInWords(kEveryPage), "所有页面");
    EXPECT_EQ(PagesInWords(0), "");
}

}  // namespace
}  // namespace zentaro::dedecms
