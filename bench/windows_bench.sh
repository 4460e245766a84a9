#!/usr/bin/env bash
# The whole check of the 16 MiB generated template mix by zentaro-check.exe
# under Wine against the Linux zentaro-check, in one run on the same machine:
# the ratio of their times, goal within 1.5x (nothing pathological, such as a
# system call per character in the GBK converter). The mix as generated
# (UTF-8) and converted to GBK (GB18030), which goes through Windows' code
# page converter. Each time is the best of 3 runs, Wine already started;
# the table also gives the time of an empty run (--version), Wine's own cost
# of starting a program.
#   bench/windows_bench.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR
set -euo pipefail
linux=${1:?usage: windows_bench.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR}
windows=${2:?usage: windows_bench.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR}
checker=$linux/app/zentaro-check
exe=$windows/app/zentaro-check.exe
writer=$linux/bench/template_bench
for f in "$checker" "$exe" "$writer"; do
    [ -f "$f" ] || { echo "windows_bench.sh: no $f; build zentaro-check, template_bench and the Windows zentaro-check first" >&2; exit 2; }
done
wine=$(command -v wine64 || ls /usr/lib/wine/wine64)
# The Windows build's own Wine prefix (./build.sh test --windows), headless.
export WINEPREFIX=$(cd "$windows" && pwd)/wine-prefix WINEDEBUG=-all DISPLAY=

work=$(mktemp -d)
"$writer" --write-mix 16 "$work/mix.htm"
iconv -f UTF-8 -t GB18030 "$work/mix.htm" >"$work/mix-gbk.htm"
# Wine's server and its services kept running between the runs, as Windows'
# are: started once here, outside the times, and stopped at the end.
wineserver=$(command -v wineserver || ls /usr/lib/wine/wineserver64)
if "$wineserver" -p 2>/dev/null; then
    trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
else
    trap 'rm -rf "$work"' EXIT  # one is running already: left as it is
fi
"$wine" "$exe" --version >/dev/null

# Best of 3 wall-clock seconds of a command; its exit code 1 (findings) is success.
best_of_3() {
    local best= start end
    for _ in 1 2 3; do
        start=$(date +%s.%N)
        "$@" >/dev/null 2>&1 || [ $? -eq 1 ]
        end=$(date +%s.%N)
        best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { t = e - s; print (b == "" || t < b) ? t : b }')
    done
    echo "$best"
}

missed=0
printf '\n%-44s %-12s %-22s %-10s %s\n' "Windows build under Wine" "Linux" "Windows (Wine)" "goal" "met"
# One row: the best times of both programs with the same arguments ($file
# standing for the file's path on each system), their ratio against the goal.
row() {
    local label=$1 goal=$2 linux_s windows_s ratio met=yes
    shift 2
    linux_s=$(best_of_3 "$checker" "${@//@file@/$work/$file}")
    windows_s=$(best_of_3 "$wine" "$exe" "${@//@file@/Z:$work/$file}")
    ratio=$(awk -v w="$windows_s" -v l="$linux_s" 'BEGIN { print w / l }')
    if [ -n "$goal" ]; then
        awk -v r="$ratio" -v g="$goal" 'BEGIN { exit !(r <= g) }' || { met=no; missed=$((missed + 1)); }
    else
        met=-
    fi
    printf '%-44s %-12s %-22s %-10s %s\n' "$label" "$(printf '%.3f s' "$linux_s")" \
        "$(printf '%.3f s (%.2fx)' "$windows_s" "$ratio")" "${goal:+<= ${goal}x}" "$met"
}
file=none
row "start-up: --version" "" --version
for file in mix.htm mix-gbk.htm; do
    row "whole check, 16 MiB mix, $([ $file = mix.htm ] && echo UTF-8 || echo GBK)" 1.5 @file@
done
echo "Goals missed: $missed. Best of 3 wall-clock runs each, output to /dev/null."
