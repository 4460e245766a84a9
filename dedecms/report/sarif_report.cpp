/*
 * Writes a SARIF 2.1.0 log as a stream. The constructor writes everything up to the opening of the
 * results array, including every check as a rule; each AddFile appends that file's results at once
 * and keeps a small artifact object; AddUnreadable only records the path. Finish closes the
 * results, writes the kept artifacts and the invocation, and ends the document. The order
 * constructor, any number of AddFile and AddUnreadable calls, then one Finish is needed for the
 * brackets to match, and a result's artifact index is the number of files added before its own.
 * PathToUri turns file paths into the URIs the log uses.
 */
#include "dedecms/reading/php_json.h"
#include "dedecms/report/report.h"
#include "dedecms/files/file_path.h"
#include "dedecms/report/writers.h"

#include <nlohmann/json.hpp>

namespace zentaro::dedecms {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kSchema = "https://docs.oasis-open.org/sarif/sarif/v2.1.0/os/schemas/sarif-schema-2.1.0.json";
// The base id that relative artifact URIs are given; the log names it but assigns it no value.
constexpr std::string_view kSourceRoot = "%SRCROOT%";


Json Rules() {
    Json rules = Json::array();
    // One rule per check, in AllChecks order, which the ruleIndex and override index values rely
    // on.
    for (const CheckInfo& check : AllChecks()) {
        const std::string link = "docs/checks.md#" + std::string(check.anchor);
        rules.push_back({
            {"id", check.code},
            {"name", check.name},
            {"shortDescription", {{"text", check.summary}}},
            {"help",
             {{"text", std::string(check.summary) + "。说明与例子见 " + link},
              {"markdown", std::string(check.summary) + "。说明与例子见 [" + link + "](" + link + ")。"}}},
            {"defaultConfiguration", {{"level", SeverityName(check.severity)}}},
        });
        // Only checks that offer fixes get a properties bag naming the kind of fix.
        if (check.fixes != FixKind::None) rules.back()["properties"] = {{"fix", FixKindName(check.fixes)}};
    }
    return rules;
}

Json ArtifactLocation(std::string_view path) {
    Json location = {{"uri", PathToUri(path)}};
    // Absolute paths already carry the file scheme from PathToUri, so only relative ones get a
    // base id.
    if (!IsAbsolutePathText(path)) location["uriBaseId"] = kSourceRoot;
    return location;
}

// Same compact, UTF-8-keeping, error-replacing dump as the JSON report, so each rule and result
// fits on one line.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Streams the log: results are written as files come, one per line; the
// artifacts and the invocation, known only at the end, follow them.
class SarifWriter : public ReportWriter {
public:
    SarifWriter(SarifRun run, std::ostream& out) : run_(std::move(run)), out_(out) {
        out_ << "{\n"
             << "  \"version\": \"2.1.0\",\n"
             << "  \"$schema\": " << Dump(kSchema) << ",\n"
             << "  \"runs\": [\n"
             << "    {\n"
             << "      \"tool\": {\n"
             << "        \"driver\": {\n"
             << "          \"name\": \"zentaro-check\",\n";
        // The version line is left out entirely when no version was given.
        if (!run_.toolVersion.empty()) out_ << "          \"version\": " << Dump(run_.toolVersion) << ",\n";
        out_ << "          \"rules\": [";
        const Json rules = Rules();
        // Rules go one per line: the first on a new line after the bracket, each later one after a
        // comma.
        for (std::size_t i = 0; i < rules.size(); ++i) out_ << (i == 0 ? "\n            " : ",\n            ") << Dump(rules[i]);
        out_ << "\n          ]\n"
             << "        }\n"
             << "      },\n"
             << "      \"columnKind\": \"unicodeCodePoints\",\n"
             << "      \"results\": [";
    }

    void AddFile(const FileFindings& file) override {
        // The artifact's index is its position in artifacts_, taken before it is pushed.
        const std::size_t index = artifacts_.size();
        artifacts_.push_back({
            {"location", ArtifactLocation(file.path)},
            {"length", file.bytes.size()},
            {"encoding", file.encoding == text::Encoding::Utf8 ? "UTF-8" : "GB18030"},
            {"properties", {{"engine", EngineName(file.engine)}}},
        });
        // Files without findings still become artifacts, so the artifacts list covers every added
        // file.
        if (file.findings.empty()) return;
        const text::TextLocator locator(file.bytes, file.encoding);
        for (const LocatedFinding& l : LocateFindings(file, locator)) {
            const Finding& f = *l.finding;
            std::string text = ValidUtf8(f.message);
            // A result has one message, so the hint goes on a second line of it.
            if (!f.hint.empty()) text.append("\n提示: ").append(ValidUtf8(f.hint));
            Json location = ArtifactLocation(file.path);
            location["index"] = index;
            Json result = {{"ruleId", CodeOf(f)}};
            // A finding with no check in the table gets only a ruleId, no ruleIndex.
            if (f.check) result["ruleIndex"] = static_cast<std::size_t>(f.check->id);  // rules are in the table's order
            // update merges these keys after ruleId and ruleIndex, which keeps those two first in
            // the ordered output.
            result.update(Json{
                {"level", SeverityName(SeverityOf(f))},
                {"message", {{"text", text}}},
                {"locations",
                 Json::array({{{"physicalLocation",
                                {{"artifactLocation", location},
                                 {"region",
                                  {{"startLine", l.begin.line},
                                   {"startColumn", l.begin.column},
                                   {"endLine", l.end.line},
                                   {"endColumn", l.end.column},
                                   {"byteOffset", f.range.begin},
                                   {"byteLength", f.range.end > f.range.begin ? f.range.end - f.range.begin : 0}}}}}}})},
            });
            // The safe fix first, then the suggestions: SARIF's proposed fixes.
            Json fixes = Json::array();
            // Every fix, safe or suggested, becomes one SARIF fix changing this artifact, with one
            // byte-based replacement per edit.
            const auto add = [&](const Fix& fix) {
                Json replacements = Json::array();
                for (const TextEdit& e : fix.edits) {
                    replacements.push_back({{"deletedRegion",
                                             {{"byteOffset", e.range.begin}, {"byteLength", e.range.end - e.range.begin}}},
                                            {"insertedContent", {{"text", ValidUtf8(e.replacement)}}}});
                }
                fixes.push_back({{"description", {{"text", ValidUtf8(fix.title)}}},
                                 {"artifactChanges",
                                  Json::array({{{"artifactLocation", location}, {"replacements", replacements}}})}});
            };
            if (f.fix) add(*f.fix);
            for (const Fix& suggestion : f.suggestions) add(suggestion);
            if (!fixes.empty()) result["fixes"] = std::move(fixes);
            // Same separator scheme as the rules: a comma before every result but the first.
            out_ << (anyResult_ ? ",\n        " : "\n        ") << Dump(result);
            anyResult_ = true;
        }
    }

    void AddUnreadable(std::string_view path, std::string_view reason) override {
        // Kept for Finish, which turns these into notifications; nothing is written now.
        run_.unreadable.emplace_back(path, reason);
    }

    void Finish(const ReportTotals&) override {
        // Any unreadable path marks the run as not successful.
        Json invocation = {{"executionSuccessful", run_.unreadable.empty()}};
        if (!run_.ignoredCodes.empty()) {
            Json overrides = Json::array();
            for (const std::string& code : run_.ignoredCodes) {
                const CheckInfo* check = FindCheck(code);
                // A code not in the check table has no rule index and is skipped.
                if (!check) continue;
                overrides.push_back({{"descriptor", {{"id", code}, {"index", static_cast<std::size_t>(check->id)}}},
                                     {"configuration", {{"enabled", false}}}});
            }
            invocation["ruleConfigurationOverrides"] = std::move(overrides);
        }
        if (!run_.unreadable.empty()) {
            Json notifications = Json::array();
            for (const auto& [path, reason] : run_.unreadable) {
                notifications.push_back({
                    {"level", "error"},
                    {"message", {{"text", "无法读取 " + ValidUtf8(path) + "：" + ValidUtf8(reason)}}},
                    {"locations", Json::array({{{"physicalLocation", {{"artifactLocation", ArtifactLocation(path)}}}}})},
                });
            }
            invocation["toolExecutionNotifications"] = std::move(notifications);
        }
        // Closes results on its own line after written results, or right after the bracket to give
        // "[]".
        out_ << (anyResult_ ? "\n      ],\n" : "],\n");
        out_ << "      \"artifacts\": [";
        for (std::size_t i = 0; i < artifacts_.size(); ++i) out_ << (i == 0 ? "\n        " : ",\n        ") << Dump(artifacts_[i]);
        // Likewise "[]" when no file was added.
        out_ << (artifacts_.empty() ? "],\n" : "\n      ],\n");
        out_ << "      \"invocations\": [\n        " << Dump(invocation) << "\n      ]\n"
             << "    }\n"
             << "  ]\n"
             << "}\n";
        out_.flush();
    }

private:
    SarifRun run_;
    std::ostream& out_;
    std::vector<Json> artifacts_;
    bool anyResult_ = false;
};

}  // namespace

std::unique_ptr<ReportWriter> MakeSarifWriter(SarifRun run, std::ostream& out) {
    return std::make_unique<SarifWriter>(std::move(run), out);
}

void WriteSarifReport(std::span<const FileFindings> files, const SarifRun& run, std::ostream& out) {
    SarifWriter writer(run, out);
    for (const FileFindings& file : files) writer.AddFile(file);
    // Finish ignores the totals.
    writer.Finish({});
}

std::string PathToUri(std::string_view given) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // A URI separates names with '/' only (Windows' "C:\\site" is file:///C%3A/site).
    const std::string slashed = SlashedPathText(given);
    std::string_view path = slashed;
    std::string uri;
    if (IsAbsolutePathText(given)) {
        uri = path.starts_with('/') ? "file://" : "file:///";
    } else {
        // Leading "./" segments and any extra slashes after each are dropped: "././/a.htm" becomes
        // "a.htm".
        while (path.starts_with("./")) {
            path.remove_prefix(2);
            while (path.starts_with('/')) path.remove_prefix(1);
        }
    }
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        // Only unreserved characters and '/' pass through; ':' is encoded too, hence "C%3A".
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~' || c == '/';
        if (keep) {
            uri.push_back(ch);
        } else {
            // Every other byte becomes '%' and two uppercase hex digits, high nibble first: a
            // space is "%20", and a multi-byte UTF-8 character gives one triplet per byte.
            uri.push_back('%');
            uri.push_back(kHex[c >> 4]);
            uri.push_back(kHex[c & 0xF]);
        }
    }
    return uri;
}

}  // namespace zentaro::dedecms
