// What DedeCMS will do with each part of a template, for showing it shaded:
// the tags it reads, the text a tag swallows, the tags it skips and prints as
// they are, and everything it prints raw after it stops reading.
#pragma once

#include "dedecms/reading/attribute_reader.h"
#include "dedecms/reading/tag_reader.h"

#include <string_view>
#include <vector>

namespace zentaro::dedecms {

enum class EngineSpanKind : unsigned char {
    Tag,        // a tag as the engine reads it: a single tag, or a block's start and closing tags
    FieldTag,   // a [field:] tag in the inner text of a block
    Swallowed,  // text a tag takes in up to an end it was not written with
    Skipped,    // a tag the engine drops: the page shows it as written
    AfterStop,  // from where the engine stopped reading tags to the end: printed as written
};

struct EngineSpan {
    EngineSpanKind kind;
    ByteRange range;
    friend bool operator==(const EngineSpan&, const EngineSpan&) = default;
};

// The spans of a template file (its bytes as stored), in order, not overlapping.
std::vector<EngineSpan> ReadEngineView(std::string_view fileBytes);

// The spans of a piece of template text (UTF-8), read as the piece check
// reads it (fragment_check.h): less what only the rest of a template would
// settle (a start tag whose end is not in the piece); [field:] tags of a
// piece without {dede:} tags read as a block's inner text.
std::vector<EngineSpan> ReadPieceEngineView(std::string_view piece);

// Whether a kept tag's inner text is text it swallowed rather than a block's
// inner text: ended by a "/}" after a bare close character, or written as a
// single tag and read on to a closing tag of its name.
bool SwallowsInnerText(std::string_view file, const ReadTag& tag);

}  // namespace zentaro::dedecms
