#include "check_results.h"

#include "dedecms/checks/checker.h"
#include "fix_preview.h"
#include "dedecms/checks/fragment_check.h"
#include "piece_fixes.h"
#include "qt_text.h"
#include "dedecms/files/template_files.h"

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
    SortFindings(findings);
    const FileFindings checked{file.path, bytes, file.encoding, findings};
    const TextLocator locator(bytes, file.encoding);
    file.findings.reserve(findings.size());
    for (const LocatedFinding& located : LocateFindings(checked, locator)) {
        const Finding& f = *located.finding;
        FindingRow row{SeverityOf(f), ToQString(CodeOf(f)), ToQString(f.message), ToQString(f.hint), f.range,
                       located.begin, located.end, std::nullopt, {}, {}};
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
    return QStringLiteral("配置：") + QFile::decodeName(configFile.string().c_str());
}

}  // namespace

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

void CheckCounts::Add(const CheckedFile& file, int sign) {
    const auto add = [sign](std::size_t& count, std::size_t n) { count = sign > 0 ? count + n : count - n; };
    if (!file.readable) {
        add(unreadable, 1);
        return;
    }
    add(files, 1);
    for (const FindingRow& row : file.findings) {
        switch (row.severity) {
            case Severity::Error: add(errors, 1); break;
            case Severity::Warning: add(warnings, 1); break;
            case Severity::Info: add(notes, 1); break;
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

CheckedFile CheckFileAt(const std::string& path, const QString& shownPath, TemplateSettings& settingsSource) {
    std::string configError;
    const std::optional<FileSettings> settings = settingsSource.For(path, configError);
    if (!settings) {
        CheckedFile failed = UnreadablePath(path, shownPath, "配置文件有误：" + configError);
        failed.configuration = QStringLiteral("配置文件有误：") + ToQString(configError);
        return failed;
    }
    if (settings->skipped) {
        CheckedFile skipped;
        skipped.path = path;
        skipped.shownPath = shownPath;
        skipped.skipped = true;
        return skipped;
    }
    std::string bytes, reason;
    if (!ReadTemplateFile(path, bytes, reason)) return UnreadablePath(path, shownPath, reason);
    CheckedFile file;
    file.path = path;
    file.shownPath = shownPath;
    file.encoding = EncodingFor(bytes, *settings);
    file.size = bytes.size();
    file.contentHash = ContentHash(bytes);
    file.configuration = ConfigurationNote(settings->fromConfig.configFile);
    std::vector<Finding> findings;
    SeverityOverrides overrides;  // the findings point into it until they are described
    try {
        findings = FindingsOf(bytes, file.encoding, *settings);
        overrides.Apply(settings->severities, findings);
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
        VerifyPieceFixes(file.text, findings);
    } catch (const std::exception& e) {
        CheckedFile failed = UnreadablePath(file.path, title, std::string("检查时出错：") + e.what());
        failed.origin = CheckedFile::Origin::Text;
        failed.text = std::move(file.text);
        return failed;
    }
    Describe(file, file.text, findings);
    return file;
}

bool CheckForReport(const CheckedFile& file, TemplateSettings& settingsSource,
                    const std::function<void(const FileFindings&)>& use, std::string& reason) {
    try {
        if (file.origin == CheckedFile::Origin::Text) {
            std::vector<Finding> findings = CheckFragment(file.text);
            VerifyPieceFixes(file.text, findings);
            SortFindings(findings);
            use({file.path, file.text, Encoding::Utf8, findings});
            return true;
        }
        std::string configError;
        const std::optional<FileSettings> settings = settingsSource.For(file.path, configError);
        if (!settings) {
            reason = "配置文件有误：" + configError;
            return false;
        }
        std::string bytes;
        if (!ReadTemplateFile(file.path, bytes, reason)) return false;
        const Encoding encoding = EncodingFor(bytes, *settings);
        std::vector<Finding> findings = FindingsOf(bytes, encoding, *settings);
        SeverityOverrides overrides;  // the findings point into it while they are written
        overrides.Apply(settings->severities, findings);
        SortFindings(findings);
        use({file.path, bytes, encoding, findings, EngineFor(bytes, settings->check).engine});
        return true;
    } catch (const std::exception& e) {
        reason = std::string("检查时出错：") + e.what();
        return false;
    }
}

QString ShownPath(const std::string& root, const std::string& file, bool withRootName) {
    std::string base = root;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    const std::size_t slash = base.rfind('/');
    const std::string name = slash == std::string::npos || base.size() == 1 ? base : base.substr(slash + 1);
    if (file.size() < base.size() || file.compare(0, base.size(), base) != 0 ||
        (file.size() > base.size() && file[base.size()] != '/' && base != "/"))
        return QFile::decodeName(file.c_str());
    std::string rest = file.substr(base.size());
    while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
    if (rest.empty()) return QFile::decodeName(name.c_str());  // the root is the file
    return QFile::decodeName((withRootName ? name + '/' + rest : rest).c_str());
}

}  // namespace zentaro
