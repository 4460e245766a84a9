// What DedeCMS 5.7.88 knows of its template tags: every tag of its tag library
// and engine, their aliases, attributes (defaults, accepted values), whether a
// tag is written single or as a block, the page kinds where it runs, and the
// [field:] names its inner text can use. Constant tables, no window system;
// the checker and the windows read the same data.
#pragma once

#include "dedecms/reading/nested_texts.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace zentaro::dedecms {

// The page kinds whose page class runs a tag, as bit flags.
enum PageKind : std::uint32_t {
    kIndexPage = 1u << 0,     // home page, JS fragments
    kCoverPage = 1u << 1,     // channel cover page
    kListPage = 1u << 2,      // channel list page
    kSgListPage = 1u << 3,    // list page of a single-table model
    kArticlePage = 1u << 4,   // content page
    kSgPage = 1u << 5,        // single page
    kSpecialPage = 1u << 6,   // special-topic list page
    kTagPage = 1u << 7,       // TAG page
    kFreeListPage = 1u << 8,  // free list page
    kSitemapPage = 1u << 9,   // site map
    kSearchPage = 1u << 10,   // search results
    kRssPage = 1u << 11,      // RSS template
    kInnerText = 1u << 12,    // only inside a block tag's inner text
    kStoredData = 1u << 13,   // not a template: a format stored in field values
};
using PageKinds = std::uint32_t;
inline constexpr PageKinds kEveryPage = (1u << 12) - 1;  // every page kind above kInnerText
inline constexpr PageKinds kEverywhere = kEveryPage | kInnerText;
// The page kinds where the tag library (include/taglib) runs: all but the
// search and RSS pages, which call only the few tags they need themselves.
inline constexpr PageKinds kTagLibraryPages = kEveryPage & ~(kSearchPage | kRssPage);

// How a tag is meant to be written.
enum class TagForm : unsigned char {
    Single,  // {dede:x/}; inner text ignored
    Block,   // {dede:x}...{/dede:x}; needs inner text
    Either,  // inner text used when given, else a default template
};

// How the tag's own handler reads its inner text. The common runphp
// attribute reads the inner text of any tag as PHP; that is not counted here.
enum class InnerReading : unsigned char {
    None,      // not read (single tags), or read as a plain value (the stored img, link)
    Fields,    // parsed again with [field:...] tags; FindFieldSets(name) gives the names
    Template,  // parsed again as a whole {dede:...} template (channelartlist). mytag and
               // include are single: what they parse is kept in the admin or in a file.
    Replaced,  // a few fixed [field:x] texts replaced by pattern (flink, flinktype, foreach)
    Code,      // run as PHP (php)
};

// How an attribute's value is checked.
enum class ValueKind : unsigned char {
    Text,        // anything
    Number,      // a whole number, possibly negative
    Choice,      // one of the accepted alternatives
    ChoiceList,  // one or more accepted alternatives separated by commas
    // The same, in any case: the handler lower-cases the value, or hands it
    // to MySQL, which compares without case (sort keys, directions, flags).
    ChoiceIgnoringCase,
    ChoiceListIgnoringCase,
    // The handler looks for each alternative as a word anywhere in the value,
    // in any case ("image.commend", "Image commend"): accepted when at least
    // one is there.
    Keywords,
};

struct AttributeInfo {
    std::string_view name;
    std::string_view defaultValue;  // empty: no default
    // Accepted values in the facts' notation: literals and placeholders joined
    // by '|', e.g. "desc|asc", "top|<id>|<id,id,...>", "<model id>"; empty for
    // free text or numbers. Placeholders: <id> a whole number >= 0, <id,id,...>
    // such numbers separated by commas, <model id> and <type id> a whole number
    // (may be negative), <start,count> one or two numbers >= 0 separated by a
    // comma, <field,field,...> names separated by commas, <any> <name>
    // <column> any text.
    std::string_view accepted;
    ValueKind kind = ValueKind::Text;
    std::string_view meaning;  // a short Chinese sentence for designers
};

struct TagInfo {
    std::string_view name;
    std::string_view aliasOf;  // the tag whose attributes and fields apply in full; empty if none
    std::string_view handler;  // where DedeCMS handles it, e.g. "taglib:arclist.lib.php"
    PageKinds pages = 0;
    TagForm form = TagForm::Single;
    InnerReading inner = InnerReading::None;
    // False for names that are not typed into templates: the content-model
    // field renderers ("channel/img") and the stored data formats ("img").
    bool writtenInTemplates = true;
    // Written with its name attribute after a dot ({dede:field.title/},
    // {dede:global.cfg_webname/}) rather than as name='…'.
    bool nameAfterDot = false;
    std::string_view meaning;
    std::span<const AttributeInfo> attributes;
};

struct FieldInfo {
    std::string_view name;
    std::string_view meaning;
};

// The [field:NAME/] names one block tag fills (or, for the tag "field", the
// {dede:field.NAME/} names of a page kind; for channelartlist, whose inner
// text is a whole template, its {dede:field.NAME/} and {dede:global.NAME/}
// names). The set of the tag "*" holds what every inner template accepts; its
// name "global.xxx" stands for any [field:global.NAME/].
struct FieldSet {
    std::string_view tag;
    PageKinds pages = kEverywhere;  // the page kinds this set belongs to
    // True when the handler fills further names that depend on the site
    // (a model's list fields, SQL columns, ...): unknown names are then not
    // certainly wrong.
    bool open = false;
    std::span<const FieldInfo> fields;
};

// Every tag entry, sorted by name, then page kinds. A name may appear more
// than once when its attributes differ by page kind (list, pagelist, field);
// the entries of one name never share a page kind, so a page kind picks one.
// The attributes of every tag ("*" in the facts) are CommonAttributes().
std::span<const TagInfo> AllTags();

// The entries of that name (exact, lower-case), or an empty span. An alias
// returns its own entry; follow aliasOf for the attributes and fields.
std::span<const TagInfo> FindTag(std::string_view name);

// What the page engine reads in the inner text of a tag with this entry:
// [field:] tags, a page of its own, or no tags (ReadAgainAs).
InnerTextUse InnerTextUseOf(const TagInfo& tag);

// The attributes every tag accepts (function, runphp, source).
std::span<const AttributeInfo> CommonAttributes();

// The attribute of that name read by this tag (its alias target included),
// or by every tag; null when the tag does not read it.
const AttributeInfo* FindAttribute(const TagInfo& tag, std::string_view name);

// Every field set (sorted by tag, then page kinds), and those of one tag
// name (aliases resolved: artlist gives arclist's; "*" gives the rules of
// every inner template).
std::span<const FieldSet> AllFieldSets();
std::span<const FieldSet> FindFieldSets(std::string_view tag);

// Whether a value is one the attribute accepts (always true for Text).
// Literals match exactly, case included; the value is taken as the engine
// keeps it (surrounding spaces already trimmed). An empty value is accepted
// for Text only: some handlers take an empty value as the default and others
// put it straight into a query, and a checker cannot tell which from here.
// A ChoiceList value is one or more alternatives joined by commas, without
// spaces (the engine splits on the comma alone).
bool IsAcceptedValue(const AttributeInfo& attribute, std::string_view value);

}  // namespace zentaro::dedecms
