/*
 * Builds the three things the preview server takes from a DedeCMS site database: SitePages answers
 * a URL with the page rendered for it, TemplatePages tells which page a template file makes, and
 * SiteFolders lists the folders served as plain files. The first two take the mutex they are given
 * around every use of the database, so renders and template lookups that share a lock run one at a
 * time. Each of the three first passes the theme folder through ThemeFolder, so "templets/default"
 * and "templets/default/" give the same folder, whose name SiteFolders uses as the style in its
 * URL prefix.
 */
#include "preview/site_pages.h"

#include "dedecms/render/render_page.h"
#include "dedecms/render/site_path.h"
#include "dedecms/render/template_page.h"
#include "dedecms/site/sample_site.h"
#include "dedecms/site/site_settings.h"
#include "preview/content_types.h"
#include "preview/status_pages.h"

#include <mutex>
#include <set>

namespace zentaro::preview {
namespace {

namespace render = dedecms::render;

// Copies a renderer note field by field, keeping the order level, code, message, file, line,
// column.
Note NoteOf(const render::RenderNote& note) {
    return {note.level, note.code, note.message, note.file, note.line, note.column};
}

std::filesystem::path ThemeFolder(const std::filesystem::path& themeDir) {
    std::error_code error;
    // weakly_canonical resolves the part of the path that exists and appends the rest, so a theme
    // folder that is not there still yields a path; on error the path is kept as given.
    std::filesystem::path folder = std::filesystem::weakly_canonical(themeDir, error);
    if (error) folder = themeDir;
    // "templets/default/" names the folder "default" too.
    if (folder.filename().empty()) folder = folder.parent_path();
    return folder;
}

}  // namespace

PageSource SitePages(std::shared_ptr<dedecms::site::SiteDatabase> database, SitePagesOptions options,
                     std::shared_ptr<std::mutex> lock) {
    // Normalized once, then captured by copy, so every request reuses the same folder.
    options.themeDir = ThemeFolder(options.themeDir);
    return [database, options, lock](std::string_view path, std::string_view query) -> std::optional<Page> {
        // Sample pictures are answered before the lock is taken: they come from the built-in
        // sample site, not the database, and the content type follows the path's extension.
        if (options.samplePictures) {
            if (const auto picture = dedecms::site::SampleSitePicture(path)) {
                return Page{200, std::string(ContentTypeOf(std::filesystem::path(std::string(path)))),
                            std::string(*picture), {}, {}};
            }
        }
        // Held for the rest of the request, because both resolving the path and rendering read the
        // one database connection that `lock` guards.
        const std::lock_guard guard(*lock);
        render::RenderRequest defaults;
        defaults.templetsDir = options.themeDir;
        defaults.now = options.now;
        // The query names the page only at DedeCMS's scripts (plus/list.php?tid=…).
        const std::string url = query.empty() ? std::string(path) : std::string(path) + "?" + std::string(query);
        // No request means the URL is none of the site's paths, and the source returns nullopt so
        // that the path is not claimed as a page.
        const std::optional<render::RenderRequest> request = render::ResolveSitePath(url, *database, defaults);
        if (!request) return std::nullopt;
        render::RenderResult result = render::RenderPage(*request, *database);
        Page page;
        // The files read and the notes are kept for a 404 too, so findings on the templates that
        // led to it still reach the page.
        page.filesRead = std::move(result.filesRead);
        for (const render::RenderNote& note : result.notes) page.notes.push_back(NoteOf(note));
        if (result.made) {
            // Status and content type keep Page's defaults here; only the refusal branch sets
            // them.
            page.body = std::move(result.page);
        } else {
            // A path DedeCMS writes no file for: the site answers 404.
            page.status = 404;
            page.contentType = "text/html; charset=utf-8";
            // result.refusal says why DedeCMS would write no file at this path; NoPageHere escapes
            // both it and the path.
            page.body = NoPageHere(path, result.refusal);
        }
        return page;
    };
}

TemplatePageSource TemplatePages(std::shared_ptr<dedecms::site::SiteDatabase> database, SitePagesOptions options,
                                 std::shared_ptr<std::mutex> lock) {
    render::RenderRequest defaults;
    // Normalized here, since options is not captured: only the finder keeps these defaults.
    defaults.templetsDir = ThemeFolder(options.themeDir);
    defaults.now = options.now;
    // One finder serves every call, so what it learns of the site carries over from one template
    // to the next. `database` is captured as well, so the database lives as long as the callback.
    auto finder = std::make_shared<render::TemplatePageFinder>(*database, std::move(defaults), !options.liveData);
    return [database, finder, lock](const std::filesystem::path& templateFile) {
        // The same lock as SitePages when the caller passes the same one, so lookups wait for
        // renders.
        const std::lock_guard guard(*lock);
        return finder->Find(templateFile);
    };
}

std::vector<ServedFolder> SiteFolders(dedecms::site::SiteDatabase& database, const std::filesystem::path& themeDir) {
    dedecms::site::SiteSettings settings = dedecms::site::ReadSiteSettings(database);
    // The derived settings are added before any value is read, since cfg_cmspath and the folders
    // below are looked up from the same settings.
    dedecms::site::AddDerivedSettings(settings);
    const std::string cmspath = settings.Value("cfg_cmspath");
    const std::filesystem::path theme = ThemeFolder(themeDir);
    const std::u8string style = theme.filename().u8string();
    // For example, cfg_templets_dir "/templets" and a theme folder ".../templets/default" give the
    // prefix "/templets/default/", served from the theme folder.
    std::vector<ServedFolder> folders = {
        {settings.Value("cfg_templets_dir") + "/" + std::string(style.begin(), style.end()) + "/", theme}};
    // templets/<style> inside a site: its pictures, as the site's pages link them.
    if (theme.parent_path().filename() == "templets") {
        // The site's root is the folder that holds templets.
        const std::filesystem::path site = theme.parent_path().parent_path();
        for (const char* name : {"uploads", "images"}) {
            std::error_code error;
            // The error_code overload makes an unreadable folder count as absent rather than
            // throw.
            if (std::filesystem::is_directory(site / name, error)) {
                folders.push_back({cmspath + "/" + name + "/", site / name});
            }
        }
        // The site's other top folders, where many themes keep their styles
        // (/skin/, /style/, /static/): their stylesheets, scripts and pictures
        // only. Not DedeCMS's own folders, nor the pages it wrote.
        std::set<std::string> dedecms = {"a", "data", "dede", "include", "install", "lurd", "m", "member", "plus",
                                         "special", "templets", "uploads", "images"};
        const std::string arcdir = settings.Value("cfg_arcdir");
        // A length of at least two skips "" and "/"; the leading slashes are dropped, so "/html"
        // excludes the top folder "html".
        if (arcdir.size() > 1) dedecms.insert(arcdir.substr(arcdir.find_first_not_of('/')));
        std::error_code error;
        // With the error_code overload, a site folder that cannot be opened gives an empty loop
        // instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(site, error)) {
            std::error_code typeError;
            const std::u8string name = entry.path().filename().u8string();
            const std::string text(name.begin(), name.end());
            // Left out: anything that is not a directory (or whose type cannot be read), hidden
            // names starting with '.', and the DedeCMS folders listed above.
            if (!entry.is_directory(typeError) || text.starts_with('.') || dedecms.contains(text)) continue;
            folders.push_back({cmspath + "/" + text + "/", entry.path(), true});
        }
    }
    return folders;
}

}  // namespace zentaro::preview
