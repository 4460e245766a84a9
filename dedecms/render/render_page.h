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
    // A call to a function that is neither PHP's nor DedeCMS's, nor declared
    // in the include folder of a site the template lies in (or to one of
    // DedeCMS's mysql_* stand-ins without its link): true, the page stops
    // there, as PHP's fatal error stops DedeCMS (a page as DedeCMS alone
    // makes it, which `render` prints); false, the value goes on unchanged
    // with a note, since the site may declare the function where the preview
    // cannot see it.
    bool undefinedFunctionsStop = false;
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
