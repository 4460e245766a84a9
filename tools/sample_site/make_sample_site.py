#!/usr/bin/env python3
"""Writes the built-in sample site: assets/sample_site/site.sql (a MySQL dump
of a small DedeCMS 5.7 site, UTF-8) and its pictures under
assets/sample_site/uploads/. Deterministic: the same files on every run.

    python3 tools/sample_site/make_sample_site.py

The tables are DedeCMS's (tables.txt); the content, the settings' values and
the pictures are this site's own: a small web studio, 青岚网络.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets", "sample_site")

# 2024-05-01 09:00:00 +08:00: the site's newest document is a little before it.
BASE_TIME = 1714525200
DAY = 86400


class Random:
    """A fixed linear congruential generator: the same site on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self, n):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return (self.state >> 8) % n

    def pick(self, items):
        return items[self.next(len(items))]


def read_tables():
    tables, order = {}, []
    current = None
    for line in open(os.path.join(HERE, "tables.txt"), encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        if line.startswith("table "):
            current = line.split()[1]
            tables[current] = {"columns": [], "keys": []}
            order.append(current)
            continue
        parts = line.split()
        if parts[0] in ("primary", "key", "unique"):
            tables[current]["keys"].append(parts)
        else:
            name, mysql_type, null = parts[0], parts[1].replace("_", " "), parts[2]
            rest = line.split(None, 3)[3]
            if rest.startswith("default='"):
                # A quoted default may hold spaces.
                end = rest.index("'", len("default='"))
                default, extra = rest[:end + 1], rest[end + 1:].split()
            else:
                default, extra = rest.split()[0], rest.split()[1:]
            tables[current]["columns"].append((name, mysql_type, null, default, extra))
    return tables, order


def sql_string(value):
    if value is None:
        return "NULL"
    if isinstance(value, int):
        return str(value)
    text = str(value)
    for a, b in (("\\", "\\\\"), ("'", "\\'"), ("\n", "\\n"), ("\r", "\\r"), ("\0", "\\0")):
        text = text.replace(a, b)
    return "'" + text + "'"


def create_table(name, table):
    lines = []
    for column, mysql_type, null, default, extra in table["columns"]:
        text = "  `%s` %s" % (column, mysql_type)
        text += " NOT NULL" if null == "notnull" else ""
        if default.startswith("default="):
            value = default[len("default="):]
            if value != "NULL" or null == "null":
                text += " DEFAULT " + value
        if "auto_increment" in extra:
            text += " AUTO_INCREMENT"
        lines.append(text)
    for kind, key, columns, *rest in table["keys"]:
        prefix = rest[0].split("=")[1] if rest else None
        names = ",".join("`%s`%s" % (c, "(%s)" % prefix if prefix else "") for c in columns.split(","))
        if kind == "primary":
            lines.append("  PRIMARY KEY (%s)" % names)
        else:
            lines.append("  %sKEY `%s` (%s)" % ("UNIQUE " if kind == "unique" else "", key, names))
    return "CREATE TABLE `%s` (\n%s\n) ENGINE=MyISAM DEFAULT CHARSET=utf8;\n" % (name, ",\n".join(lines))


class Site:
    def __init__(self):
        self.tables, self.order = read_tables()
        self.rows = {name: [] for name in self.order}

    def add(self, table, **values):
        columns = [c[0] for c in self.tables[table]["columns"]]
        unknown = set(values) - set(columns)
        if unknown:
            raise SystemExit("%s has no column %s" % (table, ", ".join(sorted(unknown))))
        row = []
        for column, mysql_type, null, default, extra in self.tables[table]["columns"]:
            if column in values:
                row.append(values[column])
            elif default.startswith("default=") and default != "default=NULL":
                value = default[len("default="):]
                row.append(value[1:-1] if value.startswith("'") else int(value) if value.lstrip("-").isdigit() else value)
            elif null == "null":
                row.append(None)
            else:
                row.append("" if "int" not in mysql_type else 0)
        self.rows[table].append(row)

    def write(self, path):
        out = ["-- 青岚网络: the sample site built into zentaro-preview. Written by",
               "-- tools/sample_site/make_sample_site.py; change that, not this file.",
               "SET NAMES utf8;", ""]
        for name in self.order:
            out.append("DROP TABLE IF EXISTS `%s`;" % name)
            out.append(create_table(name, self.tables[name]))
            rows = self.rows[name]
            if rows:
                out.append("INSERT INTO `%s` VALUES\n%s;\n" % (
                    name, ",\n".join("(" + ",".join(sql_string(v) for v in row) + ")" for row in rows)))
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(out))


# The settings DedeCMS 5.7 has (aid, name, type, group) with its installer's
# defaults; this site's own values are in SITE_SETTINGS below.
SYSCONFIG = [
    (0, 'cfg_disable_funs', 'bstring', 7, 'phpinfo,eval,exec,passthru,shell_exec,system,proc_open,popen,curl_exec,curl_multi_exec,parse_ini_file,show_source,file_put_contents'),
    (0, 'cfg_disable_tags', 'bstring', 7, 'php'),
    (1, 'cfg_basehost', 'string', 1, 'http://www.example.com'),
    (2, 'cfg_cmspath', 'string', 2, ''),
    (3, 'cfg_cookie_encode', 'string', 2, 'SampleSiteCookieEncode0123456789'),
    (4, 'cfg_indexurl', 'string', 1, '/'),
    (5, 'cfg_backup_dir', 'string', 2, 'backupdata'),
    (6, 'cfg_indexname', 'string', 1, '主页'),
    (7, 'cfg_webname', 'string', 1, '示例站点'),
    (8, 'cfg_adminemail', 'string', 2, 'admin@example.com'),
    (9, 'cfg_html_editor', 'string', 2, 'ckeditor'),
    (10, 'cfg_arcdir', 'string', 1, '/a'),
    (11, 'cfg_medias_dir', 'string', 1, '/uploads'),
    (12, 'cfg_ddimg_width', 'number', 3, '240'),
    (13, 'cfg_ddimg_height', 'number', 3, '180'),
    (14, 'cfg_domain_cookie', 'string', 2, ''),
    (15, 'cfg_imgtype', 'string', 3, 'jpg|gif|png'),
    (16, 'cfg_softtype', 'bstring', 3, 'zip|gz|rar|iso|doc|xsl|ppt|wps'),
    (17, 'cfg_mediatype', 'bstring', 3, 'swf|mpg|mp3|rm|rmvb|wmv|wma|wav|mid|mov'),
    (18, 'cfg_specnote', 'number', 2, '6'),
    (19, 'cfg_list_symbol', 'string', 2, ' > '),
    (20, 'cfg_notallowstr', 'bstring', 5, '非典|艾滋病|阳痿'),
    (20, 'cfg_replacestr', 'bstring', 5, '她妈|它妈|他妈|你妈|去死|贱人'),
    (21, 'cfg_feedbackcheck', 'bool', 5, 'N'),
    (22, 'cfg_keyword_replace', 'bool', 2, 'Y'),
    (23, 'cfg_fck_xhtml', 'bool', 1, 'N'),
    (24, 'cfg_df_style', 'string', 1, 'default'),
    (25, 'cfg_multi_site', 'bool', 2, 'N'),
    (27, 'cfg_dede_log', 'bool', 2, 'N'),
    (28, 'cfg_powerby', 'bstring', 1, 'Copyright &copy; 2007-2021 上海卓卓网络科技有限公司'),
    (29, 'cfg_arcsptitle', 'bool', 6, 'N'),
    (30, 'cfg_arcautosp', 'bool', 6, 'N'),
    (31, 'cfg_arcautosp_size', 'number', 6, '5'),
    (32, 'cfg_auot_description', 'number', 7, '240'),
    (33, 'cfg_ftp_host', 'string', 2, ''),
    (34, 'cfg_ftp_port', 'number', 2, '21'),
    (35, 'cfg_ftp_user', 'string', 2, ''),
    (36, 'cfg_ftp_pwd', 'string', 2, ''),
    (37, 'cfg_ftp_root', 'string', 2, '/'),
    (38, 'cfg_ftp_mkdir', 'bool', 2, 'N'),
    (39, 'cfg_feedback_ck', 'bool', 5, 'Y'),
    (40, 'cfg_list_son', 'bool', 6, 'Y'),
    (41, 'cfg_mb_open', 'bool', 4, 'N'),
    (42, 'cfg_mb_album', 'bool', 4, 'Y'),
    (43, 'cfg_mb_upload', 'bool', 4, 'Y'),
    (44, 'cfg_mb_upload_size', 'number', 4, '1024'),
    (45, 'cfg_mb_sendall', 'bool', 4, 'Y'),
    (46, 'cfg_mb_rmdown', 'bool', 4, 'Y'),
    (47, 'cfg_cli_time', 'number', 2, '8'),
    (48, 'cfg_mb_addontype', 'bstring', 4, 'swf|mpg|mp3|rm|rmvb|wmv|wma|wav|mid|mov|zip|rar|doc|xsl|ppt|wps'),
    (49, 'cfg_mb_max', 'number', 4, '500'),
    (51, 'cfg_keyword_like', 'bool', 6, 'N'),
    (52, 'cfg_index_max', 'number', 6, '10000'),
    (53, 'cfg_index_cache', 'number', 6, '86400'),
    (54, 'cfg_tplcache', 'bool', 6, 'Y'),
    (55, 'cfg_tplcache_dir', 'string', 6, '/data/tplcache'),
    (56, 'cfg_makesign_cache', 'bool', 6, 'N'),
    (58, 'cfg_rm_remote', 'bool', 7, 'Y'),
    (59, 'cfg_arc_dellink', 'bool', 7, 'N'),
    (60, 'cfg_arc_autopic', 'bool', 7, 'Y'),
    (61, 'cfg_arc_autokeyword', 'bool', 7, 'Y'),
    (62, 'cfg_title_maxlen', 'number', 7, '60'),
    (63, 'cfg_album_width', 'number', 3, '800'),
    (64, 'cfg_check_title', 'bool', 7, 'Y'),
    (65, 'cfg_album_row', 'number', 3, '3'),
    (66, 'cfg_album_col', 'number', 3, '4'),
    (67, 'cfg_album_pagesize', 'number', 3, '12'),
    (68, 'cfg_album_style', 'number', 3, '2'),
    (69, 'cfg_album_ddwidth', 'number', 3, '200'),
    (70, 'cfg_mb_notallow', 'bstring', 4, 'www,bbs,ftp,mail,user,users,admin,administrator'),
    (71, 'cfg_mb_idmin', 'number', 4, '3'),
    (72, 'cfg_mb_pwdmin', 'number', 4, '3'),
    (72, 'cfg_mb_pwdtype', 'string', 4, '32'),
    (73, 'cfg_md_idurl', 'bool', 4, 'N'),
    (74, 'cfg_mb_rank', 'number', 4, '10'),
    (76, 'cfg_feedback_time', 'number', 5, '30'),
    (77, 'cfg_feedback_numip', 'number', 5, '30'),
    (78, 'cfg_md_mailtest', 'bool', 4, 'N'),
    (79, 'cfg_mb_spacesta', 'number', 4, '-10'),
    (81, 'cfg_vdcode_member', 'bool', 5, 'Y'),
    (83, 'cfg_mb_cktitle', 'bool', 5, 'Y'),
    (84, 'cfg_mb_editday', 'number', 5, '7'),
    (88, 'cfg_caicai_sub', 'number', 5, '2'),
    (89, 'cfg_caicai_add', 'number', 5, '2'),
    (90, 'cfg_feedback_add', 'number', 5, '5'),
    (91, 'cfg_feedback_sub', 'number', 5, '5'),
    (92, 'cfg_search_max', 'number', 6, '50000'),
    (93, 'cfg_search_maxrc', 'number', 6, '300'),
    (94, 'cfg_search_time', 'number', 6, '3'),
    (95, 'cfg_baidunews_limit', 'string', 8, '100'),
    (96, 'cfg_updateperi', 'string', 8, '15'),
    (221, 'cfg_sendmail_bysmtp', 'bool', 2, 'Y'),
    (222, 'cfg_smtp_server', 'string', 2, 'smtp.qq.com'),
    (223, 'cfg_smtp_port', 'string', 2, '25'),
    (224, 'cfg_smtp_usermail', 'string', 2, 'desdev@vip.qq.com'),
    (225, 'cfg_smtp_user', 'string', 2, 'desdev'),
    (226, 'cfg_smtp_password', 'string', 2, 'desdev'),
    (227, 'cfg_online_type', 'string', 2, 'nps'),
    (706, 'cfg_upload_switch', 'bool', 2, 'Y'),
    (707, 'cfg_allsearch_limit', 'string', 2, '1'),
    (708, 'cfg_rewrite', 'bool', 2, 'N'),
    (709, 'cfg_delete', 'bool', 2, 'Y'),
    (710, 'cfg_keywords', 'string', 1, ''),
    (711, 'cfg_description', 'bstring', 1, ''),
    (712, 'cfg_beian', 'string', 1, ''),
    (713, 'cfg_need_typeid2', 'bool', 6, 'Y'),
    (716, 'cfg_cache_type', 'string', 6, 'id'),
    (717, 'cfg_max_face', 'number', 3, '50'),
    (718, 'cfg_typedir_df', 'bool', 2, 'Y'),
    (719, 'cfg_makeindex', 'bool', 6, 'N'),
    (719, 'cfg_make_andcat', 'bool', 6, 'N'),
    (720, 'cfg_make_prenext', 'bool', 6, 'Y'),
    (721, 'cfg_feedback_forbid', 'bool', 5, 'N'),
    (722, 'cfg_jump_once', 'bool', 7, 'Y'),
    (723, 'cfg_task_pwd', 'string', 7, ''),
    (724, 'cfg_addon_domainbind', 'bool', 7, 'N'),
    (725, 'cfg_addon_domain', 'string', 7, ''),
    (726, 'cfg_df_dutyadmin', 'string', 7, 'admin'),
    (727, 'cfg_mb_allowncarc', 'bool', 4, 'Y'),
    (728, 'cfg_mb_allowreg', 'bool', 4, 'Y'),
    (729, 'cfg_mb_adminlock', 'bool', 4, 'N'),
    (729, 'cfg_sendarc_scores', 'number', 5, '10'),
    (730, 'cfg_sendfb_scores', 'number', 5, '3'),
    (730, 'cfg_mb_spaceallarc', 'number', 4, '0'),
    (731, 'cfg_face_adds', 'number', 5, '10'),
    (732, 'cfg_moreinfo_adds', 'number', 5, '20'),
    (733, 'cfg_money_scores', 'number', 5, '50'),
    (734, 'cfg_mb_wnameone', 'bool', 4, 'N'),
    (735, 'cfg_arc_dirname', 'bool', 7, 'Y'),
    (736, 'cfg_puccache_time', 'number', 6, '36000'),
    (737, 'cfg_arc_click', 'number', 7, '-1'),
    (738, 'cfg_addon_savetype', 'string', 3, 'ymd'),
    (739, 'cfg_qk_uploadlit', 'bool', 3, 'Y'),
    (740, 'cfg_login_adds', 'number', 5, '2'),
    (741, 'cfg_userad_adds', 'number', 5, '10'),
    (742, 'cfg_ddimg_full', 'bool', 3, 'N'),
    (743, 'cfg_ddimg_bgcolor', 'number', 3, '0'),
    (744, 'cfg_replace_num', 'number', 7, '2'),
    (745, 'cfg_uplitpic_cut', 'bool', 3, 'Y'),
    (746, 'cfg_album_mark', 'bool', 3, 'N'),
    (747, 'cfg_mb_feedcheck', 'bool', 4, 'N'),
    (748, 'cfg_mb_msgischeck', 'bool', 4, 'N'),
    (749, 'cfg_mb_reginfo', 'bool', 4, 'Y'),
    (750, 'cfg_remote_site', 'bool', 2, 'N'),
    (751, 'cfg_title_site', 'bool', 2, 'N'),
    (752, 'cfg_mysql_type', 'string', 2, 'mysql'),
    (753, 'cfg_sphinx_article', 'bool', 7, 'N'),
    (754, 'cfg_sphinx_host', 'string', 7, 'localhost'),
    (755, 'cfg_sphinx_port', 'number', 7, '9312'),
    (756, 'cfg_memcache_enable', 'bool', 6, 'N'),
    (757, 'cfg_memcache_mc_defa', 'string', 6, 'memcache://127.0.0.1:11211/default127'),
    (758, 'cfg_memcache_mc_oth', 'string', 6, ''),
    (759, 'cfg_cross_sectypeid', 'bool', 7, 'N'),
    (760, 'cfg_digg_update', 'number', 6, '0'),
    (761, 'cfg_feedback_guest', 'bool', 5, 'N'),
    (762, 'cfg_timeout_exit', 'number', 2, '1800'),
    (763, 'cfg_archives_log', 'bool', 2, 'N'),
]

SITE_SETTINGS = {
    "cfg_basehost": "http://127.0.0.1:8457",
    "cfg_cmspath": "",
    "cfg_cookie_encode": "QinglanSampleSite20240501Cookie",
    "cfg_webname": "青岚网络",
    "cfg_adminemail": "hello@qinglan.example",
    "cfg_df_style": "default",
    "cfg_powerby": "Copyright &copy; 2024 青岚网络 示例站点",
    "cfg_keywords": "网站设计,模板制作,青岚网络",
    "cfg_description": "青岚网络是一家小型网站设计工作室，这里是它的示例站点：新闻、作品、教程和下载。",
    "cfg_beian": "示ICP备00000000号",
    "cfg_notallowstr": "违禁词甲|违禁词乙",
    "cfg_replacestr": "替换词甲|替换词乙",
    "cfg_tplcache": "N",
}

TYPE_FIELDS = dict(isdefault=1, defaultname="index.html", issend=1, maxpage=-1, corank=0,
                   namerule="{typedir}/{Y}/{M}{D}/{aid}.html", namerule2="{typedir}/list_{tid}_{page}.html",
                   modname="default", moresite=0, sitepath="", siteurl="", ishidden=0, cross=0, crossid="",
                   content="", smalltypes="")

# id, parent, order, name, folder, model, ispart, templates (index, list, article)
CHANNELS = [
    (1, 0, 1, "新闻动态", "news", 1, 0, ("index_article", "list_article", "article_article")),
    (2, 1, 1, "工作室新闻", "news/studio", 1, 0, ("index_article", "list_article", "article_article")),
    (3, 1, 2, "行业观察", "news/industry", 1, 0, ("index_article", "list_article", "article_article")),
    (4, 0, 2, "作品案例", "works", 2, 1, ("index_image", "list_image", "article_image")),
    (5, 4, 1, "网站设计", "works/web", 2, 0, ("index_image", "list_image", "article_image")),
    (6, 4, 2, "品牌视觉", "works/brand", 2, 0, ("index_image", "list_image", "article_image")),
    (7, 0, 3, "资源下载", "download", 3, 0, ("index_soft", "list_soft", "article_soft")),
    (8, 0, 4, "设计教程", "tutorial", 1, 0, ("index_article", "list_article", "article_article")),
    (9, 0, 5, "关于我们", "about", 1, 1, ("singlepage", "list_article", "article_article")),
    (10, 0, 6, "交流论坛", "http://bbs.qinglan.example/", 1, 2, ("index_article", "list_article", "article_article")),
    (11, 0, 7, "专题", "special", -1, 0, ("index_article", "list_spec", "article_spec")),
]

ARTICLE_TITLES = {
    2: ["青岚网络迁入新的工作室", "工作室完成第一百个网站项目", "我们开始接受小型品牌设计委托", "春季作品展在工作室举办",
        "青岚网络与本地高校共建实习基地", "新版官网上线：更快也更好读", "工作室团队新成员介绍", "年度客户回访报告发布",
        "我们的项目流程有了新的说明书", "青岚网络获选年度优秀设计团队", "假期期间客服安排的通知", "模板定制服务价格调整说明"],
    3: ["网页设计趋势：留白回来了", "中小企业网站的十个常见问题", "移动端访问已占多数，设计该怎么变", "浏览器兼容问题正在变少",
        "网站速度对转化率的影响有多大", "内容管理系统的选择与取舍", "无障碍设计不是额外的工作", "字体授权：设计师需要知道的事",
        "图片格式的新选择：WebP 与 AVIF", "搜索引擎更看重页面体验", "静态生成网站重新流行的原因", "设计稿交付的标准正在统一"],
    8: ["从静态页面到 DedeCMS 模板：第一步", "arclist 标签的常用写法", "channel 标签做导航菜单", "列表页的分页怎么写",
        "文章页的上一篇下一篇", "用 include 拆分头部和底部", "global 标签读取网站设置", "自定义字段在模板里怎样显示",
        "用 MyDate 格式化日期", "cn_substr 截取中文标题", "图片集页面模板的写法", "软件下载页模板的写法",
        "单页面和频道封面的区别", "一篇很长的模板教程：分页阅读"],
}

WORDS = {
    "lead": ["这篇文章介绍", "我们整理了", "本文记录了", "这里简要说明", "下面分享"],
    "topic": ["页面布局的思路", "项目中的实际做法", "常见问题的解决办法", "模板制作的细节", "客户最关心的几点",
              "设计与开发的配合", "上线前的检查清单", "维护阶段的经验"],
    "sentence": ["好的网站首先要让访客很快找到想要的内容。", "颜色和字体的选择要服务于内容，而不是相反。",
                 "模板里的每个标签都应当有明确的用途。", "上线之前，我们会在多种设备上逐页检查。",
                 "栏目结构清楚，后台维护也会轻松很多。", "图片要压缩到合适的大小，页面才会打开得快。",
                 "标题写得简短明白，列表页才好看。", "客户的反馈是改进设计最直接的依据。",
                 "先做出一个能用的版本，再一点点打磨细节。", "模板写完以后，用检查工具再过一遍。"],
}

KEYWORDS = ["网站设计", "模板", "DedeCMS", "前端", "品牌", "移动端", "性能", "排版"]
WRITERS = ["林晓", "周远", "陈默", "青岚编辑部"]
SOURCES = ["青岚网络", "原创", "工作室博客"]
FLAG_ORDER = "chpfsjab"


def paragraph(random, count):
    return "".join(random.pick(WORDS["sentence"]) for _ in range(count))


def svg_picture(title, hue, width=480, height=320):
    """A small picture of this site's own: a coloured card with the title."""
    return ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
            "<rect width=\"100%%\" height=\"100%%\" fill=\"hsl(%d,45%%,55%%)\"/>"
            "<circle cx=\"%d\" cy=\"%d\" r=\"%d\" fill=\"hsl(%d,50%%,75%%)\"/>"
            "<text x=\"50%%\" y=\"88%%\" font-size=\"22\" text-anchor=\"middle\" fill=\"#fff\" "
            "font-family=\"sans-serif\">%s</text></svg>\n") % (
        width, height, width, height, hue, width * 2 // 3, height * 2 // 5, height // 4, (hue + 40) % 360, title)


def build():
    site = Site()
    random = Random(20240501)
    pictures = {}

    values = dict((name, value) for _, name, _, _, value in SYSCONFIG)
    values.update(SITE_SETTINGS)
    for aid, name, kind, group, _ in SYSCONFIG:
        site.add("dede_sysconfig", aid=aid, varname=name, info="", groupid=group, type=kind, value=values[name])

    for ident, (flag, name) in enumerate([("h", "头条"), ("c", "推荐"), ("f", "幻灯"), ("a", "特荐"), ("s", "滚动"),
                                          ("b", "加粗"), ("p", "图片"), ("j", "跳转")], start=1):
        site.add("dede_arcatt", sortid=ident, att=flag, attname=name)
    for ident, (rank, name, money, scores) in enumerate([(0, "开放浏览", 0, 0), (-1, "待审核稿件", 0, 0),
                                                          (10, "注册会员", 0, 100), (50, "中级会员", 300, 200),
                                                          (100, "高级会员", 800, 500)], start=1):
        site.add("dede_arcrank", id=ident, rank=rank, membername=name, adminrank=5 if rank >= 0 else 0,
                 money=money, scores=scores, purviews="")

    # The content models: their extra tables and fields, as the pages read them.
    models = [
        (1, "article", "普通文章", "dede_addonarticle", "",
         "<field:body itemname=\"正文\" autofield=\"0\" notsend=\"0\" type=\"htmltext\" isnull=\"true\" islist=\"1\" "
         "default=\"\" maxlength=\"\" page=\"split\"></field:body>"),
        (2, "image", "图片集", "dede_addonimages", "",
         "<field:pagestyle itemname=\"页面风格\" type=\"number\" isnull=\"true\" default=\"2\" rename=\"\" notsend=\"1\" />\n"
         "<field:imgurls itemname=\"图片\" type=\"img\" isnull=\"true\" default=\"\" rename=\"\" page=\"split\"/>\n"
         "<field:body itemname=\"说明\" autofield=\"0\" notsend=\"0\" type=\"htmltext\" isnull=\"true\" islist=\"0\" "
         "default=\"\" maxlength=\"250\" page=\"\"></field:body>"),
        (3, "soft", "软件", "dede_addonsoft", "filetype,language,softtype,os,accredit,softrank",
         "<field:filetype islist=\"1\" itemname=\"文件类型\" type=\"text\" isnull=\"true\" default=\"\" rename=\"\" />\n"
         "<field:language islist=\"1\" itemname=\"语言\" type=\"text\" isnull=\"true\" default=\"\" rename=\"\" />\n"
         "<field:softtype islist=\"1\" itemname=\"类型\" type=\"text\" isnull=\"true\" default=\"\" rename=\"\" />\n"
         "<field:accredit islist=\"1\" itemname=\"授权\" type=\"text\" isnull=\"true\" default=\"\" rename=\"\" />\n"
         "<field:os islist=\"1\" itemname=\"系统\" type=\"text\" isnull=\"true\" default=\"\" rename=\"\" />\n"
         "<field:softrank islist=\"1\" itemname=\"等级\" type=\"int\" isnull=\"true\" default=\"3\" rename=\"\" "
         "function=\"GetRankStar(@me)\" notsend=\"1\"/>\n"
         "<field:officialUrl itemname=\"官网\" type=\"text\" isnull=\"true\" default=\"\" rename=\"\" />\n"
         "<field:officialDemo itemname=\"演示\" type=\"text\" isnull=\"true\" default=\"\" rename=\"\" />\n"
         "<field:softsize itemname=\"大小\" type=\"text\" isnull=\"true\" default=\"\" rename=\"\" />\n"
         "<field:softlinks itemname=\"下载地址\" type=\"softlinks\" isnull=\"true\" default=\"\" rename=\"\" />\n"
         "<field:introduce itemname=\"介绍\" type=\"htmltext\" isnull=\"true\" default=\"\" rename=\"\" />\n"
         "<field:daccess islist=\"1\" itemname=\"下载级别\" type=\"int\" isnull=\"true\" default=\"0\" rename=\"\" "
         "function=\"\" notsend=\"1\"/>\n"
         "<field:needmoney islist=\"1\" itemname=\"金币\" type=\"int\" isnull=\"true\" default=\"0\" rename=\"\" "
         "function=\"\" notsend=\"1\" />"),
        (-1, "spec", "专题", "dede_addonspec", "",
         "<field:note type=\"specialtopic\" isnull=\"true\" default=\"\" rename=\"\"/>"),
    ]
    for ident, nid, name, addtable, listfields, fieldset in models:
        site.add("dede_channeltype", id=ident, nid=nid, typename=name, maintable="dede_archives", addtable=addtable,
                 addcon="archives_add.php", mancon="content_list.php", editcon="archives_edit.php",
                 useraddcon="archives_add.php", usermancon="content_list.php", usereditcon="archives_edit.php",
                 fieldset=fieldset, listfields=listfields, allfields="", issystem=1, isshow=1, issend=0, arcsta=-1,
                 usertype="", sendrank=10, isdefault=0, needdes=1, needpic=1, titlename="标题", onlyone=0, dfcid=0)

    for ident, parent, order, name, folder, model, ispart, templates in CHANNELS:
        top = parent if parent and not [c for c in CHANNELS if c[0] == parent][0][1] else \
            ([c for c in CHANNELS if c[0] == parent][0][1] if parent else 0)
        fields = dict(TYPE_FIELDS)
        fields.update(
            id=ident, reid=parent, topid=top, sortrank=order, typename=name,
            typedir=folder if ispart == 2 else "{cmspath}/a/" + folder, channeltype=model, ispart=ispart,
            tempindex="{style}/%s.htm" % templates[0], templist="{style}/%s.htm" % templates[1],
            temparticle="{style}/%s.htm" % templates[2], description="%s：青岚网络的%s。" % (name, name),
            keywords="%s,青岚网络" % name, seotitle=name)
        if ident == 9:
            fields["content"] = ("<p>青岚网络成立于 2018 年，是一家只有六个人的网站设计工作室。</p>"
                                 "<p>我们为中小企业、学校和个人做网站，也把做模板的经验写成教程放在这里。</p>"
                                 "<p>地址：示例市青岚路 1 号　邮箱：hello@qinglan.example</p>")
        site.add("dede_arctype", **fields)

    members = [(1, "admin", "青岚编辑部", "男"), (2, "linxiao", "林晓", "女"), (3, "zhouyuan", "周远", "男")]
    for mid, userid, uname, sex in members:
        site.add("dede_member", mid=mid, mtype="个人", userid=userid, pwd="", uname=uname, sex=sex, rank=100 if mid == 1 else 10,
                 uptime=0, exptime=0, money=100 * mid, email="%s@qinglan.example" % userid, scores=50 * mid,
                 matt=1 if mid == 1 else 0, spacesta=2, face="", safequestion=0, safeanswer="",
                 jointime=BASE_TIME - 400 * DAY, joinip="127.0.0.1", logintime=BASE_TIME - DAY, loginip="127.0.0.1",
                 checkmail=-1)
        site.add("dede_member_space", mid=mid, pagesize=10, matt=0, spacename="%s的空间" % uname, spacelogo="",
                 spacestyle="blue", sign="做好每一个页面。", spacenews="")
    site.add("dede_admin", id=1, usertype=10, userid="admin", pwd="", uname="青岚编辑部", tname="编辑部",
             email="hello@qinglan.example", typeid="0", logintime=BASE_TIME - DAY, loginip="127.0.0.1")

    documents = []  # (aid, typeid, channel)
    aid = 0
    # Articles: news and tutorials, oldest first, one every few days.
    article_plan = []
    for typeid in (2, 3, 8):
        for index, title in enumerate(ARTICLE_TITLES[typeid]):
            article_plan.append((typeid, title))
    article_plan.sort(key=lambda item: (random.next(1000), item[1]))
    when = BASE_TIME - 160 * DAY
    for typeid, title in article_plan:
        aid += 1
        when += (2 + random.next(4)) * DAY + random.next(36000)
        flags = []
        if aid % 9 == 1:
            flags.append("h")
        if aid % 4 == 0:
            flags.append("c")
        has_picture = aid % 5 == 2
        if has_picture:
            flags.append("p")
            if aid % 10 == 2:
                flags.append("f")
        if aid % 13 == 5:
            flags.append("b")
        picture = ""
        if has_picture:
            picture = "/uploads/allimg/sample/a%d.svg" % aid
            pictures[picture] = svg_picture(title[:8], (aid * 37) % 360)
        description = "%s%s。%s" % (random.pick(WORDS["lead"]), random.pick(WORDS["topic"]), paragraph(random, 1))
        if title.startswith("一篇很长"):
            body = "".join("<p>%s</p>" % paragraph(random, 3) for _ in range(2))
            body += "#p#写模板之前#e#" + "".join("<p>%s</p>" % paragraph(random, 3) for _ in range(2))
            body += "#p#检查与上线#e#" + "".join("<p>%s</p>" % paragraph(random, 3) for _ in range(2))
        else:
            body = "".join("<p>%s</p>" % paragraph(random, 2 + random.next(3)) for _ in range(2 + random.next(3)))
        keywords = ",".join(sorted({random.pick(KEYWORDS), random.pick(KEYWORDS)}))
        documents.append(dict(id=aid, typeid=typeid, channel=1, title=title, flags=flags, litpic=picture,
                              when=when, description=description, keywords=keywords, body=body))

    # Image sets for the works, software for the downloads, one special topic.
    works = [(5, "学校官网改版"), (5, "餐厅预约网站"), (5, "摄影师作品集"), (6, "咖啡品牌标志"), (6, "书店视觉系统")]
    for typeid, title in works:
        aid += 1
        when += 3 * DAY
        images = []
        for n in range(1, 4):
            big = "/uploads/allimg/sample/w%d-%d.svg" % (aid, n)
            small = "/uploads/allimg/sample/w%d-%d-lp.svg" % (aid, n)
            pictures[big] = svg_picture("%s %d" % (title, n), (aid * 53 + n * 20) % 360, 800, 600)
            pictures[small] = svg_picture("%d" % n, (aid * 53 + n * 20) % 360, 200, 150)
            images.append((big, small, "%s之%d" % (title, n)))
        documents.append(dict(id=aid, typeid=typeid, channel=2, title=title, flags=["p"], litpic=images[0][1], when=when,
                              description="%s：青岚网络的作品，共三张图。" % title, keywords="作品,网站设计",
                              images=images))
    downloads = [("青岚企业模板 1.0", "免费软件", ".zip", "2.4 MB", 4), ("模板检查清单", "免费软件", ".pdf", "320 KB", 5),
                 ("图标素材包", "共享软件", ".zip", "8.1 MB", 3)]
    for title, accredit, filetype, size, rank in downloads:
        aid += 1
        when += 2 * DAY
        documents.append(dict(id=aid, typeid=7, channel=3, title=title, flags=[], litpic="", when=when,
                              description="%s，%s，大小 %s。" % (title, accredit, size), keywords="下载,模板",
                              soft=(accredit, filetype, size, rank)))
    aid += 1
    when += DAY
    documents.append(dict(id=aid, typeid=11, channel=-1, title="模板入门专题", flags=["c"], litpic="", when=when,
                          description="把设计教程里入门的几篇放在一起读。", keywords="专题,教程", special=True))
    # One waiting for review: never on a page.
    aid += 1
    when += DAY
    documents.append(dict(id=aid, typeid=2, channel=1, title="尚未审核的稿件", flags=[], litpic="", when=when, rank=-1,
                          description="这篇还没有审核。", keywords="", body="<p>审核以后才会显示。</p>"))

    for doc in documents:
        flag = ",".join(f for f in FLAG_ORDER if f in doc["flags"])
        writer = WRITERS[doc["id"] % len(WRITERS)]
        # The first news article is pinned: it sorts a year ahead.
        sortrank = doc["when"] + (365 * DAY if doc["id"] == 1 else 0)
        site.add("dede_archives", id=doc["id"], typeid=doc["typeid"], typeid2="8" if doc["id"] == 3 else "0",
                 sortrank=sortrank, flag=flag, ismake=1, channel=doc["channel"], arcrank=doc.get("rank", 0),
                 click=50 + (doc["id"] * 131) % 900, money=0, title=doc["title"], shorttitle="",
                 color="#CC0000" if doc["id"] == 7 else "", writer=writer, source=SOURCES[doc["id"] % len(SOURCES)],
                 litpic=doc["litpic"], pubdate=doc["when"], senddate=doc["when"], mid=1 + doc["id"] % 3,
                 keywords=doc["keywords"], lastpost=0, scores=doc["id"] % 7, goodpost=doc["id"] % 5,
                 badpost=doc["id"] % 2, voteid=0, notpost=0, description=doc["description"],
                 filename="studio-story" if doc["id"] == 4 else "", dutyadmin=1, tackid=0, mtype=0, weight=doc["id"])
        site.add("dede_arctiny", id=doc["id"], typeid=doc["typeid"], typeid2="8" if doc["id"] == 3 else "0",
                 arcrank=doc.get("rank", 0), channel=doc["channel"], senddate=doc["when"], sortrank=sortrank,
                 mid=1 + doc["id"] % 3)
        if doc["channel"] == 1:
            site.add("dede_addonarticle", aid=doc["id"], typeid=doc["typeid"], body=doc["body"], redirecturl="",
                     templet="", userip="127.0.0.1")
        elif doc["channel"] == 2:
            urls = "{dede:pagestyle maxwidth='800' pagepicnum='12' ddmaxwidth='200' row='3' col='4' value='2'/}\r\n"
            urls += "".join("{dede:img ddimg='%s' text='%s' width='800' height='600'} %s {/dede:img}\r\n" %
                            (small, text, big) for big, small, text in doc["images"])
            site.add("dede_addonimages", aid=doc["id"], typeid=doc["typeid"], pagestyle=2, maxwidth=800, imgurls=urls,
                     row=3, col=4, isrm=0, ddmaxwidth=200, pagepicnum=12, templet="", userip="127.0.0.1",
                     redirecturl="", body="<p>%s</p>" % doc["description"])
        elif doc["channel"] == 3:
            accredit, filetype, size, rank = doc["soft"]
            link = "/uploads/soft/sample/%d%s" % (doc["id"], filetype)
            site.add("dede_addonsoft", aid=doc["id"], typeid=doc["typeid"], filetype=filetype, language="简体中文",
                     softtype="国产软件", accredit=accredit, os="Windows/macOS/Linux", softrank=rank,
                     officialUrl="http://www.qinglan.example", officialDemo="", softsize=size,
                     softlinks="{dede:link islocal='1' text='本地下载'} %s {/dede:link}\r\n" % link,
                     introduce="<p>%s</p>" % doc["description"], daccess=0, needmoney=0, templet="",
                     userip="127.0.0.1", redirecturl="")
        elif doc["channel"] == -1:
            note = ("{dede:specnote imgheight='90' imgwidth='120' infolen='160' titlelen='60' col='1' idlist='%s' "
                    "name='入门必读' noteid='basics' isauto='0' rownum='0' keywords='' typeid='0'}\r\n"
                    "<li><a href=\"[field:arcurl/]\">[field:title/]</a></li>\r\n{/dede:specnote}\r\n"
                    "{dede:specnote imgheight='90' imgwidth='120' infolen='160' titlelen='60' col='1' idlist='' "
                    "name='最新教程' noteid='latest' isauto='1' rownum='4' keywords='' typeid='8'}\r\n"
                    "<li><a href=\"[field:arcurl/]\">[field:title/]</a></li>\r\n{/dede:specnote}\r\n") % ",".join(
                [str(d["id"]) for d in documents if d["typeid"] == 8][:4])
            site.add("dede_addonspec", aid=doc["id"], typeid=doc["typeid"], note=note, templet="", userip="127.0.0.1",
                     redirecturl="")

    tags = ["网站设计", "模板", "DedeCMS", "前端", "移动端", "排版", "品牌", "教程"]
    tag_id = 0
    for tag in tags:
        tag_id += 1
        tagged = [d for d in documents if tag in d["keywords"] or (tag == "教程" and d["typeid"] == 8)]
        tagged = [d for d in tagged if d.get("rank", 0) == 0]
        site.add("dede_tagindex", id=tag_id, tag=tag, typeid=tagged[0]["typeid"] if tagged else 0, count=len(tagged) * 7,
                 total=len(tagged), weekcc=len(tagged), monthcc=len(tagged) * 2, weekup=BASE_TIME, monthup=BASE_TIME,
                 addtime=BASE_TIME - tag_id * DAY)
        for d in tagged:
            site.add("dede_taglist", tid=tag_id, aid=d["id"], arcrank=0, typeid=d["typeid"], tag=tag)

    site.add("dede_flinktype", id=1, typename="合作伙伴")
    site.add("dede_flinktype", id=2, typename="设计资源")
    links = [("示例大学", "http://www.university.example/", 1), ("本地设计周", "http://designweek.example/", 1),
             ("开放字体库", "http://fonts.example/", 2), ("图标广场", "http://icons.example/", 2),
             ("前端周刊", "http://frontend-weekly.example/", 2)]
    for ident, (name, url, kind) in enumerate(links, start=1):
        site.add("dede_flink", id=ident, sortrank=ident, url=url, webname=name,
                 msg="", email="", logo="/uploads/flink/sample/%d.svg" % ident if ident == 1 else "", dtime=BASE_TIME,
                 typeid=kind, ischeck=1)
    pictures["/uploads/flink/sample/1.svg"] = svg_picture("示例大学", 210, 88, 31)

    site.add("dede_myadtype", id=1, typename="横幅")
    site.add("dede_myad", aid=1, clsid=1, typeid=0, tagname="top_banner", adname="顶部横幅", timeset=0,
             starttime=BASE_TIME - 30 * DAY, endtime=BASE_TIME + 365 * DAY,
             normbody="<a href=\"/a/works/\"><img src=\"/uploads/allimg/sample/banner.svg\" alt=\"作品案例\" /></a>",
             expbody="<p>广告已过期</p>")
    site.add("dede_myad", aid=2, clsid=1, typeid=0, tagname="spring_sale", adname="春季活动", timeset=1,
             starttime=BASE_TIME - 90 * DAY, endtime=BASE_TIME - 30 * DAY,
             normbody="<p>春季模板八折</p>", expbody="<p>春季活动已结束</p>")
    pictures["/uploads/allimg/sample/banner.svg"] = svg_picture("青岚网络 作品案例", 190, 960, 90)
    site.add("dede_mytag", aid=1, typeid=0, tagname="contact", timeset=0, starttime=0, endtime=0,
             normbody="<p class=\"contact\">电话：000-0000 0000　邮箱：hello@qinglan.example</p>", expbody="")

    notes = [("朋友介绍", 12), ("搜索引擎", 30), ("别的网站", 8), ("其它", 3)]
    site.add("dede_vote", aid=1, votename="你是怎样知道青岚网络的？", starttime=BASE_TIME - 60 * DAY,
             endtime=BASE_TIME + 300 * DAY, totalcount=sum(n for _, n in notes), ismore=0, isallow=0, view=0,
             spec=0, isenable=0,
             votenote="".join("<v:note id=\"%d\" count=\"%d\">%s</v:note>\r\n" % (i, n, t)
                              for i, (t, n) in enumerate(notes, start=1)))

    for ident, (word, count) in enumerate([("模板", 120), ("网站设计", 96), ("DedeCMS", 80), ("作品", 45),
                                           ("下载", 30), ("教程", 28)], start=1):
        site.add("dede_search_keywords", aid=ident, keyword=word, spwords=word, count=count, result=count // 3,
                 lasttime=BASE_TIME - ident * DAY, channelid=0, typeid=0)

    comments = [(5, "林晓", "写得很清楚，谢谢分享。", 1), (5, "访客", "请问有示例模板下载吗？", 1),
                (12, "周远", "这个思路在我们的项目里也用过。", 1), (20, "访客", "未审核的留言不会显示。", 0)]
    for ident, (doc_id, name, text, checked) in enumerate(comments, start=1):
        doc = [d for d in documents if d["id"] == doc_id][0]
        site.add("dede_feedback", id=ident, aid=doc_id, typeid=doc["typeid"], username=name,
                 arctitle=doc["title"], ip="127.0.0.1", ischeck=checked, dtime=doc["when"] + DAY, mid=0, bad=0,
                 good=ident, ftype="feedback", face=1 + ident % 6, msg=text)

    site.add("dede_softconfig", downtype=1, ismoresite=0, gotojump=0, islocal=1, sites="", downmsg="",
             moresitedo=1, dfrank=0, dfywboy=0, argrange=0)
    site.add("dede_homepageset", templet="default/index.htm", position="../index.html", showmod=1)

    return site, pictures


def main():
    site, pictures = build()
    os.makedirs(ASSETS, exist_ok=True)
    site.write(os.path.join(ASSETS, "site.sql"))
    uploads = os.path.join(ASSETS, "uploads")
    for path, svg in sorted(pictures.items()):
        target = os.path.join(ASSETS, path.lstrip("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            f.write(svg)
    print("%s: %d tables, %d pictures under %s" % (os.path.join(ASSETS, "site.sql"), len(site.order), len(pictures),
                                                   uploads))


if __name__ == "__main__":
    main()
