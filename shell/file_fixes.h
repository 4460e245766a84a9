// Fixing a template file from the check window, under the command line's
// writing rules: the fix is planned on the file's current bytes (read and
// checked again, off the GUI thread), and written atomically in place of
// exactly those bytes, so that a stale row never writes a wrong edit and a
// file saved meanwhile by an editor is never overwritten.
#pragma once

#include "dedecms/checks/check_table.h"

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

namespace zentaro {

struct PlannedFix {
    QString code;   // "D004"
    QString title;  // "改成 {/dede:list}"
};

struct FixPlan {
    std::string path;
    std::string before;  // the file as read for the plan
    std::string after;   // with the fixes applied
    std::vector<PlannedFix> fixes;
    QString problem;     // set when there is nothing to write, and why
    bool stale = false;  // the file is not what the table shows: check it again
};

// The fix of the finding `code` at `range`, verified again on the file's
// bytes, which must still be those checked (`checkedHash`).
FixPlan PlanFindingFix(const std::string& path, std::size_t checkedHash, const QString& code,
                       dedecms::ByteRange range);

// Every safe fix of the file, round after round, as zentaro-check --fix applies them.
FixPlan PlanAllFixes(const std::string& path, std::size_t checkedHash);

struct FixWritten {
    bool written = false;
    QString message;  // what was done, or why not
};

// Writes `after` in place of `before` (the file must still hold `before`).
// `done` says what was done ("已修复 …").
FixWritten WriteFileBytes(const std::string& path, const std::string& before, const std::string& after,
                          const QString& done);

}  // namespace zentaro
