#!/usr/bin/env bash
# Builds the part of Qt that the window program needs for 64-bit Windows,
# from Debian's own qt6-base source package (with Debian's patches) and
# Debian's MinGW-w64 compiler: Core, Gui, Widgets, Concurrent and Test, the
# windows platform plugin and the windowsvista style; everything else off.
# Debian ships no Qt for MinGW, and nothing else is downloaded. The host's
# Qt tools (moc, rcc, uic from qt6-base-dev-tools) must be the same version.
#
#   tools/windows_qt.sh             prints the installed Qt's folder, building
#                                   it first when it is not there yet
#   tools/windows_qt.sh --cached    prints it only when it is already built
#                                   (exit 1 otherwise)
#
# The result is a cache (~/.cache/zentaro/windows-qt, or $ZENTARO_WINDOWS_QT),
# keyed by the source's version and hash and by this script's options: a
# change to either builds a new one. The compiler runs at the lowest priority
# (nice 19) on $ZENTARO_QT_JOBS jobs (2), and through ccache when it is
# installed, at one fixed build path so that a rebuild hits the cache.
set -euo pipefail

QT_VERSION=6.4.2+dfsg-10
QT_ORIG=qt6-base_6.4.2+dfsg.orig.tar.xz
QT_ORIG_SHA256=4f14b89a9463a540fd84a6718b8519a2297119b454ef547721015a9e9019ae9e

here=$(cd "$(dirname "$0")/.." && pwd)
cache=${ZENTARO_WINDOWS_QT:-${XDG_CACHE_HOME:-$HOME/.cache}/zentaro/windows-qt}

# Everything that changes the built Qt goes into the key.
configure_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF -DFEATURE_pkg_config=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=ON -DFEATURE_testlib=ON -DFEATURE_gui=ON -DFEATURE_widgets=ON
    -DFEATURE_system_zlib=OFF -DFEATURE_zstd=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
)
toolchain=$here/cmake/mingw-w64-x86_64.cmake
key=$( (echo "$QT_VERSION"; printf '%s\n' "${configure_options[@]}";
        x86_64-w64-mingw32-g++-posix --version | head -1; cat "$here/tools/windows_qt_wintab.h") \
    | sha256sum | cut -c1-16)
prefix=$cache/qt-6.4.2-$key

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
if [ "${1:-}" = --cached ]; then
    exit 1
fi

for tool in apt-get dpkg-source cmake ninja x86_64-w64-mingw32-g++-posix /usr/lib/qt6/libexec/moc; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "windows_qt: $tool is missing (apt-get install dpkg-dev cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev-tools)" >&2
        exit 1
    fi
done
host_qt=$(/usr/lib/qt6/libexec/moc --version | awk '{print $2}')
if [ "$host_qt" != 6.4.2 ]; then
    echo "windows_qt: the host's Qt tools are $host_qt; this build needs 6.4.2 (qt6-base-dev-tools)" >&2
    exit 1
fi
# Debian's source tarball leaves out Qt's copy of the tablet API header; the
# windows plugin is built against Wine's (LGPL) one from libwine-dev.
wine_headers=/usr/include/wine/wine/windows
if [ ! -f "$wine_headers/wintab.h" ]; then
    echo "windows_qt: $wine_headers/wintab.h is missing (apt-get install libwine-dev)" >&2
    exit 1
fi

mkdir -p "$cache"
# The source and the build folder are kept, keyed, until the build is
# installed: a build stopped half way (a session's end, a killed job) goes on
# where it stopped when this script runs again.
work=$cache/work-$key
build=$cache/build-$key
staging=$cache/.new-$key
for stale in "$cache"/work "$cache"/build "$cache"/work-* "$cache"/build-* "$cache"/.new-*; do
    case $stale in "$work" | "$build" | "$staging") ;; *) rm -rf "$stale" ;; esac
done
started=$(date +%s)
source=$work/get/qtbase
if [ ! -f "$source/.unpacked" ]; then
    rm -rf "$work" "$build"
    . "$(dirname "$0")/debian_source_apt.sh"
    debian_source_apt "$work"
    echo "windows_qt: fetching qt6-base $QT_VERSION (Debian source)" >&2
    apt-get "${apt_options[@]}" update >&2
    (cd "$work/get" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$QT_VERSION" >&2)
    if ! echo "$QT_ORIG_SHA256  $work/get/$QT_ORIG" | sha256sum --quiet -c -; then
        echo "windows_qt: $QT_ORIG differs from the pinned one" >&2
        exit 1
    fi
    (cd "$work/get" && dpkg-source -x "qt6-base_$QT_VERSION.dsc" qtbase >&2)
    mkdir -p "$source/src/3rdparty/wintab"
    cp "$wine_headers/wintab.h" "$source/src/3rdparty/wintab/wine_wintab.h"
    cp "$wine_headers/pktdef.h" "$source/src/3rdparty/wintab/"
    cp "$here/tools/windows_qt_wintab.h" "$source/src/3rdparty/wintab/wintab.h"
    touch "$source/.unpacked"
fi

# The installed Qt chain-loads the toolchain file it was configured with, so
# it gets a copy of its own that outlives this checkout.
mkdir -p "$staging"
cp "$toolchain" "$staging/mingw-w64-x86_64.cmake"

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DQT_USE_CCACHE=ON)
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    export CCACHE_BASEDIR=$cache
fi
if [ ! -f "$build/.configured" ]; then
    rm -rf "$build"
    echo "windows_qt: configuring" >&2
    nice -n 19 cmake -S "$source" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$staging/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${configure_options[@]}" "${launcher[@]}" >&2
    touch "$build/.configured"
else
    echo "windows_qt: going on with the build in $build" >&2
fi
echo "windows_qt: building (nice 19, ${ZENTARO_QT_JOBS:-2} jobs)" >&2
nice -n 19 cmake --build "$build" --parallel "${ZENTARO_QT_JOBS:-2}" >&2
rm -rf "$prefix"
cmake --install "$build" >&2
mv "$staging/mingw-w64-x86_64.cmake" "$prefix/"
sed -i "s|$staging/|$prefix/|g" "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
rmdir "$staging"
rm -rf "$build" "$work"
echo "built in $(( $(date +%s) - started )) s on $(date -u +%FT%TZ)" >"$prefix/.complete"
echo "windows_qt: done in $(( $(date +%s) - started )) s; $(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$prefix"
