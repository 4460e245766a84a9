/*
 * Runs the template check for each document version and turns its findings into protocol
 * diagnostics and code actions. CheckDocument keeps the editor text, its line index and a
 * CheckedText that maps checked-byte offsets to editor offsets. It reuses the previous version's
 * findings when MoveOverPlainEdit can carry them over, else runs a full check with fix
 * verification deferred. FindingsWithFixes verifies the fixes lazily, once, when code actions
 * first ask. Every range passes through ToEditor and then RangeJson to become a client position.
 */
#include "language_server/template_checks.h"

#include "dedecms/checks/plain_edit.h"
#include "dedecms/fixes/fix_engine.h"

#include <exception>
#include <stdexcept>

namespace zentaro::lsp {
namespace {

using dedecms::Finding;

int SeverityNumber(dedecms::Severity severity) {
    // Follows the protocol's DiagnosticSeverity: 1 error, 2 warning, 3 information. A value
    // outside the enumeration falls back to 3.
    switch (severity) {
        case dedecms::Severity::Error: return 1;
        case dedecms::Severity::Warning: return 2;
        case dedecms::Severity::Info: return 3;
    }
    return 3;
}

Json DiagnosticOf(const CheckedDocument& document, const Finding& finding, PositionEncoding encoding) {
    std::string message = finding.message;
    if (!finding.hint.empty()) message += "\n" + finding.hint;
    // Finding ranges are offsets of the checked bytes, which ToEditor maps to editor text offsets
    // before positions are computed.
    return Json{{"range", RangeJson(document, document.checked.ToEditor(finding.range.begin),
                                    document.checked.ToEditor(finding.range.end), encoding)},
                {"severity", SeverityNumber(finding.check->severity)},
                {"code", std::string(finding.check->code)},
                {"source", "zentaro"},
                {"message", std::move(message)}};
}

// The edits of a fix as the protocol's TextEdits of the editor's text.
Json TextEditsOf(const CheckedDocument& document, const std::vector<dedecms::TextEdit>& edits,
                 PositionEncoding encoding) {
    Json list = Json::array();
    for (const dedecms::TextEdit& edit : edits) {
        // Replacements are decoded from the checked encoding into editor text as well.
        list.push_back({{"range", RangeJson(document, document.checked.ToEditor(edit.range.begin),
                                            document.checked.ToEditor(edit.range.end), encoding)},
                        {"newText", document.checked.Decode(edit.replacement)}});
    }
    return list;
}

Json WorkspaceEditOf(const CheckedDocument& document, Json edits) {
    // changes is keyed by document URI, and every edit built here targets this one document.
    return Json{{"changes", {{document.uri, std::move(edits)}}}};
}

// Whether a kind the client asks for ("quickfix", "source", ...) covers `kind`.
bool Wanted(const Json& only, std::string_view kind) {
    // A missing or non-array filter means the client wants every kind.
    if (!only.is_array()) return true;
    for (const Json& asked : only) {
        if (!asked.is_string()) continue;
        const std::string& prefix = asked.get_ref<const std::string&>();
        // Kinds are dot-separated hierarchies: "source" covers "source.fixAll" but not "sourceX",
        // and an exact match counts too.
        if (kind == prefix || (kind.starts_with(prefix) && kind.size() > prefix.size() && kind[prefix.size()] == '.')) {
            return true;
        }
    }
    return false;
}

// The line break the line holding `offset` ends with (the one before it for
// the last line), so that an inserted line matches the file's.
std::string_view LineBreakNear(const CheckedDocument& document, std::size_t line) {
    const std::string& text = document.editorText;
    for (std::size_t candidate : {line, line > 0 ? line - 1 : line}) {
        const std::size_t end = document.lines.LineEnd(text, candidate);
        if (end >= text.size()) continue;
        // A lone '\r' is told from "\r\n" by the byte after it.
        if (text[end] == '\r') return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
        return "\n";
    }
    return "\n";
}

// "<!-- zentaro-check-disable-next-line D102 -->" on a line of its own above
// the finding's, indented like it.
Json DisableNextLineAction(const CheckedDocument& document, const Finding& finding, const Json& diagnostic,
                           PositionEncoding encoding) {
    const std::string& text = document.editorText;
    const std::size_t at = document.checked.ToEditor(finding.range.begin);
    // Only the line number is used, so UTF-8 positions serve whatever encoding the client uses.
    const std::size_t line = document.PositionAt(at, PositionEncoding::Utf8).line;
    const std::size_t start = document.lines.LineStart(text, line);
    std::size_t indentEnd = start;
    while (indentEnd < text.size() && (text[indentEnd] == ' ' || text[indentEnd] == '\t')) ++indentEnd;
    const std::string code(finding.check->code);
    std::string inserted = text.substr(start, indentEnd - start);
    inserted += "<!-- zentaro-check-disable-next-line " + code + " -->";
    inserted += LineBreakNear(document, line);
    // An empty range at the line's start makes a pure insertion that pushes the finding's line
    // down.
    Json edit = {{"range", RangeJson(document, start, start, encoding)}, {"newText", std::move(inserted)}};
    return Json{{"title", "在下一行关闭 " + code + "（加注释）"},
                {"kind", "quickfix"},
                {"diagnostics", Json::array({diagnostic})},
                {"edit", WorkspaceEditOf(document, Json::array({std::move(edit)}))}};
}

// The previous check's findings moved over the edit since, when it was plain
// and nothing else changed.
bool MoveOverPlainEdit(CheckedDocument& document, const CheckedDocument& previous, const DocumentSetup& setup) {
    const dedecms::FileSettings& settings = *setup.settings;
    // Reuse is refused for a whole-file request, a previously skipped or misconfigured document,
    // or any change of encoding, options or severities, because the old findings would then differ
    // from a fresh check.
    if (setup.whole || previous.skipped || !previous.configError.empty() ||
        previous.checked.encoding() != document.checked.encoding() || !(previous.options == settings.check) ||
        previous.severities != settings.severities) {
        return false;
    }
    const std::string& before = previous.checked.bytes();
    const std::string& after = document.checked.bytes();
    std::optional<dedecms::CheckedBytes> moved =
        dedecms::CheckAfterPlainEdit(before, after, dedecms::DifferenceOf(before, after), document.checked.encoding(),
                                     previous.findings, previous.reading);
    // CheckAfterPlainEdit gives nothing when the edit cannot be carried over, and the caller then
    // checks from scratch.
    if (!moved) return false;
    document.findings = std::move(moved->findings);
    document.reading = std::move(moved->reading);
    document.check.checks = previous.check.checks;  // the findings' checks live there
    document.check.engine = previous.check.engine;  // a plain edit changes no engine's choice
    // The carried findings' fixes must be verified again against the new bytes.
    document.check.fixesVerified = false;
    return true;
}

}  // namespace

// The settings source is built from the stored overrides, so Reload can rebuild it with the same
// ones.
DocumentSettings::DocumentSettings(dedecms::SettingsOverrides overrides)
    : overrides_(std::move(overrides)), source_(std::make_unique<dedecms::FileSettingsSource>(overrides_)) {}

// Replacing the source drops what it had read, so the next For reads the configuration again.
void DocumentSettings::Reload() { source_ = std::make_unique<dedecms::FileSettingsSource>(overrides_); }

DocumentSetup DocumentSettings::For(const std::string& path, std::optional<text::Encoding> diskEncoding) {
    DocumentSetup setup;
    setup.path = path;
    if (path.empty()) {
        setup.settings.emplace();  // no file, no configuration: the defaults
        return setup;
    }
    // On a configuration error, settings stays empty, configError holds the message and the
    // encoding keeps its default.
    setup.settings = source_->For(path, setup.configError);
    if (!setup.settings) return setup;
    // Encoding precedence: the configuration's, then the one found on disk, else the setup's
    // default.
    if (setup.settings->encoding) {
        setup.encoding = *setup.settings->encoding;
    } else if (diskEncoding) {
        setup.encoding = *diskEncoding;
    }
    return setup;
}

std::shared_ptr<const CheckedDocument> CheckDocument(std::string uri, long long version, std::string text,
                                                     const DocumentSetup& setup, const CheckedDocument* previous) {
    auto document = std::make_shared<CheckedDocument>();
    document->uri = std::move(uri);
    document->version = version;
    // Editor-side fields are filled before settings are checked, so a document whose configuration
    // failed can still map positions for its config diagnostic.
    document->lines = LineIndex(text);
    document->checked = CheckedText(text, setup.encoding);
    document->configError = setup.configError;
    document->editorText = std::move(text);
    if (!setup.settings) return document;
    const dedecms::FileSettings& settings = *setup.settings;
    document->options = settings.check;
    document->skipped = settings.skipped;
    // A skipped document keeps no findings.
    if (document->skipped) return document;
    document->severities = settings.severities;
    // On the reuse path, settings and encoding are filled in by hand, since no CheckFileBytes
    // result exists for this version.
    if (previous && MoveOverPlainEdit(*document, *previous, setup)) {
        document->check.settings = settings;
        document->check.encoding = document->checked.encoding();
        return document;
    }
    // The editor's text is in the encoding the setup chose: no guess here.
    document->check = dedecms::CheckFileBytes(std::string_view(document->checked.bytes()), settings,
                                              dedecms::FixChecking::Later, document->checked.encoding());
    // A failed check is reported as an exception carrying the checker's problem text, not as an
    // empty finding list.
    if (document->check.state == dedecms::FileCheckState::Failed) throw std::runtime_error(document->check.problem);
    // Findings and reading are moved out of check, so check.findings must not be read afterwards.
    document->findings = std::move(document->check.findings);
    document->reading = std::move(document->check.reading);
    return document;
}

const std::vector<Finding>& CheckedDocument::FindingsWithFixes() const {
    // std::call_once makes the verification run at most once per document, even with concurrent
    // callers.
    std::call_once(fixesMade_, [&] {
        if (skipped || findings.empty()) return;
        withFixes_ = dedecms::VerifyFixesOf(checked.bytes(), check);
    });
    // Skipped or finding-less documents return findings directly, because withFixes_ is never
    // filled for them.
    return skipped || findings.empty() ? findings : withFixes_;
}

Json ToJson(Position position) { return Json{{"line", position.line}, {"character", position.character}}; }

Json RangeJson(const CheckedDocument& document, std::size_t editorBegin, std::size_t editorEnd,
               PositionEncoding encoding) {
    return Json{{"start", ToJson(document.PositionAt(editorBegin, encoding))},
                {"end", ToJson(document.PositionAt(editorEnd, encoding))}};
}

Json DiagnosticsOf(const CheckedDocument& document, PositionEncoding encoding) {
    Json diagnostics = Json::array();
    if (!document.configError.empty()) {
        // A configuration error is reported as one error at the very start of the file.
        diagnostics.push_back({{"range", RangeJson(document, 0, 0, encoding)},
                               {"severity", 1},
                               {"code", "config"},
                               {"source", "zentaro"},
                               {"message", "配置文件有误，没有检查：" + document.configError}});
    }
    for (const Finding& finding : document.findings) diagnostics.push_back(DiagnosticOf(document, finding, encoding));
    // The version lets the client drop diagnostics for text it has changed since.
    return Json{{"uri", document.uri}, {"version", document.version}, {"diagnostics", std::move(diagnostics)}};
}

Json CodeActionsFor(const CheckedDocument& document, std::size_t begin, std::size_t end, const Json& only,
                    PositionEncoding encoding) {
    Json actions = Json::array();
    const bool quickfixes = Wanted(only, "quickfix");
    bool anySafeFix = false;
    for (const Finding& finding : document.FindingsWithFixes()) {
        // anySafeFix looks at every finding, even outside the range or when quick fixes are not
        // wanted, since fix-all covers the whole file.
        anySafeFix = anySafeFix || finding.fix.has_value();
        if (!quickfixes) continue;
        const std::size_t findingBegin = document.checked.ToEditor(finding.range.begin);
        const std::size_t findingEnd = document.checked.ToEditor(finding.range.end);
        // Overlap test with inclusive ends, so a finding touching the selection's edge counts.
        if (findingEnd < begin || findingBegin > end) continue;
        const Json diagnostic = DiagnosticOf(document, finding, encoding);
        const auto fixAction = [&](const dedecms::Fix& fix, bool preferred) {
            Json action = {{"title", fix.title},
                           {"kind", "quickfix"},
                           {"diagnostics", Json::array({diagnostic})},
                           {"edit", WorkspaceEditOf(document, TextEditsOf(document, fix.edits, encoding))}};
            if (preferred) action["isPreferred"] = true;
            return action;
        };
        // Each finding yields its own fix marked preferred, then its suggestions, then the disable
        // comment.
        if (finding.fix) actions.push_back(fixAction(*finding.fix, true));
        for (const dedecms::Fix& suggestion : finding.suggestions) actions.push_back(fixAction(suggestion, false));
        // D203 reports the comments themselves: no comment turns it off.
        if (finding.check->id != dedecms::CheckId::D203) {
            actions.push_back(DisableNextLineAction(document, finding, diagnostic, encoding));
        }
    }
    // Fix-all applies the fixes of level Safe to the whole checked bytes. It is offered only when
    // something changes, and its title carries the count of fixed findings.
    if (anySafeFix && Wanted(only, kFixAllKind)) {
        try {
            const dedecms::FixOutcome outcome = dedecms::ApplyFixes(document.checked.bytes(), document.checked.encoding(),
                                                                    document.options, dedecms::FixLevel::Safe);
            if (outcome.changed()) {
                actions.push_back({{"title", "修复全部可安全修复的问题（" + std::to_string(outcome.fixed.size()) + " 处）"},
                                   {"kind", std::string(kFixAllKind)},
                                   {"edit", WorkspaceEditOf(document, TextEditsOf(document, outcome.edits, encoding))}});
            }
        } catch (const std::exception&) {
            // A fix that cannot be made is not offered; the findings stand.
        }
    }
    return actions;
}

}  // namespace zentaro::lsp
