// The whole text of a page template, checked as PageTextChecker checks it; a
// large one in parts read side by side on the machine's cores.
//
// The engine reads a page from tag to tag, and what a tag reads depends only
// on the text from its start on. So a part started at a later tag reads what
// one reading from the top would, from the first place where both stand
// after the same tag with nothing held over (TextChecker::CleanPlace). Each
// part reads until it meets such a place of the next part, and takes the
// next part's findings and reading from there. Where none is met (a reading
// that stops, or a block that never closes), the part reads on to the end
// itself. The findings and the recorded reading are those of one reading
// from the top, in the same order.
#pragma once

#include "dedecms/checks/check_context.h"

#include <cstddef>

namespace zentaro::dedecms {

// Below this many bytes a part costs more to start than it saves.
inline constexpr std::size_t kMinPartBytes = 256 << 10;

// Checks `context`'s whole file as the top level of a page template.
// `cores`: how many parts may be read at once (0: as many as the machine
// has); a part holds at least `minPartBytes`. Returns how many parts besides
// the first had their reading taken.
std::size_t CheckPageText(CheckContext& context, std::size_t cores = 0, std::size_t minPartBytes = kMinPartBytes);

}  // namespace zentaro::dedecms
