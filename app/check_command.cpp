/*
 * Runs the command-line check: parses the arguments, answers help, version, the list of checks or
 * a dump of one file at once, and otherwise collects template files from the given paths, checks
 * each and hands the results to a report writer. Files are sorted and deduplicated first, so a
 * file reached through two paths is checked once. Paths that cannot be read, files that fail to
 * load and checks that throw are all counted as unreadable, both on err and in the report. Exit
 * status is 2 for a usage error or any unreadable file, 1 when a finding reaches the fail level,
 * and 0 otherwise.
 */
#include "check_command.h"

#include "check_options.h"

#include "ascii_case.h"
#include "checker.h"
#include "dump.h"
#include "fix_engine.h"
#include "report/report.h"
#include "tag_syntax.h"
#include "report/template_files.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifndef ZENTARO_VERSION
#error "ZENTARO_VERSION must be defined (PROJECT_VERSION of the top CMakeLists)"
#endif

namespace zentaro::dedecms {
namespace {

constexpr std::string_view kProgram = "zentaro-check";

// Returns 2, the same status as for an unreadable file.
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
        // Pads to 9 columns; a longer name would be cut.
        severity.resize(9, ' ');
        std::string fix(check.fixes == FixKind::Safe ? "修复" : check.fixes == FixKind::Suggestion ? "建议" : "");
        // Keeps the summary column aligned: "修复" is 6 bytes but 4 columns wide, so 2 spaces make 6
        // columns, the same as the 6 spaces used when there is no fix.
        fix.resize(fix.empty() ? 6 : fix.size() + 2, ' ');
        out << check.code << "  " << severity << fix << check.summary << '\n';
    }
}

// Lower values are more severe, so with level Warning both Error and Warning fail and Info does
// not.
bool Fails(Severity severity, Severity level) {
    return static_cast<int>(severity) <= static_cast<int>(level);  // Error < Warning < Info
}

}  // namespace

std::string_view ToolVersion() { return ZENTARO_VERSION; }

int RunCheckCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    CheckCommandOptions options;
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
    CheckOptions checkOptions;
    checkOptions.ignored.insert(options.ignored.begin(), options.ignored.end());
    checkOptions.engine = options.engine;
    // Needs no paths. Prints the engine as one JSON line, then a parse dump only for the Member
    // and Page engines.
    if (options.dump) {
        std::string bytes, reason;
        if (!ReadTemplateFile(*options.dump, bytes, reason)) {
            ReportProblem({*options.dump, reason}, err);
            return 2;
        }
        checkOptions.path = TemplatePlace(*options.dump);
        const TemplateEngine engine = EngineFor(bytes, checkOptions).engine;
        out << "{\"engine\":\"" << EngineName(engine) << "\"}\n";
        if (engine == TemplateEngine::Member) {
            WriteMemberDump(bytes, false, out);
        } else if (engine == TemplateEngine::Page) {
            WriteDump(bytes, kDedeTags, out);
        }
        out.flush();
        return 0;
    }
    if (options.paths.empty()) return UsageError("没有给出要检查的文件或文件夹", err);

    std::vector<std::string> files;
    std::vector<PathProblem> problems;
    for (const std::string& path : options.paths) {
        const std::size_t filesBefore = files.size(), problemsBefore = problems.size();
        CollectTemplateFiles(path, files, problems);
        // A path that added neither a file nor a problem only gets a hint and does not change the
        // exit status.
        if (files.size() == filesBefore && problems.size() == problemsBefore) {
            err << kProgram << ": 提示：" << path << " 里没有 .htm、.html 或 .tpl 文件\n";
        }
    }
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());

    const auto writer = MakeReportWriter(options.format, SarifRun{ToolVersion(), options.ignored, {}}, out);
    ReportTotals totals;
    const auto unreadable = [&](const PathProblem& problem) {
        ReportProblem(problem, err);
        writer->AddUnreadable(problem.path, problem.reason);
        ++totals.unreadable;
    };
    for (const PathProblem& problem : problems) unreadable(problem);

    bool failed = false;
    // Reused for every file so their buffers are kept between reads.
    std::string bytes, reason;
    for (const std::string& file : files) {
        if (!ReadTemplateFile(file, bytes, reason)) {
            unreadable({file, reason});
            continue;
        }
        // --encoding overrides detection for every file.
        const Encoding encoding = options.encoding.value_or(DetectEncoding(bytes));
        checkOptions.path = TemplatePlace(file);
        std::vector<Finding> findings;
        TemplateEngine engine = TemplateEngine::Page;
        try {
            engine = EngineFor(bytes, checkOptions).engine;
            findings = CheckTemplate(bytes, encoding, checkOptions);
            VerifyFixes(bytes, encoding, checkOptions, findings);
        } catch (const std::exception& e) {
            unreadable({file, std::string("检查时出错：") + e.what()});
            continue;
        }
        // Dropped here so that ignored codes neither count in the totals nor decide failure.
        std::erase_if(findings, [&](const Finding& f) { return checkOptions.ignored.contains(CodeOf(f)); });
        // Orders by start offset, then by code; the stable sort keeps the checker's order for
        // equal pairs.
        std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
            if (a.range.begin != b.range.begin) return a.range.begin < b.range.begin;
            return CodeOf(a) < CodeOf(b);
        });
        ++totals.files;
        if (engine == TemplateEngine::Member) ++totals.memberEngine;
        if (engine == TemplateEngine::None) ++totals.noEngine;
        totals.Count(findings);
        failed = failed || std::any_of(findings.begin(), findings.end(),
                                       [&](const Finding& f) { return Fails(SeverityOf(f), options.failLevel); });
        writer->AddFile({file, bytes, encoding, findings, engine});
    }
    writer->Finish(totals);
    // Unreadable files take precedence over failing findings.
    if (totals.unreadable > 0) return 2;
    return failed ? 1 : 0;
}

}  // namespace zentaro::dedecms
