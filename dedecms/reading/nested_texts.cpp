/*
 * Decides how a block's inner text is read again: with which tag syntax, one level deeper.
 */
#include "dedecms/reading/nested_texts.h"

namespace zentaro::dedecms {

std::optional<NestedText> ReadAgainAs(InnerTextUse use, int depth) {
    switch (use) {
        case InnerTextUse::FieldTags: return NestedText{&kFieldTags, depth + 1};
        case InnerTextUse::Page:
            // A page at depth 7 yields depth 8; at depth 8, nothing.
            if (depth < kMaxPageDepth) return NestedText{&kDedeTags, depth + 1};
            return std::nullopt;
        case InnerTextUse::NotRead: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace zentaro::dedecms
