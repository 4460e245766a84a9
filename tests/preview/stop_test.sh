#!/usr/bin/env bash
# stop_test.sh FAKE_SITE_SERVER SIGNAL: the server started on a free port
# stops cleanly on SIGNAL (INT for Ctrl+C, TERM) with exit status 0, also
# while a page holds its events stream open.
set -euo pipefail
server=$1
signal=$2
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
mkdir -p "$site/templets/default" "$site/uploads"
echo '<html><body>home</body></html>' >"$site/templets/default/index.htm"
"$server" --port 0 "$site" >"$site/address" 2>"$site/log" &
pid=$!
for _ in $(seq 100); do
    [ -s "$site/address" ] && break
    sleep 0.05
done
address=$(head -n1 "$site/address")
port=${address##*:}
port=${port%/}
# An open events stream, as an open page keeps one.
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /__zentaro/events?run=x&since=0 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n' >&3
sleep 0.2
kill "-$signal" "$pid"
status=0
timeout 5 tail --pid="$pid" -f /dev/null || { echo "still running 5 s after SIG$signal"; kill -KILL "$pid"; exit 1; }
wait "$pid" || status=$?
exec 3>&-
cat "$site/log"
if [ "$status" -ne 0 ]; then
    echo "exit status $status after SIG$signal, not 0"
    exit 1
fi
grep -q "已停止" "$site/log"
echo "stopped cleanly on SIG$signal"
