// A document's and a channel's place (site_urls.h) from their rows, as
// every page that links them reads them.
#pragma once

#include "dedecms/render/record.h"
#include "dedecms/render/site_urls.h"

#include <string_view>

namespace zentaro::dedecms::render {

// `channel` gives namerule and typedir; a joined row may be both.
DocumentPlace DocumentPlaceOf(const Record& document, const Record& channel);

// A channel's place from its row in arctype (its id under `idKey`), the
// sub-site fields left for the caller that follows them.
ChannelPlace ChannelPlaceOf(const Record& channel, std::string_view idKey = "id");

}  // namespace zentaro::dedecms::render
