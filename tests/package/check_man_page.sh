#!/usr/bin/env bash
# check_man_page.sh PAGE.1.gz [PROGRAM]
# The page renders without a single warning from man and groff. With the
# program: the page names every option its --help names and, for the
# checker, every check its --list-checks lists (that list is written into the page at build time; this
# catches a page installed from elsewhere, and options written by hand).
set -euo pipefail
page=$1
program=${2:-}

warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null) || {
    echo "man could not render $page:" >&2
    echo "$warnings" >&2
    exit 1
}
if [ -n "$warnings" ]; then
    echo "man warns about $page:" >&2
    echo "$warnings" >&2
    exit 1
fi

[ -n "$program" ] || exit 0
rendered=$(MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null)
status=0
options=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || { echo "$program --help names no options" >&2; exit 1; }
for option in $options; do
    if ! grep -q -- "$option" <<<"$rendered"; then
        echo "$page does not mention $option, which $(basename "$program") --help lists" >&2
        status=1
    fi
done
# A program with checks (zentaro-check) has each of them in its page.
if checks=$("$program" --list-checks 2>/dev/null); then
    while read -r code _; do
        grep -q -- "^ *$code\b" <<<"$rendered" || { echo "$page does not list the check $code" >&2; status=1; }
    done <<<"$checks"
fi
exit $status
