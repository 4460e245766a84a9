#!/usr/bin/env bash
# preview_render_exe_test.sh WINE ZENTARO_PREVIEW.exe RENDER_TESTS_DIR
# zentaro-preview.exe render run whole under Wine: a page from a MySQL dump
# (imported into SQLite on Windows) byte for byte as DedeCMS made it, the
# home page from the built-in sample site (made on first run in the user's
# cache folder, in the Wine prefix), and --mysql, which this build cannot do, refused with its
# reason.
set -euo pipefail
wine=$1
preview=$2
render=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

"$wine" "$preview" render --kind index --template "$render/templates/arclist.htm" --data "$render/oracle/site.sql" \
    --now "2024-06-01 12:00:00" --templets "$render/themes/default" >"$work/page" 2>"$work/err" \
    || fail "render from the dump failed: $(cat "$work/err")"
cmp "$work/page" "$render/oracle/pages/index-arclist.html" || fail "the page from the dump differs from DedeCMS's"

"$wine" "$preview" render --kind index --template "$render/themes/default/index.htm" >"$work/home" 2>"$work/err" \
    || fail "render from the sample site failed: $(cat "$work/err")"
grep -q "青岚网络" "$work/home" || fail "the sample site's home page does not name the site: $(head -c 500 "$work/home")"
# Wine sets %LOCALAPPDATA% from its prefix's profile.
ls "${WINEPREFIX:?}"/drive_c/users/*/AppData/Local/zentaro/cache/*.sqlite >/dev/null 2>&1 \
    || fail "no sample site database in %LOCALAPPDATA%\\zentaro\\cache"

status=0
"$wine" "$preview" render --kind index --template "$render/themes/default/index.htm" --mysql 'host=127.0.0.1;user=root;db=dedecms' \
    >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "--mysql: exit status $status, not 2"
grep -q "MySQL" "$work/err" || fail "--mysql: no reason given: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "--mysql printed a page"
echo "rendered from a dump and from the sample site; --mysql refused: $(cat "$work/err")"
