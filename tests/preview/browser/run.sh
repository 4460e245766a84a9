#!/usr/bin/env bash
# run.sh TEST.mjs [FAKE_SITE_SERVER | ZENTARO_PREVIEW THEME_DIR]
# The preview server in a real browser: the system's Chromium, headless,
# driven by playwright-core from package-lock.json: browser_test.mjs with the
# test server, site_test.mjs with zentaro-preview and a theme. Skipped (exit code 77)
# with the reason when Node.js 20 or later, npm or Chromium are missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
chromium=${ZENTARO_CHROMIUM:-/usr/bin/chromium}
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    echo "Skipped: the browser test needs Node.js 20 or later and npm on PATH."
    exit 77
fi
if ! node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)'; then
    echo "Skipped: the browser test needs Node.js 20 or later, this is $(node --version)."
    exit 77
fi
if [ ! -x "$chromium" ]; then
    echo "Skipped: the browser test needs Chromium at $chromium (apt-get install chromium)."
    exit 77
fi
"$root/tools/npm_ci_cached.sh" "$here"
cd "$here"
test_file=$1
case $test_file in
    browser_test.mjs) export FAKE_SITE_SERVER=$2 ;;
    site_test.mjs) export ZENTARO_PREVIEW=$2 ZENTARO_THEME=$3 ;;
esac
ZENTARO_CHROMIUM=$chromium exec node --test --test-reporter=spec "$test_file"
