// Renders a DedeCMS page from a template and a site's data, the bytes that
// DedeCMS 5.7.88's static generation writes.
#pragma once

#include "dedecms/site/site_database.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zentaro::dedecms::render {

enum class PageKind { Index, List, Article, PartView };

struct RenderRequest {
    PageKind kind = PageKind::Index;
    std::filesystem::path templateFile;
    // The template's bytes when they are in no file (a piece being typed):
    // read instead of templateFile, which then only names it in the notes.
    std::optional<std::string> templateText;
    std::filesystem::path templetsDir;  // the theme folder; empty: the template's folder
    std::string style;                  // the theme's name; empty: the theme folder's name
    int typeId = 0;
    int aid = 0;
    int page = 1;
    bool staticMode = true;
    std::optional<std::int64_t> now;  // Unix time; empty: the current time
};

struct RenderNote {
    std::string level;  // "error", "warning" or "info"
    std::string code;
    std::string message;  // Chinese, for the designer
    std::filesystem::path file;
    int line = 0, column = 0;
};

struct RenderResult {
    bool made = false;  // false: DedeCMS makes no page; refusal says why
    std::string page;
    std::string refusal;
    std::vector<RenderNote> notes;
    std::vector<std::filesystem::path> filesRead;
};

RenderResult RenderPage(const RenderRequest& request, site::SiteDatabase& database);

}  // namespace zentaro::dedecms::render
