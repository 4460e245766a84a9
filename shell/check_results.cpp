/*
 * Turns one checked template file or piece of text into what the check window holds. CheckFileAt
 * and CheckPiece run the dedecms checks, then Describe sorts and locates the findings and builds
 * one row each, with its fix preview and gcc text; failures become UnreadablePath rows.
 * CheckForReport repeats the same check for the report writers, and ShownPath shortens paths below
 * a root.
 */
#include "check_results.h"

#include "dedecms/files/file_path.h"
#include "dedecms/pipeline/file_check.h"
#include "dedecms/pipeline/piece_check.h"
#include "fix_preview.h"
#include "qt_text.h"

#include <QFile>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <sstream>

namespace zentaro {
namespace {

using namespace dedecms;

// Findings in the order the command line reports them, as rows, and the gcc report.
void Describe(CheckedFile& file, std::string_view bytes, std::vector<Finding>& findings) {
    // Sorted first, so rows come in the command line's order; LocateFindings then pairs each
    // finding with its begin and end positions, and located.finding points back into this vector.
    SortFindings(findings);
    const FileFindings checked{file.path, bytes, file.encoding, findings};
    const text::TextLocator locator(bytes, file.encoding);
    file.findings.reserve(findings.size());
    for (const LocatedFinding& located : LocateFindings(checked, locator)) {
        const Finding& f = *located.finding;
        // The check pointer is null for a finding without a check; the fix fields start empty and
        // are filled only when the finding carries a fix.
        FindingRow row{SeverityOf(f), f.check ? &Check(f.check->id) : nullptr, ToQString(CodeOf(f)),
                       ToQString(f.message), ToQString(f.hint), f.range, located.begin, located.end, std::nullopt, {}, {}};
        if (f.fix) {
            row.fix = PreviewOf(bytes, file.encoding, *f.fix);
            row.fixEdits = f.fix->edits;
        }
        std::ostringstream text;
        WriteGccFinding(checked, locator, located, text);
        row.gccText = std::move(text).str();
        file.findings.push_back(std::move(row));
    }
}

QString ConfigurationNote(const std::filesystem::path& configFile) {
    if (configFile.empty()) return QStringLiteral("没有配置文件");
    return QStringLiteral("配置：") + PathFromText(dedecms::Utf8FromPath(configFile));
}

}  // namespace

// The words follow LevelRank, so both share one order; rank 4 covers the clean file state.
QString LevelWord(RowLevel level) {
    switch (LevelRank(level)) {
        case 0: return QStringLiteral("错误");
        case 1: return QStringLiteral("无法读取");
        case 2: return QStringLiteral("警告");
        case 3: return QStringLiteral("附注");
        default: return QStringLiteral("通过");
    }
}

int LevelRank(RowLevel level) {
    if (const auto* state = std::get_if<FileState>(&level)) return *state == FileState::Unreadable ? 1 : 4;
    switch (std::get<Severity>(level)) {
        case Severity::Error: return 0;
        case Severity::Warning: return 2;
        case Severity::Info: return 3;
    }
    return 0;
}

ReportTotals TotalsOf(const CheckedFile& file) {
    ReportTotals totals;
    // An unreadable path counts only as unreadable, never as a checked file or towards findings.
    if (!file.readable) {
        ++totals.unreadable;
        return totals;
    }
    totals.CountFile(file.engine);
    for (const FindingRow& row : file.findings) totals.CountFinding(row.severity, ToUtf8(row.code));
    return totals;
}

// std::hash only promises the same value within one run of the program, so a hash is comparable
// only with hashes taken in that run.
std::size_t ContentHash(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

CheckedFile UnreadablePath(const std::string& path, const QString& shownPath, const std::string& reason) {
    CheckedFile file;
    file.path = path;
    file.shownPath = shownPath;
    file.readable = false;
    file.problem = ToQString(reason);
    return file;
}

CheckedFile CheckFileAt(const std::string& path, const QString& shownPath, FileSettingsSource& settingsSource) {
    std::string bytes;
    FileCheck check = dedecms::CheckFileAt(path, settingsSource, bytes, FixChecking::Verify);
    switch (check.state) {
        case FileCheckState::BadConfig: {
            // The configuration column states the same problem, so the row shows where the
            // configuration is wrong rather than a configuration note.
            CheckedFile failed = UnreadablePath(path, shownPath, "配置文件有误：" + check.problem);
            failed.configuration = QStringLiteral("配置文件有误：") + ToQString(check.problem);
            return failed;
        }
        case FileCheckState::Skipped: {
            CheckedFile skipped;
            skipped.path = path;
            skipped.shownPath = shownPath;
            skipped.skipped = true;
            return skipped;
        }
        case FileCheckState::Failed: return UnreadablePath(path, shownPath, check.problem);
        case FileCheckState::Checked: break;
    }
    CheckedFile file;
    file.path = path;
    file.shownPath = shownPath;
    file.encoding = check.encoding;
    file.engine = check.engine.engine;
    // Size and hash are of the bytes this check read, not of the file as it may be later.
    file.size = bytes.size();
    file.contentHash = ContentHash(bytes);
    file.configuration = ConfigurationNote(check.settings->fromConfig.configFile);
    Describe(file, bytes, check.findings);  // they point into `check` until they are described
    return file;
}

CheckedFile CheckPiece(std::string text, const QString& title) {
    CheckedFile file;
    file.origin = CheckedFile::Origin::Text;
    file.path = ToUtf8(title);
    file.shownPath = title;
    file.text = std::move(text);
    file.size = file.text.size();
    file.contentHash = ContentHash(file.text);
    std::vector<Finding> findings;
    try {
        findings = dedecms::CheckPiece(file.text);
    } catch (const std::exception& e) {
        // The failed row keeps its origin and text, so CheckForReport can check the same text
        // again.
        CheckedFile failed = UnreadablePath(file.path, title, std::string("检查时出错：") + e.what());
        failed.origin = CheckedFile::Origin::Text;
        failed.text = std::move(file.text);
        return failed;
    }
    Describe(file, file.text, findings);
    return file;
}

bool CheckForReport(const CheckedFile& file, FileSettingsSource& settingsSource,
                    const std::function<void(const FileFindings&)>& use, std::string& reason) {
    // A piece is checked again from its stored text, always as UTF-8, since there is no file to
    // read.
    if (file.origin == CheckedFile::Origin::Text) {
        try {
            const std::vector<Finding> findings = dedecms::CheckPiece(file.text);
            use({file.path, file.text, text::Encoding::Utf8, findings});
            return true;
        } catch (const std::exception& e) {
            reason = std::string("检查时出错：") + e.what();
            return false;
        }
    }
    // The same call as CheckFileAt, so that the report says what the rows say.
    std::string bytes;
    // The file is read anew, so the report reflects its current bytes; a file its configuration
    // now leaves out yields a reason instead.
    const FileCheck check = dedecms::CheckFileAt(file.path, settingsSource, bytes, FixChecking::Verify);
    switch (check.state) {
        case FileCheckState::BadConfig: reason = "配置文件有误：" + check.problem; return false;
        case FileCheckState::Skipped: reason = "配置文件不再检查这个文件"; return false;
        case FileCheckState::Failed: reason = check.problem; return false;
        case FileCheckState::Checked: break;
    }
    use({file.path, bytes, check.encoding, check.findings, check.engine.engine});
    return true;
}

// Example: root "/site/tpl/" and file "/site/tpl/a/b.htm" give base "/site/tpl", name "tpl" and
// rest "a/b.htm", shown as "tpl/a/b.htm" with withRootName; "/site/tplx/c.htm" fails the boundary
// test and shows in full.
QString ShownPath(const std::string& root, const std::string& file, bool withRootName) {
    std::string base = root;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    const std::size_t slash = base.rfind('/');
    const std::string name = slash == std::string::npos || base.size() == 1 ? base : base.substr(slash + 1);
    // The file must start with base and continue with a slash, or base must be "/"; otherwise its
    // whole path is shown.
    if (file.size() < base.size() || file.compare(0, base.size(), base) != 0 ||
        (file.size() > base.size() && file[base.size()] != '/' && base != "/"))
        return PathFromText(file);
    std::string rest = file.substr(base.size());
    while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
    if (rest.empty()) return PathFromText(name);  // the root is the file
    return PathFromText(withRootName ? name + '/' + rest : rest);
}

}  // namespace zentaro
