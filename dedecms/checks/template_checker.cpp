#include "template_checker.h"

#include "../inventory.h"
#include "attribute_checks.h"

namespace zentaro::dedecms {
namespace {

// Inner texts read as pages themselves may hold blocks that do the same; the
// engine's own nesting stays shallow.
constexpr int kMaxPageDepth = 8;

}  // namespace

PageTextChecker::PageTextChecker(CheckContext& context, ByteRange text, int depth)
    : TextChecker(context, kDedeTags, text), depth_(depth) {}

TextChecker::InnerUse PageTextChecker::InnerUseOf(const ReadTag&) const {
    const TagInfo* entry = entry_;  // OnKeptTag looked the tag up just before
    if (!entry) return InnerUse::Ignored;  // an unknown tag outputs nothing
    // Inner texts read for [field:] tags are printed once per record, with
    // any {/dede:...} in them as plain text.
    return entry->inner == InnerReading::Fields ? InnerUse::PrintedAsText : InnerUse::Ignored;
}

void PageTextChecker::OnKeptTag(const ReadTag& tag) {
    const std::span<const TagInfo> entries = FindTag(tag.reading.name);
    entry_ = entries.empty() ? nullptr : &entries.front();
    CheckWrittenAttributes(context_, tag, syntax_);
    CheckTemplateTag(context_, tag, entries);
    const TagInfo* entry = entry_;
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
    : TextChecker(context, kFieldTags, text), block_(block), fields_(FindFieldSets(block)) {}

void FieldTextChecker::OnKeptTag(const ReadTag& tag) {
    CheckWrittenAttributes(context_, tag, syntax_);
    CheckFieldTag(context_, tag, block_, fields_);
}

std::size_t SecondEngineMark(std::string_view file) {
    // Forms only that engine reads: arrays, loop values, data lists, its
    // config and condition tags.
    static constexpr std::string_view kOpenings[] = {"array.", "value.", "var.", "datalist", "config.", "config ", "if "};
    static constexpr std::string_view kClosings[] = {"array}", "if}"};
    // One pass over the tag starts; the text after "dede:" decides.
    for (std::size_t p = file.find("dede:"); p != std::string_view::npos; p = file.find("dede:", p + 1)) {
        const std::string_view after = file.substr(p + 5);
        if (p >= 1 && file[p - 1] == '{') {
            for (std::string_view form : kOpenings) {
                if (after.starts_with(form)) return p - 1;
            }
        } else if (p >= 2 && file[p - 1] == '/' && file[p - 2] == '{') {
            for (std::string_view form : kClosings) {
                if (after.starts_with(form)) return p - 2;
            }
        }
    }
    return std::string_view::npos;
}

}  // namespace zentaro::dedecms
