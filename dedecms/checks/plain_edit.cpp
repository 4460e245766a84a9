#include "dedecms/checks/plain_edit.h"

#include "dedecms/reading/byte_pairs.h"
#include "dedecms/reading/tag_reader.h"
#include "dedecms/reading/tag_syntax.h"

#include <algorithm>
#include <cstring>

namespace zentaro::dedecms {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// Below the engine's minimum length a text holds no tag at all; a text this
// short is checked again in no time anyway.
constexpr std::size_t kShortestText = 64;

bool IsWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

// What a plain edit may remove or insert: words and spaces. No byte of a
// tag's syntax, no line break (findings name lines), no tab (blanks inside
// closing tags are spaces and tabs; a space only counts between words).
bool IsPlain(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return IsWordByte(c) || c == ' '; });
}

// The bytes that may end the word an edit touches, before it and after it:
// blanks, and the end of an HTML tag or of a DedeCMS tag before; the start of
// one after. A word next to ':' may be a tag's name, next to '/' or '<' an
// element's, next to '-' or '!' part of a comment's marks: not plain.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool EndsWordBefore(char c) { return IsBlank(c) || c == '>' || c == '}' || c == ']'; }
bool EndsWordAfter(char c) { return IsBlank(c) || c == '<' || c == '{' || c == '['; }

bool WordBoundsArePlain(std::string_view text, ByteRange edit) {
    std::size_t left = edit.begin;
    while (left > 0 && IsWordByte(text[left - 1])) --left;
    if (left > 0 && !EndsWordBefore(text[left - 1])) return false;
    std::size_t right = edit.end;
    while (right < text.size() && IsWordByte(text[right])) ++right;
    return right == text.size() || EndsWordAfter(text[right]);
}

// Looking back from `at` for the first of `opening` and `closing`: whether it
// is `opening` (inside something not closed yet). Stops at a line break when
// `withinLine`.
bool OpenBefore(std::string_view text, std::size_t at, char opening, char closing, bool withinLine) {
    while (at > 0) {
        const char c = text[--at];
        if (c == opening) return true;
        if (c == closing || (withinLine && (c == '\n' || c == '\r'))) return false;
    }
    return false;
}

// Looking on from `at`: whether `closing` comes before `opening`.
bool ClosedAfter(std::string_view text, std::size_t at, char opening, char closing, bool withinLine) {
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == closing) return true;
        if (c == opening || (withinLine && (c == '\n' || c == '\r'))) return false;
    }
    return false;
}

// Inside "{...}" or "[...]" on its line (a closing tag with a space in it is
// read to the line's end), or inside an HTML tag.
bool InsideBrackets(std::string_view text, ByteRange edit) {
    for (const auto& [opening, closing] : {std::pair{'{', '}'}, std::pair{'[', ']'}}) {
        if (OpenBefore(text, edit.begin, opening, closing, true)) return true;
        if (ClosedAfter(text, edit.end, opening, closing, true)) return true;
    }
    return OpenBefore(text, edit.begin, '<', '>', false) || ClosedAfter(text, edit.end, '<', '>', false);
}

// Whether an HTML comment begun before `at` is still open there ("<!--"
// counted wherever it stands, also in a script: erring on the side of a
// whole check).
bool InsideComment(std::string_view text, std::size_t at) {
    for (std::size_t open = FindBytePair(text, 0, '<', '!', '!'); open != npos && open < at;
         open = FindBytePair(text, open + 1, '<', '!', '!')) {
        if (text.substr(open + 2, 2) != "--") continue;
        const std::size_t close = text.find("-->", open + 4);
        if (close == npos || close + 3 > at) return true;
        open = close + 2;
    }
    return false;
}

// Whether `range` and the removed bytes share a byte, or one lies strictly
// inside the other where it is empty.
bool Crosses(ByteRange range, ByteRange removed) {
    if (range.begin == range.end) return removed.begin < range.begin && range.begin < removed.end;
    if (removed.begin == removed.end) return range.begin < removed.begin && removed.begin < range.end;
    return std::max(range.begin, removed.begin) < std::min(range.end, removed.end);
}

class Mover {
public:
    explicit Mover(const ByteEdit& edit) : edit_(edit) {}

    // Only for ranges that do not cross the removed bytes. A place where
    // bytes are inserted moves with the bytes after it.
    ByteRange Move(ByteRange r) const {
        if (r.begin == r.end) return {MovedStart(r.begin), MovedStart(r.begin)};
        return {MovedStart(r.begin), r.end <= edit_.removed.begin ? r.end : Moved(r.end)};
    }

private:
    std::size_t MovedStart(std::size_t at) const { return at < edit_.removed.end ? at : Moved(at); }
    std::size_t Moved(std::size_t at) const {
        return at - (edit_.removed.end - edit_.removed.begin) + (edit_.inserted.end - edit_.inserted.begin);
    }
    const ByteEdit& edit_;
};

bool TouchesFinding(const std::vector<Finding>& findings, ByteRange removed) {
    for (const Finding& f : findings) {
        if (Crosses(f.range, removed)) return true;
        for (const Fix& s : f.suggestions) {
            for (const TextEdit& e : s.edits) {
                if (Crosses(e.range, removed)) return true;
            }
        }
    }
    return false;
}

// The top-level tag whose bytes the edit touches, if any.
const TagSignature* TagHolding(const EngineReading& reading, ByteRange removed) {
    // Tags are in order and never overlap: only the last starting before the
    // edit's end can hold it.
    const auto last = std::partition_point(reading.tags.begin(), reading.tags.end(),
                                           [&](const TagSignature& t) { return t.whole.begin < removed.end; });
    if (last == reading.tags.begin() || !Crosses(std::prev(last)->whole, removed)) return nullptr;
    return &*std::prev(last);
}

bool Holds(ByteRange outer, ByteRange inner) { return outer.begin <= inner.begin && inner.end <= outer.end; }

// Whether the engine's reading of a text changes where it ends: its last
// line loses a final "0" (see EngineText), in either text.
bool LastLineMatters(std::string_view before, std::string_view after) {
    return EngineText(before).size() != before.size() || EngineText(after).size() != after.size();
}

// An edit inside a block's inner text that the engine prints once per
// record: plain too when nothing was found in the block (a finding about it
// may count or quote its inner text), no '{' in the inner text (a tag there is
// printed as text, not read), and the edit outside every [field:] tag.
bool IsPlainInRecordText(std::string_view before, std::string_view after, const ByteEdit& edit,
                         const std::vector<Finding>& findings, const TagSignature& block, ByteRange inner) {
    const ByteRange removed = edit.removed;
    for (const Finding& f : findings) {
        if (Holds(block.whole, f.range)) return false;
    }
    const std::string_view innerBefore = before.substr(inner.begin, inner.end - inner.begin);
    if (innerBefore.find('{') != npos) return false;
    const std::size_t innerEnd = inner.end - removed.end + edit.inserted.end;  // in after
    if (LastLineMatters(innerBefore, after.substr(inner.begin, innerEnd - inner.begin))) return false;
    TagReader fields(EngineText(innerBefore), kFieldTags, inner.begin);
    ReadTag field;
    while (fields.Next(field)) {
        if (Crosses({field.start, field.end}, removed)) return false;
    }
    // A [field: with no end: the reader stops there, and the rest is text a
    // check may still look through.
    return fields.stop().kind == StopKind::None;
}

// The block whose inner text holds an edit: indexes into the reading.
struct Holder {
    std::size_t tag = npos;    // npos: the edit is in top-level text
    std::size_t inner = npos;  // of printedInner
};

// The rules, cheapest first.
bool IsPlainEdit(std::string_view before, std::string_view after, const ByteEdit& edit, text::Encoding encoding,
                 const std::vector<Finding>& findings, const EngineReading& reading, Holder& holder) {
    const ByteRange removed = edit.removed;
    // A GBK character's second byte may be a brace; the member engine reads
    // by rules of its own; after a stop, the rest is printed as it stands.
    if (encoding != text::Encoding::Utf8 || reading.engine == TemplateEngine::Member || reading.stop != before.size()) {
        return false;
    }
    if (before.size() < kShortestText || after.size() < kShortestText) return false;
    if (!IsPlain(before.substr(removed.begin, removed.end - removed.begin)) ||
        !IsPlain(after.substr(edit.inserted.begin, edit.inserted.end - edit.inserted.begin))) {
        return false;
    }
    // Not in a byte-order mark.
    if (removed.begin < 3 || LastLineMatters(before, after) || TouchesFinding(findings, removed)) return false;
    if (std::any_of(reading.dropped.begin(), reading.dropped.end(), [&](ByteRange r) { return Crosses(r, removed); })) {
        return false;
    }
    // The same tests on the text after, where the inserted word meets its
    // neighbours: before the edit and after it the two texts are the same.
    if (!WordBoundsArePlain(after, edit.inserted) || !WordBoundsArePlain(before, removed) ||
        InsideBrackets(before, removed) || InsideComment(before, removed.begin)) {
        return false;
    }
    const TagSignature* block = TagHolding(reading, removed);
    if (block == nullptr) return true;
    const auto inner = std::find_if(reading.printedInner.begin(), reading.printedInner.end(), [&](const RecordText& r) {
        return Holds(r.inner, removed) && Holds(block->whole, r.inner);
    });
    if (inner == reading.printedInner.end() ||
        !IsPlainInRecordText(before, after, edit, findings, *block, inner->inner)) {
        return false;
    }
    holder = {static_cast<std::size_t>(block - reading.tags.data()),
              static_cast<std::size_t>(inner - reading.printedInner.begin())};
    return true;
}

}  // namespace

ByteEdit DifferenceOf(std::string_view before, std::string_view after) {
    // A block at a time first: a keystroke in a large text leaves nearly all
    // of it the same.
    constexpr std::size_t kBlock = 256;
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix + kBlock <= shorter && std::memcmp(before.data() + prefix, after.data() + prefix, kBlock) == 0) {
        prefix += kBlock;
    }
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    const std::size_t most = shorter - prefix;  // the common end may not reach into the common start
    std::size_t suffix = 0;
    while (suffix + kBlock <= most && std::memcmp(before.data() + before.size() - suffix - kBlock,
                                                  after.data() + after.size() - suffix - kBlock, kBlock) == 0) {
        suffix += kBlock;
    }
    while (suffix < most && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
    return {{prefix, before.size() - suffix}, {prefix, after.size() - suffix}};
}

std::optional<CheckedBytes> CheckAfterPlainEdit(std::string_view before, std::string_view after, const ByteEdit& edit,
                                                text::Encoding encoding, const std::vector<Finding>& findings,
                                                const EngineReading& reading) {
    Holder holder;
    if (!IsPlainEdit(before, after, edit, encoding, findings, reading, holder)) return std::nullopt;
    const Mover mover(edit);
    CheckedBytes moved;
    moved.findings = findings;
    for (Finding& f : moved.findings) {
        f.range = mover.Move(f.range);
        for (Fix& s : f.suggestions) {
            for (TextEdit& e : s.edits) e.range = mover.Move(e.range);
        }
    }
    moved.reading = reading;
    for (TagSignature& t : moved.reading.tags) t.whole = mover.Move(t.whole);
    for (ByteRange& r : moved.reading.dropped) r = mover.Move(r);
    for (RecordText& r : moved.reading.printedInner) r.inner = mover.Move(r.inner);
    if (holder.tag != npos) {
        // Its inner text is what changed, also where the edit is at its very
        // start or end.
        RecordText& record = moved.reading.printedInner[holder.inner];
        const ByteRange was = reading.printedInner[holder.inner].inner;
        record.inner = {was.begin, was.end - edit.removed.end + edit.inserted.end};
        moved.reading.tags[holder.tag].value =
            EngineReading::WithInner(record.head, after.substr(record.inner.begin, record.inner.end - record.inner.begin));
    }
    moved.reading.stop = after.size();
    return moved;
}

}  // namespace zentaro::dedecms
