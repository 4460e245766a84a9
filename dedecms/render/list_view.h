#pragma once
// DedeCMS's ListView: a channel's page. A list channel gives page N of its
// documents ({dede:list}, {dede:pagelist}); a cover or single page
// (ispart=1) gives its cover, read as a part of the channel. DedeCMS makes
// no page for an external link, a dynamic-only channel in static mode, or a
// page past the last: PageStopped says why.

#include <string>

namespace zentaro::dedecms::render {

class PageContext;

std::string RenderListView(PageContext& context);

}  // namespace zentaro::dedecms::render
