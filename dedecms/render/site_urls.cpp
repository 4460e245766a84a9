/*
 * Turns a channel's or document's database values and the site's cfg_* settings into the static
 * file paths and printed links that DedeCMS's naming rules give. UrlSettings::From is read once,
 * and its normalised cmspath feeds ChannelFolder, which every channel folder and document folder
 * goes through. DocumentFile fills a document's naming rule placeholder by placeholder.
 * DocumentUrl and ChannelUrl then pass their result to WithSite, which changes it only when the
 * multi-site setting is on. DocumentPageFile and ListPageFile derive the later pages from a first
 * page or from namerule2.
 */
#include "dedecms/render/site_urls.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdlib>

namespace zentaro::dedecms::render {
namespace {

// Matches are replaced left to right without overlap, and inserted text is not searched again.
// When `from` never occurs, start stays 0 and the string is left untouched without copying.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return;
    }
    std::string out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size()) {
        out.append(text, start, at - start).append(to);
    }
    if (start == 0) {
        return;
    }
    out.append(text, start);
    text = std::move(out);
}

std::string CollapseSlashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '/' || out.empty() || out.back() != '/') {
            out.push_back(c);
        }
    }
    return out;
}

// Only the text's characters are lowered, so the prefix must already be lower case, as "http:" and
// "ftp:" are.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size()
           && std::equal(prefix.begin(), prefix.end(), text.begin(),
                         [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Only ASCII A–Z change; bytes of multibyte characters such as Chinese text pass through
// untouched.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// PHP's dirname() of a path with "/" separators.
std::string PhpDirname(std::string_view path) {
    // Trailing slashes go first, but a lone "/" is kept. "{typedir}/{y}/{m}{d}/{aid}.html" gives
    // "{typedir}/{y}/{m}{d}", "name.html" gives "." and "/x.html" gives "/".
    while (path.size() > 1 && path.back() == '/') {
        path.remove_suffix(1);
    }
    std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return ".";
    }
    std::string_view dir = path.substr(0, slash);
    while (dir.size() > 1 && dir.back() == '/') {
        dir.remove_suffix(1);
    }
    return dir.empty() ? "/" : std::string(dir);
}

// The multi-site address: the sub-site's folder cut off its front (a
// pattern, as DedeCMS writes it into a regular expression; folders are plain
// names in practice), then the host put before a link that has none.
std::string WithSite(std::string url, int moresite, std::string_view siteurl, std::string_view sitepath,
                     const UrlSettings& settings, bool hostTestAnywhere) {
    if (!settings.multiSite) {
        return url;
    }
    std::string host = siteurl.empty() ? settings.basehost : std::string(siteurl);
    std::string folder = ChannelFolder(sitepath, settings);
    // The folder comes from sitepath through ChannelFolder, so "{cmspath}" is resolved first. An
    // empty sitepath gives an empty folder, which matches every url and removes nothing.
    if (moresite == 1 && url.starts_with(folder)) {
        url.erase(0, folder.size());
    }
    bool hasHost = hostTestAnywhere ? url.find("http:") != std::string::npos : url.starts_with("http://");
    return hasHost ? url : host + url;
}

// Keeps the last two decimal digits, zero-padded: 5 gives "05", 12 gives "12".
std::string TwoDigits(unsigned n) {
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// dd2char: pairs of digits that are a letter's code become the letter.
std::string DigitsToLetters(std::string_view digits) {
    // A digit pair is taken when its value is 65–90 or 97–122. Otherwise one character is copied
    // and the scan moves on by one, so candidate pairs overlap. For example "1231702024" gives
    // "1231F2024": only "70" forms a letter code among the pairs reached. Non-digit bytes, such as
    // those of the no-date year, are copied as they are.
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i + 1 < digits.size() && std::isdigit(static_cast<unsigned char>(digits[i]))
            && std::isdigit(static_cast<unsigned char>(digits[i + 1]))) {
            int n = (digits[i] - '0') * 10 + (digits[i + 1] - '0');
            if ((n > 96 && n < 123) || (n > 64 && n < 91)) {
                out.push_back(static_cast<char>(n));
                ++i;
                continue;
            }
        }
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

UrlSettings UrlSettings::From(const std::function<std::optional<std::string>(std::string_view)>& setting) {
    UrlSettings s;
    auto text = [&](std::string_view name, std::string fallback) { return setting(name).value_or(fallback); };
    // As the start-up code does: one leading "/", none at the end.
    std::string given = text("cfg_cmspath", "");
    // Both "/dede/" and "dede" give "/dede", while "", "/" and "///" leave cmspath empty.
    std::string_view rest = given;
    while (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && rest.back() == '/') {
        rest.remove_suffix(1);
    }
    if (!rest.empty()) {
        s.cmspath.assign(1, '/').append(rest);
    }
    s.basehost = text("cfg_basehost", "");
    // Each flag is on only for exactly "Y"; any other text, "y" included, leaves it off.
    s.multiSite = text("cfg_multi_site", "N") == "Y";
    s.rewrite = text("cfg_rewrite", "N") == "Y";
    s.arcdir = text("cfg_arcdir", "/a");
    s.arcDirname = text("cfg_arc_dirname", "Y") == "Y";
    s.typedirDefault = text("cfg_typedir_df", "Y") == "Y";
    // A number as PHP reads one from text: its leading digits.
    s.cliTimeHours = std::strtoll(text("cfg_cli_time", "8").c_str(), nullptr, 10);
    return s;
}

std::string ChannelFolder(std::string_view typedir, const UrlSettings& settings) {
    // Links to another host (a case-insensitive "http:" or "ftp:") come back unchanged. With
    // cmspath "/dede", "{cmspath}/a/news" becomes "/dede/a/news"; with cmspath empty,
    // "{cmspath}//a/news" becomes "/a/news".
    if (StartsWithNoCase(typedir, "http:") || StartsWithNoCase(typedir, "ftp:")) {
        return std::string(typedir);
    }
    std::string folder(typedir);
    ReplaceAll(folder, "{cmspath}", settings.cmspath);
    return CollapseSlashes(folder);
}

bool HasStaticPage(const DocumentPlace& doc) {
    // A document without a channel has none, unless it has no naming rule
    // either: then the special topics' fixed rule names its file.
    bool channelless = doc.typeId == 0 && !doc.namerule.empty();
    // All four must hold: arcrank 0, not a redirect, not paid, and not a channel-less document
    // that has its own naming rule.
    return doc.arcrank == 0 && doc.ismake != -1 && !channelless && !(doc.money > 0);
}

std::string DocumentFile(const DocumentPlace& doc, const UrlSettings& settings, const PinyinOf& pinyin,
                         bool* unfollowed) {
    if (unfollowed != nullptr) {
        *unfollowed = false;
    }
    // Without a static page the link is dynamic and no placeholder is filled. Aid 60 gives
    // "/plus/view-60-1.html" with rewrite on, and otherwise "/plus/view.php?aid=60" behind
    // MainSite() and cmspath.
    if (!HasStaticPage(doc)) {
        std::string aid = std::to_string(doc.aid);
        return settings.rewrite ? settings.PlusDir() + "/view-" + aid + "-1.html"
                                : settings.PhpUrl() + "/view.php?aid=" + aid;
    }
    std::string rule = doc.namerule.empty() ? settings.SpecialDir() + "/arc-{aid}.html" : doc.namerule;
    // The whole rule is lowered so that {Y}, {M}, {D} and any mixed-case placeholder match the
    // lowercase names below; literal parts of the rule are lowered too.
    rule = Lower(rule);
    // Documents of a channel without a folder go under cmspath plus arcdir, which is "/a" by
    // default.
    std::string folder = doc.typedir.empty() ? settings.cmspath + settings.arcdir : ChannelFolder(doc.typedir, settings);

    std::string year, month, day;
    if (doc.timeTag == 0) {
        year = "暂无";  // GetDateMk's answer for no date: one part, no month or day
    } else {
        using namespace std::chrono;
        // Gives the site's local date. For example, timeTag 57600 (16:00 UTC on 1 January 1970)
        // plus 8 hours falls on 2 January, so {y}, {m} and {d} become "1970", "01" and "02".
        auto local = sys_seconds(seconds(doc.timeTag + settings.cliTimeHours * 3600));
        year_month_day date{floor<days>(local)};
        year = std::to_string(static_cast<int>(date.year()));
        month = TwoDigits(static_cast<unsigned>(date.month()));
        day = TwoDigits(static_cast<unsigned>(date.day()));
    }
    if (!doc.filename.empty()) {
        // The document's own name keeps the rule's folder and replaces its last part, adding
        // ".html". With filename "about", "{typedir}/{y}/{aid}.html" becomes
        // "{typedir}/{y}/about.html".
        rule = PhpDirname(rule) + "/" + doc.filename + ".html";
    }
    std::string aid = std::to_string(doc.aid);
    // {typedir} goes first, so the later placeholders are also replaced wherever they appear
    // inside the folder text.
    ReplaceAll(rule, "{typedir}", folder);
    ReplaceAll(rule, "{y}", year);
    ReplaceAll(rule, "{m}", month);
    ReplaceAll(rule, "{d}", day);
    ReplaceAll(rule, "{timestamp}", std::to_string(doc.timeTag));
    ReplaceAll(rule, "{aid}", aid);
    // {cc} is built from month, day, aid and year, in that order, before the letter conversion.
    ReplaceAll(rule, "{cc}", DigitsToLetters(month + day + aid + year));
    if (rule.find("{p") != std::string::npos) {
        for (bool initials : {false, true}) {
            std::string_view mark = initials ? "{py}" : "{pinyin}";
            if (rule.find(mark) == std::string::npos) {
                continue;
            }
            // With no pinyin function, or when it gives nothing, the mark still becomes "_"
            // followed by the aid, and `unfollowed` records that the rule was not fully followed.
            std::optional<std::string> spelled = pinyin ? pinyin(doc.title, initials) : std::nullopt;
            if (!spelled && unfollowed != nullptr) {
                *unfollowed = true;
            }
            ReplaceAll(rule, mark, spelled.value_or("") + "_" + aid);
        }
    }
    // Exactly one "/" is put in front when the rule has none or one; a rule starting "//" keeps
    // its second slash.
    std::string url = "/" + (rule.starts_with('/') ? rule.substr(1) : rule);
    // With cfg_arc_dirname on, every "index.html" in the path is removed, so "/a/news/index.html"
    // links as "/a/news/".
    if (settings.arcDirname && url.find("index.html") != std::string::npos) {
        ReplaceAll(url, "index.html", "");
    }
    return url;
}

std::string DocumentUrl(const DocumentPlace& doc, const UrlSettings& settings, const PinyinOf& pinyin,
                        bool* unfollowed) {
    // A dynamic address here already starts with basehost through PhpUrl, so when basehost holds
    // "http:" no second host is added.
    return WithSite(DocumentFile(doc, settings, pinyin, unfollowed), doc.moresite, doc.siteurl, doc.sitepath,
                    settings, true);
}

std::string DocumentPageFile(std::string_view firstPage, int page) {
    if (page <= 1) {
        return std::string(firstPage);
    }
    std::size_t slash = firstPage.rfind('/');
    std::size_t dot = firstPage.rfind('.');
    // Page 1 or below returns the first page itself. When the last part has no dot, the number is
    // appended at the end: "/a/x.d/59" with page 2 gives "/a/x.d/59_2".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return std::string(firstPage) + "_" + std::to_string(page);
    }
    return std::string(firstPage.substr(0, dot)) + "_" + std::to_string(page) + std::string(firstPage.substr(dot));
}

std::string ChannelUrl(const ChannelPlace& channel, const UrlSettings& settings) {
    std::string folder = ChannelFolder(channel.typedir, settings);
    std::string url;
    // The cases are tried in this order, so a dynamic-only channel (isdefault -1) gets list.php
    // even when it is an external link. For example, id 9 gives PhpUrl() followed by
    // "/list.php?tid=9".
    if (channel.isdefault == -1) {
        url = settings.PhpUrl() + "/list.php?tid=" + std::to_string(channel.id);
    } else if (channel.ispart == 2) {
        // An external link's folder is returned as it is, without slash collapsing or a site host.
        return folder;
    } else if (channel.isdefault == 0 && channel.ispart == 0) {
        // A list channel that writes no index links to its first list page. With id 1 and folder
        // "/a/news", "{typedir}/list_{tid}_{page}.html" gives "/a/news/list_1_1.html".
        url = channel.namerule2;
        ReplaceAll(url, "{page}", "1");
        ReplaceAll(url, "{tid}", std::to_string(channel.id));
        ReplaceAll(url, "{typedir}", folder);
    } else if (!settings.typedirDefault || channel.isdefault == 0) {
        url = folder + "/" + channel.defaultname;
    } else {
        url = folder + "/";
    }
    if (!url.starts_with("http://")) {
        url = CollapseSlashes(url);
    }
    return WithSite(std::move(url), channel.moresite, channel.siteurl, channel.sitepath, settings, false);
}

std::string ListPageFile(const ChannelPlace& channel, int page, const UrlSettings& settings) {
    // {tid} and {typedir} are replaced before {page}. The "/" put in front merges with the
    // folder's own leading slash, so page 2 of channel 1 in "/a/news" is "/a/news/list_1_2.html".
    std::string file = channel.namerule2;
    ReplaceAll(file, "{tid}", std::to_string(channel.id));
    ReplaceAll(file, "{typedir}", ChannelFolder(channel.typedir, settings));
    ReplaceAll(file, "{page}", std::to_string(page));
    return CollapseSlashes("/" + file);
}

std::string ChannelIndexFile(const ChannelPlace& channel, const UrlSettings& settings) {
    // With folder "/a/news" and defaultname "index.html" this gives "/a/news/index.html"; an empty
    // folder gives "/index.html".
    return CollapseSlashes(ChannelFolder(channel.typedir, settings) + "/" + channel.defaultname);
}

}  // namespace zentaro::dedecms::render
