#!/bin/sh
# Runs a test program under Wine:  run_under_wine.sh WINE PROGRAM.exe ARGS...
#
# Now and then Wine fails to start a program at all: it exits with an error
# before the program's first line, having printed nothing (seen once in a
# parallel run of the whole suite, after dozens that passed). Every program run this way
# prints something whenever it runs (GoogleTest names its tests; the checker
# prints a report, a message or its help), so a failure with no output at all
# is Wine's, and the program is started again, at most twice. A program that
# ran and failed is never run again: its output and exit code are passed on.
wine=$1
shift
# A program built on Qt finds its DLLs through WINEPATH, given as Linux
# folders separated by colons.
if [ -n "${ZENTARO_WINE_DLL_DIRS:-}" ]; then
    WINEPATH=$(printf '%s' "$ZENTARO_WINE_DLL_DIRS" | sed 's|:|;Z:|g; s|^|Z:|' | tr / '\\')
    export WINEPATH
fi
out=$(mktemp) || exit 2
err=$(mktemp) || exit 2
trap 'rm -f "$out" "$err"' EXIT
attempt=1
while :; do
    "$wine" "$@" >"$out" 2>"$err"
    status=$?
    if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$attempt" -ge 3 ]; then
        break
    fi
    echo "run_under_wine.sh: Wine exited with $status before $1 printed anything; starting it again" >&2
    attempt=$((attempt + 1))
done
cat "$out"
cat "$err" >&2
exit "$status"
