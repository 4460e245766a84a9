// Answers, for a program that runs the preview for a designer (an editor,
// the window program), which page of the served site a template makes: the
// template's path comes on a line of input, a JSON line goes back with the
// page's address, or why there is none. The end of the input ends the
// preview, so that the preview does not outlive the program that started it.
#pragma once

#include "dedecms/render/template_page.h"

#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace zentaro::preview {

using TemplatePageSource = std::function<dedecms::render::TemplatePage(const std::filesystem::path& templateFile)>;

// The first line: {"address": "http://127.0.0.1:8457/"}.
std::string ServingLine(const std::string& address);

// The answer for one requested template:
// {"template": …, "found": true, "address": "http://127.0.0.1:8457/a/news/",
//  "path": "/a/news/", "kind": "list", "included": false, "page": "栏目 1（新闻中心）的列表页"}
// or {"template": …, "found": false, "message": "…"}.
std::string AnswerLine(const std::string& templatePath, const dedecms::render::TemplatePage& page,
                       const std::string& address);

// Reads paths (UTF-8, one a line) until the input ends, answering each on
// `out` (flushed line by line). Blank lines are skipped.
void AnswerTemplateRequests(std::istream& in, std::ostream& out, const std::string& address,
                            const TemplatePageSource& pages);

}  // namespace zentaro::preview
