/*
 * Builds the table of checks from check_list.def, expanding each ZENTARO_CHECK entry into a
 * CheckInfo, and answers lookups by id or by code from it. The static_assert below proves at build
 * time that each entry's id equals its index and that codes rise strictly. Findings are ordered by
 * the begin of their range, then by check id. SortFindings sorts a whole list stably, and
 * MergeFindings sorts a new batch and then merges it behind a list that is already sorted.
 */
#include "dedecms/checks/check_table.h"

#include <algorithm>
#include <iterator>

namespace zentaro::dedecms {
namespace {

// The code and name of each entry are the macro's arguments turned into strings, so code D001
// gives "D001". The entries follow CheckId's order, which the static_assert relies on.
constexpr CheckInfo kChecks[] = {
#define ZENTARO_CHECK(code, level, name, anchor, fixes, meaning) \
    {CheckId::code, #code, Severity::level, #name, meaning, anchor, FixKind::fixes},
#include "dedecms/checks/check_list.def"
#undef ZENTARO_CHECK
};

}  // namespace

std::string_view SeverityName(Severity severity) {
    switch (severity) {
        case Severity::Error: return "error";
        case Severity::Warning: return "warning";
        case Severity::Info: return "note";
    }
    // Reached only by a value outside the enum, such as one cast from a raw number.
    return "note";
}

std::string_view FixKindName(FixKind kind) {
    switch (kind) {
        case FixKind::None: return "";
        case FixKind::Safe: return "safe";
        case FixKind::Suggestion: return "suggestion";
    }
    return "";
}

std::span<const CheckInfo> AllChecks() { return kChecks; }

// Indexes directly, because each id's value is its position in the table.
const CheckInfo& Check(CheckId id) { return kChecks[static_cast<std::size_t>(id)]; }

static_assert([] {
    for (std::size_t i = 0; i < std::size(kChecks); ++i) {
        if (static_cast<std::size_t>(kChecks[i].id) != i) return false;
        // Codes must rise strictly, so a repeated code also fails the build.
        if (i > 0 && !(kChecks[i - 1].code < kChecks[i].code)) return false;
    }
    return true;
}(), "check_list.def lists the checks in code order");

// A linear search with an exact comparison, so "d003" does not find "D003". The pointer it returns
// points into the static table.
const CheckInfo* FindCheck(std::string_view code) {
    const auto it = std::find_if(std::begin(kChecks), std::end(kChecks),
                                 [&](const CheckInfo& c) { return c.code == code; });
    return it == std::end(kChecks) ? nullptr : it;
}

namespace {

// Codes sort as their ids do (the table is in code order); a finding
// without a check comes first.
int OrderOf(const Finding& f) { return f.check ? static_cast<int>(f.check->id) : -1; }

// Two findings at the same position with the same code are neither before the other, which lets
// the stable sort and the merge keep the order they were made in.
bool ComesBefore(const Finding& a, const Finding& b) {
    if (a.range.begin != b.range.begin) return a.range.begin < b.range.begin;
    return OrderOf(a) < OrderOf(b);
}

}  // namespace

void MergeFindings(std::vector<Finding>& findings, std::vector<Finding> more) {
    if (more.empty()) return;
    SortFindings(more);
    const auto middle = static_cast<std::ptrdiff_t>(findings.size());
    findings.insert(findings.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    // The merge is stable: among findings that compare equal, those already in `findings` stay
    // before those from `more`. It needs `findings` sorted on entry.
    std::inplace_merge(findings.begin(), findings.begin() + middle, findings.end(), ComesBefore);
}

std::string_view CodeOf(const Finding& finding) { return finding.check ? finding.check->code : std::string_view(); }

Severity SeverityOf(const Finding& finding) { return finding.check ? finding.check->severity : Severity::Error; }

void SortFindings(std::vector<Finding>& findings) {
    const auto before = ComesBefore;
    // Mostly sorted already (each check pass adds in order of position):
    // a finding is heavy to move, a look at the order is not.
    if (std::is_sorted(findings.begin(), findings.end(), before)) return;
    // Findings with the same position and code keep the order they were added in.
    std::stable_sort(findings.begin(), findings.end(), before);
}

}  // namespace zentaro::dedecms
