// The requests answered from the document's text alone: hover, completion,
// document links and definition.
#pragma once

#include "json_rpc.h"
#include "text_document.h"

#include <string>

namespace zentaro::lsp {

// `method` is one of textDocument/hover, completion, documentLink or
// definition; `path` the document's file (empty when it has none).
Json AnswerAboutText(const std::string& method, const Json& params, const TextDocument& document,
                     const std::string& path, PositionEncoding encoding);

Position PositionOf(const Json& position);

}  // namespace zentaro::lsp
