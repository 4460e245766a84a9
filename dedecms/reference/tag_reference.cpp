// The reference's groups, attribute tables, value controls, field names and
// typical inner texts, all taken from the inventory.
#include "dedecms/reference/tag_reference.h"

#include <algorithm>
#include <array>

namespace zentaro::dedecms {
namespace {

// ---- Groups ----------------------------------------------------------------

struct GroupHeading {
    std::string_view title;
    PageKinds pages;
};
// The first heading stands for the pages where the tag library runs; search
// and RSS pages run only the few tags they call themselves, so a library tag
// there would print nothing.
constexpr GroupHeading kGroupHeadings[] = {
    {"所有页面（搜索页、RSS 除外）", kTagLibraryPages},
    {"首页", kIndexPage},
    {"频道封面页", kCoverPage},
    {"列表页", kListPage | kSgListPage},
    {"文章页", kArticlePage},
    {"单页", kSgPage},
    {"专题页", kSpecialPage},
    {"TAG页", kTagPage},
    {"自由列表页", kFreeListPage},
    {"网站地图", kSitemapPage},
    {"搜索页", kSearchPage},
    {"RSS", kRssPage},
    {"块标签内部", kInnerText},
};

// The entries of one name, as the reference shows them.
struct NamedEntries {
    std::span<const TagInfo> entries;
    PageKinds pages = 0;  // where any of them runs
};

std::vector<NamedEntries> WrittenNames() {
    std::vector<NamedEntries> names;
    const std::span<const TagInfo> all = AllTags();
    for (std::size_t i = 0; i < all.size();) {
        std::size_t end = i;
        PageKinds pages = 0;
        while (end < all.size() && all[end].name == all[i].name) pages |= all[end++].pages;
        if (all[i].writtenInTemplates) names.push_back({all.subspan(i, end - i), pages});
        i = end;
    }
    return names;
}

// Whether the name belongs under the heading: a tag of every library page
// goes under the first heading alone, not again under each of those pages.
bool BelongsUnder(const NamedEntries& name, const GroupHeading& heading) {
    const bool everyLibraryPage = (name.pages & kTagLibraryPages) == kTagLibraryPages;
    if (heading.pages == kTagLibraryPages) return everyLibraryPage;
    if (heading.pages == kInnerText) return (name.pages & kEveryPage) == 0 && (name.pages & kInnerText) != 0;
    const PageKinds covered = everyLibraryPage ? kTagLibraryPages : 0;
    return (name.pages & heading.pages & ~covered) != 0;
}

const TagInfo& EntryFor(const NamedEntries& name, PageKinds pages) {
    for (const TagInfo& entry : name.entries) {
        if ((entry.pages & pages) != 0) return entry;
    }
    return name.entries.front();
}

std::vector<ReferenceGroup> MakeGroups() {
    const std::vector<NamedEntries> names = WrittenNames();
    std::vector<ReferenceGroup> groups;
    for (const GroupHeading& heading : kGroupHeadings) {
        ReferenceGroup group{heading.title, heading.pages, {}};
        for (const NamedEntries& name : names) {
            if (BelongsUnder(name, heading)) group.tags.push_back(&EntryFor(name, heading.pages));
        }
        // A heading without a tag of its own is no help in the list.
        if (!group.tags.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

// ---- Attributes --------------------------------------------------------------

// Common attributes the reference leaves out: runphp runs PHP, which the
// default configuration refuses, and the checker warns wherever it is set.
constexpr std::string_view kCommonAttributesLeftOut[] = {"runphp"};

void AddOnce(std::vector<const AttributeInfo*>& list, std::span<const AttributeInfo> attributes) {
    for (const AttributeInfo& a : attributes) {
        if (std::ranges::none_of(list, [&](const AttributeInfo* b) { return b->name == a.name; })) list.push_back(&a);
    }
}

// ---- Value controls ----------------------------------------------------------

struct Alternatives {
    std::vector<std::string_view> literals;
    bool placeholders = false;
};

Alternatives SplitAccepted(std::string_view accepted) {
    Alternatives result;
    while (!accepted.empty()) {
        const std::size_t bar = accepted.find('|');
        const std::string_view item = accepted.substr(0, bar);
        if (item.starts_with('<') && item.ends_with('>')) {
            result.placeholders = true;
        } else if (!item.empty()) {
            result.literals.push_back(item);
        }
        if (bar == std::string_view::npos) break;
        accepted.remove_prefix(bar + 1);
    }
    return result;
}

// ---- Inner texts ---------------------------------------------------------------

struct TypicalLine {
    std::string_view tag;
    std::string_view inner;
};
// Lines designers start from, by tag (aliases use their target's). A line
// whose field names the tag's field sets do not hold is not used.
constexpr TypicalLine kTypicalLines[] = {
    {"arclist", "<li><a href='[field:arcurl/]'>[field:title/]</a></li>"},
    {"arclistsg", "<li><a href='[field:arcurl/]'>[field:title/]</a></li>"},
    {"likearticle", "<li><a href='[field:arcurl/]'>[field:title/]</a></li>"},
    {"list", "<li><a href='[field:arcurl/]'>[field:title/]</a> [field:pubdate function=\"MyDate('m-d',@me)\"/]</li>"},
    {"rssitem", "<item><title>[field:title/]</title><link>[field:fullurl/]</link></item>"},
    {"channel", "<li><a href='[field:typeurl/]'>[field:typename/]</a></li>"},
    {"sonchannel", "<li><a href='[field:typeurl/]'>[field:typename/]</a></li>"},
    {"type", "<a href='[field:typelink/]'>[field:typename/]</a>"},
    {"channelartlist",
     "<h2><a href='{dede:field name='typeurl'/}'>{dede:field name='typename'/}</a></h2>"},
    {"flink", "<li>[field:link/]</li>"},
    {"flinktype", "<h3>[field:typename/]</h3>"},
    {"tag", "<a href='[field:link/]'>[field:tag/]</a>"},
    {"foreach", "<li>[field:key /]: [field:value /]</li>"},
    {"fieldlist", "<p>[field:name/]：[field:value/]</p>"},
    {"sql", "<li>[field:global.autoindex/]. [field:title/]</li>"},
    {"loop", "<li>[field:global.autoindex/]. [field:title/]</li>"},
    {"json", "<li>[field:global.autoindex/]. [field:title/]</li>"},
    {"mynews", "<li>[field:title/]</li>"},
    {"php", "echo date('Y-m-d');"},
};

bool HasField(const std::vector<const FieldInfo*>& fields, std::string_view name) {
    return std::ranges::any_of(fields, [&](const FieldInfo* f) { return f->name == name; });
}

// The field sets of the tag's page kinds.
std::vector<const FieldSet*> SetsOf(const TagInfo& tag) {
    std::vector<const FieldSet*> sets;
    for (const FieldSet& set : FindFieldSets(tag.name)) {
        if ((set.pages & tag.pages) != 0) sets.push_back(&set);
    }
    return sets;
}

// Whether every field the line names is one the tag's sets hold, or may hold.
bool FieldsKnown(const TagInfo& tag, std::string_view line) {
    const std::vector<const FieldSet*> sets = SetsOf(tag);
    const bool open = std::ranges::any_of(sets, [](const FieldSet* s) { return s->open; });
    const std::vector<const FieldInfo*> fields = InnerFieldNames(tag);
    constexpr std::string_view kFieldMark = "[field:";
    for (std::size_t at = line.find(kFieldMark); at != std::string_view::npos; at = line.find(kFieldMark, at + 1)) {
        const std::size_t begin = at + kFieldMark.size();
        const std::size_t end = line.find_first_of(" /]", begin);
        const std::string_view name = line.substr(begin, end - begin);
        if (name.starts_with("global.")) continue;  // any inner text reads globals
        if (!HasField(fields, name) && !open) return false;
    }
    return true;
}

// Fields a record is best recognised by, when the tag has one of them.
constexpr std::string_view kTellingFields[] = {"title", "typename", "subject", "name"};

// A line from the tag's own fields: a telling one, else the first that
// prints as it is ("array" needs runphp; "global.x" is no field of the tag).
std::string FallbackLine(const TagInfo& tag) {
    const std::vector<const FieldInfo*> fields = InnerFieldNames(tag);
    std::string_view chosen;
    for (std::string_view telling : kTellingFields) {
        if (HasField(fields, telling)) {
            chosen = telling;
            break;
        }
    }
    for (const FieldInfo* field : fields) {
        if (!chosen.empty()) break;
        if (field->name != "array" && field->name.find('.') == std::string_view::npos) chosen = field->name;
    }
    if (chosen.empty()) return "<li>[field:global.autoindex/]</li>";
    if (tag.inner == InnerReading::Template) return "{dede:field." + std::string(chosen) + "/}";
    return "<li>[field:" + std::string(chosen) + "/]</li>";
}

// The words for the inventory's page kinds, in its order.
struct PageWords {
    PageKinds pages;
    std::string_view words;
};
constexpr PageWords kPageWords[] = {
    {kIndexPage, "首页"},
    {kCoverPage, "频道封面页"},
    {kListPage, "列表页"},
    {kSgListPage, "单表模型列表页"},
    {kArticlePage, "内容页"},
    {kSgPage, "单页"},
    {kSpecialPage, "专题页"},
    {kTagPage, "TAG 页"},
    {kFreeListPage, "自由列表页"},
    {kSitemapPage, "网站地图"},
    {kSearchPage, "搜索页"},
    {kRssPage, "RSS 模板"},
    {kInnerText, "块标签的内层文字"},
    {kStoredData, "字段里保存的数据"},
};
// Page sets named as a whole rather than listed kind by kind.
constexpr PageWords kPageSets[] = {
    {kEveryPage, "所有页面"},
    {kTagLibraryPages, "除搜索页、RSS 模板外的所有页面"},
};

struct FormWords {
    TagForm form;
    std::string_view words;
};
constexpr FormWords kFormWords[] = {
    {TagForm::Single, "单标签 {dede:…/}"},
    {TagForm::Block, "块标签 {dede:…}内层文字{/dede:…}"},
    {TagForm::Either, "单标签或块标签（有内层文字时用它）"},
};

}  // namespace

std::string PagesInWords(PageKinds pages) {
    std::string words;
    const auto add = [&words](std::string_view word) {
        if (!words.empty()) words += "、";
        words += word;
    };
    for (const PageWords& set : kPageSets) {
        if ((pages & set.pages) == set.pages) {
            add(set.words);
            pages &= ~set.pages;
            break;
        }
    }
    for (const PageWords& kind : kPageWords)
        if (pages & kind.pages) add(kind.words);
    return words;
}

std::string_view FormInWords(TagForm form) {
    for (const FormWords& entry : kFormWords)
        if (entry.form == form) return entry.words;
    return {};
}

std::span<const ReferenceGroup> ReferenceGroups() {
    static const std::vector<ReferenceGroup> groups = MakeGroups();
    return groups;
}

std::vector<const AttributeInfo*> ReferenceAttributes(const TagInfo& tag) {
    std::vector<const AttributeInfo*> list;
    AddOnce(list, tag.attributes);
    if (!tag.aliasOf.empty()) {
        for (const TagInfo& target : FindTag(tag.aliasOf)) AddOnce(list, target.attributes);
    }
    for (const AttributeInfo& common : CommonAttributes()) {
        if (std::ranges::find(kCommonAttributesLeftOut, common.name) != std::end(kCommonAttributesLeftOut)) continue;
        AddOnce(list, std::span(&common, 1));
    }
    return list;
}

ValueInput ValueInputOf(const AttributeInfo& attribute) {
    Alternatives alternatives = SplitAccepted(attribute.accepted);
    ValueInput input;
    switch (attribute.kind) {
    case ValueKind::Text:
    case ValueKind::Number:
        return input;
    case ValueKind::Choice:
    case ValueKind::ChoiceIgnoringCase:
        input.control = ValueControl::Choice;
        input.editable = alternatives.placeholders;
        break;
    case ValueKind::ChoiceList:
    case ValueKind::ChoiceListIgnoringCase:
    case ValueKind::Keywords:
        // Several alternatives at once, joined by commas (the handler splits
        // a list at commas, and finds keywords anywhere in the value). A
        // placeholder such as <id,id,...> cannot be ticked: typed by hand.
        if (!alternatives.literals.empty() && !alternatives.placeholders) {
            input.control = ValueControl::Several;
        } else {
            input.control = ValueControl::Choice;
            input.editable = true;
        }
        break;
    }
    input.options = std::move(alternatives.literals);
    return input;
}

std::vector<const FieldInfo*> InnerFieldNames(const TagInfo& tag) {
    std::vector<const FieldInfo*> names;
    for (const FieldSet* set : SetsOf(tag)) {
        for (const FieldInfo& field : set->fields) {
            if (!HasField(names, field.name)) names.push_back(&field);
        }
    }
    return names;
}

std::string TypicalInnerText(const TagInfo& tag) {
    if (tag.form == TagForm::Single) return {};
    if (tag.inner == InnerReading::None) return {};  // the block form only carries runphp code
    const std::string_view target = tag.aliasOf.empty() ? tag.name : tag.aliasOf;
    for (const TypicalLine& line : kTypicalLines) {
        if (line.tag == target && FieldsKnown(tag, line.inner)) return std::string(line.inner);
    }
    if (tag.inner == InnerReading::Code) return {};
    return FallbackLine(tag);
}

}  // namespace zentaro::dedecms
