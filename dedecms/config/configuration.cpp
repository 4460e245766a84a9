/*
 * Turns a configuration file into either a Configuration or a ConfigError carrying file, line,
 * column and message. LoadConfig makes the path absolute, refuses oversized files, reads the bytes
 * and passes them to ParseConfig. ParseConfig first rejects non-UTF-8 bytes at their exact place,
 * then parses TOML without exceptions, then walks the table with ConfigReader. ConfigReader visits
 * keys in written order, sends each key to a reader for its kind, and stops at the first error,
 * which it holds in error_.
 */
#include "dedecms/config/configuration.h"

#include "dedecms/reading/ascii_case.h"
#include "dedecms/checks/check_context.h"
#include "dedecms/files/file_path.h"
#include "dedecms/files/template_files.h"

// Header-only, so that no shared library has to be shipped with the command
// (nor built for Windows); without exceptions, so that a bad file is a
// parse_result to report, never a throw.
#define TOML_HEADER_ONLY 1
// Both defines must precede the include to take effect. With exceptions off, toml::parse reports
// failure through the parse_result's truth value, as ParseConfig tests.
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <utility>

namespace zentaro::dedecms {
namespace {

namespace fs = std::filesystem;

// Far more than any sensible configuration; a larger file is a mistake.
constexpr std::uintmax_t kMaxConfigBytes = 1024 * 1024;

// These lists only feed suggestions and the list of allowed names in messages. They must match the
// names ReadTopKey and ReadCheckKey dispatch on, or a valid key could be offered but then
// rejected.
constexpr std::array<std::string_view, 6> kTopKeys = {"encoding", "fail-level", "ignore", "engine", "checks", "functions"};
constexpr std::array<std::string_view, 3> kCheckKeys = {"enabled", "severity", "ignore"};

struct Position {
    std::uint32_t line = 0;
    std::uint32_t column = 0;
};

// The start of the region, with line and column as the parser counts them.
Position At(const toml::source_region& region) { return {region.begin.line, region.begin.column}; }

// Where the first byte that is not UTF-8 stands (the parser only says it
// stopped somewhere near it).
std::optional<Position> FirstNonUtf8(std::string_view text) {
    // Lines and columns start at 1, and a column advances once per code point, not per byte. For
    // example, a two-byte character followed by x puts x at column 2.
    Position at{1, 1};
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t low = 0;
        // Leads 0xC2 to 0xF4 pick the sequence length and the smallest code point that length may
        // encode. Continuation bytes, the overlong leads 0xC0 and 0xC1, and 0xF5 and above are
        // rejected at once.
        if (lead >= 0xC2 && lead <= 0xDF) length = 2, low = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = 0x10000;
        else if (lead >= 0x80) return at;
        // The mask keeps the lead's payload bits: for length 2, 0x7F >> 2 = 0x1F keeps five bits;
        // for 3 it is 0x0F, for 4 it is 0x07.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            // A sequence cut off by the end of text, or followed by a byte that is not 10xxxxxx,
            // is reported at its lead byte.
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return at;
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values above U+10FFFF that
        // F4 leads can produce, and UTF-16 surrogates.
        if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return at;
        i += length;
        // Only LF starts a line. CR counts as one more column, so CRLF files still get the right
        // line numbers.
        if (code == '\n') {
            ++at.line;
            at.column = 1;
        } else {
            ++at.column;
        }
    }
    return std::nullopt;
}

// "，是不是 fail-level？" for a likely misspelling, else nothing.
template <typename Names>
std::string DidYouMean(std::string_view name, const Names& candidates) {
    // A name differing from a key only in ASCII case, such as Encoding, is suggested directly.
    // Otherwise NearestName is asked, and an empty answer means no suggestion is added.
    const std::string lower = LowerAscii(name);
    std::string_view nearest;
    for (const std::string_view candidate : candidates) {
        if (candidate == lower) nearest = candidate;  // keys are case-sensitive
    }
    if (nearest.empty()) nearest = NearestName(name, candidates);
    return nearest.empty() ? std::string() : "，是不是 " + std::string(nearest) + "？";
}

template <typename Names>
std::string Listed(const Names& names) {
    std::string list;
    for (const std::string_view name : names) {
        // The separator goes only between names, never before the first one.
        if (!list.empty()) list += "、";
        list += name;
    }
    return list;
}

// Reads the parsed table into a Configuration, stopping at the first error.
class ConfigReader {
public:
    explicit ConfigReader(Configuration& config) : config_(config) {}

    // Reading stops at the first failing key. Keys stored before it do not matter, because
    // ParseConfig drops the whole configuration when an error comes back.
    std::optional<ConfigError> Read(const toml::table& root) {
        for (const auto& [key, node] : InFileOrder(root)) {
            if (!ReadTopKey(*key, *node)) break;
        }
        // Sorting by code makes the result independent of the order in which [checks.*] sections
        // were written.
        std::sort(config_.checks.begin(), config_.checks.end(),
                  [](const CheckConfig& a, const CheckConfig& b) { return a.code < b.code; });
        return std::move(error_);
    }

private:
    using Entry = std::pair<const toml::key*, const toml::node*>;

    // The library keeps keys sorted; errors and "the last match wins" need
    // the order they were written in.
    static std::vector<Entry> InFileOrder(const toml::table& table) {
        std::vector<Entry> entries;
        for (const auto& [key, node] : table) entries.emplace_back(&key, &node);
        // Comparing each key's start line, then column, restores the order in which the keys were
        // written.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            const auto& x = a.first->source().begin;
            const auto& y = b.first->source().begin;
            return x.line != y.line ? x.line < y.line : x.column < y.column;
        });
        return entries;
    }

    // Records the error and returns false so that callers can write return Fail(...). A later call
    // would overwrite it, but readers stop once one has failed.
    bool Fail(Position at, std::string message) {
        error_ = ConfigError{config_.file, at.line, at.column, std::move(message)};
        return false;
    }

    bool ReadTopKey(const toml::key& key, const toml::node& node) {
        const std::string_view name = key.str();
        // Names match exactly, case included. Any other name fails with a suggestion and the full
        // list of allowed keys.
        if (name == "encoding") return ReadEncoding(node);
        if (name == "fail-level") {
            return ReadSeverity(node, "fail-level", config_.failLevel);
        }
        if (name == "ignore") return ReadPatterns(node, "ignore", config_.ignore);
        if (name == "engine") return ReadEngines(node);
        if (name == "checks") return ReadChecks(node);
        if (name == "functions") return ReadFunctions(node);
        return Fail(At(key.source()), "不认识的设置 " + std::string(name) + DidYouMean(name, kTopKeys) +
                                          "（可以写的有：" + Listed(kTopKeys) + "）");
    }

    const std::string* String(const toml::node& node, std::string_view name, std::string_view example) {
        // Points into the parsed node, so it is valid only while the parsed table lives. For a
        // node that is not a string, it records the error and gives null.
        if (const auto* text = node.as_string()) return &text->get();
        Fail(At(node.source()), std::string(name) + " 应是带引号的字符串，如 " + std::string(example));
        return nullptr;
    }

    bool ReadEncoding(const toml::node& node) {
        const std::string* text = String(node, "encoding", "encoding = \"gbk\"");
        if (!text) return false;
        // Values are compared after lowering ASCII, so "UTF-8" and "GBK" are accepted. gb18030,
        // gb2312 and cp936 all select Gbk.
        const std::string v = LowerAscii(*text);
        std::optional<text::Encoding> encoding;
        if (v == "utf-8" || v == "utf8") encoding = text::Encoding::Utf8;
        else if (v == "gbk" || v == "gb18030" || v == "gb2312" || v == "cp936") encoding = text::Encoding::Gbk;
        if (!encoding) {
            return Fail(At(node.source()), "encoding 只能是 \"utf-8\" 或 \"gbk\"，而不是 \"" + *text + "\"");
        }
        // The value is stored together with the line it was written on.
        config_.encoding = Setting<text::Encoding>{*encoding, node.source().begin.line, {}};
        return true;
    }

    bool ReadSeverity(const toml::node& node, std::string_view name, std::optional<Setting<Severity>>& target) {
        const std::string* text = String(node, name, std::string(name) + " = \"warning\"");
        if (!text) return false;
        const std::string v = LowerAscii(*text);
        std::optional<Severity> severity;
        // Case is ignored here too, and "note" and "info" both select Severity::Info.
        if (v == "error") severity = Severity::Error;
        else if (v == "warning") severity = Severity::Warning;
        else if (v == "note" || v == "info") severity = Severity::Info;
        if (!severity) {
            return Fail(At(node.source()), std::string(name) + " 只能是 \"error\"、\"warning\" 或 \"note\"，而不是 \"" +
                                               *text + "\"");
        }
        target = Setting<Severity>{*severity, node.source().begin.line, {}};
        return true;
    }

    std::optional<Glob> Pattern(std::string_view text, Position at) {
        std::string why;
        // On failure Glob::Compile fills why, and that text becomes the message unchanged, placed
        // at the pattern's own position.
        std::optional<Glob> glob = Glob::Compile(text, why);
        if (!glob) Fail(at, why);
        return glob;
    }

    bool ReadPatterns(const toml::node& node, std::string_view name, std::vector<PathPattern>& target) {
        const auto* list = node.as_array();
        if (!list) {
            return Fail(At(node.source()), std::string(name) + " 应是路径模式的列表，如 " + std::string(name) +
                                               " = [\"templets/old/**\"]");
        }
        for (const toml::node& item : *list) {
            const auto* text = item.as_string();
            if (!text) {
                return Fail(At(item.source()), std::string(name) + " 里的每一项都应是带引号的路径模式，如 \"templets/old/**\"");
            }
            std::optional<Glob> glob = Pattern(text->get(), At(item.source()));
            if (!glob) return false;
            // Patterns are appended to whatever target already holds, each with its own line.
            target.push_back({std::move(*glob), item.source().begin.line});
        }
        return true;
    }

    // PHP's function names: a letter or _ (or a byte above 127) first, then digits too.
    static bool IsFunctionName(std::string_view name) {
        // The per-character test allows digits anywhere, so the first-character test is what keeps
        // them from leading. An empty name would pass all_of vacuously, hence the empty check.
        if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
        return std::all_of(name.begin(), name.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || u >= 0x80;
        });
    }

    bool ReadFunctions(const toml::node& node) {
        const auto* list = node.as_array();
        if (!list) {
            return Fail(At(node.source()), "functions 应是函数名的列表，如 functions = [\"GetTopTypename\"]");
        }
        // Built aside and assigned only after every item has passed, carrying the line of the list
        // itself.
        Setting<std::vector<std::string>> functions{{}, node.source().begin.line, {}};
        for (const toml::node& item : *list) {
            const auto* text = item.as_string();
            if (!text || !IsFunctionName(text->get())) {
                return Fail(At(item.source()), "functions 里的每一项都应是带引号的 PHP 函数名（字母、数字和下划线，不以数字开头），如 \"GetTopTypename\"");
            }
            functions.value.push_back(text->get());
        }
        config_.functions = std::move(functions);
        return true;
    }

    bool ReadEngines(const toml::node& node) {
        const auto* table = node.as_table();
        if (!table) {
            return Fail(At(node.source()), "engine 应是一个表：[engine] 下面每行写 \"路径模式\" = \"page\" 或 \"member\"");
        }
        for (const auto& [key, value] : InFileOrder(*table)) {
            // The key is compiled as a pattern before its value is examined, so a bad pattern is
            // reported even when the value is also wrong.
            std::optional<Glob> glob = Pattern(key->str(), At(key->source()));
            if (!glob) return false;
            const auto* text = value->as_string();
            std::optional<TemplateEngine> engine;
            // The value is matched ignoring ASCII case. A non-string value leaves engine empty,
            // and the message then asks for quotes instead of echoing the value.
            if (text && LowerAscii(text->get()) == "page") engine = TemplateEngine::Page;
            if (text && LowerAscii(text->get()) == "member") engine = TemplateEngine::Member;
            if (!engine) {
                std::string message = "[engine] 里 \"" + std::string(key->str()) + "\" 的引擎只能是 \"page\" 或 \"member\"";
                message += text ? "，而不是 \"" + text->get() + "\"" : "（带引号）";
                return Fail(At(value->source()), std::move(message));
            }
            // Entries keep the order they were written in, each with its key's line.
            config_.engines.push_back({{std::move(*glob), key->source().begin.line}, *engine});
        }
        return true;
    }

    bool ReadChecks(const toml::node& node) {
        const auto* table = node.as_table();
        if (!table) {
            return Fail(At(node.source()), "checks 应是一个表：每个检查写一节 [checks.D101]，下面写 enabled 或 severity");
        }
        for (const auto& [key, value] : InFileOrder(*table)) {
            std::string code = std::string(key->str());
            // Codes are upper-cased before lookup, so [checks.d101] names the same check as
            // [checks.D101].
            for (char& c : code) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            if (!FindCheck(code)) {
                return Fail(At(key->source()), "没有 " + std::string(key->str()) +
                                                   " 这个检查（zentaro-check --list-checks 列出全部检查）");
            }
            // TOML itself rejects two identical keys in one table, so this catches only spellings
            // that differ in case. The message shows both the spelling at hand and the upper-cased
            // code.
            const auto same = std::find_if(config_.checks.begin(), config_.checks.end(),
                                           [&](const CheckConfig& c) { return c.code == code; });
            if (same != config_.checks.end()) {
                return Fail(At(key->source()), "[checks." + std::string(key->str()) + "] 和前面的 [checks." + code +
                                                   "] 是同一个检查，请写在一节里");
            }
            const auto* settings = value->as_table();
            if (!settings) {
                return Fail(At(value->source()), "checks." + std::string(key->str()) + " 应是一个表：写成 [checks." +
                                                     code + "]，下面一行 enabled = false 或 severity = \"error\"");
            }
            // The entry is appended before its settings are read. A failing setting leaves it
            // partly filled, but the error discards the whole configuration.
            CheckConfig& check = config_.checks.emplace_back();
            check.code = code;
            for (const auto& [name, setting] : InFileOrder(*settings)) {
                if (!ReadCheckKey(check, *name, *setting)) return false;
            }
        }
        return true;
    }

    bool ReadCheckKey(CheckConfig& check, const toml::key& key, const toml::node& node) {
        const std::string_view name = key.str();
        if (name == "enabled") {
            // Must be a TOML boolean, so a quoted "false" is a string and fails here.
            const auto* flag = node.as_boolean();
            if (!flag) return Fail(At(node.source()), "enabled 应是 true 或 false（不带引号）");
            check.enabled = Setting<bool>{flag->get(), node.source().begin.line, {}};
            return true;
        }
        if (name == "severity") return ReadSeverity(node, "severity", check.severity);
        if (name == "ignore") return ReadPatterns(node, "ignore", check.ignore);
        return Fail(At(key.source()), "[checks." + check.code + "] 里不认识的设置 " + std::string(name) +
                                          DidYouMean(name, kCheckKeys) + "（可以写的有：" + Listed(kCheckKeys) + "）");
    }

    Configuration& config_;
    std::optional<ConfigError> error_;
};

}  // namespace

std::string ConfigError::Describe() const {
    // Appended piece by piece: GCC 12 warns, wrongly, about ":" + to_string(…).
    std::string place = GenericUtf8FromPath(file);
    if (line > 0) {
        place += ':';
        place += std::to_string(line);
        place += ':';
        place += std::to_string(column);
    }
    place += ": ";
    place += message;
    return place;
}

LoadedConfig ParseConfig(std::string_view text, const fs::path& file) {
    LoadedConfig loaded;
    const auto fail = [&](Position at, std::string message) {
        loaded.error = ConfigError{file, at.line, at.column, std::move(message)};
        return std::move(loaded);
    };
    // Checked before parsing so that a file saved in another encoding gets its own message at the
    // exact bad byte.
    if (const auto bad = FirstNonUtf8(text)) {
        return fail(*bad, "配置文件要以 UTF-8 保存，这里的字节不是 UTF-8（用 GBK 保存的中文注释也不行）");
    }
    // The file's path is passed as the source name, so the parser's error regions refer to it.
    toml::parse_result parsed = toml::parse(text, std::string_view(GenericUtf8FromPath(file)));
    if (!parsed) {
        return fail(At(parsed.error().source()),
                    "TOML 写法有误：" + std::string(parsed.error().description()));
    }
    Configuration config;
    config.file = file;
    // The reader fills config through its reference. Only when Read returns no error is config
    // moved into the result.
    if (auto error = ConfigReader(config).Read(parsed.table())) {
        loaded.error = std::move(error);
        return loaded;
    }
    loaded.config = std::move(config);
    return loaded;
}

LoadedConfig LoadConfig(const fs::path& file) {
    std::error_code ignored;
    // The absolute, normalised path names the file in every error that follows.
    fs::path absolute = fs::absolute(file, ignored).lexically_normal();
    if (absolute.empty()) absolute = file;
    const auto fail = [&](std::string message) {
        LoadedConfig loaded;
        loaded.error = ConfigError{absolute, 0, 0, "无法读取配置文件：" + std::move(message)};
        return loaded;
    };
    std::error_code error;
    // A size that cannot be read is not treated as an error here; the read below reports any real
    // problem.
    const std::uintmax_t size = fs::file_size(absolute, error);
    // The limit is 1024 × 1024 = 1,048,576 bytes, and a file of exactly that size still passes.
    if (!error && size > kMaxConfigBytes) return fail("超过 1 MiB，不像是配置文件");
    std::string bytes, reason;
    // On failure ReadTemplateFile fills reason, which follows the fixed prefix in the message,
    // with line and column left at 0.
    if (!ReadTemplateFile(Utf8FromPath(absolute), bytes, reason)) return fail(reason);
    return ParseConfig(bytes, absolute);
}

}  // namespace zentaro::dedecms
