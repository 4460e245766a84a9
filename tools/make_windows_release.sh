#!/usr/bin/env bash
# make_windows_release.sh DEPLOY_DIR OUTPUT_DIR
# The Windows downloads of the window program, from the folder that the
# build's zentaro_deploy target gathers (zentaro.exe, zentaro-check.exe,
# zentaro-preview.exe, the DLLs they import, Qt's plugins, qt.conf):
#   OUTPUT_DIR/zentaro-VERSION-windows-x64.zip   the folder as it runs, with a
#       README in Chinese (CR LF) and docs/checks.md, in a folder of its name
#   OUTPUT_DIR/zentaro-VERSION-setup.exe         the same files in an
#       installer (packaging/windows/zentaro.nsi, Debian's makensis)
# The DLLs are stripped of their symbols on the way (the programs are
# already). Then checks what the zip holds.
set -euo pipefail
usage="usage: make_windows_release.sh DEPLOY_DIR OUTPUT_DIR"
deploy=${1:?$usage}
output=${2:?$usage}
root=$(cd "$(dirname "$0")/.." && pwd)
for program in zentaro.exe zentaro-check.exe qt.conf platforms/qwindows.dll; do
    [ -f "$deploy/$program" ] || { echo "make_windows_release.sh: $deploy/$program is missing" >&2; exit 2; }
done
command -v makensis >/dev/null || { echo "make_windows_release.sh: makensis is missing (apt-get install nsis)" >&2; exit 2; }
mkdir -p "$output"
output=$(cd "$output" && pwd)
version=$("$root/tools/project_version.sh")
folder=zentaro-$version-windows-x64
zip=$output/$folder.zip
setup=$output/zentaro-$version-setup.exe

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
cp -r "$deploy" "$staging/$folder"
find "$staging/$folder" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
sed "s/@VERSION@/$version/g; s/\$/\r/" "$root/packaging/windows/README.txt" >"$staging/$folder/README.txt"
cp "$root/docs/checks.md" "$staging/$folder/checks.md"

rm -f "$zip"
(cd "$staging" && TZ=UTC zip -q -X -r "$zip" "$folder")

# What to install and, in reverse, what to remove: every file of the folder,
# so that the uninstaller removes what was installed and nothing else.
files=$staging/files.nsh
{
    echo '!macro ZENTARO_INSTALL_FILES'
    (cd "$staging/$folder" && find . -type d ! -name . | sort) | while read -r dir; do
        dir=${dir#./}
        echo "  SetOutPath \"\$INSTDIR\\${dir//\//\\}\""
        (cd "$staging/$folder/$dir" && find . -maxdepth 1 -type f | sort) | while read -r file; do
            echo "  File \"$staging/$folder/$dir/${file#./}\""
        done
    done
    echo '  SetOutPath "$INSTDIR"'
    (cd "$staging/$folder" && find . -maxdepth 1 -type f | sort) | while read -r file; do
        echo "  File \"$staging/$folder/${file#./}\""
    done
    echo '!macroend'
    echo '!macro ZENTARO_UNINSTALL_FILES'
    (cd "$staging/$folder" && find . -type f | sort) | while read -r file; do
        file=${file#./}
        echo "  Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    (cd "$staging/$folder" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
        dir=${dir#./}
        echo "  RMDir \"\$INSTDIR\\${dir//\//\\}\""
    done
    echo '!macroend'
} >"$files"
rm -f "$setup"
makensis -V2 -DVERSION="$version" -DICON="$root/assets/icons/zentaro.ico" -DFILES="$files" \
    -DOUTFILE="$setup" "$root/packaging/windows/zentaro.nsi"

echo "== $zip ($(du -k "$zip" | cut -f1) KiB)"
echo "== $setup ($(du -k "$setup" | cut -f1) KiB)"
listing=$(unzip -Z1 "$zip" | sort)
expected=$( (echo "$folder/"; cd "$staging" && find "$folder" -mindepth 1 -type d -printf '%p/\n'; \
    cd "$staging" && find "$folder" -type f) | sort)
[ "$listing" = "$expected" ] || { echo "make_windows_release.sh: the zip holds other files than the folder" >&2; exit 1; }
for program in zentaro.exe zentaro-check.exe; do
    unzip -p "$zip" "$folder/$program" | cmp -s - "$deploy/$program" \
        || { echo "make_windows_release.sh: $program in the zip differs" >&2; exit 1; }
done
unzip -p "$zip" "$folder/README.txt" | grep -q "$version" \
    || { echo "make_windows_release.sh: README.txt does not name version $version" >&2; exit 1; }
echo "== zip checked"
