/*
 * Runs the piece check over a text and folds its findings into one summary: a level that only
 * rises, a count of every finding, and the first few findings in words.
 */
#include "fragment_summary.h"

#include "dedecms/pipeline/piece_check.h"
#include "dedecms/report/report.h"

namespace zentaro {

CheckSummary SummarizeFragment(std::string_view text) {
    CheckSummary summary;
    // Empty text stays at level Empty, without running the check.
    if (text.empty()) return summary;
    summary.level = CheckLevel::Clean;
    for (const dedecms::Finding& finding : dedecms::CheckPiece(text)) {
        ++summary.count;
        // Errors is never lowered: a later non-error finding only raises Clean to Warnings.
        if (finding.check->severity == dedecms::Severity::Error) summary.level = CheckLevel::Errors;
        else if (summary.level == CheckLevel::Clean) summary.level = CheckLevel::Warnings;
        // The count keeps rising past the cap, so 25 findings give a count of 25 with 20 of them
        // listed.
        if (summary.findings.size() < static_cast<std::size_t>(kMaxListedFindings))
            summary.findings.push_back(
                {std::string(finding.check->code) + ' ' + finding.message, dedecms::FindingNotes(finding)});
    }
    return summary;
}

}  // namespace zentaro
