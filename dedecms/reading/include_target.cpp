#include "dedecms/reading/include_target.h"

#include "dedecms/files/file_path.h"
#include "dedecms/reading/member_reader.h"
#include "dedecms/reading/tag_reader.h"

#include <system_error>

namespace zentaro::dedecms {
namespace {

namespace fs = std::filesystem;

// The site's templets folder above `folder` (the nearest folder of that
// name), and the style folder below it that holds `folder`, if any.
struct TempletsPlace {
    fs::path root;
    fs::path style;
};
TempletsPlace TempletsAbove(const fs::path& folder) {
    fs::path below;
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        if (at.filename() == "templets") return {at, below.empty() ? fs::path() : below.filename()};
        below = at;
        if (at == at.root_path() || at.parent_path() == at) break;
    }
    return {};
}

// Folders under templets that hold the engine's own pages, never a style.
bool IsStyle(const fs::path& name) { return !name.empty() && name != "plus" && name != "system" && name != "lurd"; }

// Where a written value stands, inside its quotes.
ByteRange ValueInside(const WrittenAttribute& written) {
    ByteRange range = written.valueRange;
    if (written.quote == '\'' || written.quote == '"') {
        if (range.end > range.begin) ++range.begin;
        if (written.terminated && range.end > range.begin) --range.end;
    }
    return range;
}

// The last place `key` is written: the one whose value the engine keeps.
ByteRange WrittenValue(const std::vector<WrittenAttribute>& written, std::string_view key, ByteRange otherwise) {
    for (auto it = written.rbegin(); it != written.rend(); ++it) {
        if (it->key == key) return ValueInside(*it);
    }
    return otherwise;
}

}  // namespace

std::vector<fs::path> IncludeCandidates(TemplateEngine engine, const fs::path& templateFolder, std::string_view name) {
    std::vector<fs::path> candidates;
    if (name.empty()) return candidates;
    const fs::path file = PathFromUtf8(name);
    if (engine == TemplateEngine::Member) {
        if (file.is_absolute()) candidates.push_back(file);
        if (!templateFolder.empty()) {
            candidates.push_back(templateFolder / file);
            candidates.push_back(templateFolder / ".." / file);
        }
        return candidates;
    }
    const TempletsPlace templets = TempletsAbove(templateFolder);
    if (templets.root.empty()) return candidates;
    candidates.push_back(templets.root / file);
    candidates.push_back(templets.root / (IsStyle(templets.style) ? templets.style : fs::path("default")) / file);
    return candidates;
}

fs::path FindInclude(TemplateEngine engine, const fs::path& templateFolder, std::string_view name) {
    std::error_code error;
    for (const fs::path& candidate : IncludeCandidates(engine, templateFolder, name)) {
        if (fs::exists(candidate, error)) return candidate.lexically_normal();
    }
    return {};
}

std::vector<IncludeName> IncludesOf(std::string_view text, TemplateEngine engine) {
    std::vector<IncludeName> includes;
    if (engine == TemplateEngine::Member) {
        MemberReader reader(text);
        MemberTag tag;
        HeadReading head;
        while (reader.Next(tag)) {
            if (tag.name != "include") continue;
            const MemberAttribute* used = IncludeNameOf(tag.attributes);
            if (used == nullptr || used->value.empty()) {
                includes.push_back({{}, tag.rawName});
                continue;
            }
            // The member engine keeps the values; where they are written is
            // read as the attribute text is laid out.
            ReadHead(text.substr(tag.head.begin, tag.head.end - tag.head.begin), tag.head.begin, head);
            includes.push_back({used->value, WrittenValue(head.written, used->key, used->keyRange)});
        }
        return includes;
    }
    TagReader reader(EngineText(text));
    ReadTag tag;
    while (reader.Next(tag)) {
        if (!tag.kept() || tag.reading.name != "include") continue;
        const Attribute* used = IncludeNameOf(tag.reading.items);
        if (used == nullptr || used->value.empty()) {
            includes.push_back({{}, tag.reading.nameRange});
            continue;
        }
        includes.push_back({used->value, WrittenValue(tag.reading.written, used->key, tag.reading.nameRange)});
    }
    return includes;
}

}  // namespace zentaro::dedecms
