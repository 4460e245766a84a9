/*
 * Marks each byte range of a template file with what DedeCMS does with it, in file order.
 * ViewReader reads one range with a TagReader over the engine's view of those bytes. A block's
 * inner text is read again through ReadInner, either as [field:] tags or as a whole template, at
 * most kMaxDepth levels deep.
 */
#include "engine_view.h"

#include "inventory.h"
#include "tag_reader.h"

namespace zentaro::dedecms {
namespace {

// Inner text is read again only while depth is below 8, so at most eight levels lie under the file
// itself.
constexpr int kMaxDepth = 8;  // blocks read again as whole templates, inside one another

class ViewReader {
public:
    ViewReader(std::string_view file, std::vector<EngineSpan>& spans) : file_(file), spans_(spans) {}

    void Read(ByteRange text, const TagSyntax& syntax, int depth) {
        // Because the reader is given text.begin, its positions are offsets into file_, which is
        // how tag.head.end and tag.inner are used below.
        const std::string_view held = EngineText(file_.substr(text.begin, text.end - text.begin));
        TagReader reader(held, syntax, text.begin);
        ReadTag tag;
        while (reader.Next(tag)) {
            if (!tag.kept()) {
                Add(EngineSpanKind::Skipped, {tag.start, tag.end});
                continue;
            }
            const EngineSpanKind kind = &syntax == &kFieldTags ? EngineSpanKind::FieldTag : EngineSpanKind::Tag;
            // An unclosed head or an empty inner text leaves nothing to split, so the whole tag
            // becomes one span.
            if (!tag.headClosed || tag.inner.begin == tag.inner.end) {
                Add(kind, {tag.start, tag.end});
                continue;
            }
            Add(kind, {tag.start, tag.head.end + 1});
            const bool writtenSingle = file_[tag.head.end - 1] == '/';
            if (tag.ending == TagEnding::SelfEnd || writtenSingle) {
                // Ended by a "/}" after a bare "}", or a single tag read on to
                // a closing tag: the inner text was never meant as one.
                Add(EngineSpanKind::Swallowed, tag.inner);
            } else if (&syntax == &kDedeTags && depth < kMaxDepth) {
                ReadInner(tag, depth);
            }
            Add(kind, {tag.endMark, tag.end});
        }
        // held can end before text.end, so AfterStop reaches only to the end of what the engine
        // holds.
        if (reader.stop().kind != StopKind::None) {
            Add(EngineSpanKind::AfterStop, {reader.stop().at, text.begin + held.size()});
        }
    }

private:
    void ReadInner(const ReadTag& tag, int depth) {
        // Only the first entry for a name decides. An unknown name leaves the inner text unmarked
        // between the block's own tags.
        const std::span<const TagInfo> entries = FindTag(tag.reading.name);
        if (entries.empty()) return;
        switch (entries.front().inner) {
            case InnerReading::Fields: Read(tag.inner, kFieldTags, depth + 1); break;
            case InnerReading::Template: Read(tag.inner, kDedeTags, depth + 1); break;
            default: break;
        }
    }

    // Empty ranges are dropped, so every span pushed has at least one byte.
    void Add(EngineSpanKind kind, ByteRange range) {
        if (range.begin < range.end) spans_.push_back({kind, range});
    }

    std::string_view file_;
    std::vector<EngineSpan>& spans_;
};

}  // namespace

std::vector<EngineSpan> ReadEngineView(std::string_view fileBytes) {
    std::vector<EngineSpan> spans;
    ViewReader(fileBytes, spans).Read({0, fileBytes.size()}, kDedeTags, 0);
    return spans;
}

}  // namespace zentaro::dedecms
