#include "dedecms/reading/attribute_reader.h"

#include "dedecms/reading/ascii_case.h"

#include "dedecms/reading/tag_syntax.h"

#include <algorithm>

namespace zentaro::dedecms {
namespace {

bool IsCollapsed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// PHP's trim() set; after collapsing only space, NUL and VT are left of it.
bool IsTrimmed(char c) { return IsCollapsed(c) || c == '\0' || c == '\v'; }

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
        // Most attribute texts are clean already: one space between words,
        // nothing to trim or unescape. Then each byte stands for itself.
        base_ = base;
        identity_ = IsClean(head);
        if (identity_) {
            if (head.size() > kMaxAttributeBytes) return false;
            view_ = head;
            return true;
        }
        std::size_t i = 0;
        while (i < head.size() && IsTrimmed(head[i])) ++i;  // leading trim
        while (i < head.size()) {
            const char c = head[i];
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
        view_ = bytes_;
        return true;  // pending_ holds the trailing trim
    }

    std::string_view bytes() const { return view_; }
    ByteRange from(std::size_t i) const { return identity_ ? ByteRange{base_ + i, base_ + i + 1} : from_[i]; }
    ByteRange Span(std::size_t first, std::size_t last) const { return {from(first).begin, from(last).end}; }
    std::size_t size() const { return view_.size(); }

private:
    static bool IsClean(std::string_view head) {
        if (head.empty() || head.front() == ' ' || head.back() == ' ') return false;
        char previous = '\0';
        for (const char c : head) {
            if (c == '\t' || c == '\r' || c == '\n' || c == '\0' || c == '\v') return false;
            if ((c == ' ' && previous == ' ') || (c == ']' && previous == '\\')) return false;
            previous = c;
        }
        return true;
    }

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
    std::string_view view_;  // the cleaned text: the head itself, or bytes_
    std::size_t base_ = 0;
    bool identity_ = false;
};

// Fills a HeadReading from the cleaned text. The reading's vectors keep their
// elements from the tag before: strings are assigned in place, so a template's
// tags cost no allocation once the longest value has been seen.
class HeadParser {
public:
    HeadParser(const CleanedText& text, HeadReading& reading) : text_(text), t_(text.bytes()), r_(reading) {}

    void Parse() {
        const std::size_t space = std::min(t_.find(' '), t_.size());
        ReadName(space);
        if (space < t_.size()) ReadAttributes(space);
        r_.items.resize(items_);
        r_.written.resize(written_);
    }

    std::string tagname;

private:
    void ReadName(std::size_t wordEnd) {
        const std::string_view word = t_.substr(0, wordEnd);
        r_.nameRange = wordEnd == 0 ? ByteRange{text_.from(0).begin, text_.from(0).begin} : text_.Span(0, wordEnd - 1);
        const std::size_t dot = word.find('.');
        r_.writtenName.assign(word.substr(0, dot));
        tagname = LowerAscii(r_.writtenName);
        if (dot != std::string_view::npos) {
            const std::string_view rest = word.substr(dot + 1);
            const std::string_view piece = rest.substr(0, rest.find('.'));
            if (!piece.empty()) Store("name", piece);
        }
    }

    // The engine's three states: a key up to '=', spaces before the value,
    // the value up to its quote (or, unquoted, a space) not after a backslash.
    void ReadAttributes(std::size_t i) {
        enum class State { Key, ValueStart, Value } state = State::Key;
        std::size_t keyFirst = i;  // the key runs from here, leading space included
        std::size_t valueFirst = 0;
        char quote = '\0';
        ByteRange keyRange;
        std::string key;
        for (; i < t_.size(); ++i) {
            const char d = t_[i];
            switch (state) {
                case State::Key:
                    if (d == '=') {
                        keyRange = KeyRange(keyFirst, i);
                        key = LowerAscii(Trim(t_.substr(keyFirst, i - keyFirst)));
                        state = State::ValueStart;
                    }
                    break;
                case State::ValueStart:
                    if (d == ' ') break;
                    valueFirst = i;
                    quote = (d == '"' || d == '\'') ? d : ' ';
                    state = State::Value;
                    break;
                case State::Value:
                    if (d == quote && t_[i - 1] != '\\') {
                        const std::size_t begin = quote == ' ' ? valueFirst : valueFirst + 1;
                        Finish(key, t_.substr(begin, i - begin), keyRange,
                               text_.Span(valueFirst, quote == ' ' ? i - 1 : i), quote, true);
                        keyFirst = i + 1;
                        state = State::Key;
                    }
                    break;
            }
        }
        const std::size_t last = t_.size() - 1;
        switch (state) {
            case State::Key: {  // a key without '=': stored as written, untrimmed, with no value
                if (keyFirst > last) return;
                const ByteRange range = KeyRange(keyFirst, t_.size());
                Finish(t_.substr(keyFirst), {}, range, {range.end, range.end}, '\0', false);
                return;
            }
            case State::ValueStart:  // '=' and nothing after it
                if (!key.empty()) Finish(key, {}, keyRange, {text_.from(last).end, text_.from(last).end}, '\0', false);
                return;
            case State::Value: {  // an unquoted value ends here as it should; a quoted one is unclosed
                if (key.empty()) return;
                const std::size_t begin = std::min(quote == ' ' ? valueFirst : valueFirst + 1, t_.size());
                Finish(key, t_.substr(begin), keyRange, text_.Span(valueFirst, last), quote, quote == ' ');
                return;
            }
        }
    }

    // The key as written, from its first to its last byte that is not blank.
    ByteRange KeyRange(std::size_t first, std::size_t end) const {
        while (first < end && IsTrimmed(t_[first])) ++first;
        while (end > first && IsTrimmed(t_[end - 1])) --end;
        if (first == end) {
            const std::size_t at = text_.from(std::min(first, t_.size() - 1)).begin;
            return {at, at};
        }
        return text_.Span(first, end - 1);
    }

    void Finish(std::string_view key, std::string_view value, ByteRange keyRange, ByteRange valueRange, char quote,
                bool terminated) {
        if (written_ == r_.written.size()) r_.written.emplace_back();
        WrittenAttribute& w = r_.written[written_++];
        w.key.assign(key);
        w.value.assign(Trim(value));
        w.keyRange = keyRange;
        w.valueRange = valueRange;
        w.quote = quote;
        w.terminated = terminated;
        Store(w.key, w.value);
    }

    void Store(std::string_view key, std::string_view value) {
        if (key == "tagname") {
            tagname.assign(value);
            r_.nameFromAttribute = true;
            return;
        }
        for (std::size_t k = 0; k < items_; ++k) {
            if (r_.items[k].key == key) {
                r_.items[k].value.assign(value);
                return;
            }
        }
        if (items_ == r_.items.size()) r_.items.emplace_back();
        r_.items[items_].key.assign(key);
        r_.items[items_].value.assign(value);
        ++items_;
    }

    const CleanedText& text_;
    std::string_view t_;
    HeadReading& r_;
    std::size_t items_ = 0;
    std::size_t written_ = 0;
};

}  // namespace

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

namespace {

// What ReadHead resets between tags; the vectors are reused by HeadParser.
void Reset(HeadReading& reading) {
    reading.outcome = HeadOutcome::Empty;
    reading.cleanedBytes = 0;
    reading.name.clear();
    reading.writtenName.clear();
    reading.nameFromAttribute = false;
}

}  // namespace

void ReadHead(std::string_view head, std::size_t base, HeadReading& reading) {
    // One a call: most heads are clean and it allocates nothing then. A
    // thread_local one (kept to reuse its buffers) corrupted the heap in the
    // Windows build when the checker's part threads ended: MinGW's emulated
    // thread-local storage and its destructors at thread exit.
    CleanedText text;
    Reset(reading);
    reading.nameRange = {base, base};
    if (!text.Clean(head, base)) {
        reading.outcome = HeadOutcome::TooLong;
        reading.cleanedBytes = kMaxAttributeBytes + 1;
        reading.items.clear();
        reading.written.clear();
        return;
    }
    reading.cleanedBytes = text.size();
    if (text.size() == 0) {
        reading.items.clear();
        reading.written.clear();
        return;
    }
    reading.outcome = HeadOutcome::Read;
    HeadParser parser(text, reading);
    parser.Parse();
    reading.name = std::move(parser.tagname);
}

}  // namespace zentaro::dedecms
