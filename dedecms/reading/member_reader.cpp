/*
 * Reads a template's tags as the member engine does. Next finds each "{dede:" and reads the raw
 * name, then chooses the end mark from the first "/}", the next "{dede:" and the first matching
 * "{/dede:NAME}", and fills a MemberTag with ranges and attributes. Three ForwardFinders and the
 * Closings index rely on one rule: positions asked of them never decrease, because reading resumes
 * after each tag. ReadMemberAttributes redoes the engine's whitespace collapsing and key=value
 * parsing while mapping each kept byte back to where it was written.
 */
#include "dedecms/reading/member_reader.h"

#include "dedecms/reading/forward_finder.h"

#include "dedecms/reading/ascii_case.h"
#include "dedecms/reading/tag_syntax.h"

#include <unordered_map>

namespace zentaro::dedecms {
namespace {

constexpr std::string_view kStart = "{dede:";
constexpr std::string_view kSelfEnd = "/}";
constexpr std::string_view kClosing = "{/dede:";
constexpr std::size_t npos = std::string_view::npos;

// The bytes that end a name read after "{dede:".
constexpr bool EndsName(char c) {
    // '.' ends the name, so "Array.x" gives raw "Array", and the dot part is read from the head.
    return c == ' ' || c == '>' || c == '/' || c == '\r' || c == '\n' || c == '\t' || c == '}' || c == '.';
}

// The whitespace the attribute parser collapses, and what PHP's trim() drops.
constexpr bool Collapses(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f'; }
// The two sets differ: FF is collapsed but not trimmed, while NUL and VT are trimmed but not
// collapsed.
constexpr bool Trimmed(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0' || c == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && Trimmed(s.front())) s.remove_prefix(1);
    while (!s.empty() && Trimmed(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of "WORD", digits and one of CR, LF, TAB, space at the start of
// `head` (WORD as written, case-sensitive), or 0 when it is not there.
std::size_t WordPrefix(std::string_view head, std::string_view word) {
    if (!head.starts_with(word)) return 0;
    std::size_t i = word.size();
    while (i < head.size() && IsDigit(head[i])) ++i;
    // Exactly one whitespace byte is cut. For example, "if12 a>b" returns 5 and leaves "a>b". "if"
    // alone or "IF1 x" returns 0.
    if (i < head.size() && (head[i] == '\r' || head[i] == '\n' || head[i] == '\t' || head[i] == ' ')) return i + 1;
    return 0;
}

}  // namespace

// Every "{/dede:NAME}" of the text by NAME, found in one pass on first use;
// each name's cursor only moves forward.
class MemberReader::Closings {
public:
    explicit Closings(std::string_view text) : text_(text) {}

    std::size_t FirstFrom(std::string_view name, std::size_t from) {
        if (!indexed_) Index();
        const auto it = byName_.find(name);
        if (it == byName_.end()) return npos;
        Positions& p = it->second;
        while (p.next < p.at.size() && p.at[p.next] < from) ++p.next;
        return p.next < p.at.size() ? p.at[p.next] : npos;
    }

private:
    struct Positions {
        std::vector<std::size_t> at;
        std::size_t next = 0;
    };

    void Index() {
        indexed_ = true;
        // Built on first use, each closing's name is a view into the text, which must outlive the
        // reader.
        for (std::size_t p = text_.find(kClosing); p != npos; p = text_.find(kClosing, p + 1)) {
            const std::size_t nameStart = p + kClosing.size();
            // A name holds at most 64 bytes and never '}'.
            const std::string_view window = text_.substr(nameStart, kMaxRawNameBytes + 1);
            const std::size_t close = window.find('}');
            // Skips closings with no '}' in reach, an empty name or a name over kMaxRawNameBytes;
            // a raw name never exceeds that, so these could never match.
            if (close == npos || close == 0 || close > kMaxRawNameBytes) continue;
            // Keyed case-sensitively as written: "{dede:Loop}" pairs only with "{/dede:Loop}".
            byName_[window.substr(0, close)].at.push_back(p);
        }
    }

    std::string_view text_;
    bool indexed_ = false;
    std::unordered_map<std::string_view, Positions> byName_;
};

const std::string* MemberTag::Attribute(std::string_view key) const {
    for (const MemberAttribute& a : attributes) {
        // Keys are unique because store replaces a repeated key in place.
        if (a.key == key) return &a.value;
    }
    return nullptr;
}

bool IsMemberIfName(std::string_view name) {
    // The caller passes the lower-cased name; "if" alone qualifies, "iff" and "if1a" do not.
    if (!name.starts_with("if")) return false;
    for (std::size_t i = 2; i < name.size(); ++i) {
        if (!IsDigit(name[i])) return false;
    }
    return true;
}

bool ReadMemberAttributes(std::string_view head, std::size_t base, std::vector<MemberAttribute>& attributes,
                          std::string* headName) {
    attributes.clear();
    // Collapse, remembering where each kept byte was written.
    std::string s;
    std::vector<std::size_t> origin;
    s.reserve(head.size());
    origin.reserve(head.size());
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (Collapses(head[i])) {
            // Only a whitespace byte that follows another one is skipped, so "a \t b" becomes "a
            // b". The space keeps the offset of its run's first byte.
            if (!s.empty() && s.back() == ' ' && i > 0 && Collapses(head[i - 1])) continue;
            s.push_back(' ');
        } else {
            s.push_back(head[i]);
        }
        origin.push_back(i);
    }
    std::size_t first = 0;
    std::size_t last = s.size();
    while (first < last && Trimmed(s[first])) ++first;
    while (last > first && Trimmed(s[last - 1])) --last;
    // The caller then sees false and no attributes.
    if (last == first || last - first > kMaxAttributeBytes) return false;
    s = s.substr(first, last - first);
    // The tail is erased first, so `first` still indexes the right entries.
    origin.erase(origin.begin() + static_cast<std::ptrdiff_t>(last), origin.end());
    origin.erase(origin.begin(), origin.begin() + static_cast<std::ptrdiff_t>(first));
    const std::size_t n = s.size();

    // The written range of s[b, e) in the template.
    const auto range = [&](std::size_t b, std::size_t e) {
        // An empty range is placed at its byte's written offset, or at the head's end when it lies
        // past the last kept byte.
        if (b >= e) return ByteRange{base + (b < n ? origin[b] : head.size()), base + (b < n ? origin[b] : head.size())};
        // Covers from the first kept byte's offset to the last's, including any whitespace that
        // was collapsed between them.
        return ByteRange{base + origin[b], base + origin[e - 1] + 1};
    };
    std::string tagName;
    const auto store = [&](std::string key, std::string_view value, ByteRange keyRange, bool fromDot) {
        // A "tagname" key replaces the head name instead of being stored.
        if (key == "tagname") {
            tagName.assign(value);
            return;
        }
        // The last value wins but keeps the first place: "a=1 a=2" gives one entry, a="2".
        for (MemberAttribute& a : attributes) {
            if (a.key == key) {
                a.value.assign(value);
                a.keyRange = keyRange;
                a.fromDot = fromDot;
                return;
            }
        }
        attributes.push_back({std::move(key), std::string(value), keyRange, fromDot});
    };

    // The first word: the tag's own name, and after a dot the "name" entry.
    const std::size_t space = s.find(' ');
    const std::string_view word = std::string_view(s).substr(0, space);
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t dot = word.find('.', from);
        parts.push_back(word.substr(from, dot == npos ? npos : dot - from));
        if (dot == npos) break;
        from = dot + 1;
    }
    // parts[0] always exists because the loop pushes at least once.
    tagName = LowerAscii(parts[0]);
    if (parts.size() >= 3) {
        std::string joined(parts[1]);
        // For example, "a.b.c.d" stores name "b['c']['d']".
        for (std::size_t k = 2; k < parts.size(); ++k) joined.append("['").append(parts[k]).append("']");
        store("name", joined, range(0, word.size()), true);
    } else if (parts.size() == 2 && !parts[1].empty()) {
        store("name", parts[1], range(0, word.size()), true);
    }

    if (space != npos) {
        enum { Key, BeforeValue, Value } state = Key;
        std::size_t keyBegin = space;  // the key as gathered: s[keyBegin, i)
        std::size_t keyEnd = space;
        std::string key;
        std::string value;
        char quote = ' ';
        ByteRange keyRange;
        for (std::size_t i = space; i < n; ++i) {
            const char d = s[i];
            if (state == Key) {
                // Every byte before '=' extends the key, spaces included, so "a b=1" gives key "a
                // b".
                if (d != '=') {
                    keyEnd = i + 1;
                    continue;
                }
                std::size_t b = keyBegin;
                std::size_t e = keyEnd;
                while (b < e && Trimmed(s[b])) ++b;
                while (e > b && Trimmed(s[e - 1])) --e;
                key = LowerAscii(std::string_view(s).substr(b, e - b));
                keyRange = range(b, e);
                state = BeforeValue;
            } else if (state == BeforeValue) {
                if (d == ' ') continue;
                // An unquoted value uses ' ' as its quote, so the next space ends it; its first
                // byte is kept.
                if (d == '\'' || d == '"') {
                    quote = d;
                } else {
                    value.push_back(d);
                    quote = ' ';
                }
                state = Value;
            } else if (d == quote && s[i - 1] != '\\') {
                store(std::move(key), Trim(value), keyRange, false);
                key.clear();
                value.clear();
                keyBegin = keyEnd = i + 1;
                state = Key;
            } else {
                value.push_back(d);
            }
        }
        if (state == Key) {
            // A trailing key is taken untrimmed from keyBegin. Otherwise `key` still holds the
            // pending key, and an unclosed value keeps everything gathered.
            key.assign(s, keyBegin, keyEnd - keyBegin);
            keyRange = range(keyBegin, keyEnd);
        }
        if (!key.empty()) store(std::move(key), Trim(value), keyRange, false);
    }
    if (headName != nullptr) *headName = std::move(tagName);
    return true;
}

std::string StoredInner(const MemberTag& tag, std::string_view text, std::size_t base) {
    // tag.inner holds offsets plus `base`, so `base` is subtracted to index `text`.
    const std::string_view inner = text.substr(tag.inner.begin - base, tag.inner.end - tag.inner.begin);
    if (tag.kind != MemberTagKind::Condition) return std::string(inner);
    std::string stored;
    stored.reserve(inner.size());
    constexpr std::string_view kElse = "{else}";
    for (std::size_t i = 0; i < inner.size();) {
        // Any case matches, so "a{Else}b" becomes "a<?php\r\n}\r\nelse{\r\n?>b".
        if (inner[i] == '{' && inner.size() - i >= kElse.size() &&
            LowerAscii(inner.substr(i, kElse.size())) == kElse) {
            stored.append("<?php\r\n}\r\nelse{\r\n?>");
            i += kElse.size();
        } else {
            stored.push_back(inner[i++]);
        }
    }
    return stored;
}

MemberReader::MemberReader(std::string_view text, std::size_t base)
    : text_(text),
      base_(base),
      starts_(std::make_unique<ForwardFinder>(text, kStart)),
      selfEnds_(std::make_unique<ForwardFinder>(text, kSelfEnd)),
      closes_(std::make_unique<ForwardFinder>(text, "}")),
      closings_(std::make_unique<Closings>(text)) {
    // The engine does not look at a text of at most "{dede:" plus three bytes.
    done_ = text_.size() <= kStart.size() + 3;
}

MemberReader::~MemberReader() = default;

bool MemberReader::Next(MemberTag& tag) {
    if (done_) return false;
    const std::size_t s = starts_->FirstFrom(pos_);
    if (s == npos) {
        done_ = true;
        return false;
    }
    const std::size_t h = s + kStart.size();
    std::size_t rawEnd = h;
    while (rawEnd < text_.size() && rawEnd < h + kMaxRawNameBytes && !EndsName(text_[rawEnd])) ++rawEnd;
    const std::string_view raw = text_.substr(h, rawEnd - h);
    // "{dede:}" or "{dede: x}" stops reading at the tag's '{'.
    if (raw.empty()) {
        stop_ = {MemberStopKind::EmptyName, base_ + s, {}};
        done_ = true;
        return false;
    }
    const std::size_t selfEnd = selfEnds_->FirstFrom(h);
    const std::size_t nextStart = starts_->FirstFrom(h);
    const std::size_t closing = closings_->FirstFrom(raw, h);
    std::size_t endMark = closing;
    std::size_t endLength = kClosing.size() + raw.size() + 1;
    MemberTagEnding ending = MemberTagEnding::ClosingTag;
    // "/}" is chosen when there is no closing, or when it lies before both the next "{dede:" and
    // the closing. With a closing present and no later "{dede:", the closing wins:
    // "{dede:a/}x{/dede:a}" spans to "{/dede:a}".
    if (closing == npos ||
        (selfEnd != npos && nextStart != npos && selfEnd < nextStart && selfEnd < closing)) {
        endMark = selfEnd;
        endLength = kSelfEnd.size();
        ending = MemberTagEnding::SelfEnd;
    }
    if (endMark == npos) {
        stop_ = {MemberStopKind::NoEnd, base_ + s, raw};
        done_ = true;
        return false;
    }
    const std::size_t close = closes_->FirstFrom(h);
    // In "{dede:x/}" the '}' is one byte after the end mark, so headClosed is false and the head
    // stops at '/'.
    tag.headClosed = close != npos && close < endMark;
    const std::size_t headEnd = tag.headClosed ? close : endMark;
    tag.start = base_ + s;
    tag.end = base_ + endMark + endLength;
    tag.endMark = base_ + endMark;
    tag.ending = ending;
    tag.rawName = {base_ + h, base_ + rawEnd};
    tag.head = {base_ + h, base_ + headEnd};
    // Without a '}' before the end mark, the inner text is empty and sits at the mark.
    tag.inner = tag.headClosed ? ByteRange{base_ + close + 1, base_ + endMark} : ByteRange{base_ + endMark, base_ + endMark};
    tag.name = LowerAscii(raw);
    tag.headParsed = true;
    tag.attributes.clear();
    const std::string_view head = text_.substr(h, headEnd - h);
    if (IsMemberIfName(tag.name)) {
        tag.kind = MemberTagKind::Condition;
        // cut is 0 when no "if", digits and one whitespace byte begin the head, so the condition
        // keeps the whole head.
        const std::size_t cut = WordPrefix(head, "if");
        tag.attributes.push_back({"condition", std::string(head.substr(cut)), {tag.head.begin + cut, tag.head.end}, false});
    } else if (tag.name == "php") {
        tag.kind = MemberTagKind::Code;
        const std::size_t cut = WordPrefix(head, "php");
        std::string code = "<?php\r\n";
        code.append(Trim(head.substr(cut))).append("\r\n?>");
        tag.attributes.push_back({"code", std::move(code), {tag.head.begin + cut, tag.head.end}, false});
    } else {
        tag.kind = MemberTagKind::Attributes;
        // When parsing fails, headParsed is false and attributes stays empty.
        tag.headParsed = ReadMemberAttributes(head, tag.head.begin, tag.attributes);
    }
    // Tags nested in the inner text are skipped, because the next search starts after this tag's
    // end.
    pos_ = endMark + endLength;
    return true;
}

}  // namespace zentaro::dedecms
