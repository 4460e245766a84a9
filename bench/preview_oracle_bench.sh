#!/usr/bin/env bash
# How much faster a page comes from `zentaro-preview render` (the built-in
# sample site) than from DedeCMS itself (the reference renderer in
# ../shared/dedecms/render, PHP and MariaDB), for the same default-theme
# templates: the home page, a list page and an article page, each as a whole
# process, alternately, in one run. Prints the medians and their ratio.
#   bench/preview_oracle_bench.sh BUILD_DIR [ROUNDS]
# Needs the reference renderer set up (DEDE_RENDER_WORK with its env.sh);
# says so and exits 0 without it, so that the benchmarks run anywhere.
set -euo pipefail
build=${1:?usage: bench/preview_oracle_bench.sh BUILD_DIR [ROUNDS]}
rounds=${2:-15}
preview=$build/app/zentaro-preview
here=$(cd "$(dirname "$0")" && pwd)
render=${DEDE_RENDER_SCRIPT:-$here/../../shared/dedecms/render/render.sh}
work=${DEDE_RENDER_WORK:-${TMPDIR:-/tmp}/dede-render}
if [ ! -x "$preview" ]; then
    echo "No $preview: build the target zentaro-preview first." >&2
    exit 2
fi
if [ ! -x "$render" ] || [ ! -f "$work/env.sh" ]; then
    echo "preview_oracle_bench: the reference renderer is not set up (DEDE_RENDER_WORK=$work, $render); skipped."
    exit 0
fi
export DEDE_RENDER_WORK=$work
theme=$work/themes/default

# Milliseconds of one whole command, its output thrown away.
milliseconds() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'; }

# The sample site's database is made on the first run; not part of a page.
"$preview" render --kind index --template "$theme/index.htm" >/dev/null

oracle_all=()
true_path=$(command -v true | grep / || echo /bin/true)

printf '| page | DedeCMS (PHP, MariaDB) | zentaro-preview render | ratio | goal |\n|---|---|---|---|---|\n'
for page in "index|--kind index --template $theme/index.htm" \
            "list|--kind list --template $theme/list_article.htm --typeid 1" \
            "article|--kind article --template $theme/article_article.htm --aid 1"; do
    name=${page%%|*}
    read -r -a args <<<"${page#*|}"
    oracle_times=() ours_times=()
    for _ in $(seq "$rounds"); do
        oracle_times+=("$(milliseconds "$render" "${args[@]}")")
        ours_times+=("$(milliseconds "$preview" render "${args[@]}")")
    done
    oracle=$(printf '%s\n' "${oracle_times[@]}" | median)
    ours=$(printf '%s\n' "${ours_times[@]}" | median)
    ratio=$(awk -v a="$oracle" -v b="$ours" 'BEGIN { printf "%.0f", a / b }')
    printf '| %s | %s ms | %s ms | %s× | ≥ 50× |\n' "$name" "$oracle" "$ours" "$ratio"
    oracle_all+=("${oracle_times[@]}")
done
# The floor under any whole process on this machine: one that does nothing,
# started the same way. DedeCMS's time over it is the most any program
# started as a process could reach.
nothing_times=()
for _ in $(seq "$rounds"); do nothing_times+=("$(milliseconds "$true_path")"); done
nothing=$(printf '%s\n' "${nothing_times[@]}" | median)
oracle=$(printf '%s\n' "${oracle_all[@]}" | median)
ceiling=$(awk -v a="$oracle" -v b="$nothing" 'BEGIN { printf "%.0f", a / b }')
printf '| a process that does nothing (%s) | %s ms (all pages) | %s ms | %s× | the ceiling for any process |\n' \
    "$true_path" "$oracle" "$nothing" "$ceiling"
