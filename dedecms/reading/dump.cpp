#include "dedecms/reading/dump.h"

#include "dedecms/reading/php_json.h"
#include "dedecms/reading/member_reader.h"
#include "dedecms/reading/tag_reader.h"

#include <nlohmann/json.hpp>

#include <string>

namespace zentaro::dedecms {
namespace {

// One JSON string. Lines are put together by hand around it because keys
// that differ only in invalid bytes become equal once substituted, and the
// engine's side still prints both.
std::string Quoted(std::string_view bytes) { return nlohmann::json(ValidUtf8(bytes)).dump(); }

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2 + 2);
    hex.push_back('"');
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 0x0F]);
    }
    hex.push_back('"');
    return hex;
}

}  // namespace

void WriteDump(std::string_view fileBytes, const TagSyntax& syntax, std::ostream& out) {
    TagReader reader(EngineText(fileBytes), syntax);
    ReadTag tag;
    std::string line;
    while (reader.Next(tag)) {
        if (!tag.kept()) continue;
        line.assign("{\"name\":").append(Quoted(tag.reading.name)).append(",\"attrs\":{");
        bool first = true;
        for (const Attribute& a : tag.reading.items) {
            // The engine's side prints the map as a PHP object, which leaves
            // out names that start with a NUL byte (PHP's mark of a private
            // property). Such a key is possible: "row='5'\0x" stores "\0x".
            if (a.key.starts_with('\0')) continue;
            line.append(first ? "" : ",").append(Quoted(a.key)).append(":").append(Quoted(a.value));
            first = false;
        }
        line.append("},\"inner\":").append(Quoted(fileBytes.substr(tag.inner.begin, tag.inner.end - tag.inner.begin)));
        line.append(",\"start\":").append(std::to_string(tag.start));
        line.append(",\"end\":").append(std::to_string(tag.end)).append("}");
        out << EscapeLineSeparators(std::move(line)) << '\n';
    }
    if (reader.stop().kind == StopKind::NoEnd) {
        out << EscapeLineSeparators("{\"stop\":" + Quoted(reader.stop().rawName) +
                                    ",\"at\":" + std::to_string(reader.stop().at) + '}')
            << '\n';
    }
}

void WriteMemberDump(std::string_view fileBytes, bool hex, std::ostream& out) {
    const auto text = [hex](std::string_view bytes) { return hex ? Hex(bytes) : Quoted(bytes); };
    MemberReader reader(fileBytes);
    MemberTag tag;
    std::string line;
    while (reader.Next(tag)) {
        line.assign("{\"name\":").append(text(tag.name)).append(",\"attrs\":{");
        bool first = true;
        for (const MemberAttribute& a : tag.attributes) {
            // As in WriteDump: PHP leaves a member whose name starts with a
            // NUL byte out of an object; in hex the name no longer does.
            if (!hex && a.key.starts_with('\0')) continue;
            line.append(first ? "" : ",").append(text(a.key)).append(":").append(text(a.value));
            first = false;
        }
        line.append("},\"inner\":").append(text(StoredInner(tag, fileBytes)));
        line.append(",\"start\":").append(std::to_string(tag.start));
        line.append(",\"end\":").append(std::to_string(tag.end)).append("}");
        out << (hex ? line : EscapeLineSeparators(std::move(line))) << '\n';
    }
    if (reader.stop().kind == MemberStopKind::NoEnd) {
        line = "{\"stop\":" + text(reader.stop().rawName) + ",\"at\":" + std::to_string(reader.stop().at) + '}';
        out << (hex ? line : EscapeLineSeparators(std::move(line))) << '\n';
    }
}

}  // namespace zentaro::dedecms
