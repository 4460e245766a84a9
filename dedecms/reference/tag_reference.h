// The tag reference: every tag of the inventory as a designer looks it up
// (grouped by the pages where it works, searchable by name, alias, meaning and
// attribute), the value each attribute takes (a choice, flag letters or free
// text), and the composer that writes a tag exactly as DedeCMS reads it. No
// window system; the reference window shows what these functions give.
#pragma once

#include "dedecms/inventory/inventory.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

// One heading of the reference's list: the page kinds it stands for and the
// tags that work there (each tag name once per group, sorted by name; a tag
// may be under more than one heading). Tags not typed into templates are
// left out; an alias is listed as a tag of its own (its entry's aliasOf
// names the tag it stands for).
struct ReferenceGroup {
    std::string_view title;  // a few Chinese words, e.g. "所有页面", "列表页"
    PageKinds pages = 0;
    std::vector<const TagInfo*> tags;
};
// The groups in the order shown; made once, kept for the program's life.
std::span<const ReferenceGroup> ReferenceGroups();

// Where a tag works, in words: "列表页、专题页", a whole set by its name
// ("除搜索页、RSS 模板外的所有页面"), kinds in the inventory's order.
std::string PagesInWords(PageKinds pages);

// How a tag is written, in words ("单标签 {dede:…/}").
std::string_view FormInWords(TagForm form);

// The attributes a tag's table lists, in the table's order: the tag's own
// (its alias target's), then the common ones a designer may use without a
// finding (function; not runphp, which the default configuration disables).
std::vector<const AttributeInfo*> ReferenceAttributes(const TagInfo& tag);

// How a value is filled in.
enum class ValueControl : unsigned char {
    Text,     // a plain field
    Choice,   // a drop-down of `options`; `editable` when other values are accepted too
    // One check box per option, the ticked ones joined by commas in the
    // options' order: for attributes that take several values at once (flag
    // letters, pagelist's listitem, arclist's type).
    Several,
};
struct ValueInput {
    ValueControl control = ValueControl::Text;
    std::vector<std::string_view> options;  // the literal alternatives, in the facts' order
    bool editable = false;                  // placeholders such as <id> accepted as well
};
ValueInput ValueInputOf(const AttributeInfo& attribute);

// A typical inner text for a block tag (a line a designer would start from,
// e.g. "<li><a href='[field:arcurl/]'>[field:title/]</a></li>" for arclist);
// empty for a single tag.
std::string TypicalInnerText(const TagInfo& tag);

// The [field:] names the tag's inner text can use (its alias target's), each
// once, in the inventory's order.
std::vector<const FieldInfo*> InnerFieldNames(const TagInfo& tag);

// Tags matching what a designer types: every word of `query` (split on
// spaces) in the tag's name, an alias, its meaning, or an attribute's name,
// ASCII case ignored. Best first: name starts with the query, then name
// contains it, then alias, attribute name, meaning. Each tag name once. An
// empty query matches nothing.
struct TagMatch {
    const TagInfo* tag = nullptr;
    enum class By : unsigned char { Name, Alias, Attribute, Meaning } by = By::Name;
    std::string_view what;  // the alias or attribute name that matched; empty otherwise
};
std::vector<TagMatch> SearchTags(std::string_view query);

// The tag written in DedeCMS syntax: `values` runs parallel to
// ReferenceAttributes(tag); only non-empty values are written, in that order,
// each as name='value' (double quotes when the value holds a single quote).
// A single tag ends in "/}"; a block (or a tag read either way, given inner
// text) is {dede:name ...}inner{/dede:name}. Tags whose name is usually
// written after a dot ({dede:field.title/}) are written that way.
std::string ComposeTag(const TagInfo& tag, std::span<const std::string> values, std::string_view inner);

// One attribute as ComposeTag writes it: a space, the name, '=' and the value
// quoted so that the engine reads it back whole (see tag_compose.cpp for a
// value holding both kinds of quote).
std::string ComposeAttribute(std::string_view name, std::string_view value);

}  // namespace zentaro::dedecms
