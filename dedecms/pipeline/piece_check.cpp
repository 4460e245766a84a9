#include "dedecms/pipeline/piece_check.h"

#include "dedecms/checks/fragment_check.h"
#include "dedecms/checks/text_edits.h"
#include "dedecms/reading/tag_reader.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zentaro::dedecms {
namespace {

// Findings counted by what they say, not where: a fix moves the text after it.
using Tally = std::map<std::pair<std::string_view, std::string>, int>;

Tally TallyOf(const std::vector<Finding>& findings, bool errorsOnly) {
    Tally tally;
    for (const Finding& f : findings) {
        if (!f.check || (errorsOnly && f.check->severity != Severity::Error)) continue;
        ++tally[{f.check->code, f.message}];
    }
    return tally;
}

bool Holds(const std::vector<Finding>& before, const Finding& fixed, const std::vector<Finding>& after) {
    // The finding is gone: one fewer of its kind.
    const Tally kindsBefore = TallyOf(before, false), kindsAfter = TallyOf(after, false);
    const auto key = std::make_pair(fixed.check->code, fixed.message);
    const auto count = [&](const Tally& tally) {
        const auto it = tally.find(key);
        return it == tally.end() ? 0 : it->second;
    };
    if (count(kindsAfter) >= count(kindsBefore)) return false;
    // No new error: each error after was there before.
    const Tally errorsBefore = TallyOf(before, true);
    for (const auto& [kind, n] : TallyOf(after, true)) {
        const auto it = errorsBefore.find(kind);
        if (it == errorsBefore.end() || it->second < n) return false;
    }
    return true;
}

}  // namespace

std::vector<Finding> CheckPiece(std::string_view text) {
    std::vector<Finding> findings = CheckFragment(text);
    VerifyPieceFixes(text, findings);
    return findings;
}

std::string ApplyPieceFix(std::string_view text, const Fix& fix) {
    std::vector<TextEdit> edits = PlanEdits(fix.edits, text.size()).kept;
    return ApplyEdits(text, edits);
}

PieceNeeds NeedsOfPiece(std::string_view text) {
    PieceNeeds needs;
    if (IsAttributePiece(text)) {
        needs.around = PieceNeeds::Around::Tag;
        return needs;
    }
    if (IsFieldPiece(text)) {
        needs.around = PieceNeeds::Around::Block;
        needs.pages = kInnerText;
        return needs;
    }
    // Only the tags the page itself runs: those inside a block's inner text
    // are its business (the same padding as the check's keeps the engine's
    // rules of whole files away).
    const std::string padded = std::string(text) + '\n';
    TagReader reader(padded);
    ReadTag tag;
    while (reader.Next(tag)) {
        if (!tag.kept()) continue;
        PageKinds runs = 0;
        for (const TagInfo& entry : FindTag(tag.reading.name)) runs |= entry.pages;
        if (runs == 0 || (runs & kEveryPage) == kEveryPage) continue;
        if (needs.limitingTag.empty()) needs.limitingTag = tag.reading.name;
        needs.pages &= runs;
    }
    return needs;
}

void VerifyPieceFixes(std::string_view text, std::vector<Finding>& findings) {
    for (Finding& f : findings) {
        if (!f.fix) continue;
        if (!f.check || f.fix->edits.empty() ||
            PlanEdits(f.fix->edits, text.size()).kept.size() != f.fix->edits.size() ||
            !Holds(findings, f, CheckFragment(ApplyPieceFix(text, *f.fix)))) {
            f.fix.reset();
        }
    }
}

}  // namespace zentaro::dedecms
