// Checks of one kept tag's attributes: how they are written (D103, D106),
// runphp code the engine refuses (D010), and what DedeCMS knows of the tag
// and its attributes (D101, D102, D104, D107) or, inside a block, of the
// field (D105).
#pragma once

#include "dedecms/inventory/inventory.h"
#include "dedecms/reading/tag_reader.h"
#include "dedecms/checks/check_context.h"

#include <string>
#include <vector>

namespace zentaro::dedecms {

void CheckWrittenAttributes(CheckContext& context, const ReadTag& tag, const TagSyntax& syntax);

// `entries` are the inventory's entries of the tag's name (FindTag).
void CheckTemplateTag(CheckContext& context, const ReadTag& tag, std::span<const TagInfo> entries);

// `block` is the block tag whose inner text holds the field tag, `fields`
// what it provides (FindFieldSets), `addedFields` the names its addfields
// attribute selects besides (lower case).
void CheckFieldTag(CheckContext& context, const ReadTag& tag, std::string_view block,
                   std::span<const FieldSet> fields, std::span<const std::string> addedFields);

// The names listed in a block tag's addfields attribute, lower case.
std::vector<std::string> AddedFields(const ReadTag& block);

// Attributes written alone, to be pasted into a tag not known here
// ("  row='10' titlelen='30'"): how they are written, and whether any tag reads
// them and accepts their values.
void CheckAttributeText(CheckContext& context, std::string_view text);

}  // namespace zentaro::dedecms
