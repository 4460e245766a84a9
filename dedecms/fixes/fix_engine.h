// Safe fixes, verified before they are offered, and applied until none is
// left. A fix is safe when, after it, DedeCMS reads the text as it clearly
// meant and nothing else changes:
//  1. the fixed text is read again, as the engine reads it;
//  2. the finding is gone;
//  3. no new error appears where the engine read before, and no more errors
//     than before in all (text the fix brings back into reading may show
//     faults, but never more than the fix removes);
//  4. every other tag reads as before: the same names, attributes and inner
//     texts (tags the engine did not reach before, after a stop or swallowed,
//     may now be read: that is what the fix is for).
// A fix that fails is not offered. All fixes of a text are tried together
// first, so a text is read again once, not once per fix.
#pragma once

#include "dedecms/checks/checker.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

// Drops from `findings` (CheckTemplate's, for these bytes and options) every
// safe fix that does not pass the verification above. `reading`: the same
// check's reading of the text, when kept (else the text is read for it).
void VerifyFixes(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                 std::vector<Finding>& findings, const EngineReading* reading = nullptr);
// The same, with each attempt made in `fileBytes` itself and undone, so that
// a large file is never held twice. `fileBytes` ends as it began (its
// capacity may grow); while this runs, nothing else may read it.
void VerifyFixesInPlace(std::string& fileBytes, text::Encoding encoding, const CheckOptions& options,
                        std::vector<Finding>& findings, const EngineReading* reading = nullptr);

struct FixOutcome {
    std::string bytes;               // the text after every fix applied
    std::vector<TextEdit> edits;     // the same change as edits of the original text, for a diff
    std::vector<Finding> fixed;      // the findings fixed, each as found in the text of its round
    std::vector<Finding> remaining;  // the findings of the fixed text (its safe fixes verified)
    bool changed() const { return !edits.empty(); }
};

enum class FixLevel : unsigned char {
    Safe,         // the safe fixes
    Suggestions,  // also each remaining finding's first suggestion (applied alone, and kept only
                  // when it makes no new error)
};

// Applies fixes round after round until none is left (at most a few rounds,
// so that a text whose fixes keep making new ones still ends).
FixOutcome ApplyFixes(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                      FixLevel level = FixLevel::Safe);

}  // namespace zentaro::dedecms
