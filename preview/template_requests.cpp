/*
 * Answers template lookups as JSON lines. AnswerTemplateRequests reads one template path per input
 * line, asks the page source for the page it makes, and writes AnswerLine's JSON for it.
 * AnswerLine gives the page's full address and kind when a page is found, or its message when none
 * is. ServingLine writes the first line, which holds the server's address.
 */
#include "preview/template_requests.h"

#include <nlohmann/json.hpp>

namespace zentaro::preview {
namespace {

using Json = nlohmann::json;
namespace render = dedecms::render;

std::string_view KindName(render::PageKind kind) {
    switch (kind) {
        case render::PageKind::Index: return "index";
        case render::PageKind::List: return "list";
        case render::PageKind::Article: return "article";
        case render::PageKind::PartView: return "partview";
    }
    // Reached only by a value outside the four named kinds.
    return "index";
}

// dump with error_handler_t::replace puts U+FFFD in place of invalid UTF-8 in a path or
// description, where the default handler would throw.
std::string Line(const Json& answer) { return answer.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string ServingLine(const std::string& address) { return Line(Json{{"address", address}}); }

std::string AnswerLine(const std::string& templatePath, const render::TemplatePage& page, const std::string& address) {
    Json answer = {{"template", templatePath}, {"found", page.found}};
    if (!page.found) {
        answer["message"] = page.description;
        return Line(answer);
    }
    // The address ends in "/"; the page's path starts with one.
    std::string url = address;
    if (url.ends_with('/')) url.pop_back();
    answer["address"] = url + page.path;
    answer["path"] = page.path;
    answer["kind"] = KindName(page.kind);
    answer["included"] = page.included;
    answer["page"] = page.description;
    return Line(answer);
}

void AnswerTemplateRequests(std::istream& in, std::ostream& out, const std::string& address,
                            const TemplatePageSource& pages) {
    std::string line;
    while (std::getline(in, line)) {
        // Drops the '\r' of CRLF input, which would otherwise become part of the path.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Lines of only spaces or tabs get no answer.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        // The line's bytes are read as UTF-8, so a non-ASCII path names the same file on every
        // system.
        const std::filesystem::path file(std::u8string(line.begin(), line.end()));
        // std::endl flushes each answer, so the reading program gets it at once. The echoed
        // template is the line as read, after the '\r' is dropped.
        out << AnswerLine(line, pages(file), address) << std::endl;
    }
}

}  // namespace zentaro::preview
