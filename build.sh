#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Zentaro and runs it, its tests or its benchmarks.
#   ./build.sh run              install what is missing, build, start the tool
#   ./build.sh test             install what is missing, build, run every test
#   ./build.sh test --sanitize  the same in build-sanitize with AddressSanitizer,
#                               UndefinedBehaviorSanitizer and leak checks
#   ./build.sh test --clang     the same in build-clang with clang 16, warnings as errors
#   ./build.sh test --windows   cross-build the programs and their tests for Windows
#                               (build-windows, MinGW-w64; Qt for Windows built once from
#                               Debian's source), run them under Wine
#   ./build.sh bench            install what is missing, build, run the benchmarks
#   ./build.sh package          install what is missing, build (Release, build-package),
#                               make the Debian package, the Windows zip and the VS Code
#                               extension (linux-x64, win32-x64), check them
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    qt6-translations-l10n  # Qt's own texts (file dialogs, edit menus) in Chinese
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libtomlplusplus-dev clang-16 libclang-rt-16-dev
    libsqlite3-dev libmariadb-dev  # a site's data for the preview
    libssl-dev  # MD5 of a software document's download links
    libcpp-httplib-dev  # the preview's web server
    libqt6svg6  # Qt's SVG reader: the sample site's pictures in the windows' previews
    chromium  # the browser the preview's browser test drives
    fonts-noto-cjk
    neovim  # its built-in LSP client drives zentaro-check --lsp in the editors test
    xvfb xauth xclip openbox x11-utils xdotool wmctrl
    desktop-file-utils appstream man-db groff-base file unzip
)
# Node.js 20 or later and npm, for the VS Code extension's tests and package,
# are not in this list: Debian 12's nodejs is 18, too old for vsce, and its npm
# cannot be installed beside the Node.js 20 these machines have. The
# extension's tests are skipped where they are missing.
# Making and checking the Debian package (./build.sh package).
PACKAGE_TOOLS=(dpkg-dev lintian fakeroot zip unzip)
# The Windows build (./build.sh test --windows): Debian's MinGW-w64 compiler,
# Wine to run the programs, icoutils to read their resources, GoogleTest's
# sources to build it for Windows; what tools/windows_sources.sh needs to
# bring SQLite's and cpp-httplib's sources (made once, then cached).
WINDOWS_TOOLS=(g++-mingw-w64-x86-64-posix wine64 icoutils googletest nlohmann-json3-dev libtomlplusplus-dev cmake ninja-build
    dpkg-dev tcl make gcc
    # The window program: Qt for Windows built from Debian's source
    # (tools/windows_qt.sh: the host's Qt tools of the same version, Wine's
    # tablet header), its zip and installer (nsis), the installer's test,
    # and the window program's test on an X server with a window manager.
    qt6-base-dev-tools libwine-dev ccache nsis zip unzip xvfb openbox xdotool xclip wmctrl x11-utils)

usage() {
    sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
}

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Please install these Debian packages as root, then run this again:" >&2
            echo "  apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
    fi
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "This set-up needs Debian's apt-get. Install the equivalents of: ${missing[*]}" >&2
        exit 1
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

# The package is built like a Debian package: with dpkg-buildflags' hardening
# and optimisation flags (lintian looks for them), and only the three programs
# and their man pages (the tests are ./build.sh test's job; cpack does not
# build everything first, because of CMAKE_SKIP_INSTALL_ALL_DEPENDENCY).
build_package() {
    local dir=build-package
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all  # also bindnow, which Debian leaves off by default
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENTARO_FUZZ=OFF \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
        -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
    cmake --build "$dir" --parallel "$(nproc)" --target zentaro zentaro-check zentaro-preview zentaro_man_pages
    rm -f "$dir"/zentaro_*.deb
    (cd "$dir" && cpack -G DEB)
    tools/check_package.sh "$dir"/zentaro_*.deb
    # zentaro-check and zentaro-preview for Windows, cross-built (Release, only
    # the programs).
    local windows=build-package-windows sources
    sources=$(tools/windows_sources.sh)
    cmake -S . -B "$windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
        -DZENTARO_WINDOWS_SOURCES="$sources"
    cmake --build "$windows" --parallel "$(nproc)" --target zentaro-check zentaro-preview
    tools/check_windows_imports.sh "$windows/app/zentaro-check.exe"
    tools/check_windows_imports.sh "$windows/app/zentaro-preview.exe"
    rm -f "$dir"/zentaro-check-*-windows-x64.zip
    tools/make_windows_zip.sh "$windows/app/zentaro-check.exe" "$windows/app/zentaro-preview.exe" \
        "$dir/zentaro-check-$(tools/project_version.sh)-windows-x64.zip"
    # The window program for Windows, with Qt for Windows (built by
    # tools/windows_qt.sh when it is not cached yet): the zip with every
    # program and the installer.
    local qt
    qt=$(tools/windows_qt.sh)
    cmake -S . -B "$windows" -DZENTARO_WINDOWS_QT="$qt"
    cmake --build "$windows" --parallel "$(nproc)" --target zentaro_windows_release
    rm -f "$dir"/zentaro-[0-9]*-windows-x64.zip "$dir"/zentaro-[0-9]*-setup.exe  # not zentaro-check-…zip
    cp "$windows"/release/zentaro-*-windows-x64.zip "$windows"/release/zentaro-*-setup.exe "$dir/"
    # The VS Code extension, one package per platform, each with its
    # zentaro-check and zentaro-preview bundled.
    local version
    version=$(tools/project_version.sh --semver)
    rm -f "$dir"/zentaro-*.vsix
    tools/make_vsix.sh linux-x64 "$dir/app/zentaro-check" "$dir/app/zentaro-preview" \
        "$dir/zentaro-$version-linux-x64.vsix"
    tools/check_vsix.sh linux-x64 "$dir/zentaro-$version-linux-x64.vsix"
    tools/make_vsix.sh win32-x64 "$windows/app/zentaro-check.exe" "$windows/app/zentaro-preview.exe" \
        "$dir/zentaro-$version-win32-x64.vsix"
    tools/check_vsix.sh win32-x64 "$dir/zentaro-$version-win32-x64.vsix"
}

# Sanitizer settings for every instrumented process, also the test discovery
# runs during the build. Leaks inside system libraries are suppressed by
# tests/lsan.supp; leaks in our own code are never suppressed.
use_sanitizer_options() {
    export ASAN_OPTIONS=detect_leaks=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
}

# The Qt-free programs for 64-bit Windows, their tests run under Wine in a
# prefix of the build's own, headless.
test_windows() {
    local dir=build-windows sources qt
    # SQLite and cpp-httplib for the preview, from Debian's sources (cached).
    sources=$(tools/windows_sources.sh)
    # The window program and its installer, with Qt for Windows built by
    # tools/windows_qt.sh (once; then cached). CI sets ZENTARO_QT_CACHED_ONLY:
    # building Qt would not fit its time, so there the window program is
    # tested whenever the cached Qt is there.
    if [ -n "${ZENTARO_QT_CACHED_ONLY:-}" ]; then
        qt=$(tools/windows_qt.sh --cached) || qt=
    else
        qt=$(tools/windows_qt.sh)
    fi
    cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
        -DZENTARO_WINDOWS_SOURCES="$sources" -DZENTARO_WINDOWS_QT="$qt"
    export WINEPREFIX=$PWD/$dir/wine-prefix WINEDEBUG=-all DISPLAY=
    # One Wine server for the whole run: one that stops when idle, just as
    # the next test starts, fails that test ("recvmsg: Connection reset by
    # peer"). It starts only in a folder that exists, and it must be the one
    # wineboot uses, so that the programs wineboot starts (whose output is
    # thrown away) are the ones that stay, not programs started by a test
    # that would hold its output open. Stopped at the end, unless one was
    # running already.
    mkdir -p "$WINEPREFIX"
    if /usr/lib/wine/wineserver -p 2>/dev/null; then
        trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
    fi
    # The prefix before the build, which runs the tests under Wine to list them.
    /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 || true
    cmake --build "$dir" --parallel "$(nproc)"
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
}

command=${1:-}
shift || true
variant=plain
if [ "$command" = test ] && [ "${1:-}" = --sanitize ]; then
    variant=sanitize
    shift
elif [ "$command" = test ] && [ "${1:-}" = --clang ]; then
    variant=clang
    shift
elif [ "$command" = test ] && [ "${1:-}" = --windows ]; then
    variant=windows
    shift
fi
[ $# -eq 0 ] || usage

case $command in
    run)
        install_missing
        configure_and_build build -DCMAKE_BUILD_TYPE=Release
        exec build/app/zentaro
        ;;
    test)
        if [ "$variant" = windows ]; then
            PACKAGES=("${WINDOWS_TOOLS[@]}")
            install_missing
            test_windows
            exit 0
        fi
        install_missing
        case $variant in
            sanitize)
                use_sanitizer_options
                configure_and_build build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTARO_SANITIZE=ON
                ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
                ;;
            clang)
                # A second compiler finds other warnings; none may stay.
                CC=clang-16 CXX=clang++-16 configure_and_build build-clang -DCMAKE_BUILD_TYPE=Release \
                    -DZENTARO_WARNINGS_AS_ERRORS=ON
                ctest --test-dir build-clang --output-on-failure --parallel "$(nproc)"
                ;;
            plain)
                # clang 16 was installed above: the fuzz test must not be left out.
                configure_and_build build -DCMAKE_BUILD_TYPE=Release -DZENTARO_FUZZ_REQUIRED=ON
                ctest --test-dir build --output-on-failure --parallel "$(nproc)"
                ;;
        esac
        ;;
    package)
        PACKAGES+=("${PACKAGE_TOOLS[@]}" "${WINDOWS_TOOLS[@]}")
        install_missing
        build_package
        ;;
    bench)
        PACKAGES+=("${WINDOWS_TOOLS[@]}")
        install_missing
        configure_and_build build -DCMAKE_BUILD_TYPE=Release
        bench/run_benchmarks.sh build
        # The Windows program under Wine against the Linux one.
        cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
        cmake --build build-windows --parallel "$(nproc)" --target zentaro-check
        bench/windows_bench.sh build build-windows
        # The window program's start under Wine, once Qt for Windows is built.
        qt=
        if qt=$(tools/windows_qt.sh --cached); then
            cmake -S . -B build-windows -DZENTARO_WINDOWS_QT="$qt"
            cmake --build build-windows --parallel "$(nproc)" --target zentaro_windows_release
            bench/window_start_bench.sh build/app/zentaro build-windows/deploy/zentaro.exe || true
        fi
        ;;
    *)
        usage
        ;;
esac
