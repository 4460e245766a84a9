// Finds the suppression comments of a template in its bytes, in one pass:
//   <!-- zentaro-check-disable-next-line D102 -->
//   <!-- zentaro-check-disable D101,D102 --> ... <!-- zentaro-check-enable -->
//   <!-- zentaro-check-disable-file D108 -->
// The markers are ASCII and never part of a GBK or UTF-8 character, so bytes
// are searched without decoding; only the code lists are read character by
// character, to split them at full-width commas too. Any such comment counts,
// wherever it stands (also inside a {dede:} tag's attribute text): it is an
// HTML comment in the bytes either way, and a rule about where it may stand
// would be one more thing for a designer to get wrong.
#pragma once

#include "dedecms/reading/attribute_reader.h"
#include "text/text_locator.h"

#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

enum class SuppressionKind : unsigned char { NextLine, Disable, Enable, File };

struct SuppressionCode {
    std::string written;  // as written, decoded to UTF-8
    std::string code;     // upper-cased ASCII, e.g. "D102"
    ByteRange range;
};

struct SuppressionComment {
    SuppressionKind kind = SuppressionKind::Disable;
    ByteRange comment;  // from "<!--" to just after "-->"
    ByteRange name;     // "zentaro-check-disable"
    std::vector<SuppressionCode> codes;  // in the order written; may be empty
};

// A comment that starts like a suppression comment but cannot be one.
struct MalformedSuppression {
    ByteRange name;        // what was written after "<!--"
    std::string written;   // the same, decoded
    bool unclosed = false; // no "-->" after it; else the directive is unknown
};

struct SuppressionScan {
    std::vector<SuppressionComment> comments;  // in order of position
    std::vector<MalformedSuppression> malformed;
};

// Time linear in the file's size.
SuppressionScan FindSuppressionComments(const text::TextLocator& locator);

}  // namespace zentaro::dedecms
