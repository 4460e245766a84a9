// The two kinds of text a template holds: the page with {dede:...} tags, and
// the inner text of a block, which the block's handler reads again with
// [field:...] tags (or, for a few blocks, as a page of its own).
#pragma once

#include "../inventory.h"
#include "text_checker.h"

#include <span>

namespace zentaro::dedecms {

class PageTextChecker final : public TextChecker {
public:
    PageTextChecker(CheckContext& context, ByteRange text, int depth = 0);

private:
    void OnKeptTag(const ReadTag& tag) override;
    InnerUse InnerUseOf(const ReadTag& tag) const override;

    int depth_;
    const TagInfo* entry_ = nullptr;  // the inventory's entry of the tag last kept
};

class FieldTextChecker final : public TextChecker {
public:
    FieldTextChecker(CheckContext& context, ByteRange text, std::string_view block);

private:
    void OnKeptTag(const ReadTag& tag) override;
    InnerUse InnerUseOf(const ReadTag&) const override { return InnerUse::Ignored; }

    std::string block_;
    std::span<const FieldSet> fields_;  // what the block provides
};

// Where a template shows it is written for DedeCMS's second template engine
// (member centre and some plus/ pages), or npos.
std::size_t SecondEngineMark(std::string_view file);

}  // namespace zentaro::dedecms
