#include "template_checker.h"

#include "../inventory.h"
#include "attribute_checks.h"

namespace zentaro::dedecms {
namespace {

// Inner texts read as pages themselves may hold blocks that do the same; the
// engine's own nesting stays shallow.
constexpr int kMaxPageDepth = 8;

const TagInfo* EntryOf(const ReadTag& tag) {
    const std::span<const TagInfo> entries = FindTag(tag.reading.name);
    return entries.empty() ? nullptr : &entries.front();
}

}  // namespace

PageTextChecker::PageTextChecker(CheckContext& context, ByteRange text, int depth)
    : TextChecker(context, kDedeTags, text), depth_(depth) {}

TextChecker::InnerUse PageTextChecker::InnerUseOf(const ReadTag& tag) const {
    const TagInfo* entry = EntryOf(tag);
    if (!entry) return InnerUse::Ignored;  // an unknown tag outputs nothing
    // Inner texts read for [field:] tags are printed once per record, with
    // any {/dede:...} in them as plain text.
    return entry->inner == InnerReading::Fields ? InnerUse::PrintedAsText : InnerUse::Ignored;
}

void PageTextChecker::OnKeptTag(const ReadTag& tag) {
    CheckWrittenAttributes(context_, tag, syntax_);
    CheckTemplateTag(context_, tag);
    const TagInfo* entry = EntryOf(tag);
    if (!entry || tag.inner.begin == tag.inner.end) return;
    switch (entry->inner) {
        case InnerReading::Fields: {
            const std::string_view target = entry->aliasOf.empty() ? entry->name : entry->aliasOf;
            FieldTextChecker(context_, tag.inner, target).Run();
            break;
        }
        case InnerReading::Template:
            if (depth_ < kMaxPageDepth) PageTextChecker(context_, tag.inner, depth_ + 1).Run();
            break;
        case InnerReading::None:
        case InnerReading::Replaced:
        case InnerReading::Code:
            break;
    }
}

FieldTextChecker::FieldTextChecker(CheckContext& context, ByteRange text, std::string_view block)
    : TextChecker(context, kFieldTags, text), block_(block) {}

void FieldTextChecker::OnKeptTag(const ReadTag& tag) {
    CheckWrittenAttributes(context_, tag, syntax_);
    CheckFieldTag(context_, tag, block_);
}

std::size_t SecondEngineMark(std::string_view file) {
    // Forms only that engine reads: arrays, loop values, data lists, its
    // config and condition tags.
    static constexpr std::string_view kMarks[] = {
        "{dede:array.", "{/dede:array}", "{dede:value.", "{dede:var.", "{dede:datalist",
        "{dede:config.", "{dede:config ", "{dede:if ", "{/dede:if}",
    };
    std::size_t first = std::string_view::npos;
    for (std::string_view mark : kMarks) first = std::min(first, file.find(mark));
    return first;
}

}  // namespace zentaro::dedecms
