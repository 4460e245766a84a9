/*
 * Previews a template fragment on a chosen page: the home page, a list page for a channel id, or
 * an article page for a document id. Unplaced first decides from the fragment's tags whether it
 * can print there alone. If it cannot, the result carries that reason and nothing is rendered.
 * Otherwise the fragment becomes the template of an ordinary render request for that page, and the
 * render's notes are passed back with either its HTML or its refusal.
 */
#include "dedecms/render/piece_render.h"

#include "dedecms/pipeline/piece_check.h"
#include "dedecms/reference/tag_reference.h"

namespace zentaro::dedecms::render {
namespace {

// The fallback after the switch covers values outside the enum.
PageKinds KindsOf(PiecePage page) {
    switch (page) {
        case PiecePage::Home: return kIndexPage;
        case PiecePage::List: return kListPage;
        case PiecePage::Article: return kArticlePage;
    }
    return kIndexPage;
}

PageKind PageKindOf(PiecePage page) {
    switch (page) {
        case PiecePage::Home: return PageKind::Index;
        case PiecePage::List: return PageKind::List;
        case PiecePage::Article: return PageKind::Article;
    }
    return PageKind::Index;
}

// Why the piece does not print here alone, or "" when it does.
std::string Unplaced(std::string_view text, const PiecePlace& place) {
    const PieceNeeds needs = NeedsOfPiece(text);
    switch (needs.around) {
        case PieceNeeds::Around::Tag:
            return "这是几个属性，要写进标签里才有结果，单独放在页面上会原样输出";
        case PieceNeeds::Around::Block:
            return "[field:] 标签只在块标签（如 {dede:arclist}…{/dede:arclist}）的内层文字里取值，要放进块标签里才能显示";
        case PieceNeeds::Around::Page:
            break;
    }
    // The place suits the piece when its page kind's bit is among the pages the tags allow.
    if ((needs.pages & KindsOf(place.page)) != 0) return {};
    // Masking with kEveryPage keeps only real page kinds; a result of zero means the tags share no
    // page.
    const PageKinds pages = needs.pages & kEveryPage;
    std::string message = "标签 " + needs.limitingTag + " 在" + PlaceInWords(place) + "上不执行";
    if (pages == 0) return message + "：这些标签没有共同适用的页面，要分开预览";
    return message + "，它要放在" + PagesInWords(pages) + "上：请选择页面类型";
}

}  // namespace

std::string PlaceInWords(const PiecePlace& place) {
    switch (place.page) {
        case PiecePage::Home: return "首页";
        case PiecePage::List: return "列表页（栏目 " + std::to_string(place.id) + "）";
        case PiecePage::Article: return "文章页（文档 " + std::to_string(place.id) + "）";
    }
    return {};
}

PieceResult RenderPiece(std::string_view text, const PiecePlace& place, site::SiteDatabase& database,
                        const PieceSettings& settings) {
    PieceResult result;
    if (std::string why = Unplaced(text, place); !why.empty()) {
        result.outcome = PieceResult::Outcome::NeedsOther;
        result.message = std::move(why);
        return result;
    }
    RenderRequest request;
    request.kind = PageKindOf(place.page);
    request.templateText = std::string(text);
    // Names the piece in notes; the theme folder decides where includes are
    // looked for.
    request.templetsDir = settings.templetsDir;
    request.templateFile = settings.templetsDir / "piece.htm";
    request.now = settings.now;
    // Only the id matching the page kind is set, so a home place's id is ignored.
    if (place.page == PiecePage::List) request.typeId = place.id;
    if (place.page == PiecePage::Article) request.aid = place.id;
    RenderResult page = RenderPage(request, database);
    // Notes are kept even when no page is made.
    result.notes = std::move(page.notes);
    if (!page.made) {
        result.outcome = PieceResult::Outcome::NoPage;
        result.message = PlaceInWords(place) + "：" + page.refusal;
        return result;
    }
    result.html = std::move(page.page);
    return result;
}

}  // namespace zentaro::dedecms::render
