// A document's place (site_urls.h) from its row in archives and its
// channel's row, as every page that links a document reads them.
#pragma once

#include "dedecms/render/record.h"
#include "dedecms/render/site_urls.h"

namespace zentaro::dedecms::render {

// `channel` gives namerule and typedir; a joined row may be both.
DocumentPlace DocumentPlaceOf(const Record& document, const Record& channel);

}  // namespace zentaro::dedecms::render
