/*
 * Turns zentaro-check's argument list into a CheckCommandOptions and holds the bilingual help
 * text. Parse walks the arguments once and sorts each one into a path, a flag, a valued option or
 * an error. It then checks the combinations that cannot go together. ParseCheckArguments is its
 * public entry, and SettingsOverridesOf passes the options that change per-file settings on to the
 * configuration layer. The first error found ends parsing and comes back as a Chinese message.
 */
#include "command/check_options.h"

#include "dedecms/reading/ascii_case.h"

#include <algorithm>

namespace zentaro::dedecms {
namespace {

// Returned unchanged by CheckCommandHelp; each entry gives the Chinese text first and the English
// beside or under it.
constexpr std::string_view kHelp =
    "用法 Usage: zentaro-check [选项 options] 路径 PATH...\n"
    "\n"
    "按 DedeCMS 5.7 读模板的方式检查模板文件。路径可以是文件或文件夹；\n"
    "文件夹会逐层查找 *.htm、*.html、*.tpl。\n"
    "Checks DedeCMS 5.7 templates the way DedeCMS reads them. Folders are\n"
    "searched recursively for *.htm, *.html and *.tpl.\n"
    "\n"
    "选项 Options:\n"
    "  --format=gcc|json|sarif|github|csv|html\n"
    "                                  输出格式，默认 gcc；csv 给表格程序，html 是可以发给别人的单个网页\n"
    "                                  report format (default gcc); csv for spreadsheets, html a self-contained page\n"
    "  --encoding=utf-8|gbk            指定编码，默认自动识别（合法的 UTF-8 按 UTF-8，否则按 GBK）\n"
    "                                  force the encoding (default: valid UTF-8 is UTF-8, else GBK)\n"
    "  --ignore=D101,D104              关闭这些检查，可重复   turn these checks off (repeatable)\n"
    "  --fail-level=error|warning|note 到哪一级算失败，默认 error   lowest severity that fails (default error)\n"
    "  --engine=page|member            指定读模板的引擎，默认按文件位置判断（member/templets、member/space\n"
    "                                  和部分 plus 页面由会员中心的引擎读取）\n"
    "                                  the engine that reads the files (default: judged by each file's place)\n"
    "  --fix                           应用安全修复，直接改写文件（原子写入，其余字节不变）\n"
    "                                  apply the safe fixes to the files in place\n"
    "  --dry-run                       与 --fix 同用：只打印修改的 diff，不写文件   with --fix: print a diff, write nothing\n"
    "  --unsafe-fixes                  与 --fix 同用：也应用每条结果的第一条建议\n"
    "                                  with --fix: also apply each finding's first suggestion\n"
    "  --config FILE                   用这个配置文件，不再查找 .zentaro-check.toml   use this configuration file\n"
    "  --no-config                     不读任何配置文件   read no configuration file\n"
    "  --print-config FILE             打印对模板 FILE 生效的配置   print the settings that apply to FILE\n"
    "  --baseline FILE                 只报告不在基线 FILE 里的结果   report only findings not in the baseline\n"
    "  --write-baseline FILE           把这次的结果写成基线 FILE   record today's findings as the baseline\n"
    "  --list-checks                   列出全部检查   list every check\n"
    "  --lsp                           作为语言服务器运行（LSP，经标准输入输出），供编辑器使用\n"
    "                                  run as a language server (LSP over standard input/output)\n"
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

// Upper-cases ASCII letters only and copies every other byte as it is, including the bytes of
// multi-byte characters, so "d101" becomes "D101".
std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// Parses the arguments; returns an error message, or nothing when they are fine.
std::optional<std::string> Parse(std::span<const std::string_view> args, CheckCommandOptions& options) {
    // Set by a lone "--"; from then on every argument is a path, even one that starts with dashes.
    bool onlyPaths = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Anything not starting with "--" is a path, except a single-dash word: "-h" means help, a
        // lone "-" is kept as a path, and any other, such as "-v", is an error.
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
        // "--format=json" splits into the name "--format" and the value "json"; without '=' the
        // whole argument is the name and value stays unset.
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) value = arg.substr(equals + 1);
        // For options that take no value: "--fix=yes" is refused rather than read as true.
        const auto flag = [&](bool& target) -> std::optional<std::string> {
            if (value) return std::string(name) + " 不带值";
            target = true;
            return std::nullopt;
        };
        const bool takesValue = name == "--format" || name == "--encoding" || name == "--ignore" ||
                                name == "--fail-level" || name == "--dump" || name == "--engine" ||
                                name == "--config" || name == "--print-config" || name == "--baseline" ||
                                name == "--write-baseline";
        // For options whose value names one file: a second use is an error, while --format,
        // --encoding and the like quietly keep the last value given.
        const auto once = [&](std::optional<std::string>& target) -> std::optional<std::string> {
            if (target) return std::string(name) + " 只能给一次";
            target = std::string(*value);
            return std::nullopt;
        };
        // Without '=', the value is the next argument whatever it looks like, so "--dump
        // --version" dumps a file named "--version"; ++i keeps that argument from being read again
        // as a path.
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
        } else if (name == "--lsp") {
            if (auto e = flag(options.lsp)) return e;
        } else if (name == "--format") {
            // Values are matched without regard to ASCII case, so "--format=JSON" is accepted; the
            // error message quotes the value as it was written.
            const std::string v = LowerAscii(*value);
            if (v == "gcc") options.format = ReportFormat::Gcc;
            else if (v == "json") options.format = ReportFormat::Json;
            else if (v == "sarif") options.format = ReportFormat::Sarif;
            else if (v == "github") options.format = ReportFormat::Github;
            else if (v == "csv") options.format = ReportFormat::Csv;
            else if (v == "html") options.format = ReportFormat::Html;
            else return "--format 只能是 gcc、json、sarif、github、csv 或 html，而不是 " + std::string(*value);
        } else if (name == "--encoding") {
            const std::string v = LowerAscii(*value);
            // "utf8" is an alias, and gb18030, gb2312 and cp936 all select the one Gbk encoding.
            if (v == "utf-8" || v == "utf8") options.encoding = text::Encoding::Utf8;
            else if (v == "gbk" || v == "gb18030" || v == "gb2312" || v == "cp936") options.encoding = text::Encoding::Gbk;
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
            // Splits on commas and may be repeated: "--ignore=d101,,D104 --ignore=D101" leaves
            // ignored as D101 and D104. Empty pieces are skipped, codes are upper-cased before the
            // lookup, and a code already present is not added again. An unknown code fails the
            // whole parse and is quoted as written.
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
                // The last piece has no comma after it; otherwise remove_prefix(comma + 1) drops
                // the piece together with its comma.
                if (comma == std::string_view::npos) break;
                rest.remove_prefix(comma + 1);
            }
        } else if (name == "--dump") {
            if (auto e = once(options.dump)) return e;
        } else if (name == "--fix") {
            if (auto e = flag(options.fix)) return e;
        } else if (name == "--dry-run") {
            if (auto e = flag(options.dryRun)) return e;
        } else if (name == "--unsafe-fixes") {
            if (auto e = flag(options.unsafeFixes)) return e;
        } else if (name == "--config") {
            if (auto e = once(options.config)) return e;
        } else if (name == "--no-config") {
            if (auto e = flag(options.noConfig)) return e;
        } else if (name == "--print-config") {
            if (auto e = once(options.printConfig)) return e;
        } else if (name == "--baseline") {
            if (auto e = once(options.baseline)) return e;
        } else if (name == "--write-baseline") {
            if (auto e = once(options.writeBaseline)) return e;
        } else {
            return "不认识的选项：" + std::string(arg);
        }
    }
    // The --dump and --print-config files are held in their own fields, not in paths, so any
    // positional path here is one too many.
    if (options.dump && !options.paths.empty()) return std::string("--dump 只接受一个文件，不能再给别的路径");
    if (options.printConfig && !options.paths.empty()) {
        return std::string("--print-config 只接受一个模板，不能再给别的路径");
    }
    // --dry-run and --unsafe-fixes only qualify --fix; when both are given without it, the message
    // names --dry-run.
    if ((options.dryRun || options.unsafeFixes) && !options.fix) {
        return std::string(options.dryRun ? "--dry-run" : "--unsafe-fixes") + " 要和 --fix 一起用";
    }
    // In LSP mode the documents come from the editor over standard input, so paths are refused,
    // and so are the modes that read or write files on their own.
    if (options.lsp && (!options.paths.empty() || options.fix || options.dump || options.printConfig)) {
        return std::string("--lsp 不接受路径，也不能和 --fix、--dump、--print-config 同用：文件由编辑器交来");
    }
    if (options.config && options.noConfig) return std::string("--config 和 --no-config 不能同时给");
    return std::nullopt;
}

}  // namespace

// options is filled in place. Defaults the caller set beforehand stay unless an argument changes
// them, and after an error it may still hold the fields set before the failing argument.
std::optional<std::string> ParseCheckArguments(std::span<const std::string_view> args, CheckCommandOptions& options) {
    return Parse(args, options);
}

std::string_view CheckCommandHelp() { return kHelp; }

// The list is positional, so its order must follow that of SettingsOverrides; an unset optional
// means the command line does not set that value.
SettingsOverrides SettingsOverridesOf(const CheckCommandOptions& options) {
    return {options.encoding, options.engine, options.ignored, options.failLevel, options.config, options.noConfig};
}

}  // namespace zentaro::dedecms
