#!/usr/bin/env bash
# preview_exe_test.sh WINE PROGRAM.exe EXPECTED ARGS...
# A preview server for Windows, run whole under Wine on a free port (--port 0
# is added): it prints its address, 127.0.0.1 answers "/" with a page that
# holds EXPECTED and the reload script, a path out of the served folders is
# refused with 404, and Ctrl+C (SIGINT, which Wine hands the program as a
# console's CTRL_C_EVENT) stops it with status 0. An argument @SITE@ is a
# site folder of the test's own (templets/default/index.htm says "home").
set -euo pipefail
wine=$1
program=$2
expected=$3
shift 3
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/site/templets/default" "$work/site/uploads"
echo '<html><body>home</body></html>' >"$work/site/templets/default/index.htm"
args=()
for arg in "$@"; do
    [ "$arg" = @SITE@ ] && arg=$work/site
    args+=("$arg")
done
"$wine" "$program" --port 0 "${args[@]}" >"$work/out" 2>"$work/log" &
pid=$!
for _ in $(seq 600); do
    grep -q "http://" "$work/out" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
address=$(grep -o "http://127.0.0.1:[0-9]*/" "$work/out" | head -n1 || true)
[ -n "$address" ] || { echo "no address printed"; cat "$work/out" "$work/log"; exit 1; }
port=${address##*:}
port=${port%/}
get() {
    exec 3<>"/dev/tcp/127.0.0.1/$port"
    printf 'GET %s HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' "$1" >&3
    cat <&3
    exec 3<&-
}
home=$(get /)
head -n1 <<<"$home" | grep -q "200 OK" || { echo "home page: $(head -n1 <<<"$home")"; cat "$work/log"; exit 1; }
grep -qF "$expected" <<<"$home" || { echo "the home page does not hold $expected:"; head -c 2000 <<<"$home"; exit 1; }
grep -q "<script data-zentaro-preview>" <<<"$home" || { echo "no reload script in the home page"; exit 1; }
for way_out in "/%2e%2e/%2e%2e/etc/passwd" "/..%5c..%5cwindows%5cwin.ini" "/Z:/etc/passwd"; do
    refused=$(get "$way_out")
    head -n1 <<<"$refused" | grep -q " 404 " || { echo "$way_out not refused: $(head -n1 <<<"$refused")"; exit 1; }
done
kill -INT "$pid"
status=0
timeout 20 tail --pid="$pid" -f /dev/null || { echo "still running 20 s after Ctrl+C"; cat "$work/log"; exit 1; }
wait "$pid" || status=$?
pid=
cat "$work/out" "$work/log"
[ "$status" -eq 0 ] || { echo "exit status $status after Ctrl+C"; exit 1; }
echo "served $address and stopped cleanly"
