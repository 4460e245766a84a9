#include "check_results.h"

#include "checker.h"
#include "fragment_check.h"
#include "qt_text.h"
#include "report/template_files.h"

#include <QFile>

#include <algorithm>
#include <exception>
#include <functional>
#include <sstream>

namespace zentaro {
namespace {

using namespace dedecms;

// Findings in the order the command line reports them, as rows, and the gcc report.
void Describe(CheckedFile& file, std::string_view bytes, std::vector<Finding>& findings) {
    SortFindings(findings);
    const FileFindings checked{file.path, bytes, file.encoding, findings};
    const TextLocator locator(bytes, file.encoding);
    file.findings.reserve(findings.size());
    for (const LocatedFinding& located : LocateFindings(checked, locator)) {
        const Finding& f = *located.finding;
        file.findings.push_back({LevelOf(f), ToQString(CodeOf(f)), ToQString(f.message), ToQString(f.hint), f.range,
                                 located.begin, located.end});
    }
    std::ostringstream report;
    WriteGccReport(checked, report);
    file.gccReport = std::move(report).str();
}

}  // namespace

RowLevel LevelOf(const dedecms::Finding& finding) {
    switch (dedecms::SeverityOf(finding)) {
        case dedecms::Severity::Error: return RowLevel::Error;
        case dedecms::Severity::Warning: return RowLevel::Warning;
        case dedecms::Severity::Info: return RowLevel::Note;
    }
    return RowLevel::Error;
}

QString LevelWord(RowLevel level) {
    switch (level) {
        case RowLevel::Error: return QStringLiteral("错误");
        case RowLevel::Unreadable: return QStringLiteral("无法读取");
        case RowLevel::Warning: return QStringLiteral("警告");
        case RowLevel::Note: return QStringLiteral("提示");
        case RowLevel::Clean: return QStringLiteral("通过");
    }
    return {};
}

void CheckCounts::Add(const CheckedFile& file, int sign) {
    const auto add = [sign](std::size_t& count, std::size_t n) { count = sign > 0 ? count + n : count - n; };
    if (!file.readable) {
        add(unreadable, 1);
        return;
    }
    add(files, 1);
    for (const FindingRow& row : file.findings) {
        switch (row.level) {
            case RowLevel::Error: add(errors, 1); break;
            case RowLevel::Warning: add(warnings, 1); break;
            case RowLevel::Note: add(notes, 1); break;
            default: break;
        }
    }
}

std::size_t ContentHash(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

CheckedFile UnreadablePath(const std::string& path, const QString& shownPath, const std::string& reason) {
    CheckedFile file;
    file.path = path;
    file.shownPath = shownPath;
    file.readable = false;
    file.problem = ToQString(reason);
    return file;
}

CheckedFile CheckFileAt(const std::string& path, const QString& shownPath) {
    std::string bytes, reason;
    if (!ReadTemplateFile(path, bytes, reason)) return UnreadablePath(path, shownPath, reason);
    CheckedFile file;
    file.path = path;
    file.shownPath = shownPath;
    file.encoding = DetectEncoding(bytes);
    file.size = bytes.size();
    file.contentHash = ContentHash(bytes);
    std::vector<Finding> findings;
    try {
        CheckOptions options;
        options.path = TemplatePlace(path);
        findings = CheckFile(bytes, file.encoding, options);
    } catch (const std::exception& e) {
        return UnreadablePath(path, shownPath, std::string("检查时出错：") + e.what());
    }
    Describe(file, bytes, findings);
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
        findings = CheckFragment(file.text);
    } catch (const std::exception& e) {
        CheckedFile failed = UnreadablePath(file.path, title, std::string("检查时出错：") + e.what());
        failed.origin = CheckedFile::Origin::Text;
        failed.text = std::move(file.text);
        return failed;
    }
    Describe(file, file.text, findings);
    return file;
}

QString ShownPath(const std::string& root, const std::string& file) {
    std::string base = root;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    const std::size_t slash = base.rfind('/');
    const std::string name = slash == std::string::npos || base.size() == 1 ? base : base.substr(slash + 1);
    if (file.size() < root.size() || file.compare(0, root.size(), root) != 0) return QFile::decodeName(file.c_str());
    std::string rest = file.substr(root.size());
    if (!rest.empty() && rest.front() != '/') rest.insert(rest.begin(), '/');
    return QFile::decodeName((name + rest).c_str());
}

}  // namespace zentaro
