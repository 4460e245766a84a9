#include "dedecms/reading/text_place.h"

#include "dedecms/reading/ascii_case.h"
#include "dedecms/reading/member_reader.h"
#include "dedecms/reading/nested_texts.h"
#include "dedecms/reading/tag_reader.h"
#include "dedecms/reading/tag_syntax.h"

#include <cstring>

namespace zentaro::dedecms {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// What either engine's reader tells of one tag, as far as a place needs it.
struct SeenTag {
    std::size_t start = 0, end = 0, endMark = 0;
    ByteRange head, inner;
    bool closing = false;  // ended by its closing tag
};

// The tags of text[from, to) one after the other, read by the engine's reader.
class Level {
public:
    Level(std::string_view text, std::size_t from, std::size_t to, TemplateEngine engine, const TagSyntax& syntax)
        : member_(engine == TemplateEngine::Member) {
        const std::string_view part = text.substr(from, to - from);
        if (member_) {
            memberReader_.emplace(part, from);
        } else {
            pageReader_.emplace(part, syntax, from);
            // Only the tag at the offset has its attribute text read (Placed).
            pageReader_->LeaveHeadsUnread();
        }
    }

    bool Next(SeenTag& seen) {
        if (member_) {
            if (!memberReader_->Next(memberTag_)) return false;
            const MemberTag& t = memberTag_;
            seen = {t.start, t.end, t.endMark, t.head, t.inner, t.ending == MemberTagEnding::ClosingTag};
            return true;
        }
        if (!pageReader_->Next(pageTag_)) return false;
        const ReadTag& t = pageTag_;
        seen = {t.start, t.end, t.endMark, t.head, t.inner, t.ending == TagEnding::ClosingTag};
        return true;
    }

    // Where reading stopped short of the end: the tag there has no end, or no name.
    std::optional<std::size_t> Stop() const {
        if (member_) {
            const MemberStop& stop = memberReader_->stop();
            if (stop.kind == MemberStopKind::None) return std::nullopt;
            return stop.at;
        }
        const ReaderStop& stop = pageReader_->stop();
        if (stop.kind == StopKind::None) return std::nullopt;
        return stop.at;
    }

private:
    bool member_;
    std::optional<TagReader> pageReader_;
    std::optional<MemberReader> memberReader_;
    ReadTag pageTag_;
    MemberTag memberTag_;
};

class Placer {
public:
    Placer(std::string_view text, std::size_t offset, TemplateEngine engine)
        : text_(text), offset_(offset), engine_(engine) {}

    TextPlace Place(std::size_t readFrom) {
        // Neither engine reads a text of at most "{dede:" and three bytes,
        // so what is left to read must be longer for the reading to go on.
        if (readFrom > offset_ || text_.size() - readFrom <= kDedeTags.StartMark().size() + 3) readFrom = 0;
        Read(readFrom, text_.size(), kDedeTags, 0, true);
        return std::move(place_);
    }

private:
    bool Found() const { return place_.tag || place_.closingName; }

    PlacedTag Placed(std::size_t start, ByteRange head, bool field, bool finished) const {
        PlacedTag placed;
        placed.start = start;
        placed.field = field;
        placed.head = head;
        placed.finished = finished;
        ReadHead(text_.substr(head.begin, head.end - head.begin), head.begin, placed.reading);
        // The member engine's name ends at a dot as the page engine's does.
        placed.name = LowerAscii(placed.reading.name);
        return placed;
    }

    // Reads text[from, to) with `syntax`. `open`: the engine's reading may
    // stop here at a tag being written (see text_place.h), at the top level
    // and inside a block being written; within a finished block only a
    // [field:] tag is still read up to the offset.
    void Read(std::size_t from, std::size_t to, const TagSyntax& syntax, int depth, bool open) {
        const bool field = syntax.open == kFieldTags.open;
        const std::string mark = syntax.StartMark();
        Level level(text_, from, to, engine_, syntax);
        SeenTag tag;
        while (level.Next(tag)) {
            if (tag.start >= offset_) return;
            if (tag.end <= offset_ && tag.end > tag.start) continue;  // before the offset
            if (offset_ < tag.start + mark.size()) return;  // in the start mark
            if (offset_ <= tag.head.end) {
                PlacedTag placed = Placed(tag.start, tag.head, field, true);
                if (placed.reading.outcome == HeadOutcome::TooLong) {
                    // Its attribute text runs on to a far '}': being written.
                    place_.tag = Placed(tag.start, {tag.head.begin, offset_}, field, false);
                } else if (!placed.name.empty()) {
                    place_.tag = std::move(placed);
                }
                return;
            }
            if (tag.closing && offset_ > tag.endMark && offset_ < tag.end) {
                const std::size_t name = tag.endMark + syntax.ClosingMark().size();
                if (offset_ >= name) {
                    place_.blocks.push_back(Placed(tag.start, tag.head, field, true));
                    place_.closingName = ByteRange{name, tag.end - 1};
                }
                return;
            }
            const bool hasInner = tag.closing || tag.inner.end > tag.inner.begin;
            if (hasInner && offset_ >= tag.inner.begin && offset_ <= tag.inner.end) {
                PlacedTag block = Placed(tag.start, tag.head, field, true);
                if (block.name.empty()) return;  // dropped: its inner text is printed as it stands
                place_.blocks.push_back(std::move(block));
                if (!field) Inner(tag.inner.begin, tag.inner.end, depth, false);
                return;
            }
            if (offset_ < tag.end) return;  // in its "/}"
        }
        if (!open && !field) return;
        std::optional<std::size_t> stop = level.Stop();
        if (!stop && to - from <= mark.size() + 3) {
            // The engine does not look at so short a text; it will once
            // the tag being written is longer.
            const std::size_t at = text_.substr(from, offset_ - from).rfind(mark);
            if (at != npos) stop = from + at;
        }
        if (stop && *stop < offset_) Unfinished(*stop, to, syntax, depth);
    }

    // The inner text of a block: blocks and tags inside it, then [field:] tags.
    void Inner(std::size_t from, std::size_t to, int depth, bool open) {
        // Blocks are looked into as deep as the engine's pages are read: no
        // template nests deeper, and a text made to would cost every keystroke.
        if (depth >= kMaxPageDepth || engine_ == TemplateEngine::Member) return;
        const std::size_t blocks = place_.blocks.size();
        Read(from, to, kDedeTags, depth + 1, open);
        if (!Found() && place_.blocks.size() == blocks) Read(from, to, kFieldTags, depth + 1, open);
        if (!Found() && place_.blocks.size() == blocks) ClosingBeingWritten(from);
    }

    // The engine stopped at `at`: the tag there has no end (or no name).
    void Unfinished(std::size_t at, std::size_t to, const TagSyntax& syntax, int depth) {
        const bool field = syntax.open == kFieldTags.open;
        const std::size_t nameBegin = at + syntax.StartMark().size();
        if (offset_ < nameBegin) return;
        std::size_t close = nameBegin;
        while (close < offset_) {
            const void* found = std::memchr(text_.data() + close, syntax.close, offset_ - close);
            if (!found) {
                close = offset_;
                break;
            }
            close = static_cast<const char*>(found) - text_.data();
            if (text_[close - 1] != '\\') break;
            ++close;
        }
        if (close >= offset_) {
            place_.tag = Placed(at, {nameBegin, offset_}, field, false);
            return;
        }
        PlacedTag block = Placed(at, {nameBegin, close}, field, false);
        if (block.name.empty() || field) {
            // No name: the engine stops there without a word; what follows
            // is read as if the mark were not there.
            if (!field) Read(nameBegin, to, syntax, depth, true);
            return;
        }
        place_.blocks.push_back(std::move(block));
        if (engine_ == TemplateEngine::Member) {
            ClosingBeingWritten(close + 1);
            return;
        }
        Inner(close + 1, to, depth, true);
    }

    // "{/dede:arc|": a closing tag being written, from `from` on.
    void ClosingBeingWritten(std::size_t from) {
        const std::string_view before = text_.substr(from, offset_ - from);
        const std::size_t mark = before.rfind(kDedeTags.ClosingMark());
        if (mark == npos) return;
        const std::size_t name = from + mark + kDedeTags.ClosingMark().size();
        if (text_.substr(name, offset_ - name).find(kDedeTags.close) != npos) return;
        std::size_t end = offset_;
        while (end < text_.size() && text_[end] != kDedeTags.close && text_[end] != '{' && text_[end] != '\n') ++end;
        place_.closingName = ByteRange{name, end};
    }

    std::string_view text_;
    std::size_t offset_;
    TemplateEngine engine_;
    TextPlace place_;
};

}  // namespace

TextPlace PlaceAt(std::string_view text, std::size_t offset, TemplateEngine engine, std::size_t readFrom) {
    if (offset > text.size()) offset = text.size();
    // A text no engine reads is shown as the page engine would read it.
    return Placer(text, offset, engine).Place(readFrom);
}

std::vector<std::size_t> TopLevelTagEnds(std::string_view text, TemplateEngine engine) {
    std::vector<std::size_t> ends;
    Level level(text, 0, text.size(), engine, kDedeTags);
    SeenTag tag;
    while (level.Next(tag)) ends.push_back(tag.end);
    return ends;
}

}  // namespace zentaro::dedecms
