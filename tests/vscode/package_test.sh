#!/usr/bin/env bash
# package_test.sh ZENTARO_CHECK ZENTARO_PREVIEW OUTPUT.vsix
# Makes the extension's package as ./build.sh package does, with the given
# zentaro-check and zentaro-preview, and checks what is in it.
set -euo pipefail
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
"$tools/make_vsix.sh" linux-x64 "$1" "$2" "$3"
"$tools/check_vsix.sh" linux-x64 "$3"
