// Words typed into or deleted from a page's plain text, between its tags,
// change nothing any check reads: not a tag, a closing tag, a comment, a
// script's bounds nor a line number. The findings of the text before such an
// edit, moved by its size, are then the findings of the text after it, and a
// keystroke in a large template is answered without reading it again.
//
// What counts as plain is narrow on purpose (see PlainEditRules in the .cpp):
// letters, digits, spaces and UTF-8 characters, outside every tag the engine
// read, every HTML tag and comment, and away from any brace on their line.
// Anything else is checked again from the start. A test types and deletes at
// random places of real templates and compares with a whole check.
#pragma once

#include "dedecms/checks/checker.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

// `before` with its bytes [removed) replaced by after's bytes [inserted).
struct ByteEdit {
    ByteRange removed;   // in before
    ByteRange inserted;  // in after
};

// The one edit between two texts: what lies between their common start and
// their common end (empty ranges when the texts are the same).
ByteEdit DifferenceOf(std::string_view before, std::string_view after);

struct CheckedBytes {
    std::vector<Finding> findings;  // as CheckFileWithoutFixes gives them
    EngineReading reading;          // as it recorded
};

// The findings and reading of `after`, when `edit` (made to `before`, whose
// check gave `findings` and `reading`) is plain; nothing when the text must
// be checked again. Both texts are in `encoding`, checked with one set of
// options.
std::optional<CheckedBytes> CheckAfterPlainEdit(std::string_view before, std::string_view after, const ByteEdit& edit,
                                                text::Encoding encoding, const std::vector<Finding>& findings,
                                                const EngineReading& reading);

}  // namespace zentaro::dedecms
