#!/usr/bin/env bash
# check_vsix.sh PACKAGE.vsix
# Checks the VS Code extension's package as VS Code meets it: the manifest
# and files it loads are there, with the project's version; the
# runtime dependencies are there and the development ones (test engine,
# grammars for the tests, vsce) are not; the bundled zentaro-check runs from
# the unpacked package and prints the same version.
set -euo pipefail
vsix=${1:?usage: check_vsix.sh PACKAGE.vsix}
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
             extension/icon.png extension/server/linux-x64/zentaro-check \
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

manifest_version=$(unzip -p "$vsix" extension/package.json | node -e \
    'let s="";process.stdin.on("data",d=>s+=d).on("end",()=>{const m=JSON.parse(s);console.log(m.version+" "+m.main)})')
[ "$manifest_version" = "$semver ./extension.js" ] || fail "package.json has version and main '$manifest_version', expected '$semver ./extension.js'"
identity=$(unzip -p "$vsix" extension.vsixmanifest | grep -o '<Identity [^>]*>')
grep -q "Version=\"$semver\"" <<<"$identity" || fail "the manifest's identity is $identity, expected Version=\"$semver\""

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$vsix" -d "$unpacked"
server=$unpacked/extension/server/linux-x64/zentaro-check
if [ -x "$server" ]; then
    printed=$("$server" --version) || fail "the bundled zentaro-check --version failed"
    [ "$printed" = "zentaro-check $version" ] || fail "the bundled zentaro-check printed '$printed', expected 'zentaro-check $version'"
else
    fail "the bundled zentaro-check is not executable"
fi
[ $status -eq 0 ] && echo "== package checked"
exit $status
