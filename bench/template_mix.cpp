/*
 * Builds a benchmark text of an exact byte size out of generated template pages, so the same seed
 * and size give the same bytes. GenerateTemplateMix seeds one Dice and hands it, with a scratch
 * string, to a PageWriter. Each Page call draws the page kind and all its varying parts from that
 * one shared engine and appends the markup to the scratch string. Whole pages are copied into the
 * result while they fit. Because every draw advances the same engine, adding, removing or
 * reordering any draw or pool entry changes all later bytes for a given seed.
 */
#include "template_mix.h"

#include <algorithm>
#include <random>
#include <string_view>

namespace zentaro::bench {
namespace {

// Pools for Dice::Pick, each entry drawn with equal chance apart from the modulo bias of Below;
// changing an entry count changes every later draw for the same seed.
constexpr std::string_view kSentences[] = {
    "本站提供最新的行业资讯和产品动态，欢迎关注。",
    "我们专注于网站建设、模板设计与内容管理系统的二次开发。",
    "公司成立于二〇〇八年，服务过数百家企业客户。",
    "点击下方链接查看更多精彩内容。",
    "版权所有，未经许可不得转载本站任何内容。",
    "联系电话：010-12345678，电子邮箱：service@example.com",
    "热门推荐：春季新品上市，全场八折优惠。",
    "如有疑问，请在工作日九点至十八点之间联系客服。",
};

constexpr std::string_view kChannelNames[] = {"新闻中心", "产品展示", "关于我们", "案例欣赏", "技术支持", "联系我们"};

// The empty first entry gives an arclist tag with no flag attribute; the others follow the closing
// quote of orderby directly, hence their leading space.
constexpr std::string_view kArclistFlags[] = {"", " flag='c'", " flag='h'", " flag='p'", " flag='c,p'"};

constexpr std::string_view kOrderBy[] = {"pubdate", "click", "sortrank", "id", "rand"};

// Deterministic on every platform: std::mt19937's output is fixed by the
// standard, while the standard distributions are not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    // Maps one raw 32-bit engine output into [0, n) by modulo, so n must not be zero; e.g. an
    // output of 10 with n = 3 gives 1.
    std::size_t Below(std::size_t n) { return engine_() % n; }
    bool OneIn(std::size_t n) { return Below(n) == 0; }
    // N is deduced from the array type, so only true arrays are accepted and the index stays in
    // range.
    template <typename T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }

private:
    std::mt19937 engine_;
};

class PageWriter {
public:
    // Holds references only, so the string and the dice must outlive the writer; nothing here
    // clears the string, and each method only appends to it.
    PageWriter(std::string& out, Dice& dice) : out_(out), dice_(dice) {}

    void Page() {
        // One draw picks the kind: 0 gives a home page, 1 a list page, and 2 an article page, each
        // about a third of the time.
        switch (dice_.Below(3)) {
            case 0: HomePage(); break;
            case 1: ListPage(); break;
            default: ArticlePage(); break;
        }
    }

private:
    void Put(std::string_view text) { out_.append(text); }
    void PutNumber(std::size_t n) { out_.append(std::to_string(n)); }
    void Paragraph() {
        Put("<p>");
        // Below(3) gives 0 to 2, so each paragraph holds 1 to 3 sentences.
        for (std::size_t i = 1 + dice_.Below(3); i > 0; --i) Put(dice_.Pick(kSentences));
        Put("</p>\n");
    }

    void Head(std::string_view title) {
        Put("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
        Put(title);
        Put("_{dede:global.cfg_webname/}</title>\n<meta name=\"keywords\" content=\"{dede:field.keywords/}\">\n");
        // Fault: the description without its slash reads on to the next "/}".
        if (dice_.OneIn(25)) Put("<meta name=\"description\" content=\"{dede:field.description}\">\n");
        else Put("<meta name=\"description\" content=\"{dede:field.description function='html2text(@me)'/}\">\n");
        Put("<link href=\"{dede:global.cfg_templets_skin/}/style/dedecms.css\" rel=\"stylesheet\" media=\"screen\" type=\"text/css\">\n"
            "<script language=\"javascript\" type=\"text/javascript\" src=\"{dede:global.cfg_cmsurl/}/include/dedeajax2.js\"></script>\n"
            "</head>\n<body>\n");
    }

    void Navigation() {
        Put("<div class=\"header\">\n<div class=\"top w960 center\">\n<div class=\"title\"><h1><a href=\"{dede:global.cfg_cmsurl/}/\">"
            "<img src=\"{dede:global.cfg_templeturl/}/default/images/logo.gif\" alt=\"{dede:global.cfg_webname/}\"></a></h1></div>\n"
            "</div>\n<div class=\"nav\">\n<ul>\n<li><a href=\"{dede:global.cfg_cmsurl/}/\">主页</a></li>\n"
            "{dede:channel type='top' row='");
        // The channel row count falls in 6 to 10.
        PutNumber(6 + dice_.Below(5));
        Put("' currentstyle=\"<li class='hover'><a href='~typelink~' ~rel~><span>~typename~</span></a></li>\"}\n"
            "<li><a href='[field:typeurl/]' [field:rel/]><span>[field:typename/]</span></a></li>\n{/dede:channel}\n"
            "</ul>\n</div>\n</div>\n");
    }

    void Arclist() {
        Put("<div class=\"box\">\n<dl class=\"tbox\"><dt><strong>");
        Put(dice_.Pick(kChannelNames));
        Put("</strong></dt>\n<dd>\n<ul class=\"d1 ico3\">\n{dede:arclist row='");
        // The draws give rows 5 to 14, titlelen 30 to 59 and typeid 1 to 40, in this order, before
        // orderby and the flag are picked.
        PutNumber(5 + dice_.Below(10));
        Put("' titlelen='");
        PutNumber(30 + dice_.Below(30));
        Put("' typeid='");
        PutNumber(1 + dice_.Below(40));
        Put("' orderby='");
        Put(dice_.Pick(kOrderBy));
        Put("'");
        Put(dice_.Pick(kArclistFlags));
        Put("}\n<li><span>[field:pubdate function=\"MyDate('Y-m-d',@me)\"/]</span>"
            "<a href=\"[field:arcurl/]\" title=\"[field:fulltitle/]\">[field:title/]</a>"
            "<small>[field:click/] 次浏览</small></li>\n");
        // Fault: a "/}" in a script inside the block ends the block early.
        if (dice_.OneIn(30)) Put("<script>var closing = /}/g;</script>\n");
        Put("{/dede:arclist}\n</ul>\n</dd>\n</dl>\n</div>\n");
    }

    void Footer() {
        Put("<div class=\"footer w960 center mt1 clear\">\n<div class=\"footer_left\"></div>\n<div class=\"footer_body\">\n"
            "<p class=\"powered\">{dede:global.cfg_powerby/}</p>\n<div class=\"copyright\">{dede:global.cfg_beian/}</div>\n"
            "{dede:flink row='24' type='text' titlelen='24'/}\n</div>\n</div>\n"
            "<script type=\"text/javascript\">\n"
            "function stripBraces(s){ return s.replace(/}/g, '').replace(/{/g, ''); }\n"
            "var counter = document.getElementById('counter'); if (counter) { counter.innerHTML = 0; }\n"
            "</script>\n</body>\n</html>\n");
    }

    void HomePage() {
        Head("{dede:global.cfg_indexname/}");
        Navigation();
        Put("<div class=\"w960 center clear mt1\">\n");
        // Two to five pairs of a list box and a paragraph.
        for (std::size_t i = 2 + dice_.Below(4); i > 0; --i) {
            Arclist();
            Paragraph();
        }
        Put("{dede:myad name='indexbanner'/}\n</div>\n");
        Footer();
    }

    void ListPage() {
        Head("{dede:field.title/}");
        Navigation();
        Put("<div class=\"place\"><strong>当前位置:</strong> {dede:field name='position'/}</div>\n"
            "<div class=\"listbox\">\n<ul class=\"e2\">\n{dede:list pagesize='");
        // The page size falls in 10 to 29.
        PutNumber(10 + dice_.Below(20));
        Put("' titlelen='60'}\n<li><a href='[field:arcurl/]' class=\"preview\"><img src='[field:litpic/]'/></a>"
            "<a href=\"[field:arcurl/]\" class=\"title\">[field:title/]</a>"
            "<span class=\"info\"><small>日期：</small>[field:pubdate function=\"GetDateTimeMK(@me)\"/]"
            "<small>点击：</small>[field:click/]</span>"
            "<p class=\"intro\">[field:description function='cn_substr(@me,120)'/]...</p></li>\n");
        // Fault: a closing tag with a space is no closing tag.
        Put(dice_.OneIn(25) ? "{/dede:list }\n" : "{/dede:list}\n");
        Put("</ul>\n</div>\n<div class=\"dede_pages\">\n<ul class=\"pagelist\">\n"
            "{dede:pagelist listitem=\"info,index,end,pre,next,pageno\" listsize=\"5\"/}\n</ul>\n</div>\n");
        Arclist();
        Footer();
    }

    void ArticlePage() {
        Head("{dede:field.title/}");
        Navigation();
        Put("<div class=\"viewbox\">\n<div class=\"title\"><h2>{dede:field.title/}</h2></div>\n"
            "<div class=\"info\"><small>时间:</small>{dede:field.pubdate function=\"MyDate('Y-m-d H:i',@me)\"/}"
            "<small>来源:</small>{dede:field.source/}<small>作者:</small>{dede:field.writer/}"
            "<small>点击:</small><script src=\"{dede:field name='phpurl'/}/count.php?view=yes&aid={dede:field name='id'/}&mid={dede:field name='mid'/}\" "
            "type='text/javascript' language=\"javascript\"></script>次</div>\n"
            "<div class=\"content\">\n<table width='100%'><tr><td>\n{dede:field.body/}\n</td></tr></table>\n</div>\n");
        // One to four paragraphs after the body.
        for (std::size_t i = 1 + dice_.Below(4); i > 0; --i) Paragraph();
        Put("<div class=\"handle\"><div class=\"context\"><ul>{dede:prenext get='pre'/}<br />{dede:prenext get='next'/}</ul></div></div>\n"
            "{dede:likearticle row='6' titlelen='40'}\n<li><a href=\"[field:arcurl/]\">[field:title/]</a></li>\n{/dede:likearticle}\n</div>\n");
        Arclist();
        Footer();
    }

    std::string& out_;
    Dice& dice_;
};

}  // namespace

// With bytes equal to zero, the first page already fails the size test, the filler loop never
// runs, and the result is empty.
std::string GenerateTemplateMix(std::size_t bytes, std::uint32_t seed) {
    Dice dice(seed);
    std::string mix;
    mix.reserve(bytes);
    std::string page;
    // The writer appends into page, not mix, so a page that turns out too large can be dropped
    // whole instead of being cut.
    PageWriter writer(page, dice);
    for (;;) {
        // Needed because the writer only appends; without it each page would repeat the ones
        // before it.
        page.clear();
        writer.Page();
        // The loop stops at the first page that overflows, even if a later, smaller page would
        // fit. The gap is then closed with whole copies of the filler and a final prefix, so the
        // result is exactly bytes long.
        if (mix.size() + page.size() > bytes) break;
        mix.append(page);
    }
    // ASCII only, so that a cut anywhere keeps the text valid UTF-8.
    constexpr std::string_view kFiller = "<div class=\"spacer\"><!-- layout filler --></div>\n";
    while (mix.size() < bytes) mix.append(kFiller.substr(0, std::min(kFiller.size(), bytes - mix.size())));
    return mix;
}

}  // namespace zentaro::bench
