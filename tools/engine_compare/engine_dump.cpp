// engine_dump: prints what our reader reads from a template on stdin, in the
// same JSON lines as the engine's own parser gives through the comparison
// script, so that the two can be compared line by line (see README.md).
//
//   engine_dump [--field | --member] [--hex] < template.htm
//
// --field  reads the inner-template syntax [field:...] instead of {dede:...}
// --member reads as the second engine (DedeTemplate, the member centre) does,
//          in the lines of dedeparse2.php
// --hex    prints every string (name, attribute keys and values, inner text,
//          the name of a tag where reading stopped) as lowercase hex of its
//          bytes, for GBK or other input that is not UTF-8
//
// Exit status: 0 after printing (also when the engine would stop with its
// error: that is the last line {"stop":NAME,"at":N}); 2 on a usage error.
#include "dedecms/reading/dump.h"
#include "dedecms/reading/tag_reader.h"
#include "dedecms/reading/tag_syntax.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using zentaro::dedecms::ReadTag;
using zentaro::dedecms::StopKind;
using zentaro::dedecms::TagReader;
using zentaro::dedecms::TagSyntax;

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

// The hex form of the dump: strings as hex need no JSON escaping, and keys
// that are distinct bytes stay distinct.
void WriteHexDump(std::string_view fileBytes, const TagSyntax& syntax, std::ostream& out) {
    TagReader reader(zentaro::dedecms::EngineText(fileBytes), syntax);
    ReadTag tag;
    std::string line;
    while (reader.Next(tag)) {
        if (!tag.kept()) continue;
        line.assign("{\"name\":").append(Hex(tag.reading.name)).append(",\"attrs\":{");
        for (std::size_t i = 0; i < tag.reading.items.size(); ++i) {
            const auto& item = tag.reading.items[i];
            line.append(i == 0 ? "" : ",").append(Hex(item.key)).append(":").append(Hex(item.value));
        }
        line.append("},\"inner\":").append(Hex(fileBytes.substr(tag.inner.begin, tag.inner.end - tag.inner.begin)));
        line.append(",\"start\":").append(std::to_string(tag.start));
        line.append(",\"end\":").append(std::to_string(tag.end)).append("}\n");
        out << line;
    }
    if (reader.stop().kind == StopKind::NoEnd) {
        out << "{\"stop\":" << Hex(reader.stop().rawName) << ",\"at\":" << reader.stop().at << "}\n";
    }
}

int Usage(std::string_view bad) {
    std::cerr << "engine_dump: unknown option " << bad << "\nusage: engine_dump [--field | --member] [--hex] < template\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool field = false;
    bool member = false;
    bool hex = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--field") {
            field = true;
        } else if (arg == "--member") {
            member = true;
        } else if (arg == "--hex") {
            hex = true;
        } else {
            return Usage(arg);
        }
    }
    // Templates are bytes: no newline or charset conversion on the way in.
    std::ios::sync_with_stdio(false);
    std::cin >> std::noskipws;
    const std::string bytes{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    if (std::cin.bad()) {
        std::cerr << "engine_dump: cannot read stdin\n";
        return 2;
    }
    if (field && member) return Usage("--member with --field");
    if (member) {
        zentaro::dedecms::WriteMemberDump(bytes, hex, std::cout);
        std::cout.flush();
        return std::cout ? 0 : 2;
    }
    const TagSyntax& syntax = field ? zentaro::dedecms::kFieldTags : zentaro::dedecms::kDedeTags;
    if (hex) {
        WriteHexDump(bytes, syntax, std::cout);
    } else {
        zentaro::dedecms::WriteDump(bytes, syntax, std::cout);
    }
    std::cout.flush();
    return std::cout ? 0 : 2;
}
