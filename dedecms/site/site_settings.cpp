/*
 * Turns a site's sysconfig rows into the values DedeCMS's PHP pages would see. FindTablePrefix
 * picks the table prefix from the table names, ReadSiteSettings queries that prefix's sysconfig
 * table in aid order and converts each value as PHP would read it from the written file, and
 * AddDerivedSettings then adds paths and URLs computed from those values. AddDerivedSettings reads
 * cfg_cmspath and cfg_medias_dir and then overwrites them, so it belongs after one read and no
 * more than once per read; a second call would prefix cmspath onto the media folder again.
 */
#include "dedecms/site/site_settings.h"

#include <algorithm>

namespace zentaro::dedecms::site {
namespace {

// How PHP reads the single-quoted text the admin wrote: \\ is one backslash.
std::string PhpSingleQuoted(const std::string& written) {
    std::string value;
    for (std::size_t i = 0; i < written.size(); ++i) {
        // A backslash before a backslash or a quote is skipped and the next character kept: the
        // four characters a, \, \, b become the three a, \, b. A backslash before anything else,
        // or at the end, stays as written.
        if (written[i] == '\\' && i + 1 < written.size() && (written[i + 1] == '\\' || written[i + 1] == '\'')) ++i;
        value += written[i];
    }
    return value;
}

// A number as PHP prints the literal the admin wrote (`= 240;`, `= 1.50;`).
std::string PhpNumber(const std::string& written) {
    // An empty value prints as 0.
    if (written.empty()) return "0";
    // Only digits, optionally after a single leading minus, count as an integer; a lone "-" is not
    // one and falls through to the float path.
    const bool integer = std::all_of(written.begin(), written.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
                         ((written[0] == '-') && written.size() > 1 &&
                          std::all_of(written.begin() + 1, written.end(), [](char c) { return c >= '0' && c <= '9'; }));
    if (integer) {
        // PHP drops leading zeros of a decimal literal… but 0-led literals
        // are octal to PHP; DedeCMS's numbers never have them.
        std::size_t start = written[0] == '-' ? 1 : 0;
        while (start + 1 < written.size() && written[start] == '0') ++start;
        std::string number = written[0] == '-' ? std::string(1, '-') : std::string();
        number.append(written, start, std::string::npos);
        return number;
    }
    char* end = nullptr;
    const double value = std::strtod(written.c_str(), &end);
    // Only a value that strtod consumes to its end is reformatted: "1.50" becomes "1.5". A lone
    // "-" leaves end at its start and is returned unchanged.
    if (end && *end == '\0') {
        // PHP prints a float with up to 14 significant digits, without a trailing ".0".
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.14G", value);
        return buffer;
    }
    return written;  // not a number: PHP would fail on the file; keep the text
}

}  // namespace

std::string SiteSettings::Value(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second.value;
}

std::string FindTablePrefix(const std::vector<std::string>& tables) {
    // Looks names up linearly in `tables`; fine for the handful of tables a site has.
    auto has = [&](const std::string& name) { return std::find(tables.begin(), tables.end(), name) != tables.end(); };
    std::vector<std::string> prefixes;
    const std::string marker = "sysconfig";
    for (const std::string& table : tables) {
        // Keeps only names ending in "sysconfig"; the rest of the name is the candidate prefix,
        // possibly empty.
        if (table.size() < marker.size() || table.compare(table.size() - marker.size(), marker.size(), marker) != 0)
            continue;
        const std::string prefix = table.substr(0, table.size() - marker.size());
        // A candidate counts only when its arctype and archives tables exist too: "my_sysconfig",
        // "my_arctype" and "my_archives" give "my_".
        if (has(prefix + "arctype") && has(prefix + "archives")) prefixes.push_back(prefix);
    }
    if (prefixes.empty() || std::find(prefixes.begin(), prefixes.end(), "dede_") != prefixes.end()) return "dede_";
    // Several candidates, none of them "dede_": the first in the order the tables were listed
    // wins.
    return prefixes.front();
}

SiteSettings ReadSiteSettings(SiteDatabase& site) {
    return ReadSiteSettings(site, FindTablePrefix(site.TableNames()));
}

SiteSettings ReadSiteSettings(SiteDatabase& site, const std::string& tablePrefix) {
    SiteSettings settings;
    settings.tablePrefix = tablePrefix;
    const QueryResult result =
        site.Query("SELECT `varname`,`type`,`value`,`groupid` FROM `" + tablePrefix + "sysconfig` ORDER BY aid ASC ");
    if (!result.ok()) {
        settings.error = "读不到网站的系统设置（" + tablePrefix + "sysconfig）：" + result.error;
        return settings;
    }
    for (const auto& row : result.rows) {
        // Rows without a name, or with fewer than three columns, are skipped rather than failing
        // the read.
        if (row.size() < 3 || !row[0]) continue;
        const std::string type = row[1].value_or("");
        const std::string value = row[2].value_or("");
        SiteSetting setting;
        if (type == "number") {
            setting.value = PhpNumber(value);
            setting.number = true;
        } else {
            std::string written = value;
            // Every single quote is dropped before unescaping, so the value reaches
            // PhpSingleQuoted without quotes of its own.
            written.erase(std::remove(written.begin(), written.end(), '\''), written.end());
            setting.value = PhpSingleQuoted(written);
        }
        // A later row of the same name wins, as the later assignment in the file.
        settings.values[*row[0]] = std::move(setting);
    }
    return settings;
}

void AddDerivedSettings(SiteSettings& settings) {
    // Every derived value is stored as text (number false), replacing any row of the same name.
    auto set = [&](const std::string& name, std::string value) { settings.values[name] = {std::move(value), false}; };
    // cfg_cmspath: leading slashes become one, trailing ones go ('' stays '').
    std::string cmspath = settings.Value("cfg_cmspath");
    const std::size_t named = cmspath.find_first_not_of('/');
    // "//dede/" gives "/dede/" here and "/dede" after the loop below; "" or "///" give "/" here
    // and "" after it.
    cmspath = named == std::string::npos ? std::string(1, '/') : cmspath.substr(named).insert(0, 1, '/');
    while (!cmspath.empty() && cmspath.back() == '/') cmspath.pop_back();
    set("cfg_cmspath", cmspath);
    // The main site's host prefixes the URLs only when cfg_multi_site is exactly "Y"; otherwise
    // URLs start at cmspath.
    const std::string mainsite = settings.Value("cfg_multi_site") == "Y" ? settings.Value("cfg_basehost") : "";
    set("cfg_mainsite", mainsite);
    set("cfg_templets_dir", cmspath + "/templets");
    set("cfg_templeturl", mainsite + cmspath + "/templets");
    const std::string style = settings.Value("cfg_df_style");
    set("cfg_templets_skin", mainsite + cmspath + "/templets/" + (style.empty() || style == "0" ? "default" : style));
    set("cfg_cmsurl", mainsite + cmspath);
    // The folders and urls arrays are paired by index, so each URL entry must sit at the same
    // position as its folder.
    const std::pair<const char*, const char*> folders[] = {
        {"cfg_plus_dir", "/plus"}, {"cfg_mobile_dir", "/m"}, {"cfg_data_dir", "/data"},
        {"cfg_member_dir", "/member"}, {"cfg_special", "/special"}};
    const char* const urls[] = {"cfg_phpurl", "cfg_mobileurl", "cfg_dataurl", "cfg_memberurl", "cfg_specialurl"};
    for (std::size_t i = 0; i < std::size(folders); ++i) {
        set(folders[i].first, cmspath + folders[i].second);
        set(urls[i], mainsite + cmspath + folders[i].second);
    }
    // Read before the set below overwrites it: with cmspath "" and a stored "/uploads" this gives
    // "/uploads", and the image folder becomes "/uploads/allimg".
    const std::string medias = cmspath + settings.Value("cfg_medias_dir");
    set("cfg_medias_dir", medias);
    set("cfg_mediasurl", mainsite + medias);
    set("cfg_image_dir", medias + "/allimg");
    set("cfg_user_dir", medias + "/userup");
    set("cfg_soft_dir", medias + "/soft");
    set("cfg_other_medias", medias + "/media");
    set("cfg_df_ext", ".html");
    set("cfg_df_namerule", "{typedir}/{Y}/{M}{D}/{aid}.html");
}

}  // namespace zentaro::dedecms::site
