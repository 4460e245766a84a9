// Which texts of a template the page engine reads for tags: the file itself
// and, inside it, the inner texts a block's handler reads again — with
// [field:] tags once per record, or (channelartlist) as a page of its own,
// which may hold such blocks in turn. The check and the shaded view both
// descend by this rule, so they agree on what is read and how deep.
#pragma once

#include "dedecms/reading/tag_syntax.h"

#include <optional>

namespace zentaro::dedecms {

// What a block's handler does with its inner text (the inventory says which
// for each tag).
enum class InnerTextUse : unsigned char {
    NotRead,    // printed, replaced, run as code, or ignored: no tags read in it
    FieldTags,  // read with [field:] tags, once per record
    Page,       // read as a page of {dede:} tags
};

// Pages read inside pages go this deep at most (the template's own text is
// depth 0). The engine's own nesting stays shallow; a made-up file must not
// take the stack.
inline constexpr int kMaxPageDepth = 8;

struct NestedText {
    const TagSyntax* syntax;
    int depth;
};

// How a kept block's inner text is read again, for a block in a page at
// `depth` whose handler makes `use` of it; nothing when no tags are read in
// it. [field:] texts hold no blocks, so they are read at any depth.
std::optional<NestedText> ReadAgainAs(InnerTextUse use, int depth);

}  // namespace zentaro::dedecms
