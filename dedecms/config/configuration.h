// The project's configuration file, .zentaro-check.toml: settings a site's
// designers share, read from the nearest such file above a template. Every
// key (see README, "The configuration file"):
//
//   encoding = "gbk"                 # utf-8 | gbk; default: detect per file
//   fail-level = "warning"           # error | warning | note
//   ignore = ["templets/old/**"]     # paths not checked
//   functions = ["GetTopTypename"]   # the site's own PHP functions, besides
//                                    #   those of its include/extend.func.php
//   [engine]                         # the engine that reads files by path;
//   "member/templets/**" = "member"  #   page | member; the last match wins
//   [checks.D101]
//   enabled = false
//   [checks.D104]
//   severity = "error"               # error | warning | note
//   ignore = ["templets/default/old_*.htm"]   # paths where the check is off
//
// Paths are patterns (see glob.h) relative to the file's folder. The file is
// UTF-8 TOML; an unknown key, value or check code is an error, so that a
// misspelt setting never goes unnoticed.
#pragma once

#include "dedecms/checks/check_table.h"
#include "dedecms/reading/template_engine.h"
#include "text/text_locator.h"
#include "dedecms/config/glob.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

inline constexpr std::string_view kConfigFileName = ".zentaro-check.toml";

// A value of the file and the line that set it; for a setting that applies
// by path, the pattern too (empty otherwise).
template <typename T>
struct Setting {
    T value{};
    std::uint32_t line = 0;
    std::string pattern;
};

struct PathPattern {
    Glob glob;
    std::uint32_t line = 0;
};

struct EngineRule {
    PathPattern path;
    TemplateEngine engine = TemplateEngine::Page;
};

// One [checks.CODE] table.
struct CheckConfig {
    std::string code;  // as FindCheck knows it, e.g. "D104"
    std::optional<Setting<bool>> enabled;
    std::optional<Setting<Severity>> severity;
    std::vector<PathPattern> ignore;  // paths where the check is off
};

// A loaded file. Every setting it leaves out is nothing, never a default, so
// that whoever applies it can tell "not set" from "set to the default".
struct Configuration {
    std::filesystem::path file;  // absolute; its folder is where patterns start
    std::optional<Setting<text::Encoding>> encoding;
    std::optional<Setting<Severity>> failLevel;
    std::vector<PathPattern> ignore;
    std::vector<EngineRule> engines;  // in the file's order
    std::vector<CheckConfig> checks;  // in code order
    std::optional<Setting<std::vector<std::string>>> functions;
};

// Why a file could not be used: where (line and column count characters,
// from 1; 0 when the file as a whole is at fault) and one Chinese sentence.
struct ConfigError {
    std::filesystem::path file;
    std::uint32_t line = 0;
    std::uint32_t column = 0;
    std::string message;

    // "path:line:column: message", as the command prints it.
    std::string Describe() const;
};

// A configuration, or the first error in the file.
struct LoadedConfig {
    std::optional<Configuration> config;
    std::optional<ConfigError> error;  // set exactly when config is not
};

// Reads and checks the file (at most 1 MiB).
LoadedConfig LoadConfig(const std::filesystem::path& file);

// The same for text already read; `file` names it in errors and gives the
// folder patterns are relative to.
LoadedConfig ParseConfig(std::string_view text, const std::filesystem::path& file);

}  // namespace zentaro::dedecms
