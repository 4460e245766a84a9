#include "dedecms/checks/template_checker.h"

#include "dedecms/inventory/inventory.h"
#include "dedecms/checks/attribute_checks.h"
#include "dedecms/reading/nested_texts.h"

#include <optional>

namespace zentaro::dedecms {

PageTextChecker::PageTextChecker(CheckContext& context, ByteRange text, int depth)
    : TextChecker(context, kDedeTags, text), depth_(depth) {
    if (depth == 0) comments_.emplace(context.file().substr(0, text.end));
    topLevel_ = depth == 0 && text.begin == 0 && text.end == context.file().size();
}

// A library tag in an HTML comment still runs: the engine knows no comments.
// Only those that run a handler of their own are worth a word (queries,
// ads, lists); a commented {dede:field.title/} costs nothing.
void PageTextChecker::CheckCommentedOut(const ReadTag& tag) {
    std::size_t comment = 0;
    if (!comments_ || !entry_ || !entry_->handler.starts_with("taglib:") || !comments_->Holds(tag.start, &comment) ||
        comment == lastComment_) {
        return;
    }
    lastComment_ = comment;
    context_.Add(CheckId::D202, {tag.start, tag.head.end + (tag.headClosed ? 1 : 0)},
                 "HTML 注释关不掉 DedeCMS 标签：" + context_.Quote(ByteRange{tag.start, tag.head.end}, 30) +
                     (tag.headClosed ? "}" : "") + " 照样执行（查询数据库等），结果输出在注释里，页面源代码中看得到",
                 "不用的标签直接删掉");
}

TextChecker::InnerUse PageTextChecker::InnerUseOf(const ReadTag&) const {
    const TagInfo* entry = entry_;  // OnKeptTag looked the tag up just before
    if (!entry) return InnerUse::Ignored;  // an unknown tag outputs nothing
    // Inner texts read for [field:] tags are printed once per record, with
    // any {/dede:...} in them as plain text; those read as pages are checked
    // as pages.
    switch (InnerTextUseOf(*entry)) {
        case InnerTextUse::FieldTags: return InnerUse::PrintedAsText;
        case InnerTextUse::Page: return ReadAgainAs(InnerTextUse::Page, depth_) ? InnerUse::ReadAgain : InnerUse::Ignored;
        case InnerTextUse::NotRead: return InnerUse::Ignored;
    }
    return InnerUse::Ignored;
}

void PageTextChecker::OnKeptTag(const ReadTag& tag) {
    const std::span<const TagInfo> entries = FindTag(tag.reading.name);
    entry_ = entries.empty() ? nullptr : &entries.front();
    CheckWrittenAttributes(context_, tag, syntax_);
    CheckTemplateTag(context_, tag, entries);
    CheckCommentedOut(tag);
    const TagInfo* entry = entry_;
    if (!entry || tag.inner.begin == tag.inner.end) return;
    const std::optional<NestedText> nested = ReadAgainAs(InnerTextUseOf(*entry), depth_);
    if (!nested) return;
    if (nested->syntax == &kFieldTags) {
        const std::string_view target = entry->aliasOf.empty() ? entry->name : entry->aliasOf;
        FieldTextChecker(context_, tag.inner, target, AddedFields(tag)).Run();
    } else {
        PageTextChecker(context_, tag.inner, nested->depth).Run();
    }
}

FieldTextChecker::FieldTextChecker(CheckContext& context, ByteRange text, std::string_view block,
                                   std::vector<std::string> addedFields)
    : TextChecker(context, kFieldTags, text),
      block_(block),
      fields_(FindFieldSets(block)),
      addedFields_(std::move(addedFields)) {}

void FieldTextChecker::OnKeptTag(const ReadTag& tag) {
    CheckWrittenAttributes(context_, tag, syntax_);
    CheckFieldTag(context_, tag, block_, fields_, addedFields_);
}

}  // namespace zentaro::dedecms
