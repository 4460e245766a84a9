#!/usr/bin/env bash
# serve_test.sh ZENTARO_PREVIEW THEME_DIR
# zentaro-preview serving THEME_DIR with the built-in sample site on a free
# port: it prints its address, the home page comes with the reload script,
# a path out of the folders is refused, and SIGINT stops it with status 0.
set -euo pipefail
preview=$1
theme=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The sample site's database goes to a cache folder of the test's own.
XDG_CACHE_HOME=$work/cache "$preview" --port 0 "$theme" >"$work/out" 2>"$work/log" &
pid=$!
for _ in $(seq 200); do
    grep -q "http://" "$work/out" 2>/dev/null && break
    sleep 0.05
done
address=$(grep -o "http://[^ ]*/" "$work/out" | head -n1)
[ -n "$address" ] || { echo "no address printed"; cat "$work/out" "$work/log"; kill -KILL "$pid"; exit 1; }
port=${address##*:}
port=${port%/}
get() {
    exec 3<>"/dev/tcp/127.0.0.1/$port"
    printf 'GET %s HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' "$1" >&3
    cat <&3
    exec 3<&-
}
home=$(get /)
echo "$home" | head -n1 | grep -q "200 OK" || { echo "home page: $(echo "$home" | head -n1)"; cat "$work/log"; kill -KILL "$pid"; exit 1; }
echo "$home" | grep -q "<script data-zentaro-preview>" || { echo "no reload script in the home page"; kill -KILL "$pid"; exit 1; }
refused=$(get "/templets/%2e%2e/%2e%2e/etc/passwd")
echo "$refused" | head -n1 | grep -q "404" || { echo "not refused: $(echo "$refused" | head -n1)"; kill -KILL "$pid"; exit 1; }
kill -INT "$pid"
status=0
timeout 10 tail --pid="$pid" -f /dev/null || { echo "still running 10 s after SIGINT"; kill -KILL "$pid"; exit 1; }
wait "$pid" || status=$?
cat "$work/out" "$work/log"
[ "$status" -eq 0 ] || { echo "exit status $status after SIGINT"; exit 1; }
echo "served and stopped cleanly"
