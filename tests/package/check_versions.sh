#!/usr/bin/env bash
# check_versions.sh VERSION ZENTARO ZENTARO_CHECK
# Both programs print the project's one version, and the window program does
# so without any display (no DISPLAY, no WAYLAND_DISPLAY, no Qt platform).
set -euo pipefail
version=$1
window=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$2" --version)
checker=$("$3" --version)
status=0
[ "$window" = "zentaro $version" ] || { echo "zentaro --version printed '$window', expected 'zentaro $version'" >&2; status=1; }
[ "$checker" = "zentaro-check $version" ] || { echo "zentaro-check --version printed '$checker'" >&2; status=1; }
exit $status
