#!/usr/bin/env bash
# Runs a fuzzer from the seed templates, with a fixed random seed and a
# dictionary (the tag dictionary unless --dict names another). New inputs go
# to WORK_DIR/corpus, made afresh, and a crashing input to WORK_DIR; the seed
# folders are only read.
#   tests/fuzz/run_fuzzer.sh FUZZER WORK_DIR [--dict FILE] [--seeds DIR]... [libFuzzer options]
# e.g. -runs=60000 -max_len=4096, or -max_total_time=1800 for a long run.
set -euo pipefail
if [ $# -lt 2 ]; then
    sed -n '6p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$1
work=$2
shift 2
dict="$here/template.dict"
seeds=("$here/seeds")
while [ $# -gt 0 ]; do
    case $1 in
        --dict) dict=$2; shift 2 ;;
        --seeds) seeds+=("$2"); shift 2 ;;
        *) break ;;
    esac
done
mkdir -p "$work"
rm -rf "$work/corpus" "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* "$work"/slow-unit-*
mkdir "$work/corpus"
exec "$fuzzer" -seed=1 -dict="$dict" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$@" "$work/corpus" "${seeds[@]}"
