// The requests answered from the document's text alone: hover, completion,
// document links and definition.
#pragma once

#include "lsp/json_rpc.h"
#include "lsp/text_document.h"

#include "dedecms/reading/template_engine.h"

#include <string>
#include <string_view>
#include <vector>

namespace zentaro::lsp {

// `method` is one of textDocument/hover, completion, documentLink or
// definition; `path` the document's file (empty when it has none); `engine`
// the one that reads it.
Json AnswerAboutText(const std::string& method, const Json& params, const TextDocument& document,
                     const std::string& path, dedecms::TemplateEngine engine, PositionEncoding encoding);

Position PositionOf(const Json& position);

// The {dede:include} tags whose file the engine finds (include_target.h):
// where the name stands (offsets of the text, inside the quotes) and the file.
struct IncludeLink {
    std::size_t begin = 0, end = 0;
    std::string target;
};
std::vector<IncludeLink> IncludeLinks(std::string_view text, const std::string& documentPath,
                                      dedecms::TemplateEngine engine);

}  // namespace zentaro::lsp
