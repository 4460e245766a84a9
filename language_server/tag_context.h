// Where the caret stands in DedeCMS's tag syntax, for hover and completion:
// in a tag's name, an attribute's name or value, after "{/dede:", in a
// [field:] name, and in which block. Answered from the engine's reading
// (dedecms/reading/text_place.h); tags are ASCII, so the UTF-8 text serves.
#pragma once

#include "dedecms/reading/attribute_reader.h"
#include "dedecms/reading/template_engine.h"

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

// The innermost block whose inner text holds the caret: its name (empty when
// there is none), where it starts and its attributes as the engine keeps them.
struct OpenBlock {
    std::string name;
    std::size_t start = 0;
    std::vector<dedecms::Attribute> attributes;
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
    std::size_t tagStart = 0;  // TagName to Value, Field: the tag's '{' or '['
    std::string attribute;  // Value: whose value
    std::size_t tokenBegin = 0, tokenEnd = 0;  // the word the caret is in
    std::vector<WrittenItem> written;          // the tag's attributes (TagName, Attribute, Value)
    OpenBlock block;                           // the block around the caret
};

// `readFrom`: see dedecms::PlaceAt.
TagContext ContextAt(std::string_view text, std::size_t offset, dedecms::TemplateEngine engine,
                     std::size_t readFrom = 0);

}  // namespace zentaro::lsp
