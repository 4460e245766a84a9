// Where one offset of a template stands in the engine's reading of it: the
// tag whose attribute text holds it, and the blocks whose inner text holds
// it. For an editor asking what the caret is in, answered by the readers the
// checks use, so that the editor and the checks never disagree on where a tag
// or a block ends.
//
// A text being typed often holds a tag without its end yet, where the engine
// stops reading. From there the text is read as far as the offset only, the
// way it will read once the writer finishes: a tag whose attribute text runs
// up to the offset is the tag being written; one whose attribute text closed
// before it is a block whose closing tag is still to come.
#pragma once

#include "dedecms/reading/attribute_reader.h"
#include "dedecms/reading/template_engine.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

struct PlacedTag {
    std::size_t start = 0;  // the opening '{' (or '[' of a [field:] tag)
    bool field = false;     // a [field:] tag in a block's inner text
    std::string name;       // lower-cased, before any dot: "field" of {dede:field.title/}
    ByteRange head;         // the attribute text, the name as written first: up to its '}' or to the offset
    HeadReading reading;    // the attribute text as the engine's reader reads it
    bool finished = true;   // false: read up to the offset only (see above)
};

struct TextPlace {
    // Blocks whose inner text (or, the last, whose closing tag) holds the
    // offset, outermost first.
    std::vector<PlacedTag> blocks;
    std::optional<PlacedTag> tag;   // the tag whose attribute text holds the offset (from its name to its '}')
    // The offset stands in the name of a closing tag ("{/dede:arc|"): the
    // name as written so far.
    std::optional<ByteRange> closingName;
};

// `text` is the template as the engine holds it (tags are ASCII, so UTF-8
// text serves as well as the stored bytes); `engine` the one that reads it.
// `readFrom`: a place at or before `offset` where the engine's reading of the
// top level is known to stand (the end of a tag it read there, say from the
// TopLevelTagEnds of this very text); reading starts there rather than at the start,
// which gives the same answer, since the reading after a tag's end depends
// on nothing before it.
TextPlace PlaceAt(std::string_view text, std::size_t offset, TemplateEngine engine, std::size_t readFrom = 0);

// The ends of the tags the engine reads at the top level of `text`, in
// order: each a place PlaceAt can read from. Attribute texts are not read,
// so this costs a small part of a check.
std::vector<std::size_t> TopLevelTagEnds(std::string_view text, TemplateEngine engine);

}  // namespace zentaro::dedecms
