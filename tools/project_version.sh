#!/usr/bin/env bash
# project_version.sh [--semver]
# Prints the project's one version, read from project(... VERSION x.y) in the
# top CMakeLists.txt; with --semver as x.y.z, which the VS Code extension's
# package.json needs (a missing part is 0).
set -euo pipefail
top=$(dirname "$0")/../CMakeLists.txt
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9][0-9.]*\).*/\1/p' "$top" | head -n1)
[ -n "$version" ] || { echo "project_version.sh: no project(... VERSION) in $top" >&2; exit 1; }
if [ "${1:-}" = --semver ]; then
    IFS=. read -r major minor patch extra <<<"$version"
    [ -z "${extra:-}" ] || { echo "project_version.sh: $version has more than three parts" >&2; exit 1; }
    version="$major.${minor:-0}.${patch:-0}"
fi
echo "$version"
