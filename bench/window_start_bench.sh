#!/usr/bin/env bash
# The window program's start as a user sees it: from the command until its
# main window is on the screen, zentaro.exe under Wine against the Linux
# zentaro, in one run on the same X server with a window manager. Goal: the
# Windows program within 2x of the Linux one. Each program starts 7 times
# (after one start each that is not counted, which fills the disk cache and,
# for Wine, starts its server, as Windows' services are running), taking turns;
# the table gives the medians. The window is closed with Esc after each start.
# A second row: each program's --version, which ends before Qt starts: under
# Wine that is the process and its DLLs, the floor under any start there.
#   bench/window_start_bench.sh LINUX_ZENTARO WINDOWS_ZENTARO_EXE
# Runs itself under tests/shell/run_with_window_manager.sh when no X server
# with a window manager was given.
set -euo pipefail
linux=${1:?usage: window_start_bench.sh LINUX_ZENTARO WINDOWS_ZENTARO_EXE}
exe=${2:?usage: window_start_bench.sh LINUX_ZENTARO WINDOWS_ZENTARO_EXE}
here=$(cd "$(dirname "$0")/.." && pwd)
for f in "$linux" "$exe"; do
    [ -f "$f" ] || { echo "window_start_bench.sh: no $f" >&2; exit 2; }
done
if [ -z "${ZENTARO_WM_PID:-}" ]; then
    exec "$here/tests/shell/run_with_window_manager.sh" "$0" "$@"
fi
wine=$(command -v wine64 || ls /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || ls /usr/lib/wine/wineserver64)
work=$(mktemp -d)
# A Wine prefix and a home of the bench's own: nothing remembered from a
# user's earlier runs changes what opens.
export WINEPREFIX=$work/wine-prefix WINEDEBUG=-all HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$WINEPREFIX"
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
"$wineserver" -p
"$wine" wineboot --init >/dev/null 2>&1
title='Zentaro--Powered By'

now() { date +%s%N; }
# Milliseconds from the start of the program until its main window is
# visible; then the window is closed with Esc and the program waited for.
one_start() {
    local start id= pid shown
    start=$(now)
    "$@" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1 3000); do
        id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) && [ -n "$id" ] && break
        sleep 0.01
    done
    shown=$(now)
    [ -n "$id" ] || { kill "$pid" 2>/dev/null; echo "window_start_bench.sh: no main window from $*" >&2; return 1; }
    # Closed as a user would; a window not yet taking keys gets them again.
    for _ in $(seq 1 100); do
        xdotool windowactivate --sync "$id" key Escape 2>/dev/null || true
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    wait "$pid" 2>/dev/null || true
    echo $(((shown - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

one_start "$linux" >/dev/null
one_start "$wine" "$exe" >/dev/null
linux_ms=() windows_ms=()
for _ in 1 2 3 4 5 6 7; do
    linux_ms+=("$(one_start "$linux")")
    windows_ms+=("$(one_start "$wine" "$exe")")
done
# What a start costs before Qt runs at all: the process and its DLLs
# (zentaro.exe --version answers before the application exists).
version_ms() {
    local start
    start=$(now)
    "$@" --version >/dev/null 2>&1
    echo $((($(now) - start) / 1000000))
}
linux_version=() windows_version=()
for _ in 1 2 3 4 5 6 7; do
    linux_version+=("$(version_ms "$linux")")
    windows_version+=("$(version_ms "$wine" "$exe")")
done
lv=$(printf '%s\n' "${linux_version[@]}" | median)
wv=$(printf '%s\n' "${windows_version[@]}" | median)
l=$(printf '%s\n' "${linux_ms[@]}" | median)
w=$(printf '%s\n' "${windows_ms[@]}" | median)
ratio=$(awk -v w="$w" -v l="$l" 'BEGIN { printf "%.2f", w / l }')
met=$(awk -v r="$ratio" 'BEGIN { print (r <= 2) ? "yes" : "no" }')
printf '\n%-44s %-12s %-22s %-10s %s\n' "Window program's start (to its main window)" "Linux" "Windows (Wine)" "goal" "met"
printf '%-44s %-12s %-22s %-10s %s\n' "median of 7 starts" "$l ms" "$w ms (${ratio}x)" "<= 2x" "$met"
printf '%-44s %-12s %-22s %-10s %s\n' "process and DLLs only (--version)" "$lv ms" \
    "$wv ms ($(awk -v w="$wv" -v l="$l" 'BEGIN { printf "%.2f", w / l }')x the Linux start)" "-" "-"
echo "Starts: Linux ${linux_ms[*]} ms; Wine ${windows_ms[*]} ms."
[ "$met" = yes ]
