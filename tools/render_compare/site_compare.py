#!/usr/bin/env python3
"""Another site's data, page by page: DedeCMS (the reference render.sh) against
`zentaro-preview render --mysql`, both reading the same MariaDB.

  site_compare.py setup WORK DUMP.sql
      A reference DedeCMS in WORK whose database holds the dump (a site's
      mysqldump, phpMyAdmin or Navicat export) over a fresh install, with
      data/config.cache.inc.php written from the dump's dede_sysconfig as the
      admin's "save settings" writes it, so that DedeCMS reads the site's own
      settings as the preview does. Needs DEDECMS_GIT, as setup.sh does.
  site_compare.py pages WORK THEME_FOLDER [--style NAME] [--keep DIR] [--data DUMP.sql]
      Every page the site makes with the theme: the home page, each channel's
      list or cover (pages 1 and 2; dynamic channels as plus/list.php shows
      them), each published document, with the templates the channel names.
      Prints a verdict a page and the counts. The preview reads the reference
      database itself, or with --data a dump of it (mariadb-dump's), which
      tests the import too.

ZENTARO_PREVIEW names the zentaro-preview to run (default build/app/...),
DEDE_RENDER_SH the render.sh (default ../shared/dedecms/render/render.sh).
"""
import collections
import os
import pathlib
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE.parent.parent
RENDER_SH = pathlib.Path(os.environ.get("DEDE_RENDER_SH", SOURCE.parent / "shared/dedecms/render/render.sh"))
PREVIEW = pathlib.Path(os.environ.get("ZENTARO_PREVIEW", SOURCE / "build/app/zentaro-preview"))
NOW = "2024-06-01 12:00:00"  # the reference site's clock


def database_of(work):
    common = (pathlib.Path(work) / "site/data/common.inc.php").read_text(encoding="utf-8", errors="replace")
    found = dict(re.findall(r"\$cfg_(db\w+)\s*=\s*'([^']*)'", common))
    return found["dbname"], found["dbuser"], found["dbpwd"]


def socket_of(work):
    return str(pathlib.Path(work) / "run/mysqld.sock")


def query(work, sql):
    """Rows of a query through the mariadb client, its batch escapes undone."""
    name, user, password = database_of(work)
    out = subprocess.run(["mariadb", f"--socket={socket_of(work)}", f"-u{user}", f"-p{password}", name,
                          "-N", "-B", "-e", sql], capture_output=True, check=True).stdout.decode("utf-8", "replace")
    unescape = {"\\\\": "\\", "\\t": "\t", "\\n": "\n", "\\0": "\0"}
    return [[re.sub(r"\\[\\tn0]", lambda m: unescape[m.group(0)], field) for field in line.split("\t")]
            for line in out.splitlines()]


def prepared_dump(dump):
    """The dump as the installer's database takes it: no byte order mark, and a
    DROP before every CREATE TABLE (phpMyAdmin writes none, and the install's
    tables are already there)."""
    text = pathlib.Path(dump).read_bytes()
    if text.startswith(b"\xef\xbb\xbf"):
        text = text[3:]
    text = re.sub(rb"(?m)^CREATE TABLE (?:IF NOT EXISTS )?(`[^`]+`)", rb"DROP TABLE IF EXISTS \1;\nCREATE TABLE \1", text)
    out = tempfile.NamedTemporaryFile(prefix="site-", suffix=".sql", delete=False)
    out.write(text)
    out.close()
    return out.name


def write_settings(work):
    """data/config.cache.inc.php from dede_sysconfig, in the form the admin's
    settings page writes; the template cache stays off, as setup.sh has it."""
    lines = ["<?php"]
    for name, kind, value in query(work, "SELECT varname, type, value FROM dede_sysconfig ORDER BY aid"):
        if name == "cfg_tplcache":
            value = "N"
        if kind == "number":
            lines.append(f"${name} = {value or 0};")
        else:
            lines.append(f"${name} = '{value.replace(chr(39), '')}';")
    path = pathlib.Path(work) / "site/data/config.cache.inc.php"
    path.write_bytes(("\r\n".join(lines) + "\r\n?>").encode("utf-8"))


def setup(work, dump):
    sample = prepared_dump(dump)
    try:
        env = dict(os.environ, DEDE_RENDER_WORK=str(work), DEDE_RENDER_SAMPLE=sample)
        done = subprocess.run([str(RENDER_SH.parent / "setup.sh")], env=env, capture_output=True, text=True)
        print(done.stdout + done.stderr, end="")
        # Its smoke render looks for the sample site's name; another site has its own.
        if not os.path.exists(socket_of(work)):
            sys.exit("site_compare: the reference database did not start")
        write_settings(work)
        print(f"site_compare: {work} holds {dump}; settings from its dede_sysconfig")
    finally:
        os.unlink(sample)


def jobs_of(work, theme, style):
    def template(setting):
        path = setting.replace("{style}", style)
        if not path.startswith(style + "/"):
            return None  # another theme's template
        file = theme / path[len(style) + 1:]
        return file if file.is_file() else None

    if (theme / "index.htm").is_file():
        yield "index", theme / "index.htm", []
    article_template = {}
    for typeid, ispart, index, listing, article, isdefault in query(
            work, "SELECT id, ispart, tempindex, templist, temparticle, isdefault FROM dede_arctype ORDER BY id"):
        article_template[typeid] = article
        if ispart == "2":
            continue  # an outside link: no page
        file = template(index if ispart == "1" else listing)
        if not file:
            continue
        mode = ["--mode", "dynamic"] if isdefault == "-1" else []
        yield "list", file, ["--typeid", typeid] + mode
        if ispart == "0":
            yield "list", file, ["--typeid", typeid, "--page", "2"] + mode
    # Documents of single-table models (分类信息) are in arctiny and their own table only.
    for aid, typeid in query(work, "SELECT id, typeid FROM dede_archives WHERE arcrank > -1 UNION "
                                   "SELECT id, typeid FROM dede_arctiny WHERE arcrank > -1 AND channel < 0 ORDER BY id"):
        file = template(article_template.get(typeid, ""))
        if file:
            yield "article", file, ["--aid", aid]


def pages(work, theme, style, keep, data):
    name, user, password = database_of(work)
    source = ["--data", str(data)] if data else \
        ["--mysql", f"socket={socket_of(work)};user={user};password={password};db={name}"]
    tally = collections.Counter()
    for kind, file, extra in jobs_of(work, theme, style):
        args = ["--kind", kind, "--template", str(file), "--templets", str(theme), "--style", style] + extra
        dede = subprocess.run([str(RENDER_SH)] + args, capture_output=True, env=dict(os.environ, DEDE_RENDER_WORK=str(work)))
        ours = subprocess.run([str(PREVIEW), "render"] + args + source + ["--now", NOW], capture_output=True)
        page = f"{kind} {file.name} {' '.join(extra)}"
        if dede.returncode == 0 and ours.returncode == 0:
            if dede.stdout == ours.stdout:
                verdict = "identical"
            else:
                at = next((i for i, (a, b) in enumerate(zip(dede.stdout, ours.stdout)) if a != b),
                          min(len(dede.stdout), len(ours.stdout)))
                verdict = (f"differs at byte {at}\n    DedeCMS: {dede.stdout[max(0, at - 40):at + 60]!r}\n"
                           f"    ours:    {ours.stdout[max(0, at - 40):at + 60]!r}")
                if keep:
                    keep.mkdir(parents=True, exist_ok=True)
                    base = re.sub(r"[^A-Za-z0-9_.-]+", "_", page)
                    (keep / f"{base}.dedecms.html").write_bytes(dede.stdout)
                    (keep / f"{base}.ours.html").write_bytes(ours.stdout)
        elif dede.returncode == ours.returncode:
            verdict = "refused by both"
        else:
            verdict = (f"only one made it (DedeCMS {dede.returncode}, ours {ours.returncode})\n"
                       f"    DedeCMS: {dede.stderr.decode('utf-8', 'replace')[-200:]!r}\n"
                       f"    ours:    {ours.stderr.decode('utf-8', 'replace')[-200:]!r}")
        tally[verdict.split("\n")[0].split(" at byte")[0]] += 1
        print(f"{page}: {verdict}", flush=True)
    print(", ".join(f"{count} {what}" for what, count in tally.items()) or "no pages")
    return 0 if set(tally) <= {"identical", "refused by both"} else 1


def main(argv):
    if len(argv) >= 3 and argv[0] == "setup":
        setup(pathlib.Path(argv[1]).resolve(), argv[2])
        return 0
    if len(argv) >= 3 and argv[0] == "pages":
        theme = pathlib.Path(argv[2]).resolve()
        rest = argv[3:]
        options = dict(zip(rest[::2], rest[1::2]))
        if len(rest) % 2 or set(options) - {"--style", "--keep", "--data"}:
            print(__doc__, file=sys.stderr)
            return 2
        keep = pathlib.Path(options["--keep"]) if "--keep" in options else None
        data = pathlib.Path(options["--data"]).resolve() if "--data" in options else None
        return pages(pathlib.Path(argv[1]).resolve(), theme, options.get("--style", theme.name), keep, data)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
