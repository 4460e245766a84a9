// Checks a template as DedeCMS will read it and reports, in order of
// position, every place where the page will come out wrong (errors) or where
// the engine reads something very likely not as meant (warnings).
#pragma once

#include "dedecms/checks/check_table.h"
#include "dedecms/reading/engine_reading.h"
#include "dedecms/reading/template_engine.h"
#include "text/template_source.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

struct CheckOptions {
    std::set<std::string, std::less<>> ignored;  // codes turned off, e.g. "D101"
    // The file's path, absolute where known: its place tells which engine
    // reads it (see ChooseEngine). Empty for a text without a file.
    std::string path;
    std::optional<TemplateEngine> engine;  // the engine the user named, if any
    friend bool operator==(const CheckOptions&, const CheckOptions&) = default;
};

// The engine that reads the file, as CheckTemplate judges it.
EngineChoice EngineFor(std::string_view fileBytes, const CheckOptions& options);

// `fileBytes` is the whole file as stored; `encoding` the text's encoding
// (see DetectEncoding). Findings are sorted by position, then code.
std::vector<Finding> CheckTemplate(std::string_view fileBytes, Encoding encoding, const CheckOptions& options = {});
// The same, also giving the engine's reading of the text's top level (for
// verifying fixes without reading the text again).
std::vector<Finding> CheckTemplate(std::string_view fileBytes, Encoding encoding, const CheckOptions& options,
                                   EngineReading& reading);

// A file as every face shows it (command line, check window, editor):
// CheckTemplate's findings with only their verified safe fixes (fix_engine.h)
// and the file's suppression comments applied (suppressions.h).
std::vector<Finding> CheckFile(std::string_view fileBytes, Encoding encoding, const CheckOptions& options = {});

// The same, verifying the fixes in `fileBytes` itself (VerifyFixesInPlace):
// the command line's way, which holds a large file once, not twice.
// `fileBytes` ends as it began; while this runs, nothing else may read it.
std::vector<Finding> CheckFileInPlace(std::string& fileBytes, Encoding encoding, const CheckOptions& options = {});

// CheckFile's findings without safe fixes (suggestions stay), at about half
// its cost: verifying the fixes reads the text again. For a text shown while
// it is typed; CheckFile once a fix is asked for (the findings are the same).
std::vector<Finding> CheckFileWithoutFixes(std::string_view fileBytes, Encoding encoding,
                                           const CheckOptions& options = {});
// The same, also giving the engine's reading of the text (see plain_edit.h).
std::vector<Finding> CheckFileWithoutFixes(std::string_view fileBytes, Encoding encoding, const CheckOptions& options,
                                           EngineReading& reading);

}  // namespace zentaro::dedecms
