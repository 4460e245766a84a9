// The requests answered from the document's text alone: hover, completion,
// document links and definition.
#pragma once

#include "lsp/json_rpc.h"
#include "lsp/text_document.h"

#include "dedecms/reading/template_engine.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::lsp {

// What is known of how the engine reads a document.
struct DocumentReading {
    dedecms::TemplateEngine engine = dedecms::TemplateEngine::Page;
    // The ends of the top-level tags of this very text (TopLevelTagEnds),
    // or nothing.
    std::span<const std::size_t> tagEnds;

    // Where the engine's reading stands at or before `offset`: the end of
    // the last tag that ends there, else the start.
    std::size_t ReadFrom(std::size_t offset) const;
};

// `method` is one of textDocument/hover, completion, documentLink or
// definition; `path` the document's file (empty when it has none).
Json AnswerAboutText(const std::string& method, const Json& params, const TextDocument& document,
                     const std::string& path, const DocumentReading& reading, PositionEncoding encoding);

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
