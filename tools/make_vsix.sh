#!/usr/bin/env bash
# make_vsix.sh ZENTARO_CHECK OUTPUT.vsix
# Makes the VS Code extension's package from editors/vscode: a copy in a
# staging folder gets the project's version, the licence text of the Debian
# package, the icon, the given zentaro-check as the bundled server
# (server/linux-x64/) and its runtime dependencies (npm ci --omit=dev, kept
# beside the output for the next run); then vsce packages it.
# One package for every platform, not a platform-specific one (--target):
# the colours and the client work everywhere, and where no program is bundled
# the client takes zentaro.path or PATH, and says so when neither has one.
# When the Windows program is bundled too, per-platform packages
# (--target linux-x64, --target win32-x64) keep each one small.
set -euo pipefail
server=${1:?usage: make_vsix.sh ZENTARO_CHECK OUTPUT.vsix}
output=${2:?usage: make_vsix.sh ZENTARO_CHECK OUTPUT.vsix}
root=$(cd "$(dirname "$0")/.." && pwd)
source_dir=$root/editors/vscode
[ -x "$server" ] || { echo "make_vsix.sh: no program at $server" >&2; exit 2; }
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
mkdir -p "$staging/server/linux-x64"
install -m 755 "$server" "$staging/server/linux-x64/zentaro-check"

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
    "$source_dir/node_modules/.bin/vsce" package --out "$output"
)
