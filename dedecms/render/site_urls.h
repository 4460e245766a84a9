#pragma once
// Where DedeCMS puts a channel's and a document's static pages, and the links
// its pages print to them. The rules are DedeCMS's: a channel's folder
// ({cmspath} in typedir), its list pages (namerule2), a document's file
// (namerule with {typedir} {Y} {M} {D} {timestamp} {aid} {cc} {pinyin} {py},
// or its own file name), the dynamic address of a document DedeCMS makes no
// file for, and the whole-site address when several sites share the data.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zentaro::dedecms::render {

// The site settings links depend on, as DedeCMS derives them from the
// sysconfig table at start-up.
struct UrlSettings {
    std::string cmspath;         // cfg_cmspath, normalised: "" or "/dir"
    std::string basehost;        // cfg_basehost
    bool multiSite = false;      // cfg_multi_site == 'Y': links carry the host
    bool rewrite = false;        // cfg_rewrite == 'Y': /plus/view-<aid>-1.html
    std::string arcdir = "/a";   // cfg_arcdir: documents of channels without a folder
    bool arcDirname = true;      // cfg_arc_dirname == 'Y': ".../index.html" links end in "/"
    bool typedirDefault = true;  // cfg_typedir_df == 'Y': a channel's link is its folder
    std::int64_t cliTimeHours = 8;  // cfg_cli_time: the site's hours from UTC

    // Reads the settings from the site's cfg_* values (nullopt = not set).
    static UrlSettings From(const std::function<std::optional<std::string>(std::string_view)>& setting);

    std::string MainSite() const { return multiSite ? basehost : std::string(); }  // cfg_mainsite
    std::string PlusDir() const { return cmspath + "/plus"; }                       // cfg_plus_dir
    std::string PhpUrl() const { return MainSite() + PlusDir(); }                   // cfg_phpurl
    std::string SpecialDir() const { return cmspath + "/special"; }                 // cfg_special
};

// A channel as its row in arctype gives it (values as the database holds them).
struct ChannelPlace {
    std::int64_t id = 0;
    std::string typedir;         // "{cmspath}/a/news", or an address for an external link
    int isdefault = 1;           // 1: folder index, 0: list_…_1 / defaultname, -1: dynamic only
    std::string defaultname = "index.html";
    int ispart = 0;              // 0 list, 1 cover or single page, 2 external link
    std::string namerule2;       // list pages: {typedir} {tid} {page}
    int moresite = 0;
    std::string siteurl, sitepath;
};

// A document as its row in archives (and its channel's row) give it.
struct DocumentPlace {
    std::int64_t aid = 0;
    std::int64_t typeId = 0;
    std::int64_t timeTag = 0;    // senddate: the date in the file's path
    std::string title;           // for {pinyin} and {py}
    int ismake = 1;              // -1: a redirect, no static page
    int arcrank = 0;             // not 0: pending or members only, no static page
    std::string namerule;        // the channel's; empty: a special topic's fixed rule
    std::string typedir;         // the channel's
    double money = 0;            // above 0: paid, no static page
    std::string filename;        // the document's own file name, if any
    int moresite = 0;
    std::string siteurl, sitepath;
};

// A title's pinyin ({pinyin}: whole syllables, {py}: initials), which needs
// DedeCMS's pinyin table; without it those rules cannot be followed.
using PinyinOf = std::function<std::optional<std::string>(std::string_view title, bool initials)>;

// MfTypedir: {cmspath} replaced and runs of "/" made one; addresses kept.
std::string ChannelFolder(std::string_view typedir, const UrlSettings&);

// Whether DedeCMS makes a static file for the document (else its link is
// the dynamic view.php address).
bool HasStaticPage(const DocumentPlace&);

// GetFileName: the document's page from the site's root ("/a/news/2024/0525/60.html"),
// or its dynamic address. `unfollowed` (if given) is set when the rule asked
// for pinyin that `pinyin` could not give.
std::string DocumentFile(const DocumentPlace&, const UrlSettings&, const PinyinOf& pinyin = {},
                         bool* unfollowed = nullptr);
// GetFileUrl: the link pages print to the document.
std::string DocumentUrl(const DocumentPlace&, const UrlSettings&, const PinyinOf& pinyin = {},
                        bool* unfollowed = nullptr);
// Page `page` (from 1) of a document whose first page is `firstPage`
// ("/a/x/59.html" → "/a/x/59_2.html"), as a body split into pages is written.
std::string DocumentPageFile(std::string_view firstPage, int page);

// GetTypeUrl: the link pages print to the channel.
std::string ChannelUrl(const ChannelPlace&, const UrlSettings&);
// The file of list page `page` of a list channel, from the site's root
// ("/a/news/list_1_2.html").
std::string ListPageFile(const ChannelPlace&, int page, const UrlSettings&);
// The file of a cover or single page, and the index a list channel with
// isdefault=1 also writes (its first page under the channel's default name).
std::string ChannelIndexFile(const ChannelPlace&, const UrlSettings&);

}  // namespace zentaro::dedecms::render
