// Edits to a template's bytes, as the fixes make them: each replaces one byte
// range of the original with new bytes (an empty range inserts). Everything
// outside the edited ranges is kept byte for byte, so that the file's
// encoding (GBK stays GBK), its line ends and its final newline (or the lack
// of one) stay as they were.
#pragma once

#include "dedecms/reading/attribute_reader.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

struct TextEdit {
    ByteRange range;          // of the original bytes, [begin, end)
    std::string replacement;  // written in its place, in the file's own encoding
    friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

// The edits that can be applied together, in order, and those that cannot.
struct EditPlan {
    std::vector<TextEdit> kept;     // sorted, not overlapping, within the text
    std::vector<TextEdit> dropped;  // overlapping a kept one, or past the end
};

// Sorts the edits by where they start (insertions before a replacement at the
// same place, equal ones in the order given) and keeps each one that starts
// at or after the end of the one kept before it. An edit that overlaps an
// earlier one, or whose range is reversed or reaches past `size`, is dropped:
// the fixer reports those as not fixed rather than guessing how two fixes of
// the same bytes combine.
EditPlan PlanEdits(std::vector<TextEdit> edits, std::size_t size);

// The bytes with the edits applied. The edits are taken in the order given,
// by the same rule as PlanEdits without the sorting: an edit that starts
// before the end of the one applied before it (so also one out of order), or
// that is reversed or reaches past the end, is left out; pass PlanEdits'
// `kept` to know beforehand exactly what is applied.
std::string ApplyEdits(std::string_view bytes, std::span<const TextEdit> edits);

// The same edits made in `text` itself, without a second copy of it (a check
// of a large file then needs the file's bytes once, not twice). `edits` must
// be PlanEdits' `kept` (sorted, apart, within the text). Returns the edits
// that, made in place in their turn, give back the original byte for byte.
// Growing the text may reallocate it: reserve room beforehand to avoid that.
std::vector<TextEdit> ApplyEditsInPlace(std::string& text, std::span<const TextEdit> edits);

// Where the byte at `offset` of the original stands once the edits are
// applied (the same edits, by the same rule, as ApplyEdits). A byte inside a
// replaced range is gone: it maps to where the replacement starts. An
// insertion at `offset` goes before that byte. `offset` may be the text's
// size (its end). `originalSize` is the original's size, for the rule.
std::size_t MapOffset(std::size_t offset, std::span<const TextEdit> edits, std::size_t originalSize);

}  // namespace zentaro::dedecms
