// Where the caret stands in DedeCMS's tag syntax, read from the editor's
// text around it: in a tag's name, an attribute's name or value, after
// "{/dede:", in a [field:] name. Tags are ASCII, so the UTF-8 text serves.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::lsp {

// One attribute of a tag's attribute text as written.
struct WrittenItem {
    std::string key;  // lower case, as the engine keeps it
    std::size_t keyBegin = 0, keyEnd = 0;
    bool hasValue = false;
    std::size_t valueBegin = 0, valueEnd = 0;  // inside the quotes
};

struct TagContext {
    enum class Kind : unsigned char {
        None,
        TagName,      // {dede:na|
        DotName,      // {dede:field.ti|  (`tag` is field or global)
        ClosingName,  // {/dede:|
        Attribute,    // {dede:arclist ro|
        Value,        // {dede:arclist orderby='pu|
        Field,        // [field:ti|
    };
    Kind kind = Kind::None;
    std::string tag;        // lower case
    std::string attribute;  // Value: whose value
    std::size_t tokenBegin = 0, tokenEnd = 0;  // the word the caret is in
    std::vector<WrittenItem> written;          // the tag's attributes (TagName, Attribute, Value)
};

TagContext ContextAt(std::string_view text, std::size_t offset);

// The innermost block tag open at `offset` ({dede:x ...} not closed by
// "/}" nor by its {/dede:x} before it): its name and where it starts, or an
// empty name.
struct OpenBlock {
    std::string name;
    std::size_t start = 0;
};
OpenBlock InnermostOpenBlock(std::string_view text, std::size_t offset);

// The attributes written in the head of the tag starting at `start` ("{dede:").
std::vector<WrittenItem> HeadItemsAt(std::string_view text, std::size_t start);

}  // namespace zentaro::lsp
