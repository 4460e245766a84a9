// What the check window holds of one checked template file or piece of text:
// its findings as table rows, located in lines and columns, and its report in
// the command line's gcc format for the clipboard. Made off the GUI thread;
// the file's bytes are not kept (the source view reads them again).
#pragma once

#include "checks.h"
#include "report/report.h"
#include "template_source.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro {

// A row's level, in the order the table sorts them.
enum class RowLevel : unsigned char {
    Error,
    Unreadable,  // the path could not be read
    Warning,
    Note,
    Clean,       // a file checked without findings
};

QString LevelWord(RowLevel level);  // "错误", "无法读取", …
RowLevel LevelOf(const dedecms::Finding& finding);

struct FindingRow {
    RowLevel level = RowLevel::Error;
    QString code;  // "D003"
    QString message;
    QString hint;
    dedecms::ByteRange range;     // bytes of the file as stored
    dedecms::TextPosition begin;  // lines and columns as the command line counts them
    dedecms::TextPosition end;
};

struct CheckedFile {
    enum class Origin : unsigned char { File, Text };
    Origin origin = Origin::File;
    std::string path;   // the file's path as found (any bytes), or the title of a piece of text
    QString shownPath;  // as the table shows it
    std::string text;   // a piece of text: the text itself (UTF-8)
    bool readable = true;
    QString problem;    // why the path could not be read
    dedecms::Encoding encoding = dedecms::Encoding::Utf8;
    std::uint64_t size = 0;
    std::size_t contentHash = 0;  // of the bytes checked, to tell whether they changed since
    std::vector<FindingRow> findings;
    std::string gccReport;  // WriteGccReport's text
};

struct CheckCounts {
    std::size_t files = 0;  // files and texts checked
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::size_t notes = 0;
    std::size_t unreadable = 0;

    void Add(const CheckedFile& file, int sign = 1);
};

std::size_t ContentHash(std::string_view bytes);

// Reads the file at `path` (read-only, regular files only, at most 256 MiB)
// and checks it as a whole template.
CheckedFile CheckFileAt(const std::string& path, const QString& shownPath);

// Checks a piece of template text (UTF-8) as a piece, not a template.
CheckedFile CheckPiece(std::string text, const QString& title);

CheckedFile UnreadablePath(const std::string& path, const QString& shownPath, const std::string& reason);

// How the table names a file found under `root` (a file or folder as the user
// gave it): the root's last name, then the path below it.
QString ShownPath(const std::string& root, const std::string& file);

}  // namespace zentaro
