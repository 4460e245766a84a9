// The site's settings as data/config.cache.inc.php gives them to DedeCMS's
// pages, the table prefix, and what common.inc.php derives from them.
#include <gtest/gtest.h>

#include <sstream>

#include "dedecms/site/site_settings.h"
#include "site_fixture.h"

namespace zentaro::dedecms::site {
namespace {

// One expected setting: the name looked up in SiteSettings::values, the text its value must equal,
// and whether it must carry the number flag.
struct Expected {
    const char* name;
    const char* value;
    // Follows the row's type column in the sysconfig table, not the look of the text:
    // cfg_mb_pwdtype holds "32" and cfg_smtp_port "25", yet both are expected with number false
    // because the table types them as strings.
    bool number;
};

// What PHP holds after including the reference site's config.cache.inc.php,
// but for two settings its file was edited by hand after it was written
// (cfg_tplcache 'N', cfg_mysql_type 'mysqli'): here is what the table holds,
// which is what the admin writes.
const Expected kReferenceSettings[] = {
    {"cfg_basehost", "http://www.example.com", false},
    {"cfg_cmspath", "", false},
    {"cfg_cookie_encode", "SampleSiteCookieEncode0123456789", false},
    {"cfg_indexurl", "/", false},
    {"cfg_backup_dir", "backupdata", false},
    {"cfg_indexname", "主页", false},
    {"cfg_webname", "示例站点", false},
    {"cfg_adminemail", "admin@example.com", false},
    {"cfg_html_editor", "ckeditor", false},
    {"cfg_arcdir", "/a", false},
    {"cfg_medias_dir", "/uploads", false},
    {"cfg_ddimg_width", "240", true},
    {"cfg_ddimg_height", "180", true},
    {"cfg_domain_cookie", "", false},
    {"cfg_imgtype", "jpg|gif|png", false},
    {"cfg_softtype", "zip|gz|rar|iso|doc|xsl|ppt|wps", false},
    {"cfg_mediatype", "swf|mpg|mp3|rm|rmvb|wmv|wma|wav|mid|mov", false},
    {"cfg_specnote", "6", true},
    {"cfg_list_symbol", " > ", false},
    {"cfg_notallowstr", "非典|艾滋病|阳痿", false},
    {"cfg_replacestr", "她妈|它妈|他妈|你妈|去死|贱人", false},
    {"cfg_feedbackcheck", "N", false},
    {"cfg_keyword_replace", "Y", false},
    {"cfg_fck_xhtml", "N", false},
    {"cfg_df_style", "default", false},
    {"cfg_multi_site", "N", false},
    {"cfg_dede_log", "N", false},
    {"cfg_powerby", "Copyright &copy; 2007-2021 上海卓卓网络科技有限公司", false},
    {"cfg_arcsptitle", "N", false},
    {"cfg_arcautosp", "N", false},
    {"cfg_arcautosp_size", "5", true},
    {"cfg_auot_description", "240", true},
    {"cfg_ftp_host", "", false},
    {"cfg_ftp_port", "21", true},
    {"cfg_ftp_user", "", false},
    {"cfg_ftp_pwd", "", false},
    {"cfg_ftp_root", "/", false},
    {"cfg_ftp_mkdir", "N", false},
    {"cfg_feedback_ck", "Y", false},
    {"cfg_list_son", "Y", false},
    {"cfg_mb_open", "N", false},
    {"cfg_mb_album", "Y", false},
    {"cfg_mb_upload", "Y", false},
    {"cfg_mb_upload_size", "1024", true},
    {"cfg_mb_sendall", "Y", false},
    {"cfg_mb_rmdown", "Y", false},
    {"cfg_cli_time", "8", true},
    {"cfg_mb_addontype", "swf|mpg|mp3|rm|rmvb|wmv|wma|wav|mid|mov|zip|rar|doc|xsl|ppt|wps", false},
    {"cfg_mb_max", "500", true},
    {"cfg_keyword_like", "N", false},
    {"cfg_index_max", "10000", true},
    {"cfg_index_cache", "86400", true},
    {"cfg_tplcache", "Y", false},
    {"cfg_tplcache_dir", "/data/tplcache", false},
    {"cfg_makesign_cache", "N", false},
    {"cfg_rm_remote", "Y", false},
    {"cfg_arc_dellink", "N", false},
    {"cfg_arc_autopic", "Y", false},
    {"cfg_arc_autokeyword", "Y", false},
    {"cfg_title_maxlen", "60", true},
    {"cfg_album_width", "800", true},
    {"cfg_check_title", "Y", false},
    {"cfg_album_row", "3", true},
    {"cfg_album_col", "4", true},
    {"cfg_album_pagesize", "12", true},
    {"cfg_album_style", "2", true},
    {"cfg_album_ddwidth", "200", true},
    {"cfg_mb_notallow", "www,bbs,ftp,mail,user,users,admin,administrator", false},
    {"cfg_mb_idmin", "3", true},
    {"cfg_mb_pwdmin", "3", true},
    {"cfg_mb_pwdtype", "32", false},
    {"cfg_md_idurl", "N", false},
    {"cfg_mb_rank", "10", true},
    {"cfg_feedback_time", "30", true},
    {"cfg_feedback_numip", "30", true},
    {"cfg_md_mailtest", "N", false},
    {"cfg_mb_spacesta", "-10", true},
    {"cfg_vdcode_member", "Y", false},
    {"cfg_mb_cktitle", "Y", false},
    {"cfg_mb_editday", "7", true},
    {"cfg_caicai_sub", "2", true},
    {"cfg_caicai_add", "2", true},
    {"cfg_feedback_add", "5", true},
    {"cfg_feedback_sub", "5", true},
    {"cfg_search_max", "50000", true},
    {"cfg_search_maxrc", "300", true},
    {"cfg_search_time", "3", true},
    {"cfg_baidunews_limit", "100", false},
    {"cfg_updateperi", "15", false},
    {"cfg_sendmail_bysmtp", "Y", false},
    {"cfg_smtp_server", "smtp.qq.com", false},
    {"cfg_smtp_port", "25", false},
    {"cfg_smtp_usermail", "desdev@vip.qq.com", false},
    {"cfg_smtp_user", "desdev", false},
    {"cfg_smtp_password", "desdev", false},
    {"cfg_online_type", "nps", false},
    {"cfg_upload_switch", "Y", false},
    {"cfg_allsearch_limit", "1", false},
    {"cfg_rewrite", "N", false},
    {"cfg_delete", "Y", false},
    {"cfg_keywords", "", false},
    {"cfg_description", "", false},
    {"cfg_beian", "", false},
    {"cfg_need_typeid2", "Y", false},
    {"cfg_cache_type", "id", false},
    {"cfg_max_face", "50", true},
    {"cfg_typedir_df", "Y", false},
    {"cfg_makeindex", "N", false},
    {"cfg_make_andcat", "N", false},
    {"cfg_make_prenext", "Y", false},
    {"cfg_feedback_forbid", "N", false},
    {"cfg_jump_once", "Y", false},
    {"cfg_task_pwd", "", false},
    {"cfg_addon_domainbind", "N", false},
    {"cfg_addon_domain", "", false},
    {"cfg_df_dutyadmin", "admin", false},
    {"cfg_mb_allowncarc", "Y", false},
    {"cfg_mb_allowreg", "Y", false},
    {"cfg_mb_adminlock", "N", false},
    {"cfg_sendarc_scores", "10", true},
    {"cfg_sendfb_scores", "3", true},
    {"cfg_mb_spaceallarc", "0", true},
    {"cfg_face_adds", "10", true},
    {"cfg_moreinfo_adds", "20", true},
    {"cfg_money_scores", "50", true},
    {"cfg_mb_wnameone", "N", false},
    {"cfg_arc_dirname", "Y", false},
    {"cfg_puccache_time", "36000", true},
    {"cfg_arc_click", "-1", true},
    {"cfg_addon_savetype", "ymd", false},
    {"cfg_qk_uploadlit", "Y", false},
    {"cfg_login_adds", "2", true},
    {"cfg_userad_adds", "10", true},
    {"cfg_ddimg_full", "N", false},
    {"cfg_ddimg_bgcolor", "0", true},
    {"cfg_replace_num", "2", true},
    {"cfg_uplitpic_cut", "Y", false},
    {"cfg_album_mark", "N", false},
    {"cfg_mb_feedcheck", "N", false},
    {"cfg_mb_msgischeck", "N", false},
    {"cfg_mb_reginfo", "Y", false},
    {"cfg_remote_site", "N", false},
    {"cfg_title_site", "N", false},
    {"cfg_mysql_type", "mysql", false},
    {"cfg_memcache_enable", "N", false},
    {"cfg_sphinx_article", "N", false},
    {"cfg_timeout_exit", "1800", true},
};

// Reads the whole imported reference site. The prefix must come out as "dede_", found from the
// table names. Every listed name must be present with the same text and number flag. A name absent
// from the table must read as an empty text through Value rather than fail.
TEST(SiteSettings, AsTheConfigCacheGivesThem) {
    // The site file is imported once per program by the fixture; each test opens its own
    // connection to it.
    auto site = testing::OpenOracleSite();
    ASSERT_TRUE(site);
    // No prefix is passed, so ReadSiteSettings has to find one from the tables; the check below
    // pins what it found.
    const SiteSettings settings = ReadSiteSettings(*site);
    ASSERT_EQ(settings.error, "");
    EXPECT_EQ(settings.tablePrefix, "dede_");
    for (const Expected& e : kReferenceSettings) {
        const auto found = settings.values.find(e.name);
        // ASSERT ends the test at the first missing name, so the two lines after it never
        // dereference end().
        ASSERT_NE(found, settings.values.end()) << e.name;
        EXPECT_EQ(found->second.value, e.value) << e.name;
        EXPECT_EQ(found->second.number, e.number) << e.name;
    }
    EXPECT_EQ(settings.Value("cfg_no_such_setting"), "");
}

// A number written as it is, an empty one as 0; quotes dropped from texts, as
// the admin writes the file.
TEST(SiteSettings, WrittenAsTheAdminWritesThem) {
    // A second file in the per-process folder, beside the oracle's, so this small site never
    // touches the shared one; the cleanup environment removes both when the program ends.
    const auto target = testing::TestFolder() / "settings.sqlite";
    // A minimal dump with the "my_" prefix: sysconfig plus empty arctype and archives tables,
    // since a sysconfig table alone is not taken as a prefix (see the next test). The rows arrive
    // out of aid order and cfg_quote appears twice, at aid 3 and aid 7.
    std::istringstream dump(
        "CREATE TABLE `my_sysconfig` (`aid` smallint(8) unsigned NOT NULL, `varname` varchar(20) NOT NULL DEFAULT '',"
        " `info` varchar(100) NOT NULL DEFAULT '', `groupid` smallint(6) NOT NULL DEFAULT 1,"
        " `type` varchar(10) NOT NULL DEFAULT 'string', `value` text);\n"
        "CREATE TABLE `my_arctype` (id int);\nCREATE TABLE `my_archives` (id int);\n"
        "INSERT INTO `my_sysconfig` VALUES (3,'cfg_quote','',1,'string','it\\'s \\\"x\\\"'),"
        "(1,'cfg_empty_number','',1,'number',''),(2,'cfg_float','',1,'number','1.50'),"
        "(4,'cfg_slashes','',1,'string','a\\\\\\\\b'),(5,'cfg_bool','',1,'bool','Y'),(6,'cfg_null','',1,'string',NULL),"
        "(7,'cfg_quote','',1,'string','later wins');\n");
    // The stream form of the import, where the fixture uses the file form; only the written flag
    // is required here, not a zero problem count.
    ASSERT_TRUE(ImportMysqlDump(dump, target).written);
    std::string error;
    auto site = OpenSqliteSite(target, &error);
    ASSERT_TRUE(site) << error;
    const SiteSettings settings = ReadSiteSettings(*site);
    ASSERT_EQ(settings.error, "");
    EXPECT_EQ(settings.tablePrefix, "my_");
    // An empty value of type number reads as "0" and keeps its number flag.
    EXPECT_EQ(settings.Value("cfg_empty_number"), "0");
    EXPECT_TRUE(settings.values.at("cfg_empty_number").number);
    // Numbers come back as the number they hold, not as written: "1.50" reads as "1.5".
    EXPECT_EQ(settings.Value("cfg_float"), "1.5");
    // Escapes come off twice: the eight backslashes in the C++ literal are four in the dump text,
    // two once MySQL's quoting is undone, and the setting is expected to hold one.
    EXPECT_EQ(settings.Value("cfg_slashes"), "a\\b");
    // A bool-typed row is kept as its text, not turned into a number.
    EXPECT_EQ(settings.Value("cfg_bool"), "Y");
    // A NULL value reads as the empty text.
    EXPECT_EQ(settings.Value("cfg_null"), "");
    // The aid 7 row, later in the dump and higher in aid, replaces aid 3, so the escaped quotes of
    // aid 3 are never compared here.
    EXPECT_EQ(settings.Value("cfg_quote"), "later wins");

    // An explicit prefix with no sysconfig table behind it: the result must carry an error text
    // and no values at all rather than a partial set.
    const SiteSettings missing = ReadSiteSettings(*site, "nothing_");
    EXPECT_NE(missing.error, "");
    EXPECT_TRUE(missing.values.empty());
}

// FindTablePrefix gets only a list of table names and must pick the prefix the site's tables use.
TEST(SiteSettings, TablePrefixFromTheTables) {
    struct Case {
        std::vector<std::string> tables;
        const char* prefix;
    };
    // Traced: a complete dede_ set gives "dede_"; an unrelated "other" table is ignored; when both
    // abc_ and dede_ sets are complete, "dede_" wins; abc_sysconfig alone is not enough and falls
    // back to "dede_"; unprefixed tables give the empty prefix; no tables at all give "dede_".
    const Case cases[] = {
        {{"dede_archives", "dede_arctype", "dede_sysconfig"}, "dede_"},
        {{"abc_archives", "abc_arctype", "abc_sysconfig", "other"}, "abc_"},
        {{"abc_archives", "abc_arctype", "abc_sysconfig", "dede_archives", "dede_arctype", "dede_sysconfig"}, "dede_"},
        {{"abc_sysconfig"}, "dede_"},
        {{"sysconfig", "arctype", "archives"}, ""},
        {{}, "dede_"},
    };
    // The result is compared as a std::string against the C string of each case.
    for (const Case& c : cases) EXPECT_EQ(FindTablePrefix(c.tables), c.prefix);
}

// As include/common.inc.php computes them on every page.
TEST(SiteSettings, DerivedAsCommonIncDoes) {
    // Each case sets the three inputs that vary, fixes cfg_basehost and cfg_medias_dir, and checks
    // the two derived values.
    struct Case {
        const char* cmspath;
        const char* multiSite;
        const char* style;
        const char* skin;
        const char* mediasurl;
    };
    // Traced: "" gives "/templets/default"; "dede/" gains a leading slash and loses its trailing
    // one before "/templets/blue"; "//cms" collapses to "/cms" and, with cfg_multi_site "Y",
    // follows cfg_basehost in both the skin and the media URL; an empty style and "0" both fall
    // back to "default"; "/" ends up like "".
    const Case cases[] = {
        {"", "N", "default", "/templets/default", "/uploads"},
        {"dede/", "N", "blue", "/dede/templets/blue", "/dede/uploads"},
        {"//cms", "Y", "", "http://www.example.com/cms/templets/default", "http://www.example.com/cms/uploads"},
        {"/", "N", "0", "/templets/default", "/uploads"},
    };
    for (const Case& c : cases) {
        // A fresh SiteSettings with no table read and no prefix: AddDerivedSettings works from
        // values alone.
        SiteSettings settings;
        settings.values["cfg_cmspath"] = {c.cmspath, false};
        settings.values["cfg_multi_site"] = {c.multiSite, false};
        settings.values["cfg_df_style"] = {c.style, false};
        settings.values["cfg_basehost"] = {"http://www.example.com", false};
        settings.values["cfg_medias_dir"] = {"/uploads", false};
        // Adds cfg_templets_skin and cfg_mediasurl to values, which the checks below read back
        // through Value.
        AddDerivedSettings(settings);
        EXPECT_EQ(settings.Value("cfg_templets_skin"), c.skin) << c.cmspath;
        EXPECT_EQ(settings.Value("cfg_mediasurl"), c.mediasurl) << c.cmspath;
    }
}

}  // namespace
}  // namespace zentaro::dedecms::site
