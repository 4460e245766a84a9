/*
 * Helpers the library tags share: building document and channel URLs from a query row, deciding
 * whether a list loop may go on, giving a document row its derived display fields, and replacing
 * [field:name] marks with PHP-style group references. DressDocumentRow calls DocumentUrlOf and
 * ChannelUrlOf and then sets the title, picture and link fields on the row. ReplaceFieldMark and
 * ReplaceLoopMark differ only in the closing form they accept; both go through ReplaceMark, which
 * hands each match to Expand. The url helpers may add notes to the context but change no other
 * state.
 */
#include "dedecms/render/tags/tag_support.h"

#include "dedecms/render/document_place.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/site_date.h"
#include "dedecms/render/site_urls.h"
#include "dedecms/render/text_rules.h"

#include <algorithm>
#include <cctype>

namespace zentaro::dedecms::render {

namespace {
bool StartsHttp(std::string_view text) {
    if (text.size() < 7) return false;
    for (std::size_t i = 0; i < 7; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != "http://"[i]) return false;
    }
    return true;
}
}  // namespace

// The row supplies both arguments of DocumentPlaceOf, and its multi-site fields then override the
// place's. When DocumentUrl reports a naming rule it could not follow (pinyin), a warning note is
// added and the URL is still returned.
std::string DocumentUrlOf(const Record& r, PageContext& context) {
    DocumentPlace place = DocumentPlaceOf(r, r);
    place.moresite = static_cast<int>(PhpInt(r.Text("moresite")));
    place.siteurl = r.Text("siteurl");
    place.sitepath = r.Text("sitepath");
    bool unfollowed = false;
    std::string url = DocumentUrl(place, context.urls(), {}, &unfollowed);
    if (unfollowed) context.Note("warning", "R405", "文档命名规则用了拼音（{pinyin}/{py}），预览无拼音表，地址与 DedeCMS 不同");
    return url;
}

// idKey names the row field that holds the channel id, for example "typeid" for a document row.
// typedir is mapped through ChannelFolder before the URL is built.
std::string ChannelUrlOf(const Record& r, PageContext& context, std::string_view idKey) {
    ChannelPlace place = ChannelPlaceOf(r, idKey);
    place.typedir = ChannelFolder(place.typedir, context.urls());
    place.moresite = static_cast<int>(PhpInt(r.Text("moresite")));
    place.siteurl = r.Text("siteurl");
    place.sitepath = r.Text("sitepath");
    return ChannelUrl(place, context.urls());
}

// Stops once the rows are used up, but only in a one-column list; with more columns it keeps
// returning true so the remaining cells can be written. Output already past kMaxPageBytes also
// stops the loop and adds an error note.
bool RowsLeft(std::size_t next, std::size_t rows, long long columns, std::size_t printed, PageContext& context) {
    if (next >= rows && columns <= 1) return false;
    if (printed > kMaxPageBytes) {
        context.Note("error", "R103", "列表输出超过 64 MB，已截断");
        return false;
    }
    return true;
}

// Sets the same derived fields on r as the per-record block in LikeArticleTag does, with the
// lengths and picture size taken from look. The fields are info/infos, arcurl/filename, typeurl,
// litpic/picname, stime, typelink, image, imglink, fulltitle, title, textlink and the site URLs.
void DressDocumentRow(Record& r, const DocumentLook& look, PageContext& context) {
    const long long titleLen = look.titleLen;
    const long long infoLen = look.infoLen;
    const std::string& imgWidth = look.imgWidth;
    const std::string& imgHeight = look.imgHeight;
    const std::string cmspath(context.Global("cfg_cmspath"));
    const std::string description(r.Text("description"));
    r.Set("info", CnSubstrUtf8(description, infoLen));
    r.Set("infos", CnSubstrUtf8(description, infoLen));
    if (PhpInt(r.Text("corank")) > 0 && PhpInt(r.Text("arcrank")) == 0) {
        r.Set("arcrank", std::string(r.Text("corank")));
    }
    const std::string url = DocumentUrlOf(r, context);
    r.Set("filename", url);
    r.Set("arcurl", url);
    const std::string typeUrl = ChannelUrlOf(r, context, "typeid");
    r.Set("typeurl", typeUrl);
    std::string litpic(r.Text("litpic"));
    if (litpic == "-" || litpic.empty()) litpic = cmspath + "/images/defaultpic.gif";
    if (!StartsHttp(litpic) && context.Global("cfg_multi_site") == "Y") {
        litpic = std::string(context.Global("cfg_mainsite")) + litpic;
    }
    r.Set("litpic", litpic);
    r.Set("picname", litpic);
    const std::string pubdate(r.Text("pubdate"));
    r.Set("stime", pubdate == "0" ? std::string("暂无") : SiteDate("Y-m-d", PhpInt(pubdate), context));
    r.Set("typelink", "<a href='" + typeUrl + "'>" + std::string(r.Text("typename")) + "</a>");
    std::string alt;
    for (char c : r.Text("title")) {
        if (c != '\'' && c != '>' && c != '<') alt += c;
    }
    const std::string image = "<img src='" + litpic + "' border='0' width='" + imgWidth + "' height='" +
                              imgHeight + "' alt='" + alt + "'>";
    r.Set("image", image);
    r.Set("imglink", "<a href='" + url + "'>" + image + "</a>");
    const std::string fullTitle(r.Text("title"));
    r.Set("fulltitle", fullTitle);
    std::string title = CnSubstrUtf8(fullTitle, titleLen);
    if (!r.Text("color").empty()) title = "<font color='" + std::string(r.Text("color")) + "'>" + title + "</font>";
    if (r.Text("flag").find('b') != std::string_view::npos) title = "<strong>" + title + "</strong>";
    r.Set("title", title);
    r.Set("textlink", "<a href='" + url + "'>" + title + "</a>");
    r.Set("plusurl", std::string(context.Global("cfg_phpurl")));
    r.Set("phpurl", std::string(context.Global("cfg_phpurl")));
    r.Set("memberurl", std::string(context.Global("cfg_memberurl")));
    r.Set("templeturl", std::string(context.Global("cfg_templeturl")));
}

// Replaces every occurrence of from. The search resumes after the inserted text, so a replacement
// that contains from does not loop; for example, Replace("aa","a","ba") gives "baba". An empty
// from returns the text unchanged.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace zentaro::dedecms::render

namespace zentaro::dedecms::render {

namespace {

// The whitespace set PCRE's \s matches in the byte range: space, tab, LF, VT, FF and CR.
bool IsPcreSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The replacement with references to group 0 (the mark) and 1 (what stood
// between the name and ']') put in; other group numbers are empty.
std::string Expand(std::string_view replacement, std::string_view whole, std::string_view group1) {
    std::string out;
    // Only groups 0 and 1 exist; any other group number expands to an empty string.
    const auto group = [&](int n) { return n == 0 ? whole : n == 1 ? group1 : std::string_view(); };
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        const auto digit = [&](std::size_t k) { return k < replacement.size() && replacement[k] >= '0' && replacement[k] <= '9'; };
        // A \N or $N reference takes one or two digits, so "$12" means group 12 and expands to
        // empty.
        if ((c == '\\' || c == '$') && digit(i + 1)) {
            int n = replacement[i + 1] - '0';
            std::size_t k = i + 2;
            if (digit(k)) n = n * 10 + (replacement[k++] - '0');
            out += group(n);
            i = k - 1;
        } else if (c == '$' && i + 1 < replacement.size() && replacement[i + 1] == '{' && digit(i + 2)) {
            std::size_t k = i + 2;
            int n = 0;
            while (digit(k) && k < i + 4) n = n * 10 + (replacement[k++] - '0');
            if (k < replacement.size() && replacement[k] == '}') {
                out += group(n);
                i = k;
            } else {
                out += c;
            }
        } else if (c == '\\' && i + 1 < replacement.size() && replacement[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

namespace {

// Fixed accepts "[field:name]" with any spaces or slashes before ']'. Loop requires at least one
// whitespace and then "/]".
enum class MarkForm { Fixed, Loop };

std::string ReplaceMark(std::string_view text, std::string_view name, std::string_view replacement, MarkForm form);

}  // namespace

// Replaces every "[field:name]" mark, matching the name case-insensitively; "[field:title /]" also
// matches, with group 1 being " /".
std::string ReplaceFieldMark(std::string_view text, std::string_view name, std::string_view replacement) {
    return ReplaceMark(text, name, replacement, MarkForm::Fixed);
}

// Replaces every "[field:name /]" mark; "[field:title/]" does not match because no space comes
// before the slash.
std::string ReplaceLoopMark(std::string_view text, std::string_view name, std::string_view replacement) {
    return ReplaceMark(text, name, replacement, MarkForm::Loop);
}

namespace {

// Finds the next case-insensitive occurrence of "[field:name" and checks its closing for the given
// form. A match is replaced with Expand's result, using the whole mark as group 0 and the text
// between the name and ']' as group 1. Scanning then resumes after the mark. When no further match
// exists, the rest of the text is appended unchanged.
std::string ReplaceMark(std::string_view text, std::string_view name, std::string_view replacement, MarkForm form) {
    const std::string mark = "[field:" + std::string(name);
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t found = std::string_view::npos;
        // A plain byte-by-byte scan. A candidate whose closing does not fit is skipped and the
        // search moves on one byte.
        for (std::size_t k = at; k + mark.size() <= text.size(); ++k) {
            bool same = true;
            for (std::size_t m = 0; m < mark.size() && same; ++m) {
                same = std::tolower(static_cast<unsigned char>(text[k + m])) ==
                       std::tolower(static_cast<unsigned char>(mark[m]));
            }
            if (same) {
                std::size_t e = k + mark.size();
                bool matched = false;
                if (form == MarkForm::Fixed) {
                    while (e < text.size() && (text[e] == '/' || IsPcreSpace(text[e]))) ++e;
                    matched = e < text.size() && text[e] == ']';
                } else {
                    // This set omits '\v', which the Fixed form accepts.
                    while (e < text.size() && (text[e] == '\r' || text[e] == '\n' || text[e] == '\t' ||
                                               text[e] == '\f' || text[e] == ' '))
                        ++e;
                    matched = e > k + mark.size() && e + 1 < text.size() && text[e] == '/' && text[e + 1] == ']';
                    if (matched) ++e;
                }
                if (matched) {
                    found = k;
                    out.append(text.substr(at, k - at));
                    // In the Loop form group 1 stops before the '/', so "[field:title /]" gives
                    // group 1 " ".
                    const std::size_t groupEnd = form == MarkForm::Fixed ? e : e - 1;
                    out += Expand(replacement, text.substr(k, e + 1 - k),
                                  text.substr(k + mark.size(), groupEnd - k - mark.size()));
                    at = e + 1;
                    break;
                }
            }
        }
        if (found == std::string_view::npos) break;
    }
    out.append(text.substr(std::min(at, text.size())));
    return out;
}

}  // namespace

}  // namespace zentaro::dedecms::render
