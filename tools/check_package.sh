#!/usr/bin/env bash
# check_package.sh zentaro_<version>_amd64.deb
# Checks a built package the way a user meets it: lintian finds no error, the
# control data has its Depends, and the programs unpacked from it run —
# zentaro-check --version, and zentaro until its window is mapped on a
# virtual X server. Run by ./build.sh package; too slow for ctest.
set -euo pipefail
deb=${1:?usage: check_package.sh PACKAGE.deb}
[ -f "$deb" ] || { echo "check_package.sh: no package at $deb" >&2; exit 2; }

echo "== $deb ($(du -k "$deb" | cut -f1) KiB)"
dpkg-deb --field "$deb" Package Version Architecture Installed-Size Depends Section

echo "== lintian"
# lintian exits non-zero on errors; its warnings are listed for the reader.
lintian_output=$(lintian --info "$deb" 2>&1) || lintian_failed=1
echo "${lintian_output:-(nothing to report)}"
if [ -n "${lintian_failed:-}" ] || grep -q '^E:' <<<"$lintian_output"; then
    echo "check_package.sh: lintian reports errors" >&2
    exit 1
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

echo "== programs from the package"
"$root/usr/bin/zentaro-check" --version
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/zentaro" --version

# The window program on a real (virtual) X server: started, its main window
# mapped within 60 s, then ended.
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    QT_QPA_PLATFORM=xcb "$1" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    if window=$(timeout 60 xdotool search --sync --onlyvisible --name "Zentaro"); then
        echo "zentaro mapped its window: $(xdotool getwindowname "${window%%$'\''\n'\''*}")"
    else
        echo "check_package.sh: zentaro showed no window within 60 s" >&2
        exit 1
    fi
' check-window "$root/usr/bin/zentaro"
echo "== package checked"
