/*
 * Turns a softlinks value into HTML download links. Without MD5 the value comes back unchanged
 * with a note. Otherwise the softconfig row decides: a downtype other than 0 gives one link to
 * download.php's page. Else each link tag is filled into channel_downlinks.htm with its download
 * count, looked up by the link's MD5. When mirrors are enabled, the first local file's path is
 * then repeated on each mirror host.
 */
#include "dedecms/render/download_links.h"

#include "dedecms/render/md5_hex.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/tag_template.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

#include <cctype>
#include <optional>
#include <vector>

namespace zentaro::dedecms::render {
namespace {


bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // prefix must already be lower case, since only the text's bytes are folded.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

std::vector<std::string> Split(std::string_view text, char by) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(by, from);
        // Empty parts are kept, so "a||b" split on '|' gives three parts and an empty text gives
        // one.
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

}  // namespace

bool CanMakeDownloadLinks() { return Md5Hex("").has_value(); }

std::string DownloadLinks(std::string_view value, long long aid, PageContext& context) {
    if (!CanMakeDownloadLinks()) {
        context.Note("warning", "R513", "此版本没有 MD5，软件下载地址按原值输出");
        return std::string(value);
    }
    const Record settings = context.GetOne("SELECT * FROM `#@__softconfig` ");
    const std::string phpUrl(context.Global("cfg_phpurl"));
    if (settings.Text("downtype") != "0") {
        // The links are on a page of their own.
        return Replace(SystemTemplate("channel_downlinkpage.htm", context), "~link~",
                       phpUrl + "/download.php?open=0&aid=" + std::to_string(aid) + "&cid=");
    }
    TagTemplate links(kDedeTags);
    links.LoadText(value, context);
    // A value with no tags at all gives the no-links message instead of an empty list.
    if (links.tags().empty()) return "无链接信息！";
    const std::string each = SystemTemplate("channel_downlinks.htm", context);
    const bool viaScript = PhpInt(settings.Text("gotojump")) == 1;
    auto linkItem = [&](std::string link, std::string_view server) {
        const std::string hash = Md5Hex(link).value_or("");
        // The count is keyed by the hash of the link before the script rewrite below; a missing
        // row shows 0.
        const std::string count(context.GetOne("SELECT downloads FROM `#@__downloads` WHERE hash='" + hash + "' ")
                                    .Text("downloads"));
        if (viaScript) link = phpUrl + "/download.php?open=2&id=" + std::to_string(aid) + "&uhash=" + hash.substr(0, 24);
        return Replace(Replace(Replace(each, "~link~", link), "~server~", server), "~downloads~",
                       count.empty() ? "0" : count);
    };
    std::string out;
    std::optional<std::string> firstLocal;
    for (const TemplateTag& tag : links.tags()) {
        if (tag.name != "link") continue;
        std::string link(TrimPhp(tag.inner));
        const std::string server(TrimPhp(tag.Att("text")));
        const bool local = PhpInt(TrimPhp(tag.Att("islocal"))) == 1;
        // The first local link is remembered before the islocal setting can skip it, so mirrors
        // still get a path when local links themselves are hidden.
        if (!firstLocal && local) firstLocal = link;
        if (local && PhpInt(settings.Text("islocal")) != 1) continue;
        if (!StartsWithNoCase(link, "http://") && !StartsWithNoCase(link, "thunder://") &&
            !StartsWithNoCase(link, "ftp://") && !StartsWithNoCase(link, "flashget://")) {
            // A link with none of these schemes is taken as a path on the main site, e.g.
            // "/uploads/a.zip" is put after cfg_mainsite.
            link = std::string(context.Global("cfg_mainsite")) + link;
        }
        out += linkItem(link, server);
    }
    // The mirrors: the first local file on each mirror's host.
    const std::string sites(settings.Text("sites"));
    if (PhpInt(settings.Text("ismoresite")) == 1 && PhpInt(settings.Text("moresitedo")) == 1 &&
        !TrimPhp(sites).empty() && firstLocal) {
        std::string path = *firstLocal;
        if (StartsWithNoCase(path, "http://")) {
            const std::size_t slash = path.find('/', 7);
            path = slash == std::string::npos ? path : path.substr(slash);
        }
        std::string lines;
        // Carriage returns become newlines and runs of newlines collapse, so "a\r\nb" becomes
        // "a\nb".
        for (char c : TrimPhp(sites)) {
            if (c == '\r') c = '\n';
            if (c == '\n' && !lines.empty() && lines.back() == '\n') continue;
            lines += c;
        }
        for (const std::string& site : Split(lines, '\n')) {
            if (TrimPhp(site).empty()) continue;
            const std::vector<std::string> parts = Split(site, '|');
            // Split returns at least one part, so parts[0] exists; a line without '|' gets an
            // empty server name.
            std::string host = parts[0];
            // One trailing slash is dropped because the path already starts with one.
            if (!host.empty() && host.back() == '/') host.pop_back();
            out += linkItem(std::string(TrimPhp(host)) + path, parts.size() > 1 ? parts[1] : std::string());
        }
    }
    return out;
}

}  // namespace zentaro::dedecms::render
