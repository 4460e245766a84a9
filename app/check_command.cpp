#include "check_command.h"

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

constexpr std::string_view kHelp =
    "用法 Usage: zentaro-check [选项 options] 路径 PATH...\n"
    "\n"
    "按 DedeCMS 5.7 读模板的方式检查模板文件。路径可以是文件或文件夹；\n"
    "文件夹会逐层查找 *.htm、*.html、*.tpl。\n"
    "Checks DedeCMS 5.7 templates the way DedeCMS reads them. Folders are\n"
    "searched recursively for *.htm, *.html and *.tpl.\n"
    "\n"
    "选项 Options:\n"
    "  --format=gcc|json|sarif|github  输出格式，默认 gcc   report format (default gcc)\n"
    "  --encoding=utf-8|gbk            指定编码，默认自动识别（合法的 UTF-8 按 UTF-8，否则按 GBK）\n"
    "                                  force the encoding (default: valid UTF-8 is UTF-8, else GBK)\n"
    "  --ignore=D101,D104              关闭这些检查，可重复   turn these checks off (repeatable)\n"
    "  --fail-level=error|warning|note 到哪一级算失败，默认 error   lowest severity that fails (default error)\n"
    "  --engine=page|member            指定读模板的引擎，默认按文件位置判断（member/templets、member/space\n"
    "                                  和部分 plus 页面由会员中心的引擎读取）\n"
    "                                  the engine that reads the files (default: judged by each file's place)\n"
    "  --list-checks                   列出全部检查   list every check\n"
    "  --dump FILE                     只打印 DedeCMS 从 FILE 读到的标签，每行一个 JSON（第一行说明引擎）\n"
    "                                  print the tags DedeCMS reads from FILE, one JSON per line\n"
    "                                  (the first line names the engine)\n"
    "  --version                       显示版本   show the version\n"
    "  --help                          显示本说明   show this help\n"
    "\n"
    "退出码 Exit status:\n"
    "  0  没有错误（可以有警告）   no error (warnings allowed)\n"
    "  1  发现错误（--fail-level=warning 时警告也算）   an error (or, with --fail-level, a warning) was found\n"
    "  2  用法错误，或有路径无法读取（其余路径照常检查）   bad usage, or a path could not be read\n";

struct Options {
    ReportFormat format = ReportFormat::Gcc;
    std::optional<Encoding> encoding;
    std::optional<TemplateEngine> engine;
    std::vector<std::string> ignored;
    Severity failLevel = Severity::Error;
    bool help = false;
    bool version = false;
    bool listChecks = false;
    std::optional<std::string> dump;
    std::vector<std::string> paths;
};

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// Parses the arguments; returns an error message, or nothing when they are fine.
std::optional<std::string> Parse(std::span<const std::string_view> args, Options& options) {
    bool onlyPaths = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (onlyPaths || !arg.starts_with("--")) {
            if (!onlyPaths && arg.starts_with('-') && arg != "-") {
                if (arg == "-h") {
                    options.help = true;
                    continue;
                }
                return "不认识的选项：" + std::string(arg);
            }
            options.paths.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyPaths = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) value = arg.substr(equals + 1);
        const auto flag = [&](bool& target) -> std::optional<std::string> {
            if (value) return std::string(name) + " 不带值";
            target = true;
            return std::nullopt;
        };
        const bool takesValue =
            name == "--format" || name == "--encoding" || name == "--ignore" || name == "--fail-level" || name == "--dump" ||
            name == "--engine";
        if (takesValue && !value) {
            if (i + 1 >= args.size()) return std::string(name) + " 缺少值";
            value = args[++i];
        }
        if (name == "--help") {
            if (auto e = flag(options.help)) return e;
        } else if (name == "--version") {
            if (auto e = flag(options.version)) return e;
        } else if (name == "--list-checks") {
            if (auto e = flag(options.listChecks)) return e;
        } else if (name == "--format") {
            const std::string v = LowerAscii(*value);
            if (v == "gcc") options.format = ReportFormat::Gcc;
            else if (v == "json") options.format = ReportFormat::Json;
            else if (v == "sarif") options.format = ReportFormat::Sarif;
            else if (v == "github") options.format = ReportFormat::Github;
            else return "--format 只能是 gcc、json、sarif 或 github，而不是 " + std::string(*value);
        } else if (name == "--encoding") {
            const std::string v = LowerAscii(*value);
            if (v == "utf-8" || v == "utf8") options.encoding = Encoding::Utf8;
            else if (v == "gbk" || v == "gb18030" || v == "gb2312" || v == "cp936") options.encoding = Encoding::Gbk;
            else return "--encoding 只能是 utf-8 或 gbk，而不是 " + std::string(*value);
        } else if (name == "--engine") {
            const std::string v = LowerAscii(*value);
            if (v == "page") options.engine = TemplateEngine::Page;
            else if (v == "member") options.engine = TemplateEngine::Member;
            else return "--engine 只能是 page 或 member，而不是 " + std::string(*value);
        } else if (name == "--fail-level") {
            const std::string v = LowerAscii(*value);
            if (v == "error") options.failLevel = Severity::Error;
            else if (v == "warning") options.failLevel = Severity::Warning;
            else if (v == "note" || v == "info") options.failLevel = Severity::Info;
            else return "--fail-level 只能是 error、warning 或 note，而不是 " + std::string(*value);
        } else if (name == "--ignore") {
            std::string_view rest = *value;
            while (true) {
                const std::size_t comma = rest.find(',');
                const std::string code = Upper(rest.substr(0, comma));
                if (!code.empty()) {
                    if (!FindCheck(code)) {
                        return "--ignore 里的 " + std::string(rest.substr(0, comma)) +
                               " 不是检查代码（zentaro-check --list-checks 列出全部检查）";
                    }
                    if (std::find(options.ignored.begin(), options.ignored.end(), code) == options.ignored.end()) {
                        options.ignored.push_back(code);
                    }
                }
                if (comma == std::string_view::npos) break;
                rest.remove_prefix(comma + 1);
            }
        } else if (name == "--dump") {
            if (options.dump) return std::string("--dump 只能给一次");
            options.dump = std::string(*value);
        } else {
            return "不认识的选项：" + std::string(arg);
        }
    }
    if (options.dump && !options.paths.empty()) return std::string("--dump 只接受一个文件，不能再给别的路径");
    return std::nullopt;
}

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
        severity.resize(9, ' ');
        std::string fix(check.fixes == FixKind::Safe ? "修复" : check.fixes == FixKind::Suggestion ? "建议" : "");
        fix.resize(fix.empty() ? 6 : fix.size() + 2, ' ');
        out << check.code << "  " << severity << fix << check.summary << '\n';
    }
}

bool Fails(Severity severity, Severity level) {
    return static_cast<int>(severity) <= static_cast<int>(level);  // Error < Warning < Info
}

}  // namespace

std::string_view ToolVersion() { return ZENTARO_VERSION; }

int RunCheckCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    Options options;
    if (const auto error = Parse(args, options)) return UsageError(*error, err);
    if (options.help) {
        out << kHelp;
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
    std::string bytes, reason;
    for (const std::string& file : files) {
        if (!ReadTemplateFile(file, bytes, reason)) {
            unreadable({file, reason});
            continue;
        }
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
        std::erase_if(findings, [&](const Finding& f) { return checkOptions.ignored.contains(CodeOf(f)); });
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
    if (totals.unreadable > 0) return 2;
    return failed ? 1 : 0;
}

}  // namespace zentaro::dedecms
