#pragma once
// DedeCMS's Archives: a document's page. Its fields come from archives and
// its model's add-on table; a body split with #p#title#e# gives one page per
// part, linked by {dede:pagebreak/}; {dede:prenext} links the documents
// before and after it in its channel. DedeCMS makes no static page for a
// redirect, a pending, paid or members-only document, nor a page past the
// last: PageStopped says why.

#include <string>

namespace zentaro::dedecms::render {

class PageContext;

std::string RenderArchiveView(PageContext& context);

}  // namespace zentaro::dedecms::render
