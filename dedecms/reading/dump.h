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

// The same lines for the second engine (DedeTemplate, see member_reader.h), as
// the engine's own parser gives them through dedeparse2.php: the file's bytes
// as they are, if/ifN inner texts with "{else}" replaced. `hex` prints every
// string (name, attribute keys and values, inner text, the stop's name) as
// lowercase hex of its bytes.
void WriteMemberDump(std::string_view fileBytes, bool hex, std::ostream& out);

}  // namespace zentaro::dedecms
