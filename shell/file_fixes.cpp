/*
 * Builds a FixPlan for one finding or for all safe fixes of a file, and writes a plan's bytes
 * back. Both planners first go through ReadForPlan, which loads the file's settings, reads its
 * current bytes and rejects them unless their ContentHash equals the hash the table was built
 * from; the fix is then worked out again on those bytes rather than taken from the table. A plan
 * carries before and after, and WriteFileBytes replaces the file only while it still holds before,
 * so a change made between planning and writing is not overwritten.
 */
#include "file_fixes.h"

#include "check_results.h"
#include "dedecms/fixes/fix_engine.h"
#include "dedecms/fixes/file_replacer.h"
#include "qt_text.h"
#include "dedecms/report/report.h"
#include "dedecms/files/template_files.h"
#include "dedecms/config/file_settings.h"
#include "dedecms/pipeline/file_check.h"

#include <QFile>

#include <optional>

namespace zentaro {
namespace {

using dedecms::FileSettings;
using dedecms::Finding;

// Reads the file and its settings for a plan; false, with the problem set, when there is nothing to fix.
bool ReadForPlan(const std::string& path, std::size_t checkedHash, FixPlan& plan, std::optional<FileSettings>& settings) {
    plan.path = path;
    std::string error, reason;
    dedecms::FileSettingsSource source;
    settings = source.For(path, error);
    if (!settings) {
        plan.problem = QStringLiteral("配置文件有误：") + ToQString(error);
        return false;
    }
    // A settings error leaves stale false; only an unreadable or changed file marks the row as
    // needing a new check.
    if (!dedecms::ReadTemplateFile(path, plan.before, reason)) {
        plan.problem = QStringLiteral("无法读取：") + ToQString(reason);
        plan.stale = true;
        return false;
    }
    if (ContentHash(plan.before) != checkedHash) {
        plan.problem = QStringLiteral("文件在检查之后改过，没有修复；已重新检查，请再看一遍");
        plan.stale = true;
        return false;
    }
    return true;
}

}  // namespace

FixPlan PlanFindingFix(const std::string& path, std::size_t checkedHash, const QString& code,
                       dedecms::ByteRange range) {
    FixPlan plan;
    std::optional<FileSettings> settings;
    if (!ReadForPlan(path, checkedHash, plan, settings)) return plan;
    const dedecms::FileCheck check = dedecms::CheckFileBytes(std::string_view(plan.before), *settings);
    if (check.state == dedecms::FileCheckState::Failed) {
        plan.problem = ToQString(check.problem);
        return plan;
    }
    {
        const std::string wanted = ToUtf8(code);
        for (const Finding& f : check.findings) {
            // A finding matches only when it has a fix, the same code and exactly the same begin
            // and end bytes; the first match decides, and no match falls through to the stale
            // message below.
            if (!f.fix || dedecms::CodeOf(f) != wanted || f.range.begin != range.begin || f.range.end != range.end)
                continue;
            const dedecms::EditPlan edits = dedecms::PlanEdits(f.fix->edits, plan.before.size());
            // The plan is refused when no edit is kept or any edit was dropped, so a fix is
            // applied whole or not at all.
            if (edits.kept.empty() || !edits.dropped.empty()) break;
            plan.after = dedecms::ApplyEdits(plan.before, edits.kept);
            plan.fixes.push_back({code, ToQString(f.fix->title)});
            return plan;
        }
    }
    plan.problem = QStringLiteral("这一条在文件里已经没有可以验证的修复；已重新检查");
    plan.stale = true;
    return plan;
}

FixPlan PlanAllFixes(const std::string& path, std::size_t checkedHash) {
    FixPlan plan;
    std::optional<FileSettings> settings;
    if (!ReadForPlan(path, checkedHash, plan, settings)) return plan;
    dedecms::FileFix fix = dedecms::FixFileBytes(plan.before, *settings, dedecms::FixLevel::Safe);
    if (fix.check.state == dedecms::FileCheckState::Failed) {
        plan.problem = ToQString(fix.check.problem);
        return plan;
    }
    dedecms::FixOutcome& outcome = fix.outcome;
    for (const Finding& f : outcome.fixed)
        plan.fixes.push_back({ToQString(dedecms::CodeOf(f)), f.fix ? ToQString(f.fix->title) : QString()});
    if (!outcome.changed()) {
        plan.problem = QStringLiteral("这个文件没有可以安全修复的问题");
        return plan;
    }
    plan.after = std::move(outcome.bytes);
    return plan;
}

FixWritten WriteFileBytes(const std::string& path, const std::string& before, const std::string& after,
                          const QString& done) {
    const dedecms::WriteResult result = dedecms::ReplaceFileContents(path, before, after);
    const QString shown = PathFromText(path);
    switch (result.outcome) {
        case dedecms::WriteOutcome::Written:
        case dedecms::WriteOutcome::NothingToWrite:
            // NothingToWrite counts as success as well, and the caller's done message is reported.
            return {true, done};
        case dedecms::WriteOutcome::ChangedSinceRead:
        case dedecms::WriteOutcome::Failed:
            break;
    }
    return {false, QStringLiteral("没有写入 %1：%2").arg(shown, ToQString(result.reason))};
}

}  // namespace zentaro
