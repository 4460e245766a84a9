#!/usr/bin/env bash
# npm_ci_cached.sh DIR [npm ci options]
# Installs DIR's node_modules with `npm ci`, only when they are missing or
# were installed from another package-lock.json: a stamp in node_modules
# keeps the lock file's checksum. Used by the tests and the packaging of the
# VS Code extension, so that repeated runs do not reinstall.
set -euo pipefail
dir=${1:?usage: npm_ci_cached.sh DIR [npm ci options]}
shift
stamp=$dir/node_modules/.zentaro-lock-checksum
# The options are part of the stamp: --omit=dev installs a different tree.
wanted="$(sha256sum <"$dir/package-lock.json" | cut -d' ' -f1) $*"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    exit 0
fi
(cd "$dir" && npm ci --no-audit --no-fund --loglevel=error "$@")
echo "$wanted" >"$stamp"
