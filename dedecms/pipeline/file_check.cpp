#include "dedecms/pipeline/file_check.h"

#include "dedecms/checks/checker.h"
#include "dedecms/checks/suppressions.h"
#include "dedecms/files/template_files.h"
#include "dedecms/pipeline/verified_check.h"

#include <algorithm>
#include <exception>
#include <string>

namespace zentaro::dedecms {
namespace {

// The steps before the check itself: what the settings say, the encoding,
// the engine (chosen here once, for the check and for every face).
FileCheck Prepared(std::string_view bytes, const FileSettings& settings, std::optional<text::Encoding> encoding) {
    FileCheck check;
    check.settings = settings;
    check.encoding = encoding ? *encoding : settings.encoding.value_or(text::DetectEncoding(bytes));
    return check;
}

FileCheck Failed(FileCheck check, const std::exception& e) {
    check.state = FileCheckState::Failed;
    check.problem = std::string("检查时出错：") + e.what();
    check.findings.clear();
    return check;
}

// The last step: the severities the configuration sets.
void Finish(FileCheck& check) {
    check.checks->Apply(check.settings->severities, check.findings);
}

}  // namespace

bool FileCheck::Fails() const {
    if (!settings) return false;
    return std::ranges::any_of(findings, [&](const Finding& f) {
        return settings->Fails(f.check ? f.check->severity : Severity::Error);
    });
}

FileCheck CheckFileBytes(std::string& bytes, const FileSettings& settings, FixChecking fixes,
                         std::optional<text::Encoding> encoding) {
    if (fixes != FixChecking::VerifyInPlace) return CheckFileBytes(std::string_view(bytes), settings, fixes, encoding);
    FileCheck check = Prepared(bytes, settings, encoding);
    try {
        check.engine = EngineFor(bytes, settings.check);
        check.findings = CheckFileInPlace(bytes, check.encoding, settings.check, check.engine, check.reading);
        check.fixesVerified = true;
        Finish(check);
    } catch (const std::exception& e) {
        return Failed(std::move(check), e);
    }
    return check;
}

FileCheck CheckFileBytes(std::string_view bytes, const FileSettings& settings, FixChecking fixes,
                         std::optional<text::Encoding> encoding) {
    FileCheck check = Prepared(bytes, settings, encoding);
    try {
        check.engine = EngineFor(bytes, settings.check);
        if (fixes == FixChecking::Later) {
            check.findings = CheckFileWithoutFixes(bytes, check.encoding, settings.check, check.engine, check.reading);
        } else {
            check.findings = CheckFile(bytes, check.encoding, settings.check, check.engine, check.reading);
            check.fixesVerified = true;
        }
        Finish(check);
    } catch (const std::exception& e) {
        return Failed(std::move(check), e);
    }
    return check;
}

namespace {

// A template is text: a NUL byte near the start (where every picture,
// archive and compiled file has one, and no text in UTF-8 or GBK does) shows
// a binary file, whose findings would be noise and whose "fixes" would
// corrupt it. `reason` says so.
bool LooksLikeText(std::string_view bytes, std::string& reason) {
    constexpr std::size_t kLookedAt = 8000;
    const std::size_t nul = bytes.substr(0, kLookedAt).find('\0');
    if (nul == std::string_view::npos) return true;
    reason = "不是模板：这是二进制文件，不是文本（第 " + std::to_string(nul + 1) + " 个字节是 NUL）";
    return false;
}

// CheckFileAt's steps before the check: the settings, skipped or not, the
// bytes read. Unset when the file is to be checked with `settings`.
std::optional<FileCheck> Before(const std::string& path, FileSettingsSource& source, std::string& bytes,
                                std::optional<FileSettings>& settings) {
    bytes.clear();
    FileCheck check;
    settings = source.For(path, check.problem);
    if (!settings) {
        check.state = FileCheckState::BadConfig;
        return check;
    }
    check.settings = settings;
    if (settings->skipped) {
        check.state = FileCheckState::Skipped;
        return check;
    }
    std::string reason;
    if (!ReadTemplateFile(path, bytes, reason) || !LooksLikeText(bytes, reason)) {
        bytes.clear();
        check.state = FileCheckState::Failed;
        check.problem = std::move(reason);
        return check;
    }
    return std::nullopt;
}

}  // namespace

FileCheck CheckFileAt(const std::string& path, FileSettingsSource& source, std::string& bytes, FixChecking fixes) {
    std::optional<FileSettings> settings;
    if (std::optional<FileCheck> stopped = Before(path, source, bytes, settings)) return std::move(*stopped);
    return CheckFileBytes(bytes, *settings, fixes);
}

FileFix FixFileAt(const std::string& path, FileSettingsSource& source, std::string& bytes, FixLevel level) {
    std::optional<FileSettings> settings;
    if (std::optional<FileCheck> stopped = Before(path, source, bytes, settings)) return {{}, std::move(*stopped)};
    return FixFileBytes(bytes, *settings, level);
}

std::vector<Finding> VerifyFixesOf(std::string_view bytes, const FileCheck& check) {
    if (!check.checked() || !check.settings) return check.findings;
    if (check.fixesVerified) return check.findings;
    EngineReading reading;
    std::vector<Finding> findings = CheckFile(bytes, check.encoding, check.settings->check, check.engine, reading);
    check.checks->Apply(check.settings->severities, findings);
    return findings;
}

FileFix FixFileBytes(std::string_view bytes, const FileSettings& settings, FixLevel level) {
    FileFix fix;
    fix.check = Prepared(bytes, settings, std::nullopt);
    FileCheck& check = fix.check;
    try {
        // The engine of the file as it was, which the report names.
        check.engine = EngineFor(bytes, settings.check);
        fix.outcome = ApplyFixes(bytes, check.encoding, settings.check, level);
        const std::string_view fixed = fix.Checked(bytes);
        check.reading.engine = check.engine.engine;
        // The fixed text's findings come from ApplyFixes: its comments apply too.
        check.findings = ApplySuppressions(fixed, check.encoding, std::move(fix.outcome.remaining), settings.check.ignored);
        check.fixesVerified = true;
        Finish(check);
    } catch (const std::exception& e) {
        fix.outcome = {};
        fix.check = Failed(std::move(check), e);
    }
    return fix;
}

}  // namespace zentaro::dedecms
