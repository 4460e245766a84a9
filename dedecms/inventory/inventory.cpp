// Lookups over the inventory's tables, and the checks the tables must pass
// while compiling.
#include "dedecms/inventory/inventory.h"

#include "dedecms/reading/ascii_case.h"

#include "dedecms/inventory/tables.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace zentaro::dedecms {
namespace {

using inventory_data::kCommonAttributes;
using inventory_data::kFieldSetTable;
using inventory_data::kTagTable;

// ---- Values ---------------------------------------------------------------

constexpr bool IsDigits(std::string_view text) {
    // An empty text is not digits, and there is no length limit: "007" and a twenty-digit value
    // both pass.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

constexpr bool IsWholeNumber(std::string_view text) {
    // Only one leading minus is stripped: "-12" passes, while "-", "--1" and "+5" fail.
    return IsDigits(text.starts_with('-') ? text.substr(1) : text);
}

constexpr bool IsName(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        // ASCII letters, digits and underscore, in any order, so "1a" passes; any space fails.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Whether test(item) holds for every item of text split at separator (empty
// items included: "a,,b" has three).
template <typename Test>
constexpr bool AllItems(std::string_view text, char separator, Test test) {
    // find gives npos for the last item, and substr(0, npos) takes the rest. "a,,b" tests "a", ""
    // and "b"; "a," tests "a" and then ""; an empty text tests one empty item.
    while (true) {
        const std::size_t end = text.find(separator);
        if (!test(text.substr(0, end))) return false;
        if (end == std::string_view::npos) return true;
        text.remove_prefix(end + 1);
    }
}

template <typename Test>
constexpr bool AnyItem(std::string_view text, char separator, Test test) {
    // AnyItem is built by negation: it fails only when every item fails the test.
    return !AllItems(text, separator, [&test](std::string_view item) { return !test(item); });
}

constexpr std::size_t CountItems(std::string_view text) {
    // Counts commas plus one, so an empty text counts as one item.
    return static_cast<std::size_t>(std::ranges::count(text, ',')) + 1;
}

enum class Placeholder { Unknown, Id, IdList, WholeNumber, StartCount, NameList, AnyText };

// Any notation not listed here gives Unknown. MatchesAlternative rejects every value for Unknown,
// and the AttributesAreConsistent assert keeps such placeholders out of the tables.
constexpr Placeholder PlaceholderOf(std::string_view alternative) {
    if (alternative == "<id>") return Placeholder::Id;
    if (alternative == "<id,id,...>") return Placeholder::IdList;
    if (alternative == "<model id>" || alternative == "<type id>") return Placeholder::WholeNumber;
    if (alternative == "<start,count>") return Placeholder::StartCount;
    if (alternative == "<field,field,...>") return Placeholder::NameList;
    if (alternative == "<any>" || alternative == "<name>" || alternative == "<column>") return Placeholder::AnyText;
    return Placeholder::Unknown;
}

constexpr bool IsPlaceholder(std::string_view alternative) {
    return alternative.starts_with('<') && alternative.ends_with('>');
}

constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return LowerAscii(c); };
    return a.size() == b.size() && std::ranges::equal(a, b, {}, lower, lower);
}

constexpr bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return false;
    // Slides a window of word's length along text. An empty word matches at i = 0, so an empty
    // Keywords alternative would accept any value.
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        if (SameIgnoringCase(text.substr(i, word.size()), word)) return true;
    }
    return false;
}

constexpr bool MatchesAlternative(std::string_view alternative, std::string_view value, bool ignoreCase) {
    if (!IsPlaceholder(alternative)) return ignoreCase ? SameIgnoringCase(alternative, value) : alternative == value;
    switch (PlaceholderOf(alternative)) {
    case Placeholder::Id:
        return IsDigits(value);
    case Placeholder::IdList:
        return AllItems(value, ',', IsDigits);
    case Placeholder::WholeNumber:
        return IsWholeNumber(value);
    case Placeholder::StartCount:
        // "10" and "0,10" pass. "1,2,3" has three items and fails. "1," fails because its empty
        // second item is not digits.
        return CountItems(value) <= 2 && AllItems(value, ',', IsDigits);
    case Placeholder::NameList:
        // "title,id" passes; "title, id" fails on the space.
        return AllItems(value, ',', IsName);
    case Placeholder::AnyText:
        return true;
    case Placeholder::Unknown:
        break;
    }
    return false;
}

constexpr bool MatchesAnyAlternative(std::string_view accepted, std::string_view value, bool ignoreCase = false) {
    // Tries each '|' alternative in turn. With accepted "top|<id>|<id,id,...>", the value "3,5"
    // fails "top" and "<id>" but passes "<id,id,...>".
    return AnyItem(accepted, '|', [value, ignoreCase](std::string_view alternative) {
        return MatchesAlternative(alternative, value, ignoreCase);
    });
}

constexpr bool MatchesEveryItem(std::string_view accepted, std::string_view value, bool ignoreCase) {
    return AllItems(value, ',', [accepted, ignoreCase](std::string_view item) {
        // Every comma item must match some alternative, and an empty item never matches. With
        // "c|p|h", "c,p" passes and "c,,p" fails; with ignoreCase, "C,P" also passes.
        return !item.empty() && MatchesAnyAlternative(accepted, item, ignoreCase);
    });
}

constexpr bool Accepts(const AttributeInfo& attribute, std::string_view value) {
    // Text is checked before emptiness, so only Text accepts "".
    if (attribute.kind == ValueKind::Text) return true;
    if (value.empty()) return false;
    switch (attribute.kind) {
    case ValueKind::Number:
        // With alternatives present, a plain number must match one of them, so a numeric range has
        // to be written with a placeholder such as <id>.
        return attribute.accepted.empty() ? IsWholeNumber(value) : MatchesAnyAlternative(attribute.accepted, value);
    case ValueKind::Choice:
    case ValueKind::ChoiceIgnoringCase:
        return MatchesAnyAlternative(attribute.accepted, value, attribute.kind == ValueKind::ChoiceIgnoringCase);
    case ValueKind::ChoiceList:
    case ValueKind::ChoiceListIgnoringCase:
        return MatchesEveryItem(attribute.accepted, value, attribute.kind == ValueKind::ChoiceListIgnoringCase);
    case ValueKind::Keywords:
        // Accepts the value when any alternative occurs in it, ignoring case: with
        // "image|commend", "Image commend" passes.
        return AnyItem(attribute.accepted, '|',
                       [value](std::string_view word) { return ContainsIgnoringCase(value, word); });
    case ValueKind::Text:
        break;
    }
    return true;
}

// ---- Lookups --------------------------------------------------------------

constexpr std::span<const TagInfo> EntriesNamed(std::string_view name) {
    // A binary search needs kTagTable sorted by name, which the static_assert below checks.
    // Entries of one name lie next to each other; an unknown name gives an empty span.
    const auto [first, last] = std::ranges::equal_range(kTagTable, name, std::less{}, &TagInfo::name);
    return std::span<const TagInfo>(first, last);
}

constexpr std::span<const FieldSet> SetsOfTag(std::string_view tag) {
    const auto [first, last] = std::ranges::equal_range(kFieldSetTable, tag, std::less{}, &FieldSet::tag);
    return std::span<const FieldSet>(first, last);
}

// Linear search returning the first match. EachNameOnce ensures there is at most one match per
// list.
constexpr const AttributeInfo* FindIn(std::span<const AttributeInfo> attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &AttributeInfo::name);
    return found == attributes.end() ? nullptr : &*found;
}

// ---- What the tables must hold ---------------------------------------------

static_assert(std::ranges::is_sorted(kTagTable, {}, &TagInfo::name), "FindTag searches by halves");
static_assert(std::ranges::is_sorted(kFieldSetTable, {}, &FieldSet::tag), "FindFieldSets searches by halves");

// A page kind has to pick one entry of a name (list, pagelist, field).
constexpr bool EntriesOfOneNameShareNoPageKind() {
    // The inner loop stops at the first different name, which relies on the table being sorted.
    // Overlapping page bits would let a page kind pick two entries.
    for (std::size_t i = 0; i < kTagTable.size(); ++i) {
        for (std::size_t j = i + 1; j < kTagTable.size() && kTagTable[j].name == kTagTable[i].name; ++j) {
            if ((kTagTable[i].pages & kTagTable[j].pages) != 0) return false;
        }
    }
    return true;
}
static_assert(EntriesOfOneNameShareNoPageKind());

// FindAttribute and FindFieldSets follow aliasOf one step.
constexpr bool AliasesNameOneTagThatIsNoAlias() {
    for (const TagInfo& tag : kTagTable) {
        if (tag.aliasOf.empty()) continue;
        const auto targets = EntriesNamed(tag.aliasOf);
        // The target must be exactly one entry that is not itself an alias, so following aliasOf
        // once always reaches the attributes.
        if (targets.size() != 1 || !targets.front().aliasOf.empty()) return false;
    }
    return true;
}
static_assert(AliasesNameOneTagThatIsNoAlias());

constexpr bool FieldSetsBelongToTags() {
    return std::ranges::all_of(kFieldSetTable, [](const FieldSet& set) {
        // "*" has no tag entry of its own and is exempt.
        return set.tag == "*" || !EntriesNamed(set.tag).empty();
    });
}
static_assert(FieldSetsBelongToTags());

// Field and attribute lists are joined from shared runs; a run put next to an
// entry of the same name would hide that entry from every lookup.
template <typename Row>
constexpr bool EachNameOnce(std::span<const Row> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[i].name == rows[j].name) return false;
        }
    }
    return true;
}
static_assert(std::ranges::all_of(kFieldSetTable, [](const FieldSet& set) { return EachNameOnce(set.fields); }),
              "a field set names a field twice");
static_assert(EachNameOnce(std::span<const AttributeInfo>(kCommonAttributes)) &&
                  std::ranges::all_of(kTagTable, [](const TagInfo& tag) { return EachNameOnce(tag.attributes); }),
              "a tag reads an attribute twice");

// Every placeholder is one IsAcceptedValue knows, choices have something to
// choose from, and every default is a value the attribute accepts.
constexpr bool AttributeIsConsistent(const AttributeInfo& attribute) {
    // Each '|' alternative that looks like a placeholder must be one PlaceholderOf names.
    const bool placeholdersKnown = AllItems(attribute.accepted, '|', [](std::string_view alternative) {
        return !IsPlaceholder(alternative) || PlaceholderOf(alternative) != Placeholder::Unknown;
    });
    const bool isChoice = attribute.kind != ValueKind::Text && attribute.kind != ValueKind::Number;
    // A choice kind with nothing accepted could never accept a value, and a default is checked
    // with the same Accepts a template value gets.
    return placeholdersKnown && (!isChoice || !attribute.accepted.empty()) &&
           (attribute.defaultValue.empty() || Accepts(attribute, attribute.defaultValue));
}

constexpr bool AttributesAreConsistent() {
    return std::ranges::all_of(kCommonAttributes, AttributeIsConsistent) &&
           std::ranges::all_of(kTagTable, [](const TagInfo& tag) {
               return std::ranges::all_of(tag.attributes, AttributeIsConsistent);
           });
}
static_assert(AttributesAreConsistent());

// Tags written single have no inner text to read.
static_assert(std::ranges::all_of(kTagTable, [](const TagInfo& tag) {
    return tag.form != TagForm::Single || tag.inner == InnerReading::None;
}));

// Attributes that no handler reads but that DedeCMS's own templates, and
// designers after them, write as notes: known, so that they are not taken
// for misspellings.
struct UnreadAttribute {
    std::string_view tag;
    AttributeInfo attribute;
};
// Searched last by FindAttribute, and only for the tag named here, so "perpage" is known on list
// and unknown elsewhere.
constexpr UnreadAttribute kUnreadAttributes[] = {
    {"field", {"alt", "", "", ValueKind::Text, "不读取：DedeCMS 自带的模板用它给字段写说明（如 alt='图片输出区'），对输出没有作用。"}},
    {"list", {"perpage", "", "", ValueKind::Text,
              "不读取：旧模板里的写法；列表页的每页条数用 pagesize，搜索页的每页条数来自搜索网址的 pagesize 参数。"}},
};

// Every name's entries and field sets in hash tables, built on first use: the
// checker looks up each tag of a template, and a binary search over the names
// costs several string comparisons each time.
class NameIndex {
public:
    NameIndex() {
        // Walks the sorted table one name at a time by jumping over its whole group. For example,
        // three list entries starting at i add one key and move i forward by 3. The keys view the
        // constant tables, so they stay valid.
        for (std::size_t i = 0; i < kTagTable.size();) {
            const std::span<const TagInfo> entries = EntriesNamed(kTagTable[i].name);
            tags_.emplace(kTagTable[i].name, entries);
            i += entries.size();
        }
        for (const auto& [name, entries] : tags_) {
            // An alias is keyed by its own name but holds its target's field sets. Names without
            // any sets are left out, and FieldSets then searches the table by the name itself.
            const std::string_view target = entries.front().aliasOf.empty() ? name : entries.front().aliasOf;
            const std::span<const FieldSet> sets = SetsOfTag(target);
            if (!sets.empty()) fieldSets_.emplace(name, sets);
        }
    }

    std::span<const TagInfo> Tags(std::string_view name) const {
        const auto it = tags_.find(name);
        return it == tags_.end() ? std::span<const TagInfo>{} : it->second;
    }

    // A name with a field set and no tag entry (none today) falls back to the table.
    std::span<const FieldSet> FieldSets(std::string_view name) const {
        const auto it = fieldSets_.find(name);
        return it == fieldSets_.end() ? SetsOfTag(name) : it->second;
    }

private:
    std::unordered_map<std::string_view, std::span<const TagInfo>> tags_;
    std::unordered_map<std::string_view, std::span<const FieldSet>> fieldSets_;
};

const NameIndex& Index() {
    // Built once, on the first call; every later FindTag and FindFieldSets reuses the same maps.
    static const NameIndex index;
    return index;
}

}  // namespace

std::span<const TagInfo> AllTags() { return kTagTable; }

std::span<const TagInfo> FindTag(std::string_view name) { return Index().Tags(name); }

// Only [field:] reading and whole-template reading count. Pattern replacement and PHP are not read
// as tags.
InnerTextUse InnerTextUseOf(const TagInfo& tag) {
    switch (tag.inner) {
        case InnerReading::Fields: return InnerTextUse::FieldTags;
        case InnerReading::Template: return InnerTextUse::Page;
        case InnerReading::None:
        case InnerReading::Replaced:
        case InnerReading::Code:
            return InnerTextUse::NotRead;
    }
    return InnerTextUse::NotRead;
}

std::span<const AttributeInfo> CommonAttributes() { return kCommonAttributes; }

const AttributeInfo* FindAttribute(const TagInfo& tag, std::string_view name) {
    // The order of the lookups matters: the tag's own entry shadows its alias target and the
    // common attributes, and the unread notes are reached only when nothing else matches. For
    // example, "alt" on field resolves only through kUnreadAttributes.
    if (const AttributeInfo* own = FindIn(tag.attributes, name)) return own;
    if (!tag.aliasOf.empty()) {
        for (const TagInfo& target : EntriesNamed(tag.aliasOf)) {
            if (const AttributeInfo* inherited = FindIn(target.attributes, name)) return inherited;
        }
    }
    if (const AttributeInfo* common = FindIn(kCommonAttributes, name)) return common;
    for (const UnreadAttribute& unread : kUnreadAttributes) {
        if (unread.tag == tag.name && unread.attribute.name == name) return &unread.attribute;
    }
    return nullptr;
}

std::span<const FieldSet> AllFieldSets() { return kFieldSetTable; }

std::span<const FieldSet> FindFieldSets(std::string_view tag) { return Index().FieldSets(tag); }

bool IsAcceptedValue(const AttributeInfo& attribute, std::string_view value) { return Accepts(attribute, value); }

}  // namespace zentaro::dedecms
