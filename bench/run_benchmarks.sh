#!/usr/bin/env bash
# Runs Zentaro's benchmarks from a Release build and prints their figures
# against the goals in one table.
#   bench/run_benchmarks.sh BUILD_DIR [--x11] [benchmark options]
# By default the windows paint on the offscreen platform (real rasterisation
# into memory, no display needed). With --x11 everything runs on a virtual
# X server (xvfb-run), window system round trips included.
# Benchmark options pass through, e.g. --benchmark_filter=Click or
# --benchmark_out=results.json for Google Benchmark's full report.
# Then the template reader and checker benchmarks (no window system) print
# their own table; they take the same options except --benchmark_out
# (run BUILD_DIR/bench/template_bench --benchmark_out=... for their report).
# Then the check window on a folder of 2,000 generated templates and on
# large templates prints its table (same platform as the first; no options).
# Then the output box's preview: a keystroke until the pane shows the
# rendered piece (same platform). Then the language server (zentaro-check --lsp on pipes): keystrokes until
# their diagnostics, hover, completion, memory (no options). Last, the
# preview server's live reload, alone and in Chromium, and the renderer on a
# large site and against DedeCMS's own (no options).
set -euo pipefail

if [ $# -lt 1 ]; then
    sed -n '4p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
build=$1
shift
binary=$build/bench/zentaro_bench
template_binary=$build/bench/template_bench
check_window_binary=$build/bench/check_window_bench
lsp_binary=$build/bench/lsp_bench
for b in "$binary" "$template_binary" "$check_window_binary" "$lsp_binary"; do
    if [ ! -x "$b" ]; then
        echo "No $b: configure with -DCMAKE_BUILD_TYPE=Release and build the targets zentaro_bench, template_bench, check_window_bench and lsp_bench first." >&2
        exit 2
    fi
done
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [ "$build_type" != Release ]; then
    echo "Warning: $build is a '${build_type:-unknown}' build; the goals are meant for Release." >&2
fi

x11=false
if [ "${1:-}" = --x11 ]; then
    x11=true
    shift
fi

# Qt wants a private runtime directory; give it a fresh one.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime

if $x11; then
    QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$binary" "$@"
else
    QT_QPA_PLATFORM=offscreen "$binary" "$@"
fi

# The template benchmarks measure the command line checker's peak memory when
# it has been built, otherwise their own whole check in a fresh process.
template_options=()
for option in "$@"; do
    case $option in
        --benchmark_out=* | --benchmark_out_format=*) ;;
        *) template_options+=("$option") ;;
    esac
done
checker=$build/app/zentaro-check
[ ! -x "$checker" ] || template_options+=("--checker=$checker")
TMPDIR=$runtime "$template_binary" "${template_options[@]}"

# The check window: a folder of templates and large templates, on the same
# platform as the window benchmarks above.
if $x11; then
    TMPDIR=$runtime QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$check_window_binary"
else
    TMPDIR=$runtime QT_QPA_PLATFORM=offscreen "$check_window_binary"
fi

# The output box's preview on the sample site, on the same platform.
if $x11; then
    TMPDIR=$runtime QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$build/bench/piece_preview_bench"
else
    TMPDIR=$runtime QT_QPA_PLATFORM=offscreen "$build/bench/piece_preview_bench"
fi

# The language server as an editor runs it: the zentaro-check built with it,
# as a child process on pipes.
TMPDIR=$runtime "$lsp_binary"

# The editor's command zentaro.preview to the page's address, the preview
# already running.
if [ -x "$build/bench/preview_command_bench" ]; then
    TMPDIR=$runtime "$build/bench/preview_command_bench"
fi

# The preview server's live reload: a saved template to the page fetched
# again (built where cpp-httplib is), then to the new page shown in headless
# Chromium.
preview_binary=$build/bench/preview_reload_bench
if [ -x "$preview_binary" ]; then
    TMPDIR=$runtime "$preview_binary"
    TMPDIR=$runtime bash "$(dirname "$0")/preview_browser_bench.sh" "$build"
fi
# The renderer: a large site's pages against the reference site's (ratio),
# and whole renders against DedeCMS's own when its reference renderer is set up.
if [ -x "$build/bench/preview_scale_bench" ]; then
    TMPDIR=$runtime "$build/bench/preview_scale_bench"
    bash "$(dirname "$0")/preview_oracle_bench.sh" "$build"
fi
