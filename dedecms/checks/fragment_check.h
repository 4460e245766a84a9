// Checks a piece of template text rather than a whole template: the text a
// designer is about to paste, such as the output box's — a start tag alone, a
// closing tag alone, a few attributes ("  row='10'"), a field tag. A piece is
// judged as a piece: what may be completed by the text around it (a block's
// end, a block's start) is fine; what is wrong whatever surrounds it is
// reported (a closing tag the engine does not recognise, a tag that swallows
// text inside the piece, an unknown tag, attribute or value, a malformed
// attribute).
#pragma once

#include "dedecms/checks/check_table.h"

#include <string_view>
#include <vector>

namespace zentaro::dedecms {

// `text` is UTF-8. Findings are errors and warnings only, sorted by position.
std::vector<Finding> CheckFragment(std::string_view text);

// A piece of only [field:] tags, no {dede:} tag: read as the inner text of a
// block would be.
bool IsFieldPiece(std::string_view text);

// A few attributes and nothing else, checked as attributes: "  row='10'".
bool IsAttributePiece(std::string_view text);

}  // namespace zentaro::dedecms
