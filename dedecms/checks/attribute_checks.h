// Checks of one kept tag's attributes: how they are written (D103, D106,
// D107's runphp), and what DedeCMS knows of the tag and its attributes
// (D101, D102, D104, D107's php) or, inside a block, of the field (D105).
#pragma once

#include "../tag_reader.h"
#include "check_context.h"

namespace zentaro::dedecms {

void CheckWrittenAttributes(CheckContext& context, const ReadTag& tag, const TagSyntax& syntax);

void CheckTemplateTag(CheckContext& context, const ReadTag& tag);

// `block` is the block tag whose inner text holds the field tag.
void CheckFieldTag(CheckContext& context, const ReadTag& tag, std::string_view block);

}  // namespace zentaro::dedecms
