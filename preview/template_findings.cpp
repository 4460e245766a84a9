/*
 * Runs the file checker on each file a page read and turns what it reports into Notes for the
 * page. CheckerFindings returns a callback that shares one settings source, under a mutex, across
 * all calls. AddFindingsOf checks a single file and converts each finding's byte offset into a
 * line and column through a TextLocator built from the same bytes and their detected encoding.
 */
#include "preview/template_findings.h"

#include "dedecms/checks/check_table.h"
#include "dedecms/config/file_settings.h"
#include "dedecms/pipeline/file_check.h"
#include "text/text_locator.h"

#include <memory>
#include <mutex>

namespace zentaro::preview {
namespace {

std::string LevelName(dedecms::Severity severity) {
    switch (severity) {
        case dedecms::Severity::Error: return "error";
        case dedecms::Severity::Warning: return "warning";
        case dedecms::Severity::Info: return "info";
    }
    // Reached only by a value outside the three named ones, which is reported as an error.
    return "error";
}

void AddFindingsOf(const std::filesystem::path& file, dedecms::FileSettingsSource& settings, std::vector<Note>& notes) {
    // Filled by CheckFileAt with the file's contents; the locator later measures finding offsets
    // within them.
    std::string bytes;
    // The findings as reported, without the cost of verifying fixes nobody applies here.
    const std::u8string path = file.u8string();  // the files layer takes UTF-8 paths on every system
    const dedecms::FileCheck check =
        dedecms::CheckFileAt(std::string(path.begin(), path.end()), settings, bytes, dedecms::FixChecking::Later);
    switch (check.state) {
        case dedecms::FileCheckState::Skipped: return;
        case dedecms::FileCheckState::BadConfig:
        case dedecms::FileCheckState::Failed:
            // A bad configuration or a failed check gives one note for the whole file: no code,
            // with line and column 0.
            notes.push_back({"error", "", check.problem, file, 0, 0});
            return;
        case dedecms::FileCheckState::Checked: break;
    }
    if (check.findings.empty()) return;
    const text::TextLocator locator(bytes, check.encoding);
    for (const dedecms::Finding& finding : check.findings) {
        // range.begin is a byte offset into `bytes`, turned into the line and column that the note
        // shows.
        const text::TextPosition place = locator.Locate(finding.range.begin);
        notes.push_back({LevelName(dedecms::SeverityOf(finding)), std::string(dedecms::CodeOf(finding)), finding.message,
                         file, static_cast<int>(place.line), static_cast<int>(place.column)});
    }
}

}  // namespace

FindingSource CheckerFindings() {
    struct Shared {
        std::mutex mutex;  // the settings source caches configurations
        dedecms::FileSettingsSource settings;
    };
    auto shared = std::make_shared<Shared>();
    return [shared](const std::vector<std::filesystem::path>& files) {
        std::vector<Note> notes;
        // Held for the whole batch, so concurrent callers check their files one batch after
        // another.
        const std::lock_guard lock(shared->mutex);
        for (const std::filesystem::path& file : files) AddFindingsOf(file, shared->settings, notes);
        return notes;
    };
}

}  // namespace zentaro::preview
