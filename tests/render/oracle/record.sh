#!/usr/bin/env bash
# Records what DedeCMS makes of each case in cases.tsv, as the renderer's tests
# expect it: pages/<file> for a page, pages/<name>.refusal for a case where
# DedeCMS made none (render.sh exit 1; its "render:" lines, the reason).
#
#   DEDECMS_GIT=... DEDE_RENDER_WORK=... tests/render/oracle/record.sh [RENDER_SH]
#
# Needs the reference site set up (render/setup.sh). RENDER_SH defaults to
# $DEDE_RENDER_SH, else shared/dedecms/render/render.sh in a folder above the
# repository. Cases of another site (cases.tsv's site column) need a reference
# site of their own, DEDE_RENDER_WORK-<site>: the sample site with <site>.sql
# loaded over it. record.sh sets it up (again when <site>.sql changed), which
# needs DEDECMS_GIT as setup.sh does.
# With --check it writes nothing and says which recorded pages DedeCMS would
# now make differently (exit 1 if any); without the reference site it says
# why and exits 77, which the test runner counts as skipped.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)          # tests/render
check=0
if [ "${1:-}" = --check ]; then check=1; shift; fi
RENDER=${1:-${DEDE_RENDER_SH:-}}
if [ -z "$RENDER" ]; then
    dir=$ROOT
    while [ "$dir" != / ] && [ ! -x "$dir/shared/dedecms/render/render.sh" ]; do dir=$(dirname "$dir"); done
    RENDER=$dir/shared/dedecms/render/render.sh
fi
unavailable() {
    echo "record.sh: $1" >&2
    if [ $check = 1 ]; then exit 77; else exit 2; fi
}
[ -x "$RENDER" ] || unavailable "no render.sh (set DEDE_RENDER_SH)"
work=${DEDE_RENDER_WORK:-$(dirname "$(mktemp -u)")/dede-render}
[ -f "$work/env.sh" ] || unavailable "the reference site is not set up in $work (DEDE_RENDER_WORK; render/setup.sh)"
THEME="$ROOT/themes/default"
PAGES="$HERE/pages"
mkdir -p "$PAGES"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The reference site for a case: DEDE_RENDER_WORK, or for another site one
# of its own, set up here when missing or made from an older <site>.sql.
site_work() {
    local site=$1 dir="$work-$1"
    if [ -f "$dir/env.sh" ] && cmp -s "$HERE/$site.sql" "$dir/zentaro-site.sql"; then
        echo "$dir"; return
    fi
    [ -n "${DEDECMS_GIT:-}" ] || { echo "record.sh: the $site site needs DEDECMS_GIT to be set up in $dir" >&2; return 1; }
    cat "$(dirname "$RENDER")/sample-site.sql" "$HERE/$site.sql" >"$out/sample.sql"
    DEDE_RENDER_WORK=$dir DEDE_RENDER_SAMPLE="$out/sample.sql" "$(dirname "$RENDER")/setup.sh" >"$out/setup.log" 2>&1 \
        || { echo "record.sh: setting up the $site site failed:" >&2; tail -5 "$out/setup.log" >&2; return 1; }
    cp "$HERE/$site.sql" "$dir/zentaro-site.sql"
    echo "$dir"
}

made=0 refused=0 stale=0 skipped=0
while IFS=$'\t' read -r kind template typeid aid page mode file site; do
    case "$kind" in ''|'#'*) continue ;; esac
    case_work=$work
    if [ -n "${site:-}" ]; then
        if ! case_work=$(site_work "$site"); then
            [ $check = 1 ] || exit 2
            skipped=$((skipped + 1)); continue
        fi
    fi
    args=(--kind "$kind" --template "$ROOT/$template" --templets "$THEME" --page "$page" --mode "$mode")
    [ "$typeid" != 0 ] && args+=(--typeid "$typeid")
    [ "$aid" != 0 ] && args+=(--aid "$aid")
    rc=0
    DEDE_RENDER_WORK=$case_work "$RENDER" "${args[@]}" >"$out/page" 2>"$out/err" || rc=$?
    name=${file%.html}
    case $rc in
        0) result="$out/page"; target="$PAGES/$file"; gone="$PAGES/$name.refusal"; made=$((made + 1)) ;;
        1) grep '^render: ' "$out/err" >"$out/refusal" || cp "$out/err" "$out/refusal"
           result="$out/refusal"; target="$PAGES/$name.refusal"; gone="$PAGES/$file"; refused=$((refused + 1)) ;;
        *) echo "record.sh: render.sh failed (exit $rc) for $file:" >&2; cat "$out/err" >&2; exit 2 ;;
    esac
    if [ $check = 1 ]; then
        if ! cmp -s "$result" "$target" 2>/dev/null || [ -e "$gone" ]; then
            echo "stale: $file"
            stale=$((stale + 1))
        fi
    else
        cp "$result" "$target"
        rm -f "$gone"
    fi
done <"$HERE/cases.tsv"

if [ $check = 1 ]; then
    echo "$((made + refused)) cases rendered by DedeCMS: $made pages, $refused refusals; $stale differ from the recorded ones"
    [ $skipped = 0 ] || echo "$skipped cases of other sites not checked: their reference could not be set up"
    [ $stale = 0 ]
else
    echo "recorded $made pages and $refused refusals in $PAGES"
fi
