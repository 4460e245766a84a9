#include "dedecms/render/site_globals.h"

#include "dedecms/render/page_context.h"
#include "dedecms/site/site_settings.h"

#include <string>

namespace zentaro::dedecms::render {

void LoadSiteGlobals(PageContext& c) {
    const RenderRequest& request = c.request();
    std::string style = request.style;
    const std::filesystem::path theme =
        (request.templetsDir.empty() ? request.templateFile.parent_path() : request.templetsDir).lexically_normal();
    if (style.empty()) style = theme.filename().empty() ? theme.parent_path().filename().string() : theme.filename().string();

    site::SiteSettings settings = site::ReadSiteSettings(c.database());
    if (!settings.error.empty()) c.Note("error", "R302", "读不到网站设置：" + settings.error);
    // The theme the request names, before the addresses are derived from it.
    settings.values["cfg_df_style"] = {style, false};
    site::AddDerivedSettings(settings);
    c.SetGlobal("cfg_dbprefix", settings.tablePrefix);
    for (const auto& [name, setting] : settings.values) c.SetGlobal(name, setting.value);
    // What every page's start-up sets besides the settings.
    const std::pair<const char*, const char*> fixed[] = {
        {"cfg_version", "V57_UTF8_SP2"},     {"cfg_soft_lang", "utf-8"},    {"cfg_soft_public", "base"},
        {"cfg_softname", "织梦内容管理系统"}, {"cfg_soft_enname", "DedeCMS"}, {"cfg_soft_devteam", "DedeCMS官方团队"},
        {"cfg_mb_lit", "N"},                 {"cfg_clihost", "http://www.example.com"},
        // Documents' default extension and naming rule; templates print
        // {dede:global.art_shortname/} in their paging scripts.
        {"art_shortname", ".html"},          {"cfg_df_ext", ".html"},
        {"cfg_df_namerule", "{typedir}/{Y}/{M}{D}/{aid}.html"},
        {"cfg_dir_purview", "493"},          // 0755, an octal number
    };
    for (const auto& [name, value] : fixed) {
        if (!c.HasGlobal(name)) c.SetGlobal(name, value);
    }
    // The documents' file extension under its other name (templates print it).
    c.SetGlobal("art_shortname", std::string(c.Global("cfg_df_ext")));
    // The page generator reads templates without its tag cache.
    c.SetGlobal("cfg_tplcache", "N");
    c.themeDir = theme;
    c.templetsRoot = theme.parent_path();
}

Record PublicFields(PageContext& c) {
    Record f;
    f.Set("phpurl", std::string(c.Global("cfg_phpurl")));
    f.Set("indexurl", std::string(c.Global("cfg_mainsite")) + std::string(c.Global("cfg_indexurl")));
    f.Set("templeturl", std::string(c.Global("cfg_templeturl")));
    f.Set("memberurl", std::string(c.Global("cfg_memberurl")));
    f.Set("specurl", std::string(c.Global("cfg_specialurl")));
    f.Set("indexname", std::string(c.Global("cfg_indexname")));
    f.Set("templetdef", std::string(c.Global("cfg_templets_dir")) + "/" + std::string(c.Global("cfg_df_style")));
    return f;
}

void AddPublicFields(PageContext& c) {
    const Record publicFields = PublicFields(c);
    for (const auto& [key, value] : publicFields.items()) c.fields().Set(key, value);
}

}  // namespace zentaro::dedecms::render
