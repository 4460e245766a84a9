// An open document checked as the command line checks a file (the settings
// from the nearest configuration, the bytes DedeCMS would read, and
// dedecms/pipeline's check of them), and the findings as the protocol's
// diagnostics and code actions, in the editor's positions.
#pragma once

#include "language_server/checked_text.h"
#include "dedecms/config/file_settings.h"
#include "dedecms/pipeline/file_check.h"
#include "lsp/json_rpc.h"
#include "lsp/text_document.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zentaro::lsp {

// What is decided for a document before it is checked: on the thread that
// reads the configuration.
struct DocumentSetup {
    std::string path;  // empty for a document without a file
    std::optional<dedecms::FileSettings> settings;  // unset: the configuration is bad
    std::string configError;
    text::Encoding encoding = text::Encoding::Utf8;
    // Whether to check the text from the start rather than move the last
    // findings over a plain edit: the file, its configuration or the text
    // around it may have changed.
    bool whole = true;
};

// Settings per document, as FileSettingsSource gives them to the command
// line. Not thread-safe: one thread asks.
class DocumentSettings {
public:
    explicit DocumentSettings(dedecms::SettingsOverrides overrides);

    // `diskEncoding`: that of the file as stored, when it could be read; it
    // counts where the configuration names none.
    DocumentSetup For(const std::string& path, std::optional<text::Encoding> diskEncoding);
    // Forgets every configuration read, so that the next For reads them anew.
    void Reload();

private:
    dedecms::SettingsOverrides overrides_;
    std::unique_ptr<dedecms::FileSettingsSource> source_;
};

// A document as checked, for one version of its text.
struct CheckedDocument {
    std::string uri;
    long long version = 0;
    std::string editorText;
    LineIndex lines;
    CheckedText checked;
    dedecms::CheckOptions options;
    bool skipped = false;
    std::string configError;
    std::vector<dedecms::Finding> findings;  // without safe fixes (see FindingsWithFixes)
    dedecms::EngineReading reading;          // the check's, for moving the findings over the next edit
    std::map<std::string, dedecms::Severity, std::less<>> severities;  // the configuration's
    // The pipeline's check of the text: its settings, encoding and engine,
    // and the checks whose severity the configuration changed, which the
    // findings point at. Its own findings and reading are moved out above.
    dedecms::FileCheck check;

    // The same findings with their verified safe fixes, made when first
    // asked for (a code action): verifying reads the text again, and a
    // keystroke's diagnostics need not wait for it. Safe from any thread.
    const std::vector<dedecms::Finding>& FindingsWithFixes() const;

    Position PositionAt(std::size_t editorOffset, PositionEncoding encoding) const {
        return lines.PositionAt(editorText, editorOffset, encoding);
    }

private:
    mutable std::once_flag fixesMade_;
    mutable std::vector<dedecms::Finding> withFixes_;
};

// `previous`: the document's last check, if any. Its findings are moved
// rather than the text checked again when the edit since is plain.
std::shared_ptr<const CheckedDocument> CheckDocument(std::string uri, long long version, std::string text,
                                                     const DocumentSetup& setup,
                                                     const CheckedDocument* previous = nullptr);

Json ToJson(Position position);
Json RangeJson(const CheckedDocument& document, std::size_t editorBegin, std::size_t editorEnd,
               PositionEncoding encoding);

// The params of textDocument/publishDiagnostics.
Json DiagnosticsOf(const CheckedDocument& document, PositionEncoding encoding);

// The code actions for the findings touching [begin, end] (offsets of the
// editor's text): each safe fix and suggestion, turning the code off for the
// next line, and fixing everything safely. `only`: the kinds asked for
// (null: all).
Json CodeActionsFor(const CheckedDocument& document, std::size_t begin, std::size_t end, const Json& only,
                    PositionEncoding encoding);

inline constexpr std::string_view kFixAllKind = "source.fixAll.zentaro";

}  // namespace zentaro::lsp
