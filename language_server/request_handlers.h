// The requests answered from the document's text alone: hover, completion,
// document links and definition.
#pragma once

#include "lsp/json_rpc.h"
#include "lsp/text_document.h"

#include <string>
#include <string_view>
#include <vector>

namespace zentaro::lsp {

// `method` is one of textDocument/hover, completion, documentLink or
// definition; `path` the document's file (empty when it has none).
Json AnswerAboutText(const std::string& method, const Json& params, const TextDocument& document,
                     const std::string& path, PositionEncoding encoding);

Position PositionOf(const Json& position);

// The file names of the {dede:include filename='...'/} tags, with where each
// name stands (offsets of the text, inside the quotes).
struct IncludeLink {
    std::size_t begin = 0, end = 0;
    std::string filename;
};
std::vector<IncludeLink> IncludeLinks(std::string_view text);

// The file an include names, found as DedeCMS looks: beside the template
// first, then in the templates root (the nearest folder named templets
// above) and its style folders. Empty when there is none.
std::string ResolveInclude(const std::string& documentPath, const std::string& filename);

}  // namespace zentaro::lsp
