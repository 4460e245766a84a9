#include "dedecms/reading/tag_reader.h"

#include "dedecms/reading/forward_finder.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace zentaro::dedecms {

// Every closing tag "{/dede:NAME}" of the text from the first place asked on,
// by name, indexed in one forward pass made as far as the questions need (a
// reader that starts late in a text never looks before, and one asked about
// a few tags only looks near them). Each name keeps a cursor that only moves
// forward.
class TagReader::ClosingTags {
public:
    ClosingTags(std::string_view text, const TagSyntax& syntax) : text_(text), mark_(syntax.ClosingMark()), close_(syntax.close) {}

    // The first closing tag of `name` at or after `from`; npos when there is
    // none before `limit`.
    std::size_t FirstFrom(std::string_view name, std::size_t from, std::size_t limit = std::string_view::npos) {
        constexpr std::size_t npos = std::string_view::npos;
        if (!started_) {
            started_ = true;
            indexedEnd_ = from;
        }
        const std::size_t bound = std::min(limit, text_.size());
        std::size_t step = 4096;
        while (true) {
            if (const auto it = byName_.find(name); it != byName_.end()) {
                Positions& p = it->second;
                while (p.next < p.at.size() && p.at[p.next] < from) ++p.next;
                if (p.next < p.at.size()) return p.at[p.next] < limit ? p.at[p.next] : npos;
            }
            if (indexedEnd_ >= bound) return npos;
            Extend(std::min(bound, indexedEnd_ + step));
            step *= 2;
        }
    }

private:
    struct Positions {
        std::vector<std::size_t> at;
        std::size_t next = 0;
    };

    // Indexes the closing tags starting before `upTo`.
    void Extend(std::size_t upTo) {
        const std::string_view window = text_.substr(0, std::min(text_.size(), upTo + mark_.size() - 1));
        for (std::size_t p = window.find(mark_, indexedEnd_); p != std::string_view::npos; p = window.find(mark_, p + 1)) {
            const std::size_t nameStart = p + mark_.size();
            // A name read after a start mark holds at most 64 bytes and never
            // the close character; longer candidates can match no tag.
            const std::string_view name = text_.substr(nameStart, kMaxRawNameBytes + 1);
            const std::size_t close = name.find(close_);
            if (close == std::string_view::npos || close == 0 || close > kMaxRawNameBytes) continue;
            byName_[name.substr(0, close)].at.push_back(p);
        }
        indexedEnd_ = upTo;
    }

    std::string_view text_;
    std::string mark_;
    char close_;
    bool started_ = false;
    std::size_t indexedEnd_ = 0;  // every closing tag starting before is indexed
    std::unordered_map<std::string_view, Positions> byName_;
};

TagReader::TagReader(std::string_view text, const TagSyntax& syntax, std::size_t base)
    : text_(text),
      syntax_(syntax),
      base_(base),
      startMark_(syntax.StartMark()),
      starts_(std::make_unique<ForwardFinder>(text, startMark_)),
      selfEnds_(std::make_unique<ForwardFinder>(text, syntax.SelfEndMark())),
      closings_(std::make_unique<ClosingTags>(text, syntax)) {
    // The engine does not look at a text of at most "{dede:" plus three bytes.
    done_ = text_.size() <= startMark_.size() + 3;
}

TagReader::~TagReader() = default;

bool TagReader::Next(ReadTag& tag) {
    if (done_) return false;
    const std::size_t s = starts_->FirstFrom(pos_);
    if (s == std::string_view::npos) {
        done_ = true;
        return false;
    }
    const std::size_t h = s + startMark_.size();
    std::size_t rawEnd = h;
    while (rawEnd < text_.size() && rawEnd < h + kMaxRawNameBytes) {
        const char c = text_[rawEnd];
        if (c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == syntax_.close) break;
        ++rawEnd;
    }
    const std::string_view raw = text_.substr(h, rawEnd - h);
    if (raw.empty()) {
        stop_ = {StopKind::EmptyName, base_ + s, {}};
        done_ = true;
        return false;
    }
    const std::size_t npos = std::string_view::npos;
    const std::size_t selfEnd = selfEnds_->FirstFrom(h);
    const std::size_t nextStart = starts_->FirstFrom(h);
    // Reading bounds only, a closing tag after a "/}" that comes before the
    // next start mark cannot change the end: it is not looked for there.
    const bool selfEndFirst = selfEnd != npos && nextStart != npos && selfEnd < nextStart;
    const std::size_t closing = closings_->FirstFrom(raw, h, !readHeads_ && selfEndFirst ? selfEnd : npos);
    std::size_t endMark = npos;
    std::size_t endLength = 0;
    TagEnding ending = TagEnding::SelfEnd;
    const bool selfEndWins = closing == npos ||
                             (selfEnd != npos && nextStart != npos && selfEnd < nextStart && selfEnd < closing);
    if (selfEndWins) {
        endMark = selfEnd;
        endLength = 2;
    } else {
        endMark = closing;
        endLength = syntax_.ClosingMark().size() + raw.size() + 1;
        ending = TagEnding::ClosingTag;
    }
    if (endMark == npos) {
        stop_ = {StopKind::NoEnd, base_ + s, raw};
        done_ = true;
        return false;
    }
    // The attribute text ends at the first close character not directly
    // after a backslash; that character belongs to neither part.
    std::size_t k = h;
    for (;;) {
        k = text_.find(syntax_.close, k);
        if (k == npos || k >= endMark) {
            k = npos;
            break;
        }
        if (text_[k - 1] != '\\') break;
        ++k;
    }
    tag.start = base_ + s;
    tag.end = base_ + endMark + endLength;
    tag.endMark = base_ + endMark;
    tag.ending = ending;
    tag.rawName = raw;
    tag.headClosed = k != npos;
    const auto absolute = [&](std::size_t at) { return at == npos ? npos : base_ + at; };
    tag.firstSelfEnd = absolute(selfEnd);
    tag.nextStart = absolute(nextStart);
    tag.firstClosing = absolute(closing);
    const std::size_t headEnd = tag.headClosed ? k : endMark;
    tag.head = {base_ + h, base_ + headEnd};
    tag.inner = tag.headClosed ? ByteRange{base_ + k + 1, base_ + endMark} : ByteRange{base_ + endMark, base_ + endMark};
    if (readHeads_) {
        ReadHead(text_.substr(h, headEnd - h), base_ + h, tag.reading);
    } else {
        tag.reading.Clear();
    }
    pos_ = endMark + endLength;
    return true;
}

void TagReader::SkipTo(std::size_t offset) {
    if (offset - base_ > pos_) pos_ = offset - base_;
}

std::string_view EngineText(std::string_view fileBytes) {
    const std::size_t lastNewline = fileBytes.rfind('\n');
    const std::size_t lastLine = lastNewline == std::string_view::npos ? 0 : lastNewline + 1;
    const std::size_t length = fileBytes.size() - lastLine;
    constexpr std::size_t kPiece = 1023;
    if (length % kPiece == 1 && fileBytes.back() == '0') fileBytes.remove_suffix(1);
    return fileBytes;
}

}  // namespace zentaro::dedecms
