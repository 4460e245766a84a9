#!/usr/bin/env bash
# Runs a test script (nvim_lsp_test.lua unless named) in a headless Neovim
# against the zentaro-check just built. Exits 77 (skipped) when Neovim 0.7 or
# later is missing.
#   run_nvim_test.sh ZENTARO_CHECK FIXTURE [SCRIPT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v nvim >/dev/null 2>&1; then
    echo "Skipped: no nvim on PATH (Debian: apt-get install neovim)."
    exit 77
fi
version=$(nvim --version | sed -n '1s/^NVIM v\([0-9]*\)\.\([0-9]*\).*/\1 \2/p')
read -r major minor <<<"${version:-0 0}"
if [ "$major" -eq 0 ] && [ "$minor" -lt 7 ]; then
    echo "Skipped: nvim $major.$minor is older than 0.7, whose LSP client the test drives."
    exit 77
fi

# Neovim's logs, shada and state go to a folder of this run, not the user's home.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CACHE_HOME=$home/cache XDG_STATE_HOME=$home/state XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
export ZENTARO_CHECK=$1 ZENTARO_FIXTURE=$2
script=${3:-nvim_lsp_test.lua}
# --clean: no user configuration or plugins; -n -i NONE: no swap or shada file.
nvim --headless --clean -n -i NONE -c "luafile $here/$script" </dev/null
