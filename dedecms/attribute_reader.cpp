/*
 * Reproduces how the engine reads a tag's head. CleanedText trims the head, collapses whitespace
 * runs to single spaces and turns "\]" into "]", remembering for each cleaned byte the source
 * range it came from. HeadParser then reads the name and attributes from the cleaned text and maps
 * positions back through those ranges. ReadHead drives both and reports Empty, TooLong or Read,
 * while CleanedLength gives the same cleaned length without building any buffers.
 */
#include "attribute_reader.h"

#include "tag_syntax.h"

#include <algorithm>

namespace zentaro::dedecms {
namespace {

// A run of any mix of these four bytes becomes one space in the cleaned text.
bool IsCollapsed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// PHP's trim() set; after collapsing only space, NUL and VT are left of it.
bool IsTrimmed(char c) { return IsCollapsed(c) || c == '\0' || c == '\v'; }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = LowerAscii(c);
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
    return text;
}

// The attribute text after the engine's cleaning, each byte with the source
// bytes it came from. Bounded: it stops once it is known to be too long.
class CleanedText {
public:
    // Returns false when the text is longer than the engine parses.
    bool Clean(std::string_view head, std::size_t base) {
        bytes_.clear();
        from_.clear();
        pending_.clear();
        std::size_t i = 0;
        while (i < head.size() && IsTrimmed(head[i])) ++i;  // leading trim
        while (i < head.size()) {
            const char c = head[i];
            // A whole run maps to one space whose source range covers the run: for "a \t b" at
            // base 0, the cleaned text is "a b" and the space comes from bytes 1 to 4. The space
            // waits in pending_ until a later byte shows it is not trailing.
            if (IsCollapsed(c)) {
                const std::size_t runStart = i;
                while (i < head.size() && IsCollapsed(head[i])) ++i;
                pending_.push_back({' ', {base + runStart, base + i}});
                continue;
            }
            if (c == '\0' || c == '\v') {
                pending_.push_back({c, {base + i, base + i + 1}});
                ++i;
                continue;
            }
            // A byte outside the trim set follows, so the deferred spaces, NULs and VTs are inner
            // text after all and are emitted first.
            for (const Piece& p : pending_) Append(p.c, p.from);
            pending_.clear();
            if (c == ']' && !bytes_.empty() && bytes_.back() == '\\') {
                // "\]" becomes "]": one byte standing for both.
                bytes_.back() = ']';
                from_.back().end = base + i + 1;
            } else {
                Append(c, {base + i, base + i + 1});
            }
            ++i;
            if (bytes_.size() > kMaxAttributeBytes) return false;
        }
        return true;  // pending_ holds the trailing trim
    }

    std::string_view bytes() const { return bytes_; }
    const ByteRange& from(std::size_t i) const { return from_[i]; }
    ByteRange Span(std::size_t first, std::size_t last) const { return {from_[first].begin, from_[last].end}; }
    std::size_t size() const { return bytes_.size(); }

private:
    struct Piece {
        char c;
        ByteRange from;
    };
    void Append(char c, ByteRange from) {
        bytes_.push_back(c);
        from_.push_back(from);
    }
    std::string bytes_;
    std::vector<ByteRange> from_;
    std::vector<Piece> pending_;
};

class HeadParser {
public:
    HeadParser(const CleanedText& text, HeadReading& reading) : text_(text), t_(text.bytes()), r_(reading) {}

    void Parse() {
        // With no space, the head is a bare name and there are no attributes.
        const std::size_t space = std::min(t_.find(' '), t_.size());
        ReadName(space);
        if (space == t_.size()) return;
        ReadAttributes(space);
    }

private:
    void ReadName(std::size_t wordEnd) {
        const std::string_view word = t_.substr(0, wordEnd);
        r_.nameRange = wordEnd == 0 ? ByteRange{text_.from(0).begin, text_.from(0).begin} : text_.Span(0, wordEnd - 1);
        // A dotted name such as "field.title" reads as tag "field" with name="title"; only the
        // piece up to a second dot counts, and "field." adds no name.
        const std::size_t dot = word.find('.');
        r_.writtenName = std::string(word.substr(0, dot));
        tagname_ = LowerAscii(r_.writtenName);
        if (dot != std::string_view::npos) {
            const std::string_view rest = word.substr(dot + 1);
            const std::string_view piece = rest.substr(0, rest.find('.'));
            if (!piece.empty()) Store("name", std::string(piece));
        }
    }

    void ReadAttributes(std::size_t i) {
        // Key collects bytes up to '=', ValueStart skips spaces, and Value collects up to the
        // closing quote; an unquoted value uses a space as its quote, so it ends at the next
        // space.
        enum class State { Key, ValueStart, Value } state = State::Key;
        std::string key;
        std::string value;
        WrittenAttribute written;
        std::size_t keyFirst = i;
        const auto keyRange = [&](std::size_t keyEnd) {
            std::size_t a = keyFirst, b = keyEnd;
            while (a < b && IsTrimmed(t_[a])) ++a;
            while (b > a && IsTrimmed(t_[b - 1])) --b;
            if (a == b) return ByteRange{text_.from(std::min(a, t_.size() - 1)).begin, text_.from(std::min(a, t_.size() - 1)).begin};
            return text_.Span(a, b - 1);
        };
        std::size_t valueFirst = 0;
        for (; i < t_.size(); ++i) {
            const char d = t_[i];
            switch (state) {
                case State::Key:
                    if (d != '=') {
                        key.push_back(d);
                    } else {
                        written.keyRange = keyRange(i);
                        key = LowerAscii(Trim(key));
                        state = State::ValueStart;
                    }
                    break;
                case State::ValueStart:
                    if (d == ' ') break;
                    valueFirst = i;
                    if (d == '"' || d == '\'') {
                        written.quote = d;
                    } else {
                        value.push_back(d);
                        written.quote = ' ';
                    }
                    state = State::Value;
                    break;
                case State::Value:
                    // A quote preceded by a backslash does not close the value, and the backslash
                    // stays in the value. For `row=10 titlelen='30'`, the first value ends at the
                    // space, with its range excluding it, and the next key starts right after.
                    if (d == written.quote && t_[i - 1] != '\\') {
                        written.terminated = true;
                        written.valueRange = text_.Span(valueFirst, d == ' ' ? i - 1 : i);
                        Finish(key, value, written);
                        key.clear();
                        value.clear();
                        written = {};
                        keyFirst = i + 1;
                        state = State::Key;
                    } else {
                        value.push_back(d);
                    }
                    break;
            }
        }
        // Nothing is left when the text ended right after a closing quote; a key that trimmed to
        // nothing before '=' also drops its unfinished value here.
        if (key.empty()) return;
        const std::size_t last = t_.size() - 1;
        switch (state) {
            case State::Key:  // a key without '=': stored as written, untrimmed
                written.keyRange = keyRange(t_.size());
                written.valueRange = {written.keyRange.end, written.keyRange.end};
                break;
            case State::ValueStart:
                written.valueRange = {text_.from(last).end, text_.from(last).end};
                break;
            case State::Value:  // an unquoted value ends here as it should; a quoted one is unclosed
                written.terminated = written.quote == ' ';
                written.valueRange = text_.Span(valueFirst, last);
                break;
        }
        Finish(key, value, written);
    }

    void Finish(const std::string& key, const std::string& value, WrittenAttribute& written) {
        written.key = key;
        written.value = std::string(Trim(value));
        Store(key, written.value);
        r_.written.push_back(std::move(written));
    }

    // A "tagname" attribute replaces the name read from the word and is not kept among the items.
    // A repeated key keeps its first place but takes the later value, so `row=5 row=8` leaves one
    // item, row=8.
    void Store(const std::string& key, std::string value) {
        if (key == "tagname") {
            tagname_ = std::move(value);
            r_.nameFromAttribute = true;
            return;
        }
        const auto same = std::find_if(r_.items.begin(), r_.items.end(), [&](const Attribute& a) { return a.key == key; });
        if (same != r_.items.end()) {
            same->value = std::move(value);
        } else {
            r_.items.push_back({key, std::move(value)});
        }
    }

public:
    std::string tagname_;

private:
    const CleanedText& text_;
    std::string_view t_;
    HeadReading& r_;
};

}  // namespace

// Counts what Clean would produce, without building it or stopping at the limit. pending counts
// deferred bytes, with a collapsed run counting as one, and they add to the length only when a
// kept byte follows. For example, "a \]" gives 3, the bytes of "a ]".
std::size_t CleanedLength(std::string_view head) {
    std::size_t i = 0;
    while (i < head.size() && IsTrimmed(head[i])) ++i;
    std::size_t length = 0;
    std::size_t pending = 0;  // trimmable bytes that count only if more text follows
    char last = '\0';
    while (i < head.size()) {
        const char c = head[i];
        if (IsCollapsed(c)) {
            while (i < head.size() && IsCollapsed(head[i])) ++i;
            ++pending;
            continue;
        }
        ++i;
        if (c == '\0' || c == '\v') {
            ++pending;
            continue;
        }
        // pending must be zero because Clean flushes deferred bytes before its backslash test, so
        // any gap between '\' and ']' keeps both bytes.
        if (c == ']' && pending == 0 && last == '\\') {
            last = ']';  // "\]" became "]": no byte added
            continue;
        }
        length += pending + 1;
        pending = 0;
        last = c;
    }
    return length;
}

void HeadReading::Clear() {
    outcome = HeadOutcome::Empty;
    cleanedBytes = 0;
    name.clear();
    nameRange = {};
    items.clear();
    written.clear();
    writtenName.clear();
    nameFromAttribute = false;
}

void ReadHead(std::string_view head, std::size_t base, HeadReading& reading) {
    // One cleaner per thread, reused so its buffers keep their capacity between tags; calls on
    // different threads never share it.
    thread_local CleanedText text;
    reading.Clear();
    // Set before the early returns, so Empty and TooLong readings still have a zero-width name
    // range at the head's start.
    reading.nameRange = {base, base};
    if (!text.Clean(head, base)) {
        reading.outcome = HeadOutcome::TooLong;
        // Cleaning stopped at the limit, so the true length is unknown; limit + 1 only says the
        // head is over it.
        reading.cleanedBytes = kMaxAttributeBytes + 1;
        return;
    }
    reading.cleanedBytes = text.size();
    if (text.size() == 0) {
        reading.outcome = HeadOutcome::Empty;
        return;
    }
    reading.outcome = HeadOutcome::Read;
    HeadParser parser(text, reading);
    parser.Parse();
    reading.name = std::move(parser.tagname_);
}

}  // namespace zentaro::dedecms
