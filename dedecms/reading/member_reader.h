// Reads the tags of a template exactly as DedeCMS 5.7's second engine
// (DedeTemplate: the member centre and some plus/ pages) does, byte for byte,
// in time linear in the text's size (the engine searches the rest of the text
// for each tag).
//
// How that engine reads, in short: a text of at most "{dede:" plus three bytes
// is not read. At each "{dede:" the name runs up to 64 bytes and ends at a
// space, '>', '/', CR, LF, TAB, '}', '.' or the end of the text; an empty name
// stops reading silently. The end is chosen as in the first engine from the
// first "/}", the next "{dede:" and the first "{/dede:NAME}" after the name
// (NAME as written); none: "Tpl Character postion N, 'NAME' Error！" and
// reading stops. The head runs from the name's first byte (name included) to
// the first '}' (no escape) or the end mark; the rest is the inner text. The
// name is lower-cased. "if"/"ifN" keep the head as "condition" (less
// "ifN" and one whitespace byte at its start) and get "{else}" turned into PHP
// in the inner text; "php" keeps the trimmed head as "code" between PHP marks;
// any other tag has its head parsed by the engine's TagAttributeParse (see
// ReadMemberAttributes). Every tag with a name is kept. Reading goes on at
// the tag's end.
#pragma once

#include "dedecms/reading/attribute_reader.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

class ForwardFinder;

enum class MemberTagEnding : unsigned char {
    SelfEnd,     // the first "/}" after the name
    ClosingTag,  // "{/dede:NAME}", NAME as written
};

// How the engine stored the tag's attributes.
enum class MemberTagKind : unsigned char {
    Attributes,  // parsed by TagAttributeParse
    Condition,   // if/ifN: one attribute "condition"
    Code,        // php: one attribute "code"
};

// One attribute the engine stores, with where it was written (for messages).
struct MemberAttribute {
    std::string key;
    std::string value;
    // The key's bytes as written, from its first to its last byte (empty at
    // the head's start for the name entry the engine makes from a dot).
    ByteRange keyRange;
    bool fromDot = false;  // "name" made from "array.items" (not written as a key)
};

struct MemberTag {
    std::size_t start = 0;  // the opening '{'
    std::size_t end = 0;    // just after the tag's last byte
    ByteRange rawName;      // the name as written ("Array" of "{dede:Array.x}")
    ByteRange head;         // the engine's attribute text: the name, what follows, up to '}' or the end mark
    ByteRange inner;        // the inner text as written (empty when there is none)
    std::size_t endMark = 0;  // where the "/}" or the closing tag starts
    MemberTagEnding ending = MemberTagEnding::SelfEnd;
    bool headClosed = false;  // a '}' ended the head before the end mark
    std::string name;         // lower-cased, as the engine keeps it
    MemberTagKind kind = MemberTagKind::Attributes;
    // The attributes in the engine's order, without its own "tagname" entry.
    std::vector<MemberAttribute> attributes;
    // Attributes kind only: false when the cleaned head was over 1,024 bytes
    // (or empty), so the engine parsed nothing and the tag has no attributes.
    bool headParsed = true;

    // The value of an attribute, or nullptr.
    const std::string* Attribute(std::string_view key) const;
};

enum class MemberStopKind : unsigned char {
    None,       // read to the end
    NoEnd,      // the engine's "Tpl Character postion N, 'NAME' Error！"
    EmptyName,  // "{dede:" with no name: the engine stops without a word
};

struct MemberStop {
    MemberStopKind kind = MemberStopKind::None;
    std::size_t at = 0;        // the '{' of the tag where reading stopped
    std::string_view rawName;  // NoEnd: the name as written, as the message prints it
};

class MemberReader {
public:
    // Offsets reported are `base` plus offsets into `text`.
    explicit MemberReader(std::string_view text, std::size_t base = 0);
    ~MemberReader();
    MemberReader(const MemberReader&) = delete;
    MemberReader& operator=(const MemberReader&) = delete;

    // Reads the next tag; false at the end, and stop() tells why it ended.
    bool Next(MemberTag& tag);
    const MemberStop& stop() const { return stop_; }

private:
    class Closings;

    std::string_view text_;
    std::size_t base_;
    std::unique_ptr<ForwardFinder> starts_;
    std::unique_ptr<ForwardFinder> selfEnds_;
    std::unique_ptr<ForwardFinder> closes_;
    std::unique_ptr<Closings> closings_;
    std::size_t pos_ = 0;
    bool done_ = false;
    MemberStop stop_;
};

// The engine's TagAttributeParse on a head that starts at offset `base`:
// whitespace runs (space, TAB, CR, LF, FF) collapsed to one space, then
// trimmed (space, TAB, CR, LF, NUL, VT); nothing parsed when the result is
// empty or over 1,024 bytes (returns false). The first word up to a space is
// the tag's own name: split at dots, "a.b" stores name="b" and "a.b.c"
// name="b['c']". Then key=value pairs: keys trimmed and lower-cased, values
// in '…' or "…" or up to a space, a quote or space right after a backslash
// does not end them, values trimmed; a key without '=' at the end is stored
// as written with an empty value. A repeated key keeps its first place.
// `headName` gets the engine's "tagname" entry (the first word's first part,
// lower-cased, unless an attribute "tagname" replaced it).
bool ReadMemberAttributes(std::string_view head, std::size_t base, std::vector<MemberAttribute>& attributes,
                          std::string* headName = nullptr);

// The inner text as the engine stores it: for if/ifN every "{else}" (any
// case) replaced by the PHP that closes the if and opens its else.
std::string StoredInner(const MemberTag& tag, std::string_view text, std::size_t base = 0);

// True for "if", "if1", "if23", ... (the name lower-cased).
bool IsMemberIfName(std::string_view name);

}  // namespace zentaro::dedecms
