// What the preview server asks of whoever makes the pages: a page for a URL,
// and the findings about the files a page was made from. The server knows
// nothing of DedeCMS; the command hands it the renderer and the checker.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::preview {

// Something the designer should see over the page: a finding in a template,
// or a part the preview could not make as DedeCMS would.
struct Note {
    std::string level;  // "error", "warning" or "info"
    std::string code;
    std::string message;
    std::filesystem::path file;
    int line = 0;  // 0: no place in the file
    int column = 0;
};

struct Page {
    int status = 200;
    // A page without a charset in its type is sent with the one its HTML
    // declares, so that a GBK page is read as GBK.
    std::string contentType = "text/html";
    std::string body;  // the bytes as made, never re-encoded
    std::vector<std::filesystem::path> filesRead;  // templates and includes: watched for changes
    std::vector<Note> notes;
};

// The decoded URL path ("/", "/a/news/list_1_2.html") and the raw query
// string. nullopt: not a page, the server looks for a static file instead.
// May throw: the server answers with an error page and goes on. Called
// from the server's threads, several at once when the browser asks for
// several pages.
using PageSource = std::function<std::optional<Page>(std::string_view path, std::string_view query)>;

// The findings about the files a page read, shown with the page's own notes.
// Called as the page source is.
using FindingSource = std::function<std::vector<Note>(const std::vector<std::filesystem::path>& filesRead)>;

}  // namespace zentaro::preview
