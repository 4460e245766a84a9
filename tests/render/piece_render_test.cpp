// Pieces of template text rendered on a page of the reference site: the
// pages each piece was put on by DedeCMS itself (render.sh with the piece as
// the template), and the pieces that need another place, said so.
#include "render_fixture.h"

#include "dedecms/render/piece_render.h"

namespace zentaro::dedecms::render::testing {
namespace {

// One recorded rendering: the piece's text, the page it is put on, and the bytes DedeCMS printed
// there. An empty place, {}, takes PiecePlace's defaults, which the list_on_home case also uses.
struct PieceCase {
    const char* name;
    std::string_view piece;
    PiecePlace place;
    // Compared byte for byte with the rendered html, so the \r\n after each arclist row must match
    // exactly, while the channel and list rows here print none.
    std::string_view expected;  // what DedeCMS printed
};

// gtest finds this through argument lookup, so a failing case is shown by its name rather than as
// the raw bytes of the struct.
void PrintTo(const PieceCase& c, std::ostream* out) { *out << c.name; }

// The same theme folder and fixed clock as OracleRequest, so anything the piece dates against
// "now" prints what the recorded run printed.
PieceSettings OracleSettings() { return {kRenderTests / "themes" / "default", kOracleNow}; }

class RenderedPiece : public ::testing::TestWithParam<PieceCase> {};

// Renders against OracleSite(), which imports site.sql only on its first call and shares that
// database with every later case. The result's message is printed when the piece was not rendered.
TEST_P(RenderedPiece, PrintsWhatDedeCmsPrints) {
    const PieceCase& c = GetParam();
    const PieceResult result = RenderPiece(c.piece, c.place, OracleSite(), OracleSettings());
    EXPECT_EQ(result.outcome, PieceResult::Outcome::Rendered) << result.message;
    EXPECT_EQ(result.html, c.expected);
}

// A place is a page kind and a number: {PiecePage::List, 2} is the list of channel 2, whose
// position trail ends at /a/news/company/, and {PiecePage::Article, 1} is document 1.
const PieceCase kRenderedPieces[] = {
    {"arclist_titles_cut", "{dede:arclist row='5' titlelen='24'}<li>[field:title/]</li>{/dede:arclist}", {},
     "<li>示例科技发布2024年产</li>\r\n<li>表单验证的用户体验</li>\r\n<li>示例科技公益图书角</li>\r\n"
     "<li>网站建设入门专题</li>\r\n<li><strong>本站年度内容盘点与</strong></li>\r\n"},
    {"top_channels", "{dede:channel type='top' row='3'}<a href='[field:typeurl/]'>[field:typename/]</a>{/dede:channel}", {},
     "<a href='/a/news/'>新闻中心</a><a href='/a/products/'>产品中心</a><a href='/a/tech/'>技术文章</a>"},
    {"site_name", "{dede:global.cfg_webname/}", {}, "示例站点"},
    {"list_of_channel", "{dede:list pagesize='3'}<li>[field:title/]</li>{/dede:list}", {PiecePage::List, 2},
     "<li>示例科技发布2024年产品路线图</li><li>示例科技公益图书角落成</li><li>产品团队开展用户体验调研活动</li>"},
    {"channel_fields", "{dede:field.typename/}|{dede:field.position/}", {PiecePage::List, 2},
     "公司动态|<a href='http://www.example.com/'>主页</a> > <a href='/a/news/'>新闻中心</a> > "
     "<a href='/a/news/company/'>公司动态</a> > "},
    {"document_title", "<h1>{dede:field.title/}</h1>", {PiecePage::Article, 1}, "<h1>示例科技与多所高校达成合作</h1>"},
    {"previous_document", "{dede:prenext get='pre'/}", {PiecePage::Article, 2}, "上一篇：没有了 "},
    // A start tag without its end: DedeCMS stops reading there and prints the rest.
    {"start_tag_alone", "{dede:arclist row='2' titlelen='24'}<li>[field:title/]</li>", {},
     "{dede:arclist row='2' titlelen='24'}<li>[field:title/]</li>"},
};
// Each case's name becomes its test name, so names must stay unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Oracle, RenderedPiece, ::testing::ValuesIn(kRenderedPieces),
                         [](const auto& info) { return std::string(info.param.name); });

// A piece that cannot be rendered where it was put. The said text must appear somewhere in the
// message, which names the place or tag the piece needs.
struct UnplacedCase {
    const char* name;
    std::string_view piece;
    PiecePlace place;
    std::string_view said;  // a part of the message: what the piece needs
};

void PrintTo(const UnplacedCase& c, std::ostream* out) { *out << c.name; }

class UnplacedPiece : public ::testing::TestWithParam<UnplacedCase> {};

// Besides the NeedsOther outcome, nothing is printed: the html stays empty rather than holding a
// partial rendering.
TEST_P(UnplacedPiece, SaysWhatItNeeds) {
    const UnplacedCase& c = GetParam();
    const PieceResult result = RenderPiece(c.piece, c.place, OracleSite(), OracleSettings());
    EXPECT_EQ(result.outcome, PieceResult::Outcome::NeedsOther);
    EXPECT_TRUE(result.html.empty());
    EXPECT_NE(result.message.find(c.said), std::string::npos) << result.message;
}

const UnplacedCase kUnplacedPieces[] = {
    {"list_on_home", "{dede:list pagesize='3'}<li>[field:title/]</li>{/dede:list}", {}, "列表页"},
    {"pagelist_on_article", "{dede:pagelist listsize='4'/}", {PiecePage::Article, 1}, "列表页"},
    {"prenext_on_list", "{dede:prenext get='next'/}", {PiecePage::List, 2}, "内容页"},
    {"field_alone", "<li>[field:title/]</li>", {}, "块标签"},
    {"attributes_alone", "  row='10' titlelen='30'", {}, "属性"},
};
INSTANTIATE_TEST_SUITE_P(Context, UnplacedPiece, ::testing::ValuesIn(kUnplacedPieces),
                         [](const auto& info) { return std::string(info.param.name); });

// Document 9999 is not in the site, so the place itself has no page. The message names the article
// page and the document number.
TEST(PieceRender, NoPageWhereDedeCmsMakesNone) {
    const PieceResult result = RenderPiece("{dede:field.title/}", {PiecePage::Article, 9999}, OracleSite(), OracleSettings());
    EXPECT_EQ(result.outcome, PieceResult::Outcome::NoPage);
    EXPECT_TRUE(result.html.empty());
    EXPECT_NE(result.message.find("文章页（文档 9999）"), std::string::npos) << result.message;
}

// An empty piece counts as rendered with empty html, unlike the lone field or attribute cases,
// which are refused.
TEST(PieceRender, EmptyPiecePrintsNothing) {
    const PieceResult result = RenderPiece("", {}, OracleSite(), OracleSettings());
    EXPECT_EQ(result.outcome, PieceResult::Outcome::Rendered);
    EXPECT_EQ(result.html, "");
}

}  // namespace
}  // namespace zentaro::dedecms::render::testing
