#include "language_server/language_server.h"

#include "zentaro_version.h"
#include "language_server/check_scheduler.h"
#include "lsp/document_uri.h"
#include "lsp/server_loop.h"
#include "language_server/request_handlers.h"
#include "language_server/template_checks.h"
#include "language_server/template_preview.h"
#include "lsp/text_document.h"

#include "dedecms/files/template_files.h"
#include "dedecms/reading/text_place.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zentaro::lsp {
namespace {

constexpr std::string_view kConfigName = ".zentaro-check.toml";

bool IsConfigPath(std::string_view path) {
    return path.ends_with(kConfigName) &&
           (path.size() == kConfigName.size() || path[path.size() - kConfigName.size() - 1] == '/' ||
            path[path.size() - kConfigName.size() - 1] == '\\');
}

// Findings are shown only for documents with a DedeCMS tag in the bytes
// the engine reads (in a GBK file a '{' may be the second byte of a
// character the editor shows). Some checks see things any HTML file can
// have, a byte-order mark or a stray "{/dede:x}" text, and an editor sends
// every HTML file opened, also plain pages of other sites, where such
// findings are noise. Such a document is
// still followed and checked; its list is published empty, so that earlier
// findings go once its last tag is deleted.
bool ShowsFindings(std::string_view text) {
    return text.find("{dede:") != std::string_view::npos || text.find("[field:") != std::string_view::npos;
}

Json NoDiagnostics(const CheckedDocument& document) {
    return Json{{"uri", document.uri}, {"version", document.version}, {"diagnostics", Json::array()}};
}

struct OpenDocument {
    TextDocument text;
    std::string path;
    std::optional<text::Encoding> diskEncoding;  // of the file as stored, when it could be read
    // What ReadingOf found for the version `readingVersion`.
    long long readingVersion = -1;
    std::optional<dedecms::TemplateEngine> engine;
    std::vector<std::size_t> tagEnds;
};

class LanguageServer final : public MessageHandler {
public:
    LanguageServer(Outgoing& out, std::ostream& log, const LanguageServerOptions& options)
        : out_(out), log_(log), settings_(options.settings),
          previews_(options.previewProgram.empty() ? PreviewProgram() : options.previewProgram), scheduler_(options.checkDelay, [this](const CheckedDocument& document) {
              Send(Notification("textDocument/publishDiagnostics", ShowsFindings(document.checked.bytes())
                                                                      ? DiagnosticsOf(document, encoding_)
                                                                      : NoDiagnostics(document)));
          }) {}

    int InputEnded() override { return shutDown_ ? 0 : 1; }

    Json Request(const std::string& method, const Json& params) override {
        if (!initialized_ && method != "initialize") {
            throw RequestError{ErrorCode::ServerNotInitialized, "还没有 initialize"};
        }
        if (shutDown_) throw RequestError{ErrorCode::InvalidRequest, "已经 shutdown，只等 exit"};
        if (method == "initialize") {
            if (initialized_) throw RequestError{ErrorCode::InvalidRequest, "已经 initialize 过了"};
            return Initialize(params);
        }
        if (method == "shutdown") {
            // Diagnostics of checks under way are published before the answer.
            scheduler_.Drain();
            shutDown_ = true;
            return nullptr;
        }
        if (method == "textDocument/codeAction") return CodeAction(params);
        if (method == "textDocument/codeLens") return CodeLenses(params);
        if (method == "workspace/executeCommand") return ExecuteCommand(params);
        if (method == "textDocument/hover" || method == "textDocument/completion" ||
            method == "textDocument/documentLink" || method == "textDocument/definition") {
            OpenDocument& document = Document(params);
            return AnswerAboutText(method, params, document.text, document.path, ReadingOf(document), encoding_);
        }
        throw RequestError{ErrorCode::MethodNotFound, "不支持的方法：" + method};
    }

    std::optional<int> Notify(const std::string& method, const Json& params) override {
        if (method == "exit") return shutDown_ ? 0 : 1;
        if (!initialized_ || shutDown_) return std::nullopt;
        try {
            if (method == "textDocument/didOpen") {
                Open(params.at("textDocument"));
            } else if (method == "textDocument/didChange") {
                Change(params);
            } else if (method == "textDocument/didClose") {
                Close(params.at("textDocument").at("uri").get<std::string>());
            } else if (method == "textDocument/didSave") {
                Saved(params.at("textDocument").at("uri").get<std::string>());
            } else if (method == "workspace/didChangeWatchedFiles") {
                for (const Json& change : params.at("changes")) {
                    if (IsConfigPath(PathFromUri(change.at("uri").get<std::string>()))) {
                        ConfigurationChanged();
                        break;
                    }
                }
            } else if (method == "initialized") {
                WatchConfigurationFiles();
            }
            // Other notifications ($/ ones included) need nothing from us.
        } catch (const std::exception& e) {
            log_ << "zentaro-check: " << method << " 的参数有误：" << e.what() << '\n';
        }
        return std::nullopt;
    }

private:
    Json Initialize(const Json& params) {
        initialized_ = true;
        encoding_ = PositionEncoding::Utf16;
        const Json* offered = nullptr;
        if (const auto general = params.find("capabilities"); general != params.end() && general->is_object()) {
            if (const auto g = general->find("general"); g != general->end() && g->is_object()) {
                if (const auto e = g->find("positionEncodings"); e != g->end()) offered = &*e;
            }
            const Json* dynamic = general->contains("workspace") ? &(*general)["workspace"] : nullptr;
            watchDynamically_ = dynamic && dynamic->is_object() &&
                                dynamic->value("/didChangeWatchedFiles/dynamicRegistration"_json_pointer, false);
        }
        if (offered && offered->is_array()) {
            for (const Json& e : *offered) {
                if (e == "utf-8") encoding_ = PositionEncoding::Utf8;
            }
        }
        Json capabilities = {
            {"positionEncoding", encoding_ == PositionEncoding::Utf8 ? "utf-8" : "utf-16"},
            {"textDocumentSync", {{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}},
            {"hoverProvider", true},
            {"completionProvider", {{"triggerCharacters", {":", ".", " ", "=", "'", "\"", "[", "/"}}}},
            {"codeActionProvider", {{"codeActionKinds", {"quickfix", std::string(kFixAllKind)}}}},
            {"documentLinkProvider", {{"resolveProvider", false}}},
            {"definitionProvider", true},
            {"codeLensProvider", {{"resolveProvider", false}}},
            {"executeCommandProvider", {{"commands", {std::string(kPreviewCommand)}}}},
            {"workspace", {{"workspaceFolders", {{"supported", true}, {"changeNotifications", true}}}}},
        };
        return Json{{"capabilities", std::move(capabilities)},
                    {"serverInfo", {{"name", "zentaro-check"}, {"version", ZENTARO_VERSION}}}};
    }

    // Asks the client to tell of changed configuration files, where it can.
    void WatchConfigurationFiles() {
        if (!watchDynamically_) return;
        const Json watcher = {{"globPattern", "**/" + std::string(kConfigName)}};
        Send(Json{{"jsonrpc", "2.0"},
                  {"id", "zentaro-watch-configuration"},
                  {"method", "client/registerCapability"},
                  {"params",
                   {{"registrations",
                     {{{"id", "zentaro-configuration"},
                       {"method", "workspace/didChangeWatchedFiles"},
                       {"registerOptions", {{"watchers", {watcher}}}}}}}}}});
    }

    void Open(const Json& item) {
        const std::string uri = item.at("uri").get<std::string>();
        OpenDocument document{TextDocument(uri, item.at("text").get<std::string>(), item.value("version", 0LL)),
                              PathFromUri(uri), std::nullopt};
        ReadDisk(document);
        documents_.insert_or_assign(uri, std::move(document));
        Check(uri);
    }

    void Change(const Json& params) {
        const std::string uri = params.at("textDocument").at("uri").get<std::string>();
        const auto it = documents_.find(uri);
        if (it == documents_.end()) return;
        TextDocument& text = it->second.text;
        for (const Json& change : params.at("contentChanges")) {
            if (const auto range = change.find("range"); range != change.end()) {
                text.Replace(PositionOf(range->at("start")), PositionOf(range->at("end")),
                             change.at("text").get_ref<const std::string&>(), encoding_);
            } else {
                text.SetText(change.at("text").get<std::string>());
            }
        }
        text.SetVersion(params.at("textDocument").value("version", text.version() + 1));
        Check(uri, CheckScope::Edit);
    }

    void Close(const std::string& uri) {
        if (documents_.erase(uri) == 0) return;
        scheduler_.Forget(uri);
        Send(Notification("textDocument/publishDiagnostics", {{"uri", uri}, {"diagnostics", Json::array()}}));
    }

    void Saved(const std::string& uri) {
        if (IsConfigPath(PathFromUri(uri))) {
            ConfigurationChanged();
            return;
        }
        const auto it = documents_.find(uri);
        if (it == documents_.end()) return;
        ReadDisk(it->second);  // the file as now stored tells its encoding
        Check(uri);
    }

    void ConfigurationChanged() {
        log_ << "zentaro-check: 配置文件有变化，重新读取\n";
        settings_.Reload();
        for (auto& [uri, document] : documents_) {
            document.readingVersion = -1;  // the engine may be another now
            Check(uri);
        }
    }

    void ReadDisk(OpenDocument& document) {
        document.diskEncoding.reset();
        if (document.path.empty()) return;
        std::string bytes, reason;
        std::error_code error;
        if (std::filesystem::is_regular_file(document.path, error) &&
            dedecms::ReadTemplateFile(document.path, bytes, reason)) {
            document.diskEncoding = text::DetectEncoding(bytes);
        }
    }

    DocumentSetup SetupOf(const OpenDocument& document) {
        return settings_.For(document.path, document.diskEncoding);
    }

    // Whole: what the findings rest on besides the text may have changed
    // (opened, saved, configuration read again). Edit: only the text did,
    // so the last findings may be moved over a plain edit (plain_edit.h).
    enum class CheckScope { Whole, Edit };
    void Check(const std::string& uri, CheckScope scope = CheckScope::Whole) {
        const OpenDocument& document = documents_.at(uri);
        if (IsConfigPath(document.path)) return;  // not a template
        DocumentSetup setup = SetupOf(document);
        setup.whole = scope == CheckScope::Whole;
        scheduler_.Schedule(uri, document.text.version(), document.text.text(), std::move(setup));
    }

    OpenDocument& Document(const Json& params) {
        const std::string uri = params.at("textDocument").at("uri").get<std::string>();
        const auto it = documents_.find(uri);
        if (it == documents_.end()) throw RequestError{ErrorCode::InvalidParams, "文档没有打开：" + uri};
        return it->second;
    }

    // How the engine reads the document, for answers about its text: kept
    // for the version, so that a burst of hovers in a large document reads
    // its top level once.
    DocumentReading ReadingOf(OpenDocument& document) {
        const long long version = document.text.version();
        if (document.readingVersion != version || !document.engine) {
            document.engine = EngineOf(document);
            document.tagEnds = dedecms::TopLevelTagEnds(document.text.text(), *document.engine);
            document.readingVersion = version;
        }
        return DocumentReading{*document.engine, document.tagEnds};
    }

    // The engine the last check found reading the document, else the one
    // found before; worked out here only before the first check is done.
    dedecms::TemplateEngine EngineOf(const OpenDocument& document) {
        const auto last = scheduler_.LastResult(document.text.uri());
        if (last && !last->skipped) return last->reading.engine;
        if (document.engine) return *document.engine;
        const DocumentSetup setup = SetupOf(document);
        dedecms::CheckOptions options;
        if (setup.settings) {
            options = setup.settings->check;
        } else {
            options.path = dedecms::TemplatePlace(document.path);
        }
        return dedecms::EngineFor(document.text.text(), options).engine;
    }

    Json CodeAction(const Json& params) {
        const OpenDocument& document = Document(params);
        const std::string& uri = document.text.uri();
        std::shared_ptr<const CheckedDocument> checked = scheduler_.ResultFor(uri, document.text.version());
        if (!checked) {
            // Asked before the newest version was checked: checked here, for the text the edits apply to.
            checked = CheckDocument(uri, document.text.version(), document.text.text(), SetupOf(document));
        }
        // Findings not shown are not offered to be fixed either.
        if (!ShowsFindings(checked->checked.bytes())) return Json::array();
        const Json& range = params.at("range");
        const std::size_t begin = document.text.OffsetAt(PositionOf(range.at("start")), encoding_);
        const std::size_t end = document.text.OffsetAt(PositionOf(range.at("end")), encoding_);
        const Json context = params.value("context", Json::object());
        return CodeActionsFor(*checked, begin, end, context.value("only", Json(nullptr)), encoding_);
    }

    // 预览此模板 on the first line of a template on disk.
    Json CodeLenses(const Json& params) {
        const OpenDocument& document = Document(params);
        if (document.path.empty() || IsConfigPath(document.path) || !dedecms::IsTemplateName(document.path)) {
            return Json::array();
        }
        const Json start = {{"line", 0}, {"character", 0}};
        return Json::array({{{"range", {{"start", start}, {"end", start}}},
                             {"command",
                              {{"title", "预览此模板"},
                               {"command", std::string(kPreviewCommand)},
                               {"arguments", {document.text.uri()}}}}}});
    }

    // zentaro.preview with the template's URI (or {"uri": …}): the page's
    // address, from the preview started for the template's theme.
    Json ExecuteCommand(const Json& params) {
        const std::string command = params.at("command").get<std::string>();
        if (command != kPreviewCommand) throw RequestError{ErrorCode::InvalidParams, "不认识的命令：" + command};
        const Json arguments = params.value("arguments", Json::array());
        std::string uri;
        if (arguments.is_array() && !arguments.empty()) {
            const Json& first = arguments[0];
            if (first.is_string()) uri = first.get<std::string>();
            else if (first.is_object() && first.contains("uri")) uri = first["uri"].get<std::string>();
        }
        const std::string path = uri.empty() ? std::string() : PathFromUri(uri);
        if (path.empty()) throw RequestError{ErrorCode::InvalidParams, "zentaro.preview 要一个模板文件的 URI"};
        Json page = previews_.PageFor(PathOf(path));
        log_ << "zentaro-check: 预览 " << path << "："
             << (page.value("found", false) ? page.value("address", "") : page.value("message", "")) << '\n';
        return page;
    }

    static std::filesystem::path PathOf(const std::string& utf8) {
        return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
    }

    void Send(const Json& message) { out_.Send(message); }

    Outgoing& out_;
    std::ostream& log_;
    bool initialized_ = false;
    bool shutDown_ = false;
    bool watchDynamically_ = false;
    PositionEncoding encoding_ = PositionEncoding::Utf16;
    DocumentSettings settings_;
    std::map<std::string, OpenDocument> documents_;
    TemplatePreviews previews_;
    CheckScheduler scheduler_;  // last: its thread publishes through the members above
};

}  // namespace

int RunLanguageServer(std::istream& in, std::ostream& out, std::ostream& log, const LanguageServerOptions& options) {
    return RunServerLoop(in, out, log, {"zentaro-check", options.joinReader}, [&](Outgoing& outgoing) {
        return std::make_unique<LanguageServer>(outgoing, log, options);
    });
}

}  // namespace zentaro::lsp
