// What the output box's live check shows of a piece of text: how bad it is,
// how many findings there are, and the first of them in words with their
// hints.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentaro {

enum class CheckLevel : unsigned char {
    Empty,     // nothing to check
    Clean,     // no finding
    Warnings,  // warnings only
    Errors,    // at least one error
};

struct ListedFinding {
    std::string line;                // "D004 message"
    std::vector<std::string> notes;  // its hint, fix and suggestions, as zentaro-check prints them
    friend bool operator==(const ListedFinding&, const ListedFinding&) = default;
};

struct CheckSummary {
    CheckLevel level = CheckLevel::Empty;
    int count = 0;                        // errors and warnings
    std::vector<ListedFinding> findings;  // the first kMaxListedFindings in text order
};

// A huge pasted text can hold thousands of findings; a tooltip lists these
// few and says how many more there are.
inline constexpr int kMaxListedFindings = 20;

// Judges `text` (UTF-8, line breaks as LF) as a piece of a template, as
// dedecms::CheckPiece does: its fixes verified. Safe to call from any thread.
CheckSummary SummarizeFragment(std::string_view text);

}  // namespace zentaro
