#!/usr/bin/env bash
# make_windows_zip.sh ZENTARO_CHECK.exe ZENTARO_PREVIEW.exe OUTPUT.zip
# The Windows download: zentaro-check.exe and zentaro-preview.exe, a short
# README in Chinese with the commands (packaging/windows/README.txt, with the
# version, CR LF lines for every Windows editor) and docs/checks.md, in one
# folder named as the zip. Then checks what is in it.
set -euo pipefail
usage="usage: make_windows_zip.sh ZENTARO_CHECK.exe ZENTARO_PREVIEW.exe OUTPUT.zip"
check=${1:?$usage}
preview=${2:?$usage}
output=${3:?$usage}
root=$(cd "$(dirname "$0")/.." && pwd)
for exe in "$check" "$preview"; do
    [ -f "$exe" ] || { echo "make_windows_zip.sh: no program at $exe" >&2; exit 2; }
done
case $output in /*) ;; *) output=$PWD/$output ;; esac
version=$("$root/tools/project_version.sh")
folder=$(basename "$output" .zip)

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
mkdir "$staging/$folder"
cp "$check" "$staging/$folder/zentaro-check.exe"
cp "$preview" "$staging/$folder/zentaro-preview.exe"
sed "s/@VERSION@/$version/g; s/\$/\r/" "$root/packaging/windows/README.txt" >"$staging/$folder/README.txt"
cp "$root/docs/checks.md" "$staging/$folder/checks.md"
rm -f "$output"
(cd "$staging" && TZ=UTC zip -q -X -r "$output" "$folder")

echo "== $output ($(du -k "$output" | cut -f1) KiB)"
listing=$(unzip -Z1 "$output")
echo "$listing"
expected=$(printf '%s\n' "$folder/" "$folder/README.txt" "$folder/checks.md" "$folder/zentaro-check.exe" \
    "$folder/zentaro-preview.exe" | sort)
[ "$(sort <<<"$listing")" = "$expected" ] || { echo "make_windows_zip.sh: the zip holds other files than $expected" >&2; exit 1; }
unzip -p "$output" "$folder/README.txt" | grep -q "zentaro-check $version（" \
    || { echo "make_windows_zip.sh: README.txt does not name version $version" >&2; exit 1; }
unzip -p "$output" "$folder/zentaro-check.exe" | cmp -s - "$check" || { echo "make_windows_zip.sh: zentaro-check.exe in the zip differs" >&2; exit 1; }
unzip -p "$output" "$folder/zentaro-preview.exe" | cmp -s - "$preview" || { echo "make_windows_zip.sh: zentaro-preview.exe in the zip differs" >&2; exit 1; }
echo "== zip checked"
