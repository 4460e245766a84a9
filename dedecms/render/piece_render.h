// A piece of template text (the output box's, a composed tag) rendered as it
// prints on one page of a site: the home page, a channel's list, or a
// document's page. The piece is the page's template, run by the same page
// classes as RenderPage; a piece that cannot stand alone there (attributes
// alone, [field:] tags outside a block, a tag that does not run on that kind
// of page) is not run, and the result says what it needs.
#pragma once

#include "dedecms/render/render_page.h"
#include "dedecms/site/site_database.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms::render {

// The page a piece is shown on.
enum class PiecePage : unsigned char { Home, List, Article };

struct PiecePlace {
    PiecePage page = PiecePage::Home;
    int id = 0;  // List: the channel; Article: the document
    friend bool operator==(const PiecePlace&, const PiecePlace&) = default;
};

struct PieceSettings {
    std::filesystem::path templetsDir;  // the theme, for includes; empty: none
    std::optional<std::int64_t> now;    // Unix time; empty: the current time
};

struct PieceResult {
    enum class Outcome : unsigned char {
        Rendered,    // html is what the page prints for the piece
        NeedsOther,  // the piece does not print here alone; message says what it needs
        NoPage,      // DedeCMS makes no such page (a missing document, …); message says why
    };
    Outcome outcome = Outcome::Rendered;
    std::string html;
    std::string message;  // Chinese, for the designer
    std::vector<RenderNote> notes;
};

// `text` is UTF-8, as the box holds it.
PieceResult RenderPiece(std::string_view text, const PiecePlace& place, site::SiteDatabase& database,
                        const PieceSettings& settings = {});

// "首页", "列表页（栏目 3）", "文章页（文档 12）".
std::string PlaceInWords(const PiecePlace& place);

}  // namespace zentaro::dedecms::render
