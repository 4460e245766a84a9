// What the check window holds of one checked template file or piece of text:
// its findings as table rows, located in lines and columns, and its report in
// the command line's gcc format for the clipboard. Made off the GUI thread;
// the file's bytes are not kept (the source view reads them again).
#pragma once

#include "dedecms/checks/check_table.h"
#include "dedecms/config/file_settings.h"
#include "dedecms/reading/template_engine.h"
#include "dedecms/report/report.h"
#include "text/text_locator.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zentaro {

// A file's only row, when it has no finding to show.
enum class FileState : unsigned char {
    Unreadable,  // the path could not be read (or its configuration is bad)
    Clean,       // checked without findings
};

// What a row shows in the level column: a finding's severity, or the state
// of a file without findings.
using RowLevel = std::variant<dedecms::Severity, FileState>;

// "错误", "警告", "附注" (the command line's words), "无法读取", "通过".
QString LevelWord(RowLevel level);
// The table's order of levels: errors, unreadable paths, warnings, notes, clean files.
int LevelRank(RowLevel level);

// A finding's safe fix as the window shows it: the changed text around the
// edit, before and after, decoded.
struct FixPreview {
    QString title;   // "改成 {/dede:list}"
    QString before;
    QString after;
};

struct FindingRow {
    dedecms::Severity severity = dedecms::Severity::Error;  // as the configuration sets it
    const dedecms::CheckInfo* check = nullptr;  // the table's entry (its level may be overridden above)
    QString code;  // "D003"
    QString message;
    QString hint;
    dedecms::ByteRange range;     // bytes of the file as stored
    text::TextPosition begin;  // lines and columns as the command line counts them
    text::TextPosition end;
    std::optional<FixPreview> fix;             // a verified safe fix
    std::vector<dedecms::TextEdit> fixEdits;   // its edits (a piece's fix is applied from them)
    std::string gccText;  // as WriteGccReport prints it: the line, the excerpt and caret, hint and fix
};

struct CheckedFile {
    enum class Origin : unsigned char { File, Text };
    Origin origin = Origin::File;
    std::string path;   // the file's path as found (any bytes), or the title of a piece of text
    QString shownPath;  // as the table shows it
    std::string text;   // a piece of text: the text itself (UTF-8)
    bool readable = true;
    QString problem;    // why the path could not be read
    text::Encoding encoding = text::Encoding::Utf8;
    // The engine the check read the file with: the source view shades by it.
    dedecms::TemplateEngine engine = dedecms::TemplateEngine::Page;
    std::uint64_t size = 0;
    std::size_t contentHash = 0;  // of the bytes checked, to tell whether they changed since
    bool skipped = false;         // the configuration leaves it out: not listed
    // The configuration file that applied ("配置：…", "没有配置文件"); empty for a piece.
    QString configuration;
    std::vector<FindingRow> findings;
};

// What the file adds to the check's totals: one file checked and its
// findings, or one path that could not be read.
dedecms::ReportTotals TotalsOf(const CheckedFile& file);

std::size_t ContentHash(std::string_view bytes);

// Reads the file at `path` (read-only, regular files only, at most 256 MiB)
// and checks it as a whole template, with the settings of the configuration
// file nearest to it, as the command line does. A bad configuration makes
// the file's row say where the mistake is.
CheckedFile CheckFileAt(const std::string& path, const QString& shownPath, dedecms::FileSettingsSource& settings);

// Checks a piece of template text (UTF-8) as a piece, not a template.
CheckedFile CheckPiece(std::string text, const QString& title);

// Checks `file` (a file or piece already in the table) again exactly as
// CheckFileAt or CheckPiece did, and hands its findings as the report writers
// take them to `use`. False, with `reason`, when the file cannot be read now.
bool CheckForReport(const CheckedFile& file, dedecms::FileSettingsSource& settings,
                    const std::function<void(const dedecms::FileFindings&)>& use, std::string& reason);

CheckedFile UnreadablePath(const std::string& path, const QString& shownPath, const std::string& reason);

// How the table names a file found under `root` (a file or folder as the user
// gave it): the path below the root, so that a file's name is never lost in
// a long folder name; a root that is the file itself, its name. With
// `withRootName` (several roots opened) the root's last name comes first.
QString ShownPath(const std::string& root, const std::string& file, bool withRootName = false);

}  // namespace zentaro
