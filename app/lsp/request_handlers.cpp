/*
 * Only completion and documentLink get an answer, an empty array; every other method, hover and
 * definition included, gets null.
 */
#include "request_handlers.h"

namespace zentaro::lsp {

Position PositionOf(const Json& position) {
    return {position.at("line").get<std::size_t>(), position.at("character").get<std::size_t>()};
}

Json AnswerAboutText(const std::string& method, const Json&, const TextDocument&, const std::string&,
                     PositionEncoding) {
    if (method == "textDocument/completion" || method == "textDocument/documentLink") return Json::array();
    return nullptr;
}

}  // namespace zentaro::lsp
