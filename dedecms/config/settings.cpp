/*
 * Resolves a loaded configuration against one template path into EffectiveSettings, and prints
 * them with the line, and for path settings the pattern, that set each value. Both paths are made
 * absolute and normalised first, so the template's place below the configuration's folder can be
 * found lexically. A template outside that folder gets an empty relative path, which no pattern
 * matches because Glob::Matches rejects an empty path. File-wide values are copied as they stand;
 * the ignore list takes its first matching pattern, engine rules the last, and a check's own
 * ignore list turns it off only when the file has not already done so.
 */
#include "dedecms/config/settings.h"

#include "dedecms/files/file_path.h"

#include <algorithm>

namespace zentaro::dedecms {
namespace {

namespace fs = std::filesystem;

fs::path AbsoluteNormal(const fs::path& path) {
    // A failure of fs::absolute is dropped and the path as given is normalised instead.
    std::error_code ignored;
    fs::path absolute = fs::absolute(path, ignored);
    return (absolute.empty() ? path : absolute).lexically_normal();
}

std::string Slashed(const fs::path& path) {
    std::string text = GenericUtf8FromPath(path);
    // Printed paths and the paths handed to Glob::Matches then always use '/'.
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// The template's path below the configuration's folder, or empty when it is
// not below it.
std::string RelativeTo(const fs::path& folder, const fs::path& file) {
    const fs::path relative = file.lexically_relative(folder);
    // Example: folder /site and file /site/templets/a.htm give "templets/a.htm"; /other/a.htm
    // gives "../other/a.htm", whose first part is "..", so the result is empty, as it is for the
    // folder itself (".").
    if (relative.empty() || relative == "." || *relative.begin() == "..") return {};
    return Slashed(relative);
}

// Patterns are tried in the file's order, so the reported line is that of the earliest matching
// pattern.
const PathPattern* FirstMatch(const std::vector<PathPattern>& patterns, std::string_view path) {
    for (const PathPattern& pattern : patterns) {
        if (pattern.glob.Matches(path)) return &pattern;
    }
    return nullptr;
}

std::string_view EncodingName(text::Encoding encoding) { return encoding == text::Encoding::Utf8 ? "utf-8" : "gbk"; }

template <typename T>
std::string From(const Setting<T>& setting) {
    std::string from = "  # 第 " + std::to_string(setting.line) + " 行";
    if (!setting.pattern.empty()) from += " \"" + setting.pattern + "\"";
    return from;
}

}  // namespace

EffectiveSettings WithoutConfig(const fs::path& templatePath) {
    EffectiveSettings settings;
    settings.templatePath = Slashed(AbsoluteNormal(templatePath));
    return settings;
}

EffectiveSettings ResolveFor(const Configuration& config, const fs::path& templatePath) {
    const fs::path file = AbsoluteNormal(templatePath);
    const fs::path configFile = AbsoluteNormal(config.file);
    EffectiveSettings settings;
    settings.configFile = configFile;
    settings.templatePath = Slashed(file);
    settings.relativePath = RelativeTo(configFile.parent_path(), file);
    settings.encoding = config.encoding;
    settings.failLevel = config.failLevel;
    settings.functions = config.functions;
    const std::string_view path = settings.relativePath;  // empty: no pattern matches
    if (const PathPattern* ignored = FirstMatch(config.ignore, path)) {
        settings.skipped = Setting<bool>{true, ignored->line, ignored->glob.text()};
    }
    // Every rule is tested and each match overwrites the last, so the last matching rule in the
    // file wins.
    for (const EngineRule& rule : config.engines) {
        if (rule.path.glob.Matches(path)) {
            settings.engine = Setting<TemplateEngine>{rule.engine, rule.path.line, rule.path.glob.text()};
        }
    }
    for (const CheckConfig& check : config.checks) {
        // Each configured check gets an entry even when nothing in it applies to this path, so
        // every table is printed.
        CheckSettings& applied = settings.checks.emplace_back();
        applied.code = check.code;
        applied.enabled = check.enabled;
        applied.severity = check.severity;
        // An explicit enabled = false keeps its own line as the source; otherwise the first
        // matching ignore pattern becomes an enabled = false setting that carries that pattern's
        // line and text.
        const bool alreadyOff = check.enabled && !check.enabled->value;
        if (const PathPattern* ignored = FirstMatch(check.ignore, path); ignored && !alreadyOff) {
            applied.enabled = Setting<bool>{false, ignored->line, ignored->glob.text()};
        }
    }
    return settings;
}

void PrintEffective(const EffectiveSettings& settings, std::ostream& out) {
    // An empty configFile marks settings that came from WithoutConfig.
    if (settings.configFile.empty()) {
        out << "# 配置文件 config file: 无（从模板所在的文件夹往上没有 " << kConfigFileName << "）\n";
    } else {
        out << "# 配置文件 config file: " << Slashed(settings.configFile) << '\n';
    }
    out << "# 模板 template: " << settings.templatePath << '\n';
    // There is a configuration, but the template lies outside its folder, so no pattern could
    // apply.
    if (!settings.configFile.empty() && settings.relativePath.empty()) {
        out << "# 模板不在配置文件所在的文件夹里，路径模式都不适用\n";
    }
    if (settings.skipped) {
        out << "skipped = true" << From(*settings.skipped) << "，不检查这个文件\n";
    } else {
        out << "skipped = false\n";
    }
    if (settings.encoding) {
        out << "encoding = \"" << EncodingName(settings.encoding->value) << '"' << From(*settings.encoding) << '\n';
    } else {
        out << "# encoding 未设置：自动识别（合法的 UTF-8 按 UTF-8，否则按 GBK）\n";
    }
    if (settings.failLevel) {
        out << "fail-level = \"" << SeverityName(settings.failLevel->value) << '"' << From(*settings.failLevel) << '\n';
    } else {
        out << "# fail-level 未设置：error\n";
    }
    if (settings.engine) {
        out << "engine = \"" << EngineName(settings.engine->value) << '"' << From(*settings.engine) << '\n';
    } else {
        out << "# engine 未设置：按文件位置判断\n";
    }
    if (settings.functions) {
        out << "functions = [";
        for (std::size_t i = 0; i < settings.functions->value.size(); ++i) {
            out << (i ? ", " : "") << '"' << settings.functions->value[i] << '"';
        }
        out << ']' << From(*settings.functions) << '\n';
    } else {
        out << "# functions 未设置：只认 PHP、DedeCMS 和网站 include/extend.func.php 里的函数\n";
    }
    // Check tables follow the file-wide keys, in the order config.checks holds them.
    for (const CheckSettings& check : settings.checks) {
        out << "\n[checks." << check.code << "]\n";
        if (check.enabled) out << "enabled = " << (check.enabled->value ? "true" : "false") << From(*check.enabled) << '\n';
        if (check.severity) {
            out << "severity = \"" << SeverityName(check.severity->value) << '"' << From(*check.severity) << '\n';
        }
    }
}

}  // namespace zentaro::dedecms
