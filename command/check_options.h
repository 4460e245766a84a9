// zentaro-check's command line: what it may say, and its help text.
#pragma once

#include "dedecms/checks/check_table.h"
#include "dedecms/config/file_settings.h"
#include "dedecms/report/report.h"
#include "dedecms/reading/template_engine.h"
#include "text/text_locator.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

struct CheckCommandOptions {
    ReportFormat format = ReportFormat::Gcc;
    std::optional<text::Encoding> encoding;
    std::optional<TemplateEngine> engine;
    std::vector<std::string> ignored;     // codes, upper case
    std::optional<Severity> failLevel;    // unset: the configuration's, else error
    bool help = false;
    bool version = false;
    bool listChecks = false;
    bool lsp = false;  // run as a language server on standard input and output
    std::optional<std::string> dump;
    // Fixing: --fix writes the files, --dry-run with it prints the diff only;
    // --unsafe-fixes also applies each finding's first suggestion.
    bool fix = false;
    bool dryRun = false;
    bool unsafeFixes = false;
    // The configuration: --config FILE for every template, --no-config none.
    std::optional<std::string> config;
    bool noConfig = false;
    std::optional<std::string> printConfig;  // the template whose settings to print
    std::optional<std::string> baseline;       // report only findings not in it
    std::optional<std::string> writeBaseline;  // record the findings there
    std::vector<std::string> paths;
};

// The arguments after the program's name; an error message when they are
// not right.
std::optional<std::string> ParseCheckArguments(std::span<const std::string_view> args, CheckCommandOptions& options);

std::string_view CheckCommandHelp();

// The options that change what applies to each file, over its configuration.
SettingsOverrides SettingsOverridesOf(const CheckCommandOptions& options);

}  // namespace zentaro::dedecms
