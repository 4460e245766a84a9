/*
 * Makes the preview server's own HTML pages: one for a path with nothing behind it, one for a path
 * DedeCMS writes no page for, and one for a page whose rendering failed. Each wraps its Chinese
 * text in one fixed document with an inline stylesheet, and passes every path, reason and detail
 * through HtmlEscaped first, so that a '<' in them shows as text.
 */
#include "preview/status_pages.h"

namespace zentaro::preview {
namespace {

constexpr std::string_view kStyle =
    "<style>body{font:15px/1.6 system-ui,sans-serif;margin:40px;color:#222}"
    "h1{font-size:20px}pre{background:#f4f4f4;padding:12px;white-space:pre-wrap;word-break:break-all}</style>";

// The title and body go in as they are, so callers must escape any text that varies.
std::string Page(std::string_view title, std::string_view body) {
    std::string page = "<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>";
    page += title;
    page += "</title>";
    page += kStyle;
    page += "</head><body>";
    page += body;
    page += "</body></html>\n";
    return page;
}

}  // namespace

// Works byte by byte: the bytes of multi-byte UTF-8 characters are never these five ASCII ones, so
// they pass through unchanged. For example, "a<b&c" becomes "a&lt;b&amp;c".
std::string HtmlEscaped(std::string_view text) {
    std::string escaped;
    // The reserve covers text with nothing to escape; each escape grows the string past it.
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string NotFoundPage(std::string_view path) {
    return Page("404 找不到页面",
                "<h1>404 找不到页面</h1><p>这个地址没有页面，主题文件夹和站点的图片、附件文件夹里也没有这个文件：</p><pre>" +
                    HtmlEscaped(path) + "</pre>");
}

std::string NoPageHere(std::string_view path, std::string_view reason) {
    return Page("404 DedeCMS 不生成这个页面",
                "<h1>404 DedeCMS 不生成这个页面</h1><p>生成HTML时，DedeCMS 不会在这个地址写出页面：</p><pre>" +
                    HtmlEscaped(path) + "</pre><p>原因：</p><pre>" + HtmlEscaped(reason) + "</pre>");
}

std::string ErrorPage(std::string_view path, std::string_view detail) {
    return Page("500 预览出错",
                "<h1>500 预览无法生成这个页面</h1><p>生成下面这个地址的页面时出了错。预览服务器仍在运行；"
                "改好模板或数据后保存，页面会自动重新加载。</p><pre>" +
                    HtmlEscaped(path) + "</pre><p>技术细节：</p><pre>" + HtmlEscaped(detail) + "</pre>");
}

}  // namespace zentaro::preview
