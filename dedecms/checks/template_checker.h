// The two kinds of text a template holds: the page with {dede:...} tags, and
// the inner text of a block, which the block's handler reads again with
// [field:...] tags (or, for a few blocks, as a page of its own).
#pragma once

#include "dedecms/reading/html_comments.h"
#include "dedecms/inventory/inventory.h"
#include "dedecms/checks/text_checker.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zentaro::dedecms {

class PageTextChecker final : public TextChecker {
public:
    PageTextChecker(CheckContext& context, ByteRange text, int depth = 0);

private:
    void OnKeptTag(const ReadTag& tag) override;
    InnerUse InnerUseOf(const ReadTag& tag) const override;
    bool HoldsOver(std::size_t at) override { return comments_ && comments_->Holds(at); }
    void CheckCommentedOut(const ReadTag& tag);

    int depth_;
    const TagInfo* entry_ = nullptr;  // the inventory's entry of the tag last kept
    std::optional<HtmlComments> comments_;  // the page's own text only
    std::size_t lastComment_ = static_cast<std::size_t>(-1);  // the comment last reported
};

class FieldTextChecker final : public TextChecker {
public:
    FieldTextChecker(CheckContext& context, ByteRange text, std::string_view block,
                     std::vector<std::string> addedFields = {});

private:
    void OnKeptTag(const ReadTag& tag) override;
    InnerUse InnerUseOf(const ReadTag&) const override { return InnerUse::Ignored; }

    std::string block_;
    std::span<const FieldSet> fields_;  // what the block provides
    std::vector<std::string> addedFields_;  // and what its addfields selects
};

}  // namespace zentaro::dedecms
