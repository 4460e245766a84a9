#!/usr/bin/env bash
# with_node.sh COMMAND...
# Runs COMMAND in editors/vscode once its node_modules are installed from
# package-lock.json (npm ci, skipped when they already are). Without Node.js
# 20 or later and npm, the test is skipped (exit code 77) rather than failed:
# the C++ build does not need them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    echo "Skipped: the VS Code extension's tests need Node.js 20 or later and npm on PATH."
    exit 77
fi
if ! node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)'; then
    echo "Skipped: the VS Code extension's tests need Node.js 20 or later, this is $(node --version)."
    exit 77
fi
"$root/tools/npm_ci_cached.sh" "$root/editors/vscode"
cd "$root/editors/vscode"
exec "$@"
