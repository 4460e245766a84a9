#pragma once
// A channel as DedeCMS's TypeLink holds it: its arctype row with its
// model's name, add-on table and kind, and the template names with {style}
// filled in (its position trail: PositionLink in part_view.h).

#include "dedecms/render/record.h"

#include <string>

namespace zentaro::dedecms::render {

class PageContext;

// The channel's row; empty when there is none (or `typeId` is not above 0).
Record LoadChannel(PageContext& context, long long typeId);

// MfTemplet: {style} as the theme's name, runs of "/" made one.
std::string TemplateName(std::string_view name, PageContext& context);

}  // namespace zentaro::dedecms::render
