/*
 * Turns findings into keys that survive edits elsewhere in a template, writes them as a baseline
 * file, and reads that file back to drop the findings it already holds. A finding's key is its
 * code plus the text of the tag around it (TagAround, then AppendCollapsed), filed under its path
 * relative to the baseline's folder. BaselineWriter counts each (file, code, text) in an ordered
 * map and writes sorted JSON through a temporary file. Baseline::Parse loads entries into per-file
 * hashed maps. Filter counts down each entry's remaining findings and records each file it sees,
 * so Gone sums only over files checked in this run.
 */
#include "dedecms/checks/baseline.h"

#include "dedecms/reading/byte_pairs.h"
#include "dedecms/files/file_path.h"
#include "dedecms/reading/php_json.h"
#include "text/text_locator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zentaro::dedecms {
namespace {

// Written as the first field of every baseline; Parse refuses any other number.
constexpr int kVersion = 1;
// A tag's attribute text is read up to 1,024 bytes; a little more finds the
// brackets around anything inside a tag the engine reads.
constexpr std::size_t kTagWindow = 1100;
// After this many characters AppendCollapsed stops and appends "…".
constexpr std::size_t kMaxTextChars = 200;
// Enough bytes for kMaxTextChars characters after whitespace runs collapse,
// in all but the strangest texts (which are still cut at the same place).
constexpr std::size_t kMaxTextBytes = 4096;
// Between a finding's code and its text in the keys of a baseline's entries.
constexpr char kKeySeparator = '\x1F';

bool IsOpener(char c) { return c == '{' || c == '['; }
bool IsCloser(char c) { return c == '}' || c == ']'; }
bool IsBracket(char c) { return IsOpener(c) || IsCloser(c); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The finding's bytes, or the tag around them: an opening bracket before
// them with no other bracket between, and a closing one after. The side
// after first: most findings outside a tag meet an opening bracket there
// soon, and need not look back.
ByteRange TagAround(std::string_view bytes, ByteRange range) {
    // Clamped so that a range past the end of the file, or with begin after end, still indexes
    // inside `bytes`.
    range.end = std::min(range.end, bytes.size());
    range.begin = std::min(range.begin, range.end);
    const std::size_t limit = std::min(bytes.size(), range.end + kTagWindow);
    // The first bracket of any kind after the finding decides: an opener, or none within the
    // window, means the finding is not inside a tag.
    const std::size_t close = FindAnyOf(bytes.substr(0, limit), range.end, '{', '[', '}', ']');
    if (close == std::string_view::npos || !IsCloser(bytes[close])) return range;
    // Walks back at most kTagWindow bytes; the first bracket met decides. Example: in "a {dede:x
    // row='5'} b" a finding on "row" finds '}' after it and '{' before it, and widens to "{dede:x
    // row='5'}".
    for (std::size_t i = range.begin; i > 0 && range.begin - i < kTagWindow; --i) {
        if (IsBracket(bytes[i - 1])) {
            if (IsOpener(bytes[i - 1])) return {i - 1, close + 1};
            break;
        }
    }
    // No opener before the finding within the window, or the start of the file reached: the range
    // stays as it was.
    return range;
}

// `utf8` with whitespace runs as one space, trimmed, cut after
// kMaxTextChars characters with "…", appended to `out`.
void AppendCollapsed(std::string_view utf8, std::string& out) {
    // Where this call's text begins in `out`, so that no space is put before the first character
    // even when `out` already holds a key prefix (as in Filter).
    const std::size_t start = out.size();
    std::size_t chars = 0;
    bool space = false;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (IsSpace(c)) {
            space = true;
            continue;
        }
        // Only lead bytes count as characters, never UTF-8 continuation bytes. A pending space is
        // written only before a following character, so whitespace at either end is dropped.
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts && space && out.size() > start) {
            // The collapsed space counts toward the 200-character limit like any other character.
            if (++chars > kMaxTextChars) {
                out += "…";
                return;
            }
            out += ' ';
        }
        // Example: the 201st character becomes "…" and nothing after it is read.
        if (starts && ++chars > kMaxTextChars) {
            out += "…";
            return;
        }
        space = false;
        out += c;
    }
}

// BaselineText, appended to `out`.
void AppendBaselineText(const text::TextLocator& file, const Finding& finding, std::string& out) {
    // The length is capped at kMaxTextBytes, so each finding costs bounded work. A cut that splits
    // a UTF-8 character fails IsValidUtf8 and so takes the Decode path.
    const ByteRange tag = TagAround(file.bytes(), finding.range);
    const std::size_t length = std::min(tag.end - tag.begin, kMaxTextBytes);
    const std::string_view bytes = file.bytes().substr(tag.begin, length);
    // UTF-8 as it stands needs no decoding into a copy first.
    if (file.encoding() == text::Encoding::Utf8 && text::IsValidUtf8(bytes)) {
        AppendCollapsed(bytes, out);
    } else {
        AppendCollapsed(file.Decode(bytes), out);
    }
}

// The generic form uses '/' separators, so the same baseline matches on Windows and elsewhere.
std::string PathText(const std::filesystem::path& path) {
    const std::u8string u8 = path.generic_u8string();
    return ValidUtf8(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size()));
}

// Falls back to the path as given when it cannot be made absolute; lexically_normal removes "."
// and ".." without touching the file system.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ec) absolute = file;
    return absolute.lexically_normal().parent_path();
}

// Line and column of a byte of the text, for a parse error.
std::string PlaceIn(std::string_view text, std::size_t byte) {
    byte = std::min(byte, text.size());
    const std::string_view before = text.substr(0, byte);
    const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = byte - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    return "第 " + std::to_string(line) + " 行第 " + std::to_string(std::max<std::size_t>(column, 1)) + " 个字节";
}

}  // namespace

// Filter builds the same text in place through AppendBaselineText, so both paths give identical
// keys.
std::string BaselineText(const text::TextLocator& file, const Finding& finding) {
    std::string text;
    AppendBaselineText(file, finding, text);
    return text;
}

// Example: checked "site/templets/a.htm" from "/w" with folder "/w/site" gives "templets/a.htm".
// When no relative path exists (an empty result, such as another drive), the absolute path is
// used.
std::string BaselinePath(std::string_view checkedPath, const std::filesystem::path& baselineFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path absolute = fs::absolute(PathFromUtf8(checkedPath), ec);
    if (ec) absolute = PathFromUtf8(checkedPath);
    absolute = absolute.lexically_normal();
    // The folder made absolute too: on Windows "/site" is relative (to the
    // current drive) and would never hold "C:/site/...".
    fs::path folder = fs::absolute(baselineFolder, ec);
    if (ec) folder = baselineFolder;
    const fs::path relative = absolute.lexically_relative(folder.lexically_normal());
    return PathText(relative.empty() ? absolute : relative);
}

// ---- writing ---------------------------------------------------------------

BaselineWriter::BaselineWriter(std::filesystem::path baselineFile)
    : file_(std::move(baselineFile)), folder_(FolderOf(file_)) {}

// Identical findings in the same tag of a file fall into one entry, which is counted up; an empty
// span skips the path work.
void BaselineWriter::Add(std::string_view file, std::string_view bytes, text::Encoding encoding,
                         std::span<const Finding> findings) {
    if (findings.empty()) return;
    const std::string path = BaselinePath(file, folder_);
    const text::TextLocator locator(bytes, encoding);
    for (const Finding& finding : findings) {
        ++counts_[{path, std::string(CodeOf(finding)), BaselineText(locator, finding)}];
    }
}

// The map's tuple order sorts entries by file, code and text, so the output does not depend on the
// order of Add calls. ordered_json keeps each entry's keys in file, code, text, count order on a
// single line.
std::string BaselineWriter::Json() const {
    std::string out = "{\n  \"version\": " + std::to_string(kVersion) + ",\n  \"findings\": [";
    bool first = true;
    for (const auto& [key, count] : counts_) {
        const auto& [file, code, text] = key;
        nlohmann::ordered_json entry{{"file", file}, {"code", code}, {"text", text}, {"count", count}};
        out += first ? "\n    " : ",\n    ";
        out += EscapeLineSeparators(entry.dump());
        first = false;
    }
    // With no entries the list is written as "[]".
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

// The stream is checked only after close, which also catches a failed open. The rename then
// replaces the old baseline; if it fails, the temporary file is removed.
bool BaselineWriter::Save(std::string& error) const {
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const std::string json = Json();
        out.write(json.data(), static_cast<std::streamsize>(json.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            error = "无法写入基线文件 " + PathText(file_) + "：不能在它所在的文件夹里写文件";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file_, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        error = "无法写入基线文件 " + PathText(file_) + "：不能替换原来的文件";
        return false;
    }
    return true;
}

// ---- reading and filtering -------------------------------------------------

std::optional<Baseline> Baseline::Parse(std::string_view json, std::filesystem::path folder, std::string& error) {
    // nlohmann counts e.byte as bytes read, so one less points at the last byte read.
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        error = "不是有效的 JSON（" + PlaceIn(json, e.byte > 0 ? e.byte - 1 : 0) + "附近出错）";
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        error = "不是有效的 JSON";
        return std::nullopt;
    }
    // Sets `error` and yields an empty optional, for the shape checks below.
    const auto shape = [&](std::string reason) {
        error = std::move(reason);
        return std::nullopt;
    };
    if (!root.is_object()) return shape("内容应当是一个带 findings 列表的 JSON 对象");
    // A missing version is taken as the current one; is_number_unsigned rejects negative and
    // fractional values.
    if (const auto version = root.find("version"); version != root.end()) {
        if (!version->is_number_unsigned()) return shape("version 应当是正整数");
        if (version->get<std::uint64_t>() != kVersion) {
            return shape("版本是 " + version->dump() + "，这个程序只认第 " + std::to_string(kVersion) + " 版");
        }
    }
    const auto findings = root.find("findings");
    if (findings == root.end() || !findings->is_array()) return shape("里面没有 findings 列表");

    Baseline baseline;
    baseline.folder_ = std::move(folder);
    std::size_t index = 0;
    for (const nlohmann::json& item : *findings) {
        ++index;
        const std::string which = "findings 的第 " + std::to_string(index) + " 项";
        if (!item.is_object()) return shape(which + "应当是一个对象");
        // Each item needs string file, code and text and a count of at least 1, or the whole
        // baseline is refused.
        for (const char* field : {"file", "code", "text"}) {
            const auto value = item.find(field);
            if (value == item.end() || !value->is_string()) return shape(which + "没有字符串 " + field);
        }
        const auto count = item.find("count");
        if (count == item.end() || !count->is_number_unsigned() || count->get<std::uint64_t>() == 0) {
            return shape(which + "的 count 应当是正整数");
        }
        // A file merged by hand may name the same finding twice: the counts add up.
        Entry& entry = baseline.entries_[item["file"].get<std::string>()][Key(
            item["code"].get_ref<const std::string&>(), item["text"].get_ref<const std::string&>())];
        entry.count += count->get<std::size_t>();
        entry.left = entry.count;
    }
    return baseline;
}

// A folder, a missing file and an unreadable one each get their own message; exists separates the
// last two.
std::optional<Baseline> Baseline::Load(const std::filesystem::path& file, std::string& error) {
    const std::string name = "基线文件 " + PathText(file);
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = name + " 是一个文件夹，不是文件";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::filesystem::exists(file, ec) ? "无法读取" + name : name + " 不存在";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "无法读取" + name;
        return std::nullopt;
    }
    std::string reason;
    auto baseline = Parse(text.str(), FolderOf(file), reason);
    if (!baseline) error = name + " " + reason;
    return baseline;
}

// Filter builds this same layout in place (code, separator, text), so the two must stay in step.
std::string Baseline::Key(std::string_view code, std::string_view text) {
    std::string key;
    key.reserve(code.size() + 1 + text.size());
    key.append(code).append(1, kKeySeparator).append(text);
    return key;
}

// The path goes into filtered_ even when the baseline has no entries for it, so Gone knows the
// file was checked. erase_if runs in order, so earlier findings use up `left` first. Example: an
// entry with count 1 and two identical findings removes the first and keeps the second.
std::vector<Finding> Baseline::Filter(std::string_view file, std::string_view bytes, text::Encoding encoding,
                                      std::vector<Finding> findings) {
    std::string path = BaselinePath(file, folder_);
    const auto known = entries_.find(path);
    filtered_.insert(std::move(path));
    if (known == entries_.end() || findings.empty()) return findings;
    FileEntries& entries = known->second;
    const text::TextLocator locator(bytes, encoding);
    std::string key;  // Key(code, BaselineText), made in place: one string for all the findings
    std::erase_if(findings, [&](const Finding& finding) {
        key.assign(CodeOf(finding)).append(1, kKeySeparator);
        AppendBaselineText(locator, finding, key);
        const auto it = entries.find(key);
        if (it == entries.end() || it->second.left == 0) return false;
        --it->second.left;
        ++matched_;
        return true;
    });
    return findings;
}

// Each entry's `left` is what was not matched; files never passed to Filter are skipped.
std::size_t Baseline::Gone() const {
    std::size_t gone = 0;
    for (const auto& [file, entries] : entries_) {
        if (!filtered_.contains(file)) continue;
        for (const auto& [key, entry] : entries) gone += entry.left;
    }
    return gone;
}

}  // namespace zentaro::dedecms
