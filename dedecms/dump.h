// What the engine reads from a template, one JSON object per line: each kept
// tag with its name, attributes, inner text and byte range, in the engine's
// order; and, when the engine stops at a tag with no end, a last line naming
// it. The same lines the engine's own parser gives through our comparison
// script.
#pragma once

#include <ostream>
#include <string_view>

namespace zentaro::dedecms {

struct TagSyntax;

// `fileBytes` is the template file as stored; the engine's reading of it
// (EngineText) is what gets printed.
void WriteDump(std::string_view fileBytes, const TagSyntax& syntax, std::ostream& out);

}  // namespace zentaro::dedecms
