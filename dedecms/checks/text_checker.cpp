/*
 * Checks one stretch of template text the way the engine reads it. Read walks the tags a TagReader
 * finds in the engine's view of the range, and CheckTag sends each one through dropped-tag,
 * run-over, swallowing and nested-name checks before handing kept tags to the subclass's OnKeptTag
 * and InnerUseOf. Text between tags and inside inner texts goes to ScanClosings with a Region
 * saying how the engine treats it, and ReportClosing decides what each closing tag found there
 * means. Four pieces of state carry knowledge from one tag to later ones: earlyEnds_, leftovers_,
 * openBlocks_ and recordText_. A caller may ask Read to stop at a place where none of them is
 * pending.
 */
#include "dedecms/checks/text_checker.h"

#include "dedecms/reading/byte_pairs.h"
#include "dedecms/checks/engine_view.h"
#include "dedecms/inventory/inventory.h"

#include <algorithm>
#include <cstdio>

namespace zentaro::dedecms {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// True for a byte that ends a tag name after its start mark: a slash, a blank, a line break or the
// syntax's close character. With this test "{dede:list}" and "{dede:list " start a "list" tag,
// while "{dede:listx" does not.
bool EndsName(char c, char close) { return c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == close; }

// Two uppercase hex digits for one byte; the buffer holds both digits and the terminator. For
// example, byte 0x5C gives "5C".
std::string Hex(unsigned char c) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", c);
    return text;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "<p", "</div", "<!--": text that is HTML, never part of an attribute.
bool IsMarkupAt(std::string_view text, std::size_t p) {
    // Needs two bytes from p. A "<" followed by a letter or "!" is markup. A "</" needs a letter
    // after it as well. So "a < b", "<=" and a final "</" are not markup.
    if (p + 1 >= text.size() || text[p] != '<') return false;
    const char next = text[p + 1];
    if (IsAsciiLetter(next) || next == '!') return true;
    return next == '/' && p + 2 < text.size() && IsAsciiLetter(text[p + 2]);
}

// A runphp attribute, whatever its value: the inner text may be PHP code.
bool HasRunPhp(const ReadTag& tag) {
    // Only the key is compared. A runphp with any value, even an empty one, counts.
    return std::ranges::any_of(tag.reading.items, [](const Attribute& a) { return a.key == "runphp"; });
}

}  // namespace

// A tag that is never a block: "/" is all its end lacks. Tags whose inner
// text only runphp code uses ({dede:field}, [field:x]) are single without it.
bool TextChecker::IsSingleOnly(const ReadTag& tag) const {
    // Computed once, because both syntaxes use it.
    const bool runsPhp = HasRunPhp(tag);
    // In the field syntax every tag counts as single unless it has runphp.
    if (syntax_.open == '[') return !runsPhp;
    // Every inventory entry under the name must agree. An unknown name has no entries, so it is
    // never single-only, and CheckSwallowing then offers no "/" fix for it.
    const std::span<const TagInfo> entries = FindTag(tag.reading.name);
    return !entries.empty() && std::ranges::all_of(entries, [&](const TagInfo& e) {
        return e.form == TagForm::Single || (e.inner == InnerReading::None && !runsPhp);
    });
}

TextChecker::TextChecker(CheckContext& context, const TagSyntax& syntax, ByteRange text)
    : context_(context), syntax_(syntax), text_(text) {}

std::string TextChecker::OpenMark(std::string_view raw) const { return syntax_.StartMark() + std::string(raw); }

std::string TextChecker::ClosingTag(std::string_view raw) const {
    return syntax_.ClosingMark() + std::string(raw) + syntax_.close;
}

std::string TextChecker::SelfEnd() const { return syntax_.SelfEndMark(); }

std::string TextChecker::Written(const ReadTag& tag) const {
    // Quotes up to and including the close character when the head was closed, otherwise up to
    // tag.end.
    const std::size_t end = tag.headClosed ? tag.head.end + 1 : tag.end;
    return context_.Quote(ByteRange{tag.start, end});
}

// No callback is passed, so the watch position has no effect and the whole range is read.
void TextChecker::Run() { Read(text_.begin, text_.end, nullptr); }

// A clean place: no early-ended block waits for its closing tag, no block is left open by a reader
// stop, every leftover count has been used up, and the subclass holds nothing over `at`. For a
// page, that last test is whether an HTML comment spans the position. Text after such a place can
// be checked without any of this checker's history.
bool TextChecker::HoldsNothingOver(std::size_t at) {
    return earlyEnds_.empty() && openBlocks_.empty() &&
           std::ranges::all_of(leftovers_, [](const auto& leftover) { return leftover.second == 0; }) &&
           !HoldsOver(at);
}

// Returns false only when the callback asked to stop. In that case the end-of-text scans and
// reports below are skipped. Otherwise it returns true after the whole held text has been read.
bool TextChecker::Read(std::size_t from, std::size_t watchFrom,
                       const std::function<bool(const CleanPlace&)>& atCleanPlace) {
    const std::string_view file = context_.file();
    // The engine's view of the range may be shorter than the range. Scanning after the last tag
    // therefore ends at heldEnd, not at text_.end.
    const std::string_view held = EngineText(file.substr(text_.begin, text_.end - text_.begin));
    const std::size_t heldEnd = text_.begin + held.size();
    // Given text_.begin as its base, so the reader works in file positions; SkipTo and every tag
    // position below are compared with offsets into the whole file.
    TagReader reader(held, syntax_, text_.begin);
    reader.SkipTo(from);
    ReadTag tag;
    std::size_t previousEnd = from;
    // Only the checker over the whole file records what the engine reads. Nested checkers over
    // inner texts would otherwise record the same bytes again.
    EngineReading* reading = topLevel_ ? context_.reading() : nullptr;
    while (reader.Next(tag)) {
        if (reading) reading->Record(file, tag);
        // The text from the previous tag's end to this tag's start is page text the engine prints
        // as it stands.
        ScanClosings({previousEnd, tag.start}, Region::Printed);
        if (!leftovers_.empty()) {
            // A closing tag after this one is this tag's, never a leftover.
            const auto leftover = leftovers_.find(tag.rawName);
            if (leftover != leftovers_.end()) leftovers_.erase(leftover);
        }
        if (tag.ending == TagEnding::ClosingTag) {
            // A block that an earlier "/}" ended hoped for this closing tag;
            // it belongs to this block instead.
            const auto early = earlyEnds_.find(tag.endMark);
            if (early != earlyEnds_.end()) {
                const EarlyEnd& e = early->second;
                context_.Add(CheckId::D003, e.written,
                             Quote(e) + " 没有自己的结束标签（后面的 " + ClosingTag(e.raw) + " 属于" +
                                 context_.LineOf(tag.start) + "的另一个 " + OpenMark(e.raw) +
                                 "）：DedeCMS 在" + context_.LineOf(e.selfEnd) + "的 " + SelfEnd() +
                                 " 处结束它，吞掉其间 " + WithThousands(e.selfEnd - e.innerBegin) + " 字节",
                             "单个标签要以 " + SelfEnd() + " 结尾；块标签要有自己的 " + ClosingTag(e.raw));
                earlyEnds_.erase(early);
            }
        }
        // Runs after the early-end check, so a block recorded by this very tag is not matched
        // against its own closing tag.
        CheckTag(tag);
        previousEnd = tag.end;
        // Offered only at or past watchFrom and only at a clean place. The place records the
        // number of findings and the sizes of the reading's lists at this point. earlyEnds_ is
        // empty here, so stopping skips no pending report.
        if (atCleanPlace && previousEnd >= watchFrom && HoldsNothingOver(previousEnd)) {
            CleanPlace place{previousEnd, context_.FindingCount()};
            if (reading) {
                place.tags = reading->tags.size();
                place.dropped = reading->dropped.size();
                place.printedInner = reading->printedInner.size();
            }
            if (atCleanPlace(place)) return false;
        }
    }
    const ReaderStop& stop = reader.stop();
    if (reading) reading->RecordStop(file, stop);
    // With no stop, everything up to heldEnd is printed text. With a stop, the text before it is
    // printed and the stop is reported. The text after the stop's first byte is scanned as
    // AfterStop, where a well-formed closing tag is reported only as a misspelling or an over-long
    // name.
    if (stop.kind == StopKind::None) {
        ScanClosings({previousEnd, heldEnd}, Region::Printed);
    } else {
        ScanClosings({previousEnd, stop.at}, Region::Printed);
        ReportStop(stop);
        ScanClosings({stop.at + 1, heldEnd}, Region::AfterStop);
    }
    // A block ended early whose hoped-for closing tag never came as a tag, nor appeared in printed
    // text, is reported as D005 with the "rest no longer belongs to it" wording.
    for (const auto& [at, early] : earlyEnds_) ReportEarlyEnd(early, false);
    earlyEnds_.clear();
    return true;
}

std::string TextChecker::Quote(const EarlyEnd& e) const { return context_.Quote(e.written); }

void TextChecker::CheckTag(const ReadTag& tag) {
    // Runs before any other check, on dropped and kept tags alike, because the byte-level fault
    // can be the reason the tag reads as it does.
    if (context_.encoding() == text::Encoding::Gbk) CheckGbkTag(tag);
    if (!tag.kept()) {
        CheckDropped(tag);
        ScanClosings(tag.inner, Region::Printed);  // a dropped tag stays in the page as text
        return;
    }
    if (CheckRunOver(tag)) {
        // Its attributes and name are page text the engine took in: judging
        // them as attributes would only repeat this finding in worse words.
        ScanClosings(tag.inner, Region::Swallowed);
        return;
    }
    // Computed before OnKeptTag so the subclass still checks the tag's attributes. A swallowing
    // tag's inner text is never treated as read again or printed per record.
    const bool swallows = CheckSwallowing(tag);
    if (tag.ending == TagEnding::ClosingTag) CheckNestedSameName(tag);
    OnKeptTag(tag);
    const InnerUse use = swallows ? InnerUse::Ignored : InnerUseOf(tag);
    if (swallows) {
        ScanClosings(tag.inner, Region::Swallowed);
    } else if (use == InnerUse::PrintedAsText) {
        EngineReading* reading = topLevel_ ? context_.reading() : nullptr;
        // Only a block with its own closing tag and no runphp has an inner text printed as record
        // text. The entry keeps the inner range with its head's name and attributes.
        if (reading && tag.ending == TagEnding::ClosingTag && !HasRunPhp(tag)) {
            reading->printedInner.push_back(
                {tag.inner, EngineReading::HeadValue(tag.reading.name, tag.reading.items)});
        }
        // Set only while scanning, so that ReportClosing can tell a whole block written inside
        // record text. It is reset to an empty range afterwards. For ReadAgain nothing is scanned
        // here: the nested checker OnKeptTag started covers that text.
        recordText_ = tag.inner;
        ScanClosings(tag.inner, Region::Printed);
        recordText_ = {};
    } else if (use == InnerUse::Ignored) {
        // A closing tag the engine can never recognise is a typing fault
        // wherever it stands.
        ScanClosings(tag.inner, Region::UnusedInner);
    }
}

// One reason is chosen, tested in this order: a head over the length limit, an empty head, a
// tagname attribute that gave the empty name, and otherwise an empty name before the dot. The
// finding always spans the tag up to its close character, or to tag.end if the head never closed.
void TextChecker::CheckDropped(const ReadTag& tag) {
    const HeadReading& r = tag.reading;
    const std::string_view head = context_.file().substr(tag.head.begin, tag.head.end - tag.head.begin);
    std::string why;
    std::string hint;
    if (r.outcome == HeadOutcome::TooLong) {
        why = "属性文字去掉多余空白后有 " + WithThousands(CleanedLength(head)) + " 字节，超过 DedeCMS 的 1,024 字节上限";
        hint = "缩短属性（长的内容放到内层文字或别的标签里）";
    } else if (r.outcome == HeadOutcome::Empty) {
        why = "标签里没有名称";
        hint = "补上标签名，或删掉这段文字";
    } else if (r.nameFromAttribute) {
        why = "属性 tagname 为空，DedeCMS 拿它当标签名";
        hint = "删掉 tagname 属性";
    } else {
        why = "点号前的标签名为空";
        hint = "写成 " + OpenMark("field.xxx") + SelfEnd() + " 这样的形式";
    }
    context_.Add(CheckId::D002, {tag.start, tag.headClosed ? tag.head.end + 1 : tag.end},
                 Written(tag) + "：" + why + "，它跳过这个标签，整段原样输出到页面", hint);
}

// A forgotten "}" or "/}" after a tag's name or attributes: the engine reads
// on to a later end and takes everything between as attribute text, so the
// HTML and tags written there never reach the page. Only what stands outside
// a closed quoted value counts: values may hold HTML ("<li class='on'>").
// HTML counts only when no close character ended the attribute text; when
// one did, the designer closed the tag and HTML there is a quoting fault
// (D106), while a tag start there still means the "}" was forgotten before it.
// HTML the name itself runs into ("{dede:field.title</h1>") counts always:
// no attribute was written yet.
bool TextChecker::CheckRunOver(const ReadTag& tag) {
    const std::string_view file = context_.file();
    const std::vector<WrittenAttribute>& written = tag.reading.written;
    const std::string_view ownStart = syntax_.open == '{' ? "{dede:" : "[field:";
    const std::string_view otherStart = syntax_.open == '{' ? "[field:" : "{dede:";
    // A position inside a quoted value is excused only if that quote was closed, or the head was
    // closed anyway. An unclosed quote in an unclosed head may itself be the run-over.
    const auto quoted = [&](std::size_t p) {
        for (const WrittenAttribute& w : written) {
            if (w.quote != '\'' && w.quote != '"') continue;
            if (!w.terminated && !tag.headClosed) continue;
            if (w.valueRange.begin < p && p < w.valueRange.end) return true;
        }
        return false;
    };
    std::size_t over = npos;
    const std::string_view upToHeadEnd = file.substr(0, tag.head.end);
    // Each "<", "{" and "[" in the head is tested until the first one that counts. `over` is the
    // first foreign byte.
    for (std::size_t p = FindAnyOf(upToHeadEnd, tag.head.begin, '<', '{', '['); p != npos && over == npos;
         p = FindAnyOf(upToHeadEnd, p + 1, '<', '{', '[')) {
        // At most eight bytes are looked at, which is enough to see "{dede:" or "[field:" and
        // never reaches past the head.
        const std::string_view rest = file.substr(p, std::min<std::size_t>(tag.head.end - p, 8));
        const bool tagStart = rest.starts_with(ownStart) || rest.starts_with(otherStart);
        // True while p lies within the raw name. That is how "{dede:field.title</h1>" counts even
        // if a close character came later.
        const bool inName = p < tag.head.begin + tag.rawName.size();
        const bool markup = (!tag.headClosed || inName) && IsMarkupAt(upToHeadEnd, p);
        if ((tagStart || markup) && !quoted(p)) over = p;
    }
    if (over == npos) return false;
    // What the designer meant as the tag: the name up to the first foreign
    // byte, and the well-written attributes before it.
    std::size_t meantEnd = std::min(std::max(tag.reading.nameRange.end, tag.head.begin), over);
    if (meantEnd == tag.head.begin) meantEnd = over;
    for (const WrittenAttribute& w : written) {
        const bool wellWritten = w.terminated && (w.quote == '\'' || w.quote == '"' || w.quote == ' ');
        if (wellWritten && w.valueRange.end <= over) meantEnd = std::max(meantEnd, w.valueRange.end);
    }
    while (meantEnd > tag.head.begin && (file[meantEnd - 1] == ' ' || file[meantEnd - 1] == '\t')) --meantEnd;
    const bool block = tag.ending == TagEnding::ClosingTag;
    // If a "/" was already written, only the close character is missing.
    const bool slashWritten = meantEnd > tag.head.begin && file[meantEnd - 1] == '/';
    // A block lacks only its close character. A single tag lacks the whole self-end mark unless
    // its slash is already there.
    const std::string missing = block || slashWritten ? std::string(1, syntax_.close) : SelfEnd();
    const std::string meant = context_.Quote(ByteRange{tag.start, meantEnd}, 60) + missing;
    const std::size_t swallowedEnd = tag.endMark;
    const std::string endText = block ? ClosingTag(tag.rawName) : SelfEnd();
    std::string what = context_.Quote(ByteRange{meantEnd, swallowedEnd}, 40);
    // Counts every start mark in the swallowed bytes, whatever follows it.
    const std::size_t tags = CountStarts({meantEnd, swallowedEnd}, nullptr);
    std::string size = WithThousands(swallowedEnd - meantEnd) + " 字节";
    if (tags > 0) size += "，其中有 " + std::to_string(tags) + " 个标签";
    // Add can return null. The fix is attached only to a finding that was added.
    Finding* finding = context_.Add(CheckId::D009, {tag.start, meantEnd},
                 context_.Quote(ByteRange{tag.start, meantEnd}, 60) + " 后面少了 " + missing +
                     "：DedeCMS 把后面的文字当作它的属性，一直读到" + context_.LineOf(tag.endMark) +
                     "的 " + endText + "，吞掉了“" + what + "”（" + size + "），这些内容不会出现在页面上",
                 "写成 " + meant);
    // What lies between the meant end and the foreign text is stray page
    // text (" - "), never attributes: then the end goes right there.
    const std::string_view between = file.substr(meantEnd, over - meantEnd);
    if (finding && between.find_first_of("='\"") == npos) {
        finding->fix = Fix{"补上 " + missing, {{{meantEnd, meantEnd}, missing}}};
    }
    // True tells CheckTag to skip every other check of this tag and treat its inner text as
    // swallowed.
    return true;
}

// Returns true whenever the inner text is swallowed: by a closing tag no other tag claims, by a
// self-end after a bare close, or by an early end recorded for later. The caller then scans that
// inner text as Swallowed.
bool TextChecker::CheckSwallowing(const ReadTag& tag) {
    const std::string_view file = context_.file();
    if (!SwallowsInnerText(file, tag)) return false;
    const ByteRange written{tag.start, tag.head.end + 1};
    if (tag.ending == TagEnding::ClosingTag) {
        context_.Add(CheckId::D003, written,
                     Written(tag) + " 后面有 " + ClosingTag(tag.rawName) + "，之后又没有别的 " +
                         syntax_.StartMark() + " 标签：DedeCMS 把它当作块标签，一直读到" +
                         context_.LineOf(tag.endMark) + "的结束标签，吞掉其间 " +
                         WithThousands(tag.endMark - tag.inner.begin) + " 字节",
                     "删掉多余的 " + ClosingTag(tag.rawName));
        return true;
    }
    // Ended by a "/}" after a bare close character. A quote left open means
    // the close character stood inside a value: an attribute fault (D106).
    if (!tag.reading.written.empty()) {
        const WrittenAttribute& last = tag.reading.written.back();
        if ((last.quote == '\'' || last.quote == '"') && !last.terminated) return false;
    }
    // firstClosing is npos when no closing tag of this name follows. In that case the self-end is
    // this tag's whole end, and the fault can be reported now.
    if (tag.firstClosing == npos) {
        std::vector<std::size_t> swallowedTags;
        // Fills in at most the first two tag positions. `count` is the total.
        const std::size_t count = CountStarts({tag.inner.begin, tag.endMark}, &swallowedTags);
        std::string what = "吞掉其间 " + WithThousands(tag.endMark - tag.inner.begin) + " 字节";
        if (count > 0) {
            what += "，其中有 " + std::to_string(count) + " 个标签（";
            for (std::size_t i = 0; i < swallowedTags.size(); ++i) {
                if (i) what += "、";
                what += context_.Quote(ByteRange{swallowedTags[i], tag.endMark}, 24);
            }
            // "等" marks that more tags were swallowed than were quoted. For example, with five
            // tags, two are quoted followed by "等".
            what += count > swallowedTags.size() ? "等）" : "）";
        }
        Finding* finding = context_.Add(CheckId::D003, written,
                     Written(tag) + " 既不以 " + SelfEnd() + " 结尾，后面也没有 " + ClosingTag(tag.rawName) +
                         "：DedeCMS 把它一直读到" + context_.LineOf(tag.endMark) + "的 " + SelfEnd() + "，" + what,
                     "单个标签写成 " + OpenMark(tag.rawName) + SelfEnd() + "；块标签要以 " +
                         ClosingTag(tag.rawName) + " 结束");
        // A "/" before the close character is offered only when every inventory entry of the name
        // is single. A block name could need its closing tag instead.
        if (finding && IsSingleOnly(tag)) {
            finding->fix = Fix{"写成单个标签（补上 /）", {{{tag.head.end, tag.head.end}, "/"}}};
        }
        return true;
    }
    // Kept for later. Read reports it as D003 if its closing tag arrives as another block's.
    // ReportClosing reports it as D005 if the closing tag is printed text. Read's end reports it
    // as D005 if neither happens.
    earlyEnds_[tag.firstClosing] = {written, std::string(tag.rawName), tag.endMark, tag.inner.begin};
    return true;
}

void TextChecker::ReportEarlyEnd(const EarlyEnd& e, bool closingPrinted) {
    // The finding covers the two bytes of the self-end mark.
    context_.Add(CheckId::D005, {e.selfEnd, e.selfEnd + 2},
                 Quote(e) + "（" + context_.LineOf(e.written.begin) + "）的内层文字里有 " + SelfEnd() +
                     "，而它后面还有别的 " + syntax_.StartMark() + " 标签：DedeCMS 在这里就结束了这个块，" +
                     (closingPrinted ? "之后直到 " + ClosingTag(e.raw) + " 的内容连同结束标签都原样输出"
                                     : "块的其余部分不再属于它"),
                 "把内层文字里的 " + SelfEnd() + " 拆开（例如脚本里写成 / " + std::string(1, syntax_.close) +
                     "），或把这段文字移到块外");
}

// Only the first inner start of the same name that begins a block is reported, since the engine
// cannot nest blocks of one name.
void TextChecker::CheckNestedSameName(const ReadTag& tag) {
    const std::string_view file = context_.file();
    const std::string mark = OpenMark(tag.rawName);
    const std::string_view inner = file.substr(0, tag.endMark);  // never search past the block
    // The bound keeps the byte after the mark inside the block, so the lookup after the mark is
    // safe.
    for (std::size_t p = inner.find(mark, tag.inner.begin); p != npos && p + mark.size() < tag.endMark;
         p = inner.find(mark, p + 1)) {
        if (!EndsName(file[p + mark.size()], syntax_.close)) continue;
        const std::size_t close = inner.find(syntax_.close, p + mark.size());
        // A "/" before the close character marks a single tag of that name, which nests
        // harmlessly. A close at or past the block's end cannot belong to an inner head.
        if (close == npos || close >= tag.endMark || file[close - 1] == '/') continue;  // a single tag
        // The inner block's closing tag ended the outer one; the outer's own
        // comes after, unless the next block of that name claims it first.
        const std::string closing = ClosingTag(tag.rawName);
        const std::size_t extra = file.find(closing, tag.end);
        // The outer block's own closing tag is printed as text only if no later start of the same
        // name comes before it to claim it.
        const bool extraPrinted = extra != npos && NextStartOf(tag.rawName, tag.end) > extra;
        context_.Add(CheckId::D006, {p, p + mark.size()},
                     Written(tag) + "（" + context_.LineOf(tag.start) + "）里又套了一个同名的块 " + mark +
                         syntax_.close + "：DedeCMS 不能嵌套同名块，外层在" + context_.LineOf(tag.endMark) +
                         "的 " + closing + " 处就结束了" +
                         (extraPrinted ? "，后面多出的 " + closing + " 原样输出" : ""),
                     "同名块标签不能直接嵌套；把内层的块移出去，或换用别的标签");
        // Counted so that ReportClosing passes over that printed closing tag in silence, and Read
        // drops the count once a new tag of this name starts.
        if (extraPrinted) ++leftovers_[std::string(tag.rawName)];
        return;
    }
}

// Where the next tag named `rawName` starts at or after `from` (npos: none).
std::size_t TextChecker::NextStartOf(std::string_view rawName, std::size_t from) const {
    const std::string_view file = context_.file();
    const std::string mark = OpenMark(rawName);
    for (std::size_t p = file.find(mark, from); p != npos; p = file.find(mark, p + 1)) {
        // A mark at the very end of the file counts as a start, since nothing can follow it.
        if (p + mark.size() >= file.size() || EndsName(file[p + mark.size()], syntax_.close)) return p;
    }
    return npos;
}

void TextChecker::ReportStop(const ReaderStop& stop) {
    const std::string_view file = context_.file();
    const std::size_t markEnd = stop.at + syntax_.StartMark().size();
    // Counts start marks after the stop, without checking names. The wording of what is lost
    // depends on whether there are any.
    const std::size_t later = CountStarts({stop.at + 1, text_.end}, nullptr);
    const std::string lost = later == 0 ? "之后的内容都原样输出"
                                        : "之后的 " + std::to_string(later) + " 个标签都原样输出";
    if (stop.kind == StopKind::NoEnd) {
        const std::string mark = OpenMark(stop.rawName);
        std::string hint = "单个标签写成 " + mark + SelfEnd() + "；块标签要以 " + ClosingTag(stop.rawName) +
                           " 结束（大小写相同，" + syntax_.close + " 前不要有空格）";
        // The name read is exactly the byte limit and the next byte does not end a name, so the
        // name was cut. Its closing tag then never matches. The size test keeps the byte lookup
        // inside the file.
        if (stop.rawName.size() == kMaxRawNameBytes && markEnd + kMaxRawNameBytes < file.size() &&
            !EndsName(file[markEnd + kMaxRawNameBytes], syntax_.close)) {
            hint = "标签名超过 64 字节，DedeCMS 只读前 64 字节，结束标签永远对不上：缩短标签名";
        }
        // "{dede:field.title</h1>": the name ran into HTML, the end was
        // forgotten right there.
        const std::size_t markup = stop.rawName.find('<');
        // A "<" at the name's first byte leaves no name to suggest, so that case falls through to
        // the general report.
        if (markup != std::string_view::npos && markup > 0) {
            const std::string_view name = stop.rawName.substr(0, markup);
            hint = "写成 " + OpenMark(name) + SelfEnd();
            if (Finding* f = context_.Add(CheckId::D001, {stop.at, markEnd + markup},
                                          OpenMark(name) + " 后面少了 " + SelfEnd() +
                                              "，后面也再没有 " + SelfEnd() + "：DedeCMS 在这里输出出错信息并停止读取标签，" + lost,
                                          hint)) {
                f->fix = Fix{"补上 " + SelfEnd(), {{{markEnd + markup, markEnd + markup}, SelfEnd()}}};
            }
            return;
        }
        context_.Add(CheckId::D001, {stop.at, markEnd + stop.rawName.size()},
                     mark + " 后面既没有 " + SelfEnd() + " 也没有 " + ClosingTag(stop.rawName) +
                         "：DedeCMS 在这里输出出错信息并停止读取标签，" + lost,
                     hint);
        // Kept so that a later closing tag with a near-miss name can be tied to this start by
        // SimilarOpenBlock.
        openBlocks_.push_back({std::string(stop.rawName), stop.at});
        return;
    }
    std::string what;
    std::string hint;
    // The start mark ends the file or the checked text, so there is no next byte to describe.
    if (markEnd >= file.size() || markEnd >= text_.end) {
        what = "文字在 " + syntax_.StartMark() + " 处结束";
        hint = "删掉末尾不完整的 " + syntax_.StartMark();
    } else {
        const char next = file[markEnd];
        if (next == '/') {
            what = "冒号后面紧跟 /";
            hint = "结束标签写作 " + syntax_.ClosingMark() + "名称" + syntax_.close;
        } else if (next == syntax_.close) {
            what = std::string("冒号后面紧跟 ") + syntax_.close;
            hint = "补上标签名";
        } else {
            // Any byte other than a space is worded as a line break or tab.
            what = next == ' ' ? "冒号后面紧跟空格" : "冒号后面紧跟换行或制表符";
            hint = "去掉冒号后面的空白，写成 " + syntax_.StartMark() + "名称";
        }
    }
    // Clamped so that a mark at the very end of the file still gives a range inside it.
    context_.Add(CheckId::D001, {stop.at, std::min(markEnd + 1, file.size())},
                 syntax_.StartMark() + " 后面读不到标签名（" + what + "）：DedeCMS 在这里悄悄停止读取标签，" + lost,
                 hint);
}

std::size_t TextChecker::CountStarts(ByteRange range, std::vector<std::size_t>* firstFew) const {
    // Cut at the range's end, so a mark crossing that end is not counted.
    const std::string_view text = context_.file().substr(0, std::min(range.end, context_.file().size()));
    const std::string mark = syntax_.StartMark();
    std::size_t count = 0;
    for (std::size_t p = text.find(mark, range.begin); p != npos; p = text.find(mark, p + 1)) {
        // At most two positions are collected; the count goes on regardless.
        if (firstFew && firstFew->size() < 2) firstFew->push_back(p);
        ++count;
    }
    return count;
}

// Closing tags in text the engine does not read as a tag: well formed ones
// that close nothing, and look-alikes it cannot recognise ("{/dede:list }").
void TextChecker::ScanClosings(ByteRange range, Region region) {
    // Blanks are allowed between the open character and "/", around the prefix, and after the
    // colon. The prefix is compared without case. The name runs for at most 100 bytes and stops at
    // a close, an open or a line break. For example, "{/dede:list }" has a blank before the close
    // and is reported as not a closing tag, while "{/dede:list}" is exact.
    range.end = std::min(range.end, context_.file().size());
    const std::string_view file = context_.file().substr(0, range.end);  // never search past the range
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    for (std::size_t p = range.begin; p < range.end; ++p) {
        p = file.find(syntax_.open, p);
        if (p == npos) return;
        std::size_t i = p + 1;
        bool spaced = false;
        const auto skipBlanks = [&] {
            while (i < range.end && isBlank(file[i])) {
                ++i;
                spaced = true;
            }
        };
        skipBlanks();
        if (i >= range.end || file[i] != '/') continue;
        ++i;
        skipBlanks();
        const std::string_view prefix = file.substr(i, syntax_.prefix.size());
        // A prefix cut short at the range's end compares unequal, so it is skipped.
        if (LowerAscii(prefix) != syntax_.prefix) continue;
        const bool prefixCase = prefix == syntax_.prefix;
        i += prefix.size();
        skipBlanks();
        if (i >= range.end || file[i] != ':') continue;
        ++i;
        const bool spaceBeforeName = i < range.end && isBlank(file[i]);
        skipBlanks();
        const std::size_t nameBegin = i;
        // A name of 100 bytes or more leaves `i` short of a close character, so that text is
        // skipped as no closing tag.
        while (i < range.end && i - nameBegin < 100 && file[i] != syntax_.close && file[i] != syntax_.open &&
               file[i] != '\n' && file[i] != '\r') {
            ++i;
        }
        if (i >= range.end || file[i] != syntax_.close) continue;
        std::size_t nameEnd = i;
        bool spaceBeforeClose = false;
        while (nameEnd > nameBegin && isBlank(file[nameEnd - 1])) {
            --nameEnd;
            spaceBeforeClose = true;
        }
        const std::string_view name = file.substr(nameBegin, nameEnd - nameBegin);
        // "{/dede:}" names nothing and is left alone.
        if (name.empty()) continue;
        std::string fault;
        // Only the first fault, in this order of priority, is named.
        if (spaceBeforeClose) {
            fault = std::string(1, syntax_.close) + " 前多了空格";
        } else if (!prefixCase) {
            fault = "命名空间要写成小写的 " + std::string(syntax_.prefix);
        } else if (spaceBeforeName) {
            fault = "冒号后面多了空格";
        } else if (spaced) {
            fault = "多了空格";
        } else if (name.find_first_of(" \t/") != npos) {
            fault = "名称里有空格或 /";
        }
        ReportClosing({p, i + 1}, name, fault.empty(), fault, region);
        // Resumes after the close character, since the loop's increment moves past it.
        p = i;
    }
}

void TextChecker::ReportClosing(ByteRange at, std::string_view name, bool exact, std::string_view fault,
                                Region region) {
    // Quoted only for a finding: most closing tags in plain text are explained.
    const auto written = [&] { return context_.Quote(at); };
    // A look-alike is reported wherever it stands, even in swallowed or ignored text, since the
    // engine never recognises it.
    if (!exact) {
        if (Finding* f = context_.Add(CheckId::D004, at,
                written() + " 不是结束标签（" + std::string(fault) + "），DedeCMS 认不出它，把它当作普通文字",
                "写成 " + ClosingTag(name))) {
            // Safe only where a block of that name is open: the verification
            // of fixes rejects it elsewhere (it would close nothing).
            f->fix = Fix{"改成 " + ClosingTag(name), {{at, ClosingTag(name)}}};
        }
        return;
    }
    // A well-formed closing tag in inner text the engine ignores says nothing more.
    if (region == Region::UnusedInner) return;
    if (region == Region::Printed) {
        // The closing tag an early-ended block hoped for was printed as text here. That block is
        // reported now with the "printed with its closing tag" wording.
        const auto early = earlyEnds_.find(at.begin);
        if (early != earlyEnds_.end()) {
            ReportEarlyEnd(early->second, true);
            earlyEnds_.erase(early);
            return;
        }
        const auto leftover = leftovers_.find(std::string(name));
        // Each expected leftover of the name silences one printed closing tag.
        if (leftover != leftovers_.end() && leftover->second > 0) {
            --leftover->second;
            return;
        }
    }
    // Checked before the similar-name search, since a name this long can never match any start.
    if (name.size() > kMaxRawNameBytes) {
        context_.Add(CheckId::D004, at,
                     written() + " 的名称超过 64 字节：开始标签的名称只读前 64 字节，这个结束标签永远对不上",
                     "缩短标签名");
        return;
    }
    // A near miss of a name left open by a reader stop is reported in every region. The fix is
    // only a suggestion, because either name could be the wrong one.
    if (const OpenBlock* open = SimilarOpenBlock(name)) {
        const bool caseOnly = LowerAscii(open->raw) == LowerAscii(name);
        if (Finding* f = context_.Add(CheckId::D004, at,
                                      written() + " 与" + context_.LineOf(open->start) + "的开始标签 " +
                                          OpenMark(open->raw) + " 名称不同" + (caseOnly ? "（大小写也必须相同）" : "") +
                                          "，DedeCMS 认不出它",
                                      "写成 " + ClosingTag(open->raw))) {
            // Which of the two names is wrong is the designer's call.
            f->suggestions.push_back({"改成 " + ClosingTag(open->raw), {{at, ClosingTag(open->raw)}}});
        }
        return;
    }
    // Text that is swallowed or follows a stop is not printed as page output, so an unmatched
    // closing tag there goes unreported.
    if (region != Region::Printed) return;  // swallowed with its surroundings, or after a stop
    if (recordText_.begin < recordText_.end) {
        // A whole block written in a block's inner text: the record's fields
        // are all that is read there, the block goes out as text.
        const std::string_view file = context_.file();
        // The nearest start of the same name before the closing tag, taken only if it lies inside
        // the record text.
        const std::size_t open = file.substr(0, at.begin).rfind(OpenMark(name));
        if (open != std::string_view::npos && open >= recordText_.begin) {
            // Inside an HTML comment the text shows nowhere: no harm done.
            const std::string_view before = file.substr(recordText_.begin, open - recordText_.begin);
            const std::size_t comment = before.rfind("<!--");
            // Silent when the last "<!--" before that start has no "-->" after it, so that the
            // block lies in an open HTML comment.
            if (comment != std::string_view::npos && before.find("-->", comment) == std::string_view::npos) return;
            context_.Add(CheckId::D007, at,
                         OpenMark(name) + syntax_.close + "…" + written() + " 写在块标签的内层文字里：DedeCMS 在那里只读 [field:] 标签，这个块不执行，连同结束标签原样输出到每条记录里",
                         "把这个块移到外层块的外面");
            return;
        }
    }
    context_.Add(CheckId::D007, at, written() + " 前面没有对应的开始标签，DedeCMS 把它原样输出",
                 "删掉它，或补上开始标签 " + OpenMark(name) + std::string(1, syntax_.close));
}

const TextChecker::OpenBlock* TextChecker::SimilarOpenBlock(std::string_view name) const {
    const std::string lower = LowerAscii(name);
    // Searches newest first. An open block with exactly this name ends the search with null.
    // Otherwise a block equal without case, or close enough by IsCloseEnough, is returned.
    for (auto it = openBlocks_.rbegin(); it != openBlocks_.rend(); ++it) {
        if (it->raw == name) return nullptr;  // the same name: not a misspelling
        const std::string raw = LowerAscii(it->raw);
        if (raw == lower || IsCloseEnough(lower, raw)) return &*it;
    }
    return nullptr;
}

void TextChecker::CheckGbkTag(const ReadTag& tag) {
    const std::string_view file = context_.file();
    GbkCursor& gbk = context_.gbk();
    const auto report = [&](std::size_t secondByte, std::string effect) {
        // The character runs from its first byte through the faulty second byte.
        const std::size_t first = gbk.CharacterStart(secondByte);
        const std::string_view character = file.substr(first, secondByte + 1 - first);
        // A code point of zero gives no entity to suggest, so only moving the character is
        // advised.
        const char32_t cp = context_.CodePoint(character);
        std::string bytes;
        for (char c : character) {
            if (!bytes.empty()) bytes.push_back(' ');
            bytes.append(Hex(static_cast<unsigned char>(c)));
        }
        context_.Add(CheckId::D008, {first, secondByte + 1},
                     "GBK 字符“" + context_.Quote(character, 4) + "”（" + bytes + "）的第二个字节就是 " +
                         std::string(1, file[secondByte]) + "：DedeCMS 按字节读取，" + effect,
                     cp ? "把这个字写成 HTML 实体 &#" + std::to_string(static_cast<unsigned long>(cp)) +
                              ";，或移到标签外面"
                        : "把这个字移到标签外面");
    };
    // The tag's first byte being a second byte means that a GBK character's lead byte sits right
    // before the open character.
    if (gbk.IsSecondByte(tag.start)) {
        report(tag.start, "把它和后面的 " + std::string(syntax_.prefix) + ": 连成了一个标签的开头");
    }
    // A backslash byte escapes the close character or quote after it, and
    // "\]" loses its backslash.
    const std::string_view head = file.substr(0, tag.head.end);
    for (std::size_t p = head.find('\\', tag.head.begin); p != npos; p = head.find('\\', p + 1)) {
        // A backslash at the file's end compares against '\0', which matches none of the bytes
        // tested.
        const char next = p + 1 < file.size() ? file[p + 1] : '\0';
        if ((next == syntax_.close || next == '\'' || next == '"' || next == ']') && gbk.IsSecondByte(p)) {
            report(p, std::string("把它当作转义符，后面的 ") + next + " 失去了作用");
        }
    }
    // The close character that ended the head is itself a character's second byte.
    if (tag.headClosed && gbk.IsSecondByte(tag.head.end)) {
        report(tag.head.end, std::string("在这里结束了标签的属性文字，其余部分变成了内层文字"));
    }
}

}  // namespace zentaro::dedecms
