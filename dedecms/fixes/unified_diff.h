// The changes the fixes make to a file, as a unified diff (`diff -u` with
// the labels a/<path> and b/<path>), for --fix --dry-run. The hunks are built
// from the edits themselves, not by comparing the two texts, so the time is
// linear in the file's size however many edits there are.
#pragma once

#include "dedecms/checks/text_edits.h"

#include <ostream>
#include <span>
#include <string_view>

namespace zentaro::dedecms {

// Lines of context around each change, as `diff -u` has by default.
inline constexpr std::size_t kDiffContextLines = 3;

// Writes the diff between `before` and ApplyEdits(before, edits): the two
// header lines "--- a/<path>" and "+++ b/<path>" (`path` as the user gave it,
// best relative, as `patch -p1` then finds the file), then hunks with three lines of context; changes at most six
// lines apart share a hunk. Lines are written with their own bytes (a CRLF
// line ends in "\r\n", GBK stays GBK); a last line without a newline is
// followed by "\ No newline at end of file". Nothing is written when the
// edits change nothing.
void WriteUnifiedDiff(std::string_view path, std::string_view before, std::span<const TextEdit> edits,
                      std::ostream& out);

}  // namespace zentaro::dedecms
