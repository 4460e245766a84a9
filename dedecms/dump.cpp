#include "dump.h"

#include "php_json.h"
#include "tag_reader.h"

#include <nlohmann/json.hpp>

#include <string>

namespace zentaro::dedecms {
namespace {

// One JSON string. Lines are put together by hand around it because keys
// that differ only in invalid bytes become equal once substituted, and the
// engine's side still prints both.
std::string Quoted(std::string_view bytes) { return nlohmann::json(ValidUtf8(bytes)).dump(); }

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

}  // namespace zentaro::dedecms
