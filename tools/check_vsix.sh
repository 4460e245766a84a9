#!/usr/bin/env bash
# check_vsix.sh linux-x64|win32-x64 PACKAGE.vsix
# Checks the VS Code extension's package for one platform as VS Code meets
# it: the manifest names that platform and the files it loads are there, with
# the project's version; the runtime dependencies are there and the
# development ones (test engine, grammars for the tests, vsce) are not; only
# that platform's zentaro-check and zentaro-preview are bundled, side by side
# (the server starts the preview found beside it), and both run from the
# unpacked package (the Windows ones under Wine) and print the same version.
set -euo pipefail
target=${1:?usage: check_vsix.sh linux-x64|win32-x64 PACKAGE.vsix}
vsix=${2:?usage: check_vsix.sh linux-x64|win32-x64 PACKAGE.vsix}
case $target in
    linux-x64) program=zentaro-check preview=zentaro-preview ;;
    win32-x64) program=zentaro-check.exe preview=zentaro-preview.exe ;;
    *) echo "check_vsix.sh: no package is made for $target" >&2; exit 2 ;;
esac
[ -f "$vsix" ] || { echo "check_vsix.sh: no package at $vsix" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
version=$("$root/tools/project_version.sh")
semver=$("$root/tools/project_version.sh" --semver)

status=0
fail() { echo "check_vsix.sh: $*" >&2; status=1; }

echo "== $vsix ($(du -k "$vsix" | cut -f1) KiB)"
listing=$(unzip -Z1 "$vsix")
echo "$listing" | sed -n 's#^\(extension/node_modules/[^/]*\)/.*#\1/…#p; /^extension\/node_modules\//!p' | sort -u

for entry in extension.vsixmanifest extension/package.json extension/extension.js extension/server_command.js \
             extension/syntaxes/dedecms.injection.tmLanguage.json extension/readme.md extension/LICENSE.txt \
             extension/icon.png "extension/server/$target/$program" "extension/server/$target/$preview" \
             extension/node_modules/vscode-languageclient/node.js \
             extension/node_modules/vscode-languageserver-protocol/package.json \
             extension/node_modules/vscode-jsonrpc/package.json; do
    grep -qxF "$entry" <<<"$listing" || fail "missing $entry"
done
# Nothing of the development set-up: tests, the lock file, source maps and
# the packages only the tests and the packaging use.
unexpected=$(grep -E '^extension/(test/|package-lock\.json|\.gitignore)|\.map$|/node_modules/(vscode-textmate|vscode-oniguruma|tm-grammars|@vscode/vsce)/' \
    <<<"$listing" || true)
[ -z "$unexpected" ] || fail "files that do not belong in the package:"$'\n'"$unexpected"
servers=$(grep '^extension/server/.' <<<"$listing" | grep -v '/$' | sort || true)
expected=$(printf '%s\n' "extension/server/$target/$program" "extension/server/$target/$preview" | sort)
[ "$servers" = "$expected" ] || fail "the bundled programs are not only $target's two: $servers"

manifest_version=$(unzip -p "$vsix" extension/package.json | node -e \
    'let s="";process.stdin.on("data",d=>s+=d).on("end",()=>{const m=JSON.parse(s);console.log(m.version+" "+m.main)})')
[ "$manifest_version" = "$semver ./extension.js" ] || fail "package.json has version and main '$manifest_version', expected '$semver ./extension.js'"
identity=$(unzip -p "$vsix" extension.vsixmanifest | grep -o '<Identity [^>]*>')
grep -q "Version=\"$semver\"" <<<"$identity" || fail "the manifest's identity is $identity, expected Version=\"$semver\""
grep -q "TargetPlatform=\"$target\"" <<<"$identity" || fail "the manifest's identity is $identity, expected TargetPlatform=\"$target\""

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$vsix" -d "$unpacked"
server=$unpacked/extension/server/$target/$program
previewer=$unpacked/extension/server/$target/$preview
if [ "$target" = win32-x64 ]; then
    # Under Wine, in a prefix of its own, headless.
    wine=$(command -v wine64 || command -v wine || ls /usr/lib/wine/wine64 2>/dev/null || true)
    [ -n "$wine" ] || fail "Wine is needed to run the bundled zentaro-check.exe"
    # Wine's notes on making the prefix go to a log, shown if the run fails.
    run_bundled() {
        local file=$1
        shift
        WINEPREFIX=$unpacked/wine-prefix WINEDEBUG=-all DISPLAY= "$wine" "$file" "$@" 2>"$unpacked/wine.log" \
            || { cat "$unpacked/wine.log" >&2; return 1; }
    }
else
    [ -x "$server" ] || fail "the bundled zentaro-check is not executable"
    [ -x "$previewer" ] || fail "the bundled zentaro-preview is not executable"
    run_bundled() { "$@"; }
fi
printed=$(run_bundled "$server" --version) || fail "the bundled $program --version failed"
[ "$printed" = "zentaro-check $version" ] || fail "the bundled $program printed '$printed', expected 'zentaro-check $version'"
printed=$(run_bundled "$previewer" --version) || fail "the bundled $preview --version failed"
[ "$printed" = "zentaro-preview $version" ] || fail "the bundled $preview printed '$printed', expected 'zentaro-preview $version'"
[ $status -eq 0 ] && echo "== package checked"
exit $status
