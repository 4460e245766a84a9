/*
 * Runs the zentaro-check command line. It parses the arguments, answers the one-shot options
 * (help, version, check list, language server, --print-config, --dump) and otherwise checks every
 * template file under the given paths, rewriting them with --fix. When a fix is asked for, it runs
 * first for each file, and its check result is reused. Baseline filtering and the report then work
 * on the text the findings were made in. The exit code is 0 when nothing fails and 1 when a check
 * fails. It is 2 for usage or config errors, unreadable files, or fixes that were not written.
 */
#include "command/check_command.h"

#include "command/check_options.h"

#include "dedecms/reading/ascii_case.h"
#include "dedecms/checks/checker.h"
#include "dedecms/config/file_settings.h"
#include "dedecms/pipeline/file_check.h"
#include "dedecms/reading/dump.h"
#include "dedecms/fixes/fix_engine.h"
#include "dedecms/report/report.h"
#include "dedecms/reading/tag_syntax.h"
#include "dedecms/files/template_files.h"
#include "dedecms/checks/baseline.h"
#include "dedecms/files/file_path.h"
#include "dedecms/fixes/file_replacer.h"
#include "dedecms/fixes/unified_diff.h"
#include "language_server/language_server.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifndef ZENTARO_VERSION
#error "ZENTARO_VERSION must be defined (PROJECT_VERSION of the top CMakeLists)"
#endif

namespace zentaro::dedecms {
namespace {

constexpr std::string_view kProgram = "zentaro-check";

// Returns 2, the same code as the other hard errors.
int UsageError(std::string_view message, std::ostream& err) {
    err << kProgram << ": " << message << '\n'
        << "用法: zentaro-check [选项] 路径...（zentaro-check --help 查看全部选项）\n";
    return 2;
}

void ReportProblem(const PathProblem& problem, std::ostream& err) {
    err << kProgram << ": 无法读取 " << problem.path << "：" << problem.reason << '\n';
}

void ListChecks(std::ostream& out) {
    for (const CheckInfo& check : AllChecks()) {
        std::string severity(SeverityName(check.severity));
        // Severity is padded, or truncated, to 9 bytes. "修复" is 6 bytes but 4 columns wide, so 2
        // spaces make 6 columns, and an empty label gets 6 spaces. The summaries then start in one
        // column.
        severity.resize(9, ' ');
        std::string fix(check.fixes == FixKind::Safe ? "修复" : check.fixes == FixKind::Suggestion ? "建议" : "");
        fix.resize(fix.empty() ? 6 : fix.size() + 2, ' ');
        out << check.code << "  " << severity << fix << check.summary << '\n';
    }
}

// --print-config FILE: the settings that apply to one template.
int PrintConfig(const std::string& path, FileSettingsSource& source, std::ostream& out, std::ostream& err) {
    std::string error;
    // On failure For returns nullopt and leaves its message in `error`.
    const std::optional<FileSettings> settings = source.For(path, error);
    if (!settings) {
        err << kProgram << ": " << error << '\n';
        return 2;
    }
    PrintEffective(settings->fromConfig, out);
    return 0;
}

// --dump FILE: what the engine that reads the file reads, after a line that
// names it.
int Dump(const std::string& path, FileSettingsSource& source, std::ostream& out, std::ostream& err) {
    std::string bytes, reason, error;
    if (!ReadTemplateFile(path, bytes, reason)) {
        ReportProblem({path, reason}, err);
        return 2;
    }
    const std::optional<FileSettings> settings = source.For(path, error);
    if (!settings) {
        err << kProgram << ": " << error << '\n';
        return 2;
    }
    // The engine is chosen from the bytes and the file's check settings. Only Member and Page get
    // a dump body; any other engine prints just the header line.
    const TemplateEngine engine = EngineFor(bytes, settings->check).engine;
    out << "{\"engine\":\"" << EngineName(engine) << "\"}\n";
    if (engine == TemplateEngine::Member) {
        WriteMemberDump(bytes, false, out);
    } else if (engine == TemplateEngine::Page) {
        WriteDump(bytes, kDedeTags, out);
    }
    out.flush();
    return 0;
}

// --fix: the fixed text written in place of the file (or, with --dry-run,
// its diff printed); what was done, or why not, said on `err`.
bool WriteFixed(const std::string& file, std::string_view before, const FixOutcome& outcome, bool dryRun,
                std::ostream& out, std::ostream& err) {
    if (dryRun) {
        // A dry run prints the diff to `out`, leaves the file alone and counts as success.
        WriteUnifiedDiff(file, before, outcome.edits, out);
        return true;
    }
    const WriteResult result = ReplaceFileContents(PathFromUtf8(file), before, outcome.bytes);
    // NothingToWrite counts as success. Because byCode is a std::map, the summary lists codes in
    // sorted order, as in "A×2、B×1".
    if (result.outcome == WriteOutcome::Written || result.outcome == WriteOutcome::NothingToWrite) {
        std::map<std::string_view, std::size_t> byCode;
        for (const Finding& f : outcome.fixed) ++byCode[CodeOf(f)];
        err << kProgram << ": 已修复 " << file << " 的 " << outcome.fixed.size() << " 处（";
        bool first = true;
        for (const auto& [code, count] : byCode) {
            err << (first ? "" : "、") << code << "×" << count;
            first = false;
        }
        err << "）\n";
        return true;
    }
    err << kProgram << ": 没有修复 " << file << "：" << result.reason << '\n';
    return false;
}

}  // namespace

std::string_view ToolVersion() { return ZENTARO_VERSION; }

int RunCheckCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    CheckCommandOptions options;
    // ParseCheckArguments returns a message only when parsing fails. The options are then tested
    // in this order, so --help wins over --version, and both win over the rest.
    if (const auto error = ParseCheckArguments(args, options)) return UsageError(*error, err);
    if (options.help) {
        out << CheckCommandHelp();
        return 0;
    }
    if (options.version) {
        out << kProgram << ' ' << ToolVersion() << '\n';
        return 0;
    }
    if (options.listChecks) {
        ListChecks(out);
        return 0;
    }
    if (options.lsp) {
        lsp::LanguageServerOptions serverOptions;
        serverOptions.settings = SettingsOverridesOf(options);
        // The language server reads its requests from std::cin, and its return value becomes the
        // exit code.
        return lsp::RunLanguageServer(std::cin, out, err, serverOptions);
    }
    FileSettingsSource settingsSource(SettingsOverridesOf(options));
    if (options.printConfig) return PrintConfig(*options.printConfig, settingsSource, out, err);
    if (options.dump) return Dump(*options.dump, settingsSource, out, err);
    // The one-shot options above need no paths, but a check run does.
    if (options.paths.empty()) return UsageError("没有给出要检查的文件或文件夹", err);

    std::optional<Baseline> baseline;
    std::optional<BaselineWriter> baselineWriter;
    if (options.baseline) {
        std::string error;
        baseline = Baseline::Load(PathFromUtf8(*options.baseline), error);
        if (!baseline) {
            err << kProgram << ": " << error << '\n';
            return 2;
        }
    }
    // The writer collects findings while files are checked and is saved only after all of them.
    if (options.writeBaseline) baselineWriter.emplace(PathFromUtf8(*options.writeBaseline));

    std::vector<std::string> files;
    std::vector<PathProblem> problems;
    for (const std::string& path : options.paths) {
        const std::size_t filesBefore = files.size(), problemsBefore = problems.size();
        CollectTemplateFiles(path, files, problems);
        // The hint is given only when a path added neither a file nor a problem. It does not
        // change the exit code.
        if (files.size() == filesBefore && problems.size() == problemsBefore) {
            err << kProgram << ": 提示：" << path << " 里没有 .htm、.html 或 .tpl 文件\n";
        }
    }
    // Sorting, then removing duplicates, means files reached through overlapping paths are checked
    // once, in sorted order.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());

    // A diff goes to the output alone: the report would mix into it.
    std::ostringstream discarded;
    std::ostream& reportOut = options.fix && options.dryRun ? discarded : out;
    const auto writer = MakeReportWriter(options.format, SarifRun{ToolVersion(), options.ignored, {}}, reportOut);
    ReportTotals totals;
    // Every unreadable path is reported on `err`, added to the report and counted, which later
    // forces exit code 2.
    const auto unreadable = [&](const PathProblem& problem) {
        ReportProblem(problem, err);
        writer->AddUnreadable(problem.path, problem.reason);
        ++totals.unreadable;
    };
    for (const PathProblem& problem : problems) unreadable(problem);

    bool failed = false;
    bool notWritten = false;
    // One buffer is reused for each file's contents, filled by FixFileAt or CheckFileAt.
    std::string bytes;
    for (const std::string& file : files) {
        std::optional<FileFix> fix;
        if (options.fix) {
            // With unsafe fixes enabled, suggestions are applied too, not just safe fixes.
            fix = FixFileAt(file, settingsSource, bytes, options.unsafeFixes ? FixLevel::Suggestions : FixLevel::Safe);
        }
        FileCheck check = fix ? std::move(fix->check) : CheckFileAt(file, settingsSource, bytes, FixChecking::VerifyInPlace);
        if (check.state == FileCheckState::BadConfig) {
            err << kProgram << ": " << check.problem << '\n';
            // A bad config ends the whole run with 2 at once, before the report is finished, and
            // later files are not checked.
            return 2;
        }
        if (check.state == FileCheckState::Skipped) continue;
        if (check.state == FileCheckState::Failed) {
            unreadable({file, check.problem});
            continue;
        }
        if (fix && fix->outcome.changed()) {
            // A failed write sets notWritten, yet the fixes are still counted in the totals.
            if (!WriteFixed(file, bytes, fix->outcome, options.dryRun, out, err)) notWritten = true;
            totals.fixed += fix->outcome.fixed.size();
            ++totals.filesFixed;
        }
        // What remains is reported against the text it was found in.
        const std::string_view checked = fix ? fix->Checked(bytes) : std::string_view(bytes);
        std::vector<Finding>& findings = check.findings;
        // The baseline is written before filtering, so a new baseline records every current
        // finding, including any that an old baseline filters out.
        if (baselineWriter) baselineWriter->Add(file, checked, check.encoding, findings);
        if (baseline) findings = baseline->Filter(file, checked, check.encoding, std::move(findings));
        totals.CountFile(check.engine.engine, findings);
        failed = failed || check.Fails();
        writer->AddFile({file, checked, check.encoding, findings, check.engine.engine});
    }
    if (baseline) {
        totals.baselineMatched = baseline->Matched();
        totals.baselineGone = baseline->Gone();
    }
    writer->Finish(totals);
    // In a dry run the report went to `discarded`, so a short summary goes to `err` instead.
    if (options.fix && options.dryRun) WriteGccSummary(totals, err);
    if (baselineWriter) {
        std::string error;
        if (!baselineWriter->Save(error)) {
            err << kProgram << ": " << error << '\n';
            return 2;
        }
    }
    // Exit code 2 outranks 1: unreadable files or unwritten fixes override failing checks.
    if (totals.unreadable > 0 || notWritten) return 2;
    return failed ? 1 : 0;
}

}  // namespace zentaro::dedecms
