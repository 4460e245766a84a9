#include "dedecms/render/site_globals.h"

#include "dedecms/render/page_context.h"

#include <string>

namespace zentaro::dedecms::render {

namespace {

std::string NormalCmsPath(std::string_view path) {
    std::size_t begin = 0;
    while (begin < path.size() && path[begin] == '/') ++begin;
    std::string out = "/" + std::string(path.substr(begin));
    while (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

}  // namespace

void LoadSiteGlobals(PageContext& c) {
    if (!c.HasGlobal("cfg_dbprefix")) c.SetGlobal("cfg_dbprefix", "dede_");
    for (const Record& row : c.Rows("SELECT varname,value FROM `#@__sysconfig`")) {
        c.SetGlobal(std::string(row.Text("varname")), std::string(row.Text("value")));
    }
    const RenderRequest& request = c.request();
    const std::string cmspath = NormalCmsPath(c.Global("cfg_cmspath"));
    const std::string mainsite = c.Global("cfg_multi_site") == "Y" ? std::string(c.Global("cfg_basehost")) : "";
    std::string style = request.style;
    if (style.empty()) {
        std::filesystem::path dir = request.templetsDir.empty() ? request.templateFile.parent_path() : request.templetsDir;
        style = dir.lexically_normal().filename().string();
        if (style.empty()) style = dir.lexically_normal().parent_path().filename().string();
    }
    const std::string templetsDir = cmspath + "/templets";
    const std::string mediasDir = cmspath + std::string(c.Global("cfg_medias_dir"));
    const std::pair<const char*, std::string> derived[] = {
        {"cfg_cmspath", cmspath},
        {"cfg_mainsite", mainsite},
        {"cfg_clihost", "http://www.example.com"},
        {"cfg_df_style", style},
        {"cfg_templets_dir", templetsDir},
        {"cfg_templeturl", mainsite + templetsDir},
        {"cfg_templets_skin", mainsite + templetsDir + "/" + style},
        {"cfg_cmsurl", mainsite + cmspath},
        {"cfg_plus_dir", cmspath + "/plus"},
        {"cfg_phpurl", mainsite + cmspath + "/plus"},
        {"cfg_mobile_dir", cmspath + "/m"},
        {"cfg_mobileurl", mainsite + cmspath + "/m"},
        {"cfg_data_dir", cmspath + "/data"},
        {"cfg_dataurl", mainsite + cmspath + "/data"},
        {"cfg_member_dir", cmspath + "/member"},
        {"cfg_memberurl", mainsite + cmspath + "/member"},
        {"cfg_special", cmspath + "/special"},
        {"cfg_specialurl", mainsite + cmspath + "/special"},
        {"cfg_medias_dir", mediasDir},
        {"cfg_mediasurl", mainsite + mediasDir},
        {"cfg_image_dir", mediasDir + "/allimg"},
        {"cfg_user_dir", mediasDir + "/userup"},
        {"cfg_soft_dir", mediasDir + "/soft"},
        {"cfg_other_medias", mediasDir + "/media"},
        {"cfg_version", "V57_UTF8_SP2"},
        {"cfg_soft_lang", "utf-8"},
        {"cfg_soft_public", "base"},
        {"cfg_softname", "织梦内容管理系统"},
        {"cfg_soft_enname", "DedeCMS"},
        {"cfg_soft_devteam", "DedeCMS官方团队"},
        {"cfg_df_ext", ".html"},
        {"art_shortname", ".html"},
        {"cfg_df_namerule", "{typedir}/{Y}/{M}{D}/{aid}.html"},
        {"cfg_mb_lit", "N"},
    };
    for (const auto& [name, value] : derived) c.SetGlobal(name, value);
    c.SetGlobal("ddcfg_image_dir", mediasDir + "/litimg");
    // The page generator reads templates without its tag cache.
    c.SetGlobal("cfg_tplcache", "N");
    c.themeDir = request.templetsDir.empty() ? request.templateFile.parent_path() : request.templetsDir;
    c.templetsRoot = c.themeDir.lexically_normal().parent_path();
    if (c.themeDir.lexically_normal().filename().empty()) c.templetsRoot = c.templetsRoot.parent_path();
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
