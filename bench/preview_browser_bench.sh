#!/usr/bin/env bash
# preview_browser_bench.sh BUILD_DIR
# Live reload in headless Chromium (preview_browser_bench.mjs), with the
# playwright-core the browser test installs. Says why and ends when Node.js
# 20, npm, Chromium or the test server are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: preview_browser_bench.sh BUILD_DIR}
server=$build/tests/preview/fake_site_server
chromium=${ZENTARO_CHROMIUM:-/usr/bin/chromium}
for need in node npm; do
    command -v "$need" >/dev/null 2>&1 || { echo "preview in Chromium: not run (no $need)"; exit 0; }
done
[ -x "$chromium" ] || { echo "preview in Chromium: not run (no $chromium)"; exit 0; }
[ -x "$server" ] || { echo "preview in Chromium: not run (build the target fake_site_server)"; exit 0; }
browser_test=$root/tests/preview/browser
"$root/tools/npm_ci_cached.sh" "$browser_test"
exec node "$root/bench/preview_browser_bench.mjs" "$server" "$chromium" "$browser_test"
