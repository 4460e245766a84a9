/*
 * Splits a template into shaded spans that show what DedeCMS does with each part. ViewReader walks
 * the text with TagReader and adds spans for skipped tags, for each tag's head and its closing,
 * for swallowed text and for the rest after the reader stops. For a kept {dede:} block it looks up
 * how the tag uses its inner text and reads that text again with the syntax and depth this gives.
 * ReadPieceEngineView reads a piece padded with a line break and clips the spans to the piece. It
 * keeps a stop span only where CheckFragment reports an error at the same byte.
 */
#include "dedecms/checks/engine_view.h"

#include "dedecms/checks/fragment_check.h"
#include "dedecms/inventory/inventory.h"
#include "dedecms/reading/nested_texts.h"
#include "dedecms/reading/tag_reader.h"

#include <algorithm>

namespace zentaro::dedecms {
namespace {

class ViewReader {
public:
    ViewReader(std::string_view file, std::vector<EngineSpan>& spans) : file_(file), spans_(spans) {}

    void Read(ByteRange text, const TagSyntax& syntax, int depth) {
        if (text.begin >= text.end) return;
        // TagReader is given text.begin as its base, so every offset stays an offset into the
        // whole file.
        const std::string_view held = EngineText(file_.substr(text.begin, text.end - text.begin));
        TagReader reader(held, syntax, text.begin);
        ReadTag tag;
        while (reader.Next(tag)) {
            if (!tag.kept()) {
                Add(EngineSpanKind::Skipped, {tag.start, tag.end});
                continue;
            }
            // The syntax is compared by address, so only the kFieldTags object itself makes spans
            // FieldTag.
            const EngineSpanKind kind = &syntax == &kFieldTags ? EngineSpanKind::FieldTag : EngineSpanKind::Tag;
            // A tag whose head is not closed, or whose inner text is empty, is shaded as one span
            // from its start to its end.
            if (!tag.headClosed || tag.inner.begin == tag.inner.end) {
                Add(kind, {tag.start, tag.end});
                continue;
            }
            // The head span ends one byte past head.end, and the closing span runs from endMark to
            // end. The inner text between them is shaded separately or not at all.
            Add(kind, {tag.start, tag.head.end + 1});
            if (SwallowsInnerText(file_, tag)) {
                Add(EngineSpanKind::Swallowed, tag.inner);
            } else if (&syntax == &kDedeTags) {
                // Only the inner text of {dede:} blocks is read again. Field tags are never read
                // deeper.
                ReadInner(tag, depth);
            }
            Add(kind, {tag.endMark, tag.end});
        }
        if (reader.stop().kind != StopKind::None) {
            // After a stop, everything from the stop to the end of the held text is printed as
            // written.
            Add(EngineSpanKind::AfterStop, {reader.stop().at, text.begin + held.size()});
        }
    }

private:
    void ReadInner(const ReadTag& tag, int depth) {
        const std::span<const TagInfo> entries = FindTag(tag.reading.name);
        if (entries.empty()) return;
        // A name with several entries uses the first one. When ReadAgainAs gives nothing, the
        // inner text gets no spans of its own.
        if (const auto nested = ReadAgainAs(InnerTextUseOf(entries.front()), depth)) {
            Read(tag.inner, *nested->syntax, nested->depth);
        }
    }

    void Add(EngineSpanKind kind, ByteRange range) {
        // Empty ranges are dropped, so every span holds at least one byte.
        if (range.begin < range.end) spans_.push_back({kind, range});
    }

    std::string_view file_;
    std::vector<EngineSpan>& spans_;
};

}  // namespace

bool SwallowsInnerText(std::string_view file, const ReadTag& tag) {
    if (!tag.kept() || !tag.headClosed || tag.inner.begin == tag.inner.end) return false;
    // head.end > head.begin guards the read of the byte just before head.end.
    const bool writtenSingle = tag.head.end > tag.head.begin && file[tag.head.end - 1] == '/';
    return tag.ending == TagEnding::SelfEnd || writtenSingle;
}

std::vector<EngineSpan> ReadEngineView(std::string_view fileBytes) {
    std::vector<EngineSpan> spans;
    ViewReader(fileBytes, spans).Read({0, fileBytes.size()}, kDedeTags, 0);
    return spans;
}

std::vector<EngineSpan> ReadPieceEngineView(std::string_view piece) {
    std::vector<EngineSpan> spans;
    // The same padding the piece check gives it (the engine's rules of whole
    // files, a text too short to read, a last "0", must not apply).
    const std::string padded = std::string(piece) + '\n';
    ViewReader reader(padded, spans);
    if (IsFieldPiece(piece)) {
        reader.Read({0, padded.size()}, kFieldTags, 1);
    } else {
        reader.Read({0, padded.size()}, kDedeTags, 0);
    }
    std::vector<Finding> findings;
    // Each span is clipped to the piece, so the padding's line break is never shaded, and a span
    // lying wholly in the padding is removed.
    std::erase_if(spans, [&](EngineSpan& span) {
        span.range.end = std::min(span.range.end, piece.size());
        if (span.range.begin >= span.range.end) return true;
        if (span.kind != EngineSpanKind::AfterStop) return false;
        // The engine stopped at a start tag whose end the piece does not
        // hold. Only an error there means the rest of a page cannot help.
        if (findings.empty()) findings = CheckFragment(piece);
        // A stop span is kept only when an error-severity finding begins at the same byte.
        return std::ranges::none_of(findings, [&](const Finding& f) {
            return f.range.begin == span.range.begin && f.check && f.check->severity == Severity::Error;
        });
    });
    return spans;
}

}  // namespace zentaro::dedecms
