#!/usr/bin/env bash
# Brings the C and C++ sources that the Windows build of zentaro-preview
# compiles itself, because Debian ships them for Linux only: cpp-httplib's
# single header (the binary package's header only declares; its code is in a
# Linux .so) and SQLite's one-file amalgamation (the source package holds the
# full tree). Both come from Debian's source packages of the versions the
# Linux build uses, with Debian's patches applied, through an apt
# configuration of our own (a deb-src entry the machine's may not have).
#
#   tools/windows_sources.sh            prints the folder that holds them
#
# The folder is a cache (~/.cache/zentaro/windows-sources, or
# $ZENTARO_WINDOWS_SOURCES): made once, checked against the hashes below
# every time, so a different upstream file never slips into a build.
set -euo pipefail

HTTPLIB_VERSION=0.11.4+ds-1+deb12u1
SQLITE_VERSION=3.40.1-2+deb12u2
HTTPLIB_SHA256=2bcaaeb62b3fee7beed69aa51e14f811f4d0bac3a0c1d6f0f095b02655d80a4e
SQLITE_C_SHA256=9103996659b43b18d2fddac6c86ccf74b00afed17ada2275433be2fd01607f4a
SQLITE_H_SHA256=9222d6a9e53903389cc09b103b55f786074b5cc8cb0f52a494d54eddf27559ef

cache=${ZENTARO_WINDOWS_SOURCES:-${XDG_CACHE_HOME:-$HOME/.cache}/zentaro/windows-sources}
target=$cache/httplib-$HTTPLIB_VERSION+sqlite-$SQLITE_VERSION

verify() {
    local ok=0
    echo "$HTTPLIB_SHA256  $target/httplib.h" | sha256sum --quiet -c - 2>/dev/null || ok=1
    echo "$SQLITE_C_SHA256  $target/sqlite3.c" | sha256sum --quiet -c - 2>/dev/null || ok=1
    echo "$SQLITE_H_SHA256  $target/sqlite3.h" | sha256sum --quiet -c - 2>/dev/null || ok=1
    return $ok
}

if [ -d "$target" ] && verify; then
    echo "$target"
    exit 0
fi

for tool in apt-get dpkg-source tclsh make cc; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "windows_sources: $tool is missing (apt-get install dpkg-dev tcl make gcc)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/debian_source_apt.sh"
debian_source_apt "$work"
echo "windows_sources: fetching cpp-httplib $HTTPLIB_VERSION and sqlite3 $SQLITE_VERSION (Debian sources)" >&2
apt-get "${apt_options[@]}" update >&2
(cd "$work/get" && apt-get "${apt_options[@]}" source --download-only \
    "cpp-httplib=$HTTPLIB_VERSION" "sqlite3=$SQLITE_VERSION" >&2)
(cd "$work/get" && dpkg-source -x "cpp-httplib_$HTTPLIB_VERSION.dsc" httplib >&2 \
    && dpkg-source -x "sqlite3_$SQLITE_VERSION.dsc" sqlite >&2)
# The amalgamation is made by SQLite's own build (it needs tclsh), without
# its Tcl extension.
echo "windows_sources: making sqlite3.c" >&2
(mkdir -p "$work/get/sqlite/bld" && cd "$work/get/sqlite/bld" \
    && ../configure --disable-tcl >/dev/null && make sqlite3.c >/dev/null)

mkdir -p "$cache"
staging=$(mktemp -d "$cache/.new.XXXXXX")
cp "$work/get/httplib/httplib.h" "$work/get/httplib/LICENSE" "$staging/"
cp "$work/get/sqlite/bld/sqlite3.c" "$work/get/sqlite/bld/sqlite3.h" "$staging/"
rm -rf "$target"
mv "$staging" "$target"
if ! verify; then
    echo "windows_sources: the sources made differ from the pinned ones; see $target" >&2
    exit 1
fi
echo "$target"
