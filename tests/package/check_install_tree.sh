#!/usr/bin/env bash
# check_install_tree.sh BUILD_DIR APP_ID
# `cmake --install` into a temporary prefix puts every file where a desktop
# expects it: the programs, the desktop entry, each icon at its size, the
# metadata and the gzip'd man pages.
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
fail() { echo "$*" >&2; status=1; }
for path in bin/zentaro bin/zentaro-check; do
    [ -x "$prefix/$path" ] || fail "missing program $path"
done
for path in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/doc/zentaro/copyright share/doc/zentaro/checks.md; do
    [ -f "$prefix/$path" ] || fail "missing $path"
done
for page in zentaro zentaro-check; do
    gzip -t "$prefix/share/man/man1/$page.1.gz" 2>/dev/null || fail "missing or broken share/man/man1/$page.1.gz"
done
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    # The theme's folder says the size; a picture of another size is ignored.
    file -b "$icon" 2>/dev/null | grep -q "PNG image data, $size x $size," || fail "$icon is not a ${size}x${size} PNG"
done
grep -q "^Icon=$id\$" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata names another desktop entry"
exit $status
