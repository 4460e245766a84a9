// What DedeCMS will do with each part of a template, for showing it shaded:
// the tags it reads, the text a tag swallows, the tags it skips and prints as
// they are, and everything it prints raw after it stops reading.
#pragma once

#include "attribute_reader.h"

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

}  // namespace zentaro::dedecms
