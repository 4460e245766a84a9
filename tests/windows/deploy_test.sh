#!/usr/bin/env bash
# cmake/deploy_windows_program.cmake on a program that imports a DLL of its
# own and the compiler's runtime DLLs:
#   deploy_test.sh WINE DEPLOY_SCRIPT PROGRAM.exe FIXTURE_DLL_DIR RUNTIME_DIRS
# The folder it makes holds the program, its DLL (named in mixed case, as
# Qt's are: Windows' loader and the import name ignore case) and the
# runtime, no system DLL, and runs under Wine with nothing on WINEPATH; without the fixture's
# folder among the places to look, it stops and names the DLL it lacks.
set -uo pipefail
wine=$1 script=$2 program=$3 fixture_dir=$4 runtime_dirs=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake -DPROGRAMS="$program" -DOUTPUT="$work/out" -DDLL_DIRS="$fixture_dir:$runtime_dirs" -P "$script" \
    >"$work/log" 2>&1 || { cat "$work/log" >&2; fail "deploying failed"; }
expected=$(printf '%s\n' DeployGreeting.dll deploy_fixture.exe libgcc_s_seh-1.dll \
    libstdc++-6.dll libwinpthread-1.dll | LC_ALL=C sort)
actual=$(cd "$work/out" 2>/dev/null && ls | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "the folder holds: $(echo $actual), not: $(echo $expected)"
output=$(cd "$work/out" && env -u WINEPATH WINEDEBUG=-all DISPLAY= "$wine" ./deploy_fixture.exe 2>"$work/err" | tr -d '\r')
[ "$output" = "问候 from greeting.dll" ] || { cat "$work/err" >&2; fail "the deployed program printed '$output'"; }

if cmake -DPROGRAMS="$program" -DOUTPUT="$work/lacking" -DDLL_DIRS="$runtime_dirs" -P "$script" >"$work/log" 2>&1; then
    fail "deploying succeeded without the fixture's DLL"
fi
grep -qi "DeployGreeting.dll" "$work/log" || { cat "$work/log" >&2; fail "the error does not name the missing DLL"; }

[ "$failures" -eq 0 ] && echo "deploy: all cases passed"
exit $((failures > 0))
