// Reads a tag's attribute text (everything between "{dede:" and the first
// unescaped "}") the way the engine does: whitespace runs collapsed to one
// space (also inside quotes), the ends trimmed, "\]" turned into "]", texts
// over 1,024 bytes ignored; the first word is the tag name, "a.b" gives the
// name a and an attribute name="b"; keys are trimmed and lower-cased, a
// repeated key keeps its first place and takes the last value.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

// A byte range of the template, [begin, end).
struct ByteRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

// One entry of the engine's attribute map.
struct Attribute {
    std::string key;
    std::string value;
    friend bool operator==(const Attribute&, const Attribute&) = default;
};

// How one attribute was written, for diagnostics. The engine keeps only the
// map; this keeps every occurrence, in order, with where it stands.
struct WrittenAttribute {
    std::string key;     // as the engine stores it
    std::string value;   // as the engine stores it
    ByteRange keyRange;  // the key as written (from its first to its last byte)
    ByteRange valueRange;  // the value with its quotes; empty at the key's end when there is none
    // '\'' or '"' for a quoted value, ' ' for a value without quotes, '\0'
    // for a key without '=' (only possible as the last one).
    char quote = '\0';
    bool terminated = false;  // the value's closing quote (or, unquoted, a space) was found
};

enum class HeadOutcome : unsigned char {
    Read,     // parsed; the tag is kept when the name is not empty
    Empty,    // nothing left after trimming: no name, the tag is dropped
    TooLong,  // over 1,024 bytes after collapsing: not parsed, the tag is dropped
};

struct HeadReading {
    HeadOutcome outcome = HeadOutcome::Empty;
    std::size_t cleanedBytes = 0;  // length after collapsing (counted up to 1,025)
    std::string name;              // the tag name the engine keeps (empty: dropped)
    ByteRange nameRange;           // the first word as written ("field.title")
    std::vector<Attribute> items;  // the engine's map in its order, without "tagname"
    std::vector<WrittenAttribute> written;
    // The first word's part before the dot, as written (case kept).
    std::string writtenName;
    bool nameFromAttribute = false;  // an attribute "tagname" replaced the name

    void Clear();
};

// The length the engine measures against its 1,024-byte limit: whitespace
// runs collapsed to one space, the ends trimmed, "\]" counted as one byte.
std::size_t CleanedLength(std::string_view head);

// Reads the attribute text `head`, which starts at byte offset `base` of the
// template. `reading` is reused between calls to keep its storage.
void ReadHead(std::string_view head, std::size_t base, HeadReading& reading);

}  // namespace zentaro::dedecms
