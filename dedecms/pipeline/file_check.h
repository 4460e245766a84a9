// One call checks a template file, for every face: the command line (its
// reports, baseline and --fix), the check window (rows, export, source view)
// and the language server. In: the file's path, its bytes and what applies to
// it. Out: the encoding, the engine, that engine's reading and the findings,
// with their safe fixes verified, the suppression comments applied and the
// severities the configuration sets. Each face shows what it needs of this.
#pragma once

#include "dedecms/checks/check_table.h"
#include "dedecms/config/file_settings.h"
#include "dedecms/fixes/fix_engine.h"
#include "dedecms/reading/engine_reading.h"
#include "dedecms/reading/template_engine.h"
#include "text/text_locator.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

enum class FixChecking : unsigned char {
    Verify,         // safe fixes verified, each attempt in a copy of the text
    VerifyInPlace,  // the same, each attempt made in the bytes and undone: a large file is held once
    Later,          // no safe fixes yet (half the cost): VerifyFixesOf once they are asked for
};

enum class FileCheckState : unsigned char {
    Checked,
    Skipped,    // the configuration leaves the file out
    BadConfig,  // the configuration that applies has a mistake: `problem` says where
    Failed,     // could not be read, or the check stopped: `problem` says why
};

struct FileCheck {
    FileCheckState state = FileCheckState::Checked;
    std::string problem;
    std::optional<FileSettings> settings;  // what applied (unset when the configuration is bad)
    text::Encoding encoding = text::Encoding::Utf8;
    EngineChoice engine;    // made once per file, for the check and every face
    EngineReading reading;  // the engine's reading of the text's top level
    // Sorted by position, then code. A finding whose severity the
    // configuration changes points at a copy of its check, held by `checks`
    // (shared: findings moved to a later check keep pointing there).
    std::vector<Finding> findings;
    std::shared_ptr<SeverityOverrides> checks = std::make_shared<SeverityOverrides>();
    bool fixesVerified = false;

    bool checked() const { return state == FileCheckState::Checked; }
    // Whether a finding reaches the fail level that applies.
    bool Fails() const;
};

// Checks `bytes` with `settings` (FileSettingsSource's for the file's path).
// `encoding`: the text's, when it is known already (an editor's buffer);
// else the settings', else the one the bytes show. With VerifyInPlace the
// bytes end as they began. Never throws: a check that stops is Failed.
FileCheck CheckFileBytes(std::string& bytes, const FileSettings& settings, FixChecking fixes,
                         std::optional<text::Encoding> encoding = std::nullopt);
FileCheck CheckFileBytes(std::string_view bytes, const FileSettings& settings, FixChecking fixes = FixChecking::Verify,
                         std::optional<text::Encoding> encoding = std::nullopt);

// The whole way for a file on disk: its settings, skipped or not, read into
// `bytes` (kept by the caller, to show or report against), checked.
FileCheck CheckFileAt(const std::string& path, FileSettingsSource& settings, std::string& bytes,
                      FixChecking fixes = FixChecking::Verify);

// The same findings with their safe fixes verified, for a check made with
// FixChecking::Later of these bytes.
std::vector<Finding> VerifyFixesOf(std::string_view bytes, const FileCheck& check);

// --fix: the fixes applied round after round; `check` then holds the
// findings of the fixed text (outcome.bytes, or `bytes` when nothing
// changed), with the suppression comments and severities applied as above.
struct FileFix {
    FixOutcome outcome;
    FileCheck check;
    std::string_view Checked(std::string_view bytes) const {
        return outcome.changed() ? std::string_view(outcome.bytes) : bytes;
    }
};
FileFix FixFileBytes(std::string_view bytes, const FileSettings& settings, FixLevel level);
// The same for a file on disk, as CheckFileAt: its settings, read into `bytes`.
FileFix FixFileAt(const std::string& path, FileSettingsSource& settings, std::string& bytes, FixLevel level);

}  // namespace zentaro::dedecms
