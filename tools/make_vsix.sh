#!/usr/bin/env bash
# make_vsix.sh TARGET ZENTARO_CHECK ZENTARO_PREVIEW OUTPUT.vsix
# Makes the VS Code extension's package for one platform, TARGET being
# linux-x64 or win32-x64 (VS Code's names): a copy of editors/vscode in a
# staging folder gets the project's version, the licence text of the Debian
# package, the icon, the given zentaro-check as the bundled server
# (server/TARGET/zentaro-check, .exe on Windows) with the zentaro-preview it
# starts beside it, and its runtime dependencies
# (npm ci --omit=dev, kept beside the output for the next run); then vsce
# packages it with --target TARGET, so that VS Code installs each user the
# package of their platform, which carries only that platform's program.
set -euo pipefail
usage="usage: make_vsix.sh linux-x64|win32-x64 ZENTARO_CHECK ZENTARO_PREVIEW OUTPUT.vsix"
target=${1:?$usage}
server=${2:?$usage}
previewer=${3:?$usage}
output=${4:?$usage}
case $target in
    linux-x64) program=zentaro-check preview=zentaro-preview ;;
    win32-x64) program=zentaro-check.exe preview=zentaro-preview.exe ;;
    *) echo "make_vsix.sh: no package is made for $target" >&2; exit 2 ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
source_dir=$root/editors/vscode
[ -f "$server" ] || { echo "make_vsix.sh: no program at $server" >&2; exit 2; }
[ -f "$previewer" ] || { echo "make_vsix.sh: no program at $previewer" >&2; exit 2; }
command -v npm >/dev/null 2>&1 || { echo "make_vsix.sh: needs Node.js 20 or later and npm" >&2; exit 1; }
case $output in /*) ;; *) output=$PWD/$output ;; esac

# vsce comes from the extension's development dependencies.
"$root/tools/npm_ci_cached.sh" "$source_dir"

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
tar -C "$source_dir" --exclude=./node_modules --exclude='*.vsix' --exclude=./test -cf - . | tar -C "$staging" -xf -

# The licence: the text of the Debian package's copyright file, one source.
{
    echo "Zentaro"
    sed -n 's/^Copyright: /Copyright /p' "$root/packaging/copyright.in"
    echo
    sed -n '/^License: /,/^$/{/^ /{s/^ \.$//;s/^ //;p}}' "$root/packaging/copyright.in"
} >"$staging/LICENSE"
cp "$root/assets/icons/zentaro_128.png" "$staging/icon.png"
mkdir -p "$staging/server/$target"
install -m 755 "$server" "$staging/server/$target/$program"
install -m 755 "$previewer" "$staging/server/$target/$preview"
# Without their debugging symbols (a package build compiles with -g): the
# Linux programs are a tenth of their size then. The Windows ones are linked
# stripped.
if [ "$target" = linux-x64 ]; then
    strip --strip-unneeded "$staging/server/$target/$program" "$staging/server/$target/$preview"
fi

# The runtime dependencies, installed once beside the output and kept there
# for the next package while package-lock.json stays the same.
runtime=$(dirname "$output")/vscode-runtime
mkdir -p "$runtime"  # also the output's folder
cp "$source_dir/package.json" "$source_dir/package-lock.json" "$runtime/"
"$root/tools/npm_ci_cached.sh" "$runtime" --omit=dev
cp -R "$runtime/node_modules" "$staging/"

version=$("$root/tools/project_version.sh" --semver)
(
    cd "$staging"
    npm pkg set version="$version" icon=icon.png
    "$source_dir/node_modules/.bin/vsce" package --target "$target" --out "$output"
)
