#!/usr/bin/env bash
# Checks that a Windows program carries its icon and a version resource that
# names VERSION, as Explorer shows them (icoutils' wrestool reads them).
#   tools/check_windows_resources.sh PROGRAM.exe VERSION
set -euo pipefail
program=$1
version=$2
listed=$(wrestool -l "$program")
grep -q -- '--type=14' <<< "$listed" || { echo "$program has no icon" >&2; exit 1; }
grep -q -- '--type=16' <<< "$listed" || { echo "$program has no version resource" >&2; exit 1; }
# The strings are UTF-16: read them as UTF-8 to look for the version.
text=$(wrestool -x --raw --type=16 "$program" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -d '\0' || true)
for field in "FileVersion" "ProductVersion"; do
    grep -q "$field$version" <<< "$text" || { echo "$program: $field is not $version" >&2; exit 1; }
done
echo "$program has its icon and version $version"
