#!/usr/bin/env bash
# zentaro-check.exe run as a designer runs it, as a whole program under Wine:
# its arguments (Chinese names, '\' and '/'), its exit codes, its reports on
# standard output, --fix on a copy, and --lsp through pipes.
#   tests/windows/exe_test.sh WINE PROGRAM.exe CASE
# WINEPREFIX is the build's (cmake/mingw-w64-x86_64.cmake); CASE is one of
# the functions below.
set -euo pipefail
wine=$1
program=$2
case_name=$3

# Wine hands the program its arguments from UTF-8.
export LC_ALL=C.UTF-8 WINEDEBUG=-all DISPLAY=
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The Windows name of a file under $work: Z:\tmp\...\name.
windows_path() { local p=$1; p=${p//\//\\}; printf 'Z:%s' "$p"; }

# Runs the program; its exit code in $status, its output in $work/out and $work/err.
# Through the build's Wine runner, which starts it again if Wine failed to.
run_under_wine=$(dirname "$0")/../../cmake/run_under_wine.sh
run() {
    status=0
    sh "$run_under_wine" "$wine" "$program" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
}

expect_status() {
    [ "$status" -eq "$1" ] || fail "$2: exit code $status, expected $1; stderr: $(head -c 400 "$work/err")"
}

expect_out() {
    grep -qF -- "$1" "$work/out" || fail "$2: no '$1' in: $(head -c 600 "$work/out")"
}

# A template DedeCMS stops reading at ({dede:list} never closed), and a clean one.
broken='<ul>{dede:list}<li>[field:title/]</li></ul>'
clean='<ul>{dede:arclist row="5"}<li>[field:title/]</li>{/dede:arclist}</ul>'

exit_codes() {
    mkdir -p "$work/site"
    printf '%s\n' "$clean" >"$work/site/clean.htm"
    printf '%s\n' "$broken" >"$work/site/broken.htm"
    run "$(windows_path "$work/site/clean.htm")"
    expect_status 0 "a clean template"
    run "$(windows_path "$work/site/broken.htm")"
    expect_status 1 "a template with an error"
    run "$(windows_path "$work/site/missing.htm")"
    expect_status 2 "a path that does not exist"
    run --format=xml "$(windows_path "$work/site")"
    expect_status 2 "an unknown format"
    run --version
    expect_status 0 "--version"
    expect_out "zentaro-check" "--version"
}

every_format() {
    mkdir -p "$work/site"
    printf '%s\n' "$broken" >"$work/site/list.htm"
    local file
    file=$(windows_path "$work/site/list.htm")
    run --format=gcc "$file"
    expect_status 1 "gcc"
    expect_out "$file:1:5: error:" "gcc"
    run --format=json "$file"
    expect_status 1 "json"
    expect_out '"code":"D001"' "json"
    run --format=sarif "$file"
    expect_status 1 "sarif"
    expect_out '"ruleId":"D001"' "sarif"
    expect_out 'file:///Z%3A/' "sarif"
    run --format=github "$file"
    expect_status 1 "github"
    expect_out "::error file=${file/:/%3A},line=1,col=5" "github"  # ':' escaped in a property
    run --format=csv "$file"
    expect_status 1 "csv"
    expect_out "$file,1,5," "csv"
    run --format=html "$file"
    expect_status 1 "html"
    expect_out "<!DOCTYPE html>" "html"
    expect_out "list.htm" "html"
    # Standard output is a file here: plain UTF-8, "\n" never made "\r\n".
    run "$file"
    grep -q $'\r' "$work/out" && fail "the report on a file has CR characters"
    expect_out "共检查 1 个文件：1 个错误" "Chinese summary in UTF-8"
}

encodings() {
    mkdir -p "$work/site"
    # GBK: 标题 then the broken tag; UTF-8 with BOM; CRLF lines.
    printf '\xb1\xea\xcc\xe2\r\n%s\r\n' "$broken" >"$work/site/gbk.htm"
    printf '\xef\xbb\xbf%s\n' "$clean" >"$work/site/bom.htm"
    printf '<p>\r\n%s\r\n' "$broken" >"$work/site/crlf.htm"
    run --format=json "$(windows_path "$work/site")"
    expect_status 1 "GBK, BOM and CRLF files"
    expect_out '"file":"Z:\\tmp' "json names the files as given"
    # The GBK file's error on line 2, its text read as 标题 in the source line.
    run "$(windows_path "$work/site/gbk.htm")"
    expect_out "gbk.htm:2:5: error:" "GBK with CRLF"
    run "$(windows_path "$work/site/bom.htm")"
    expect_out "[D108]" "UTF-8 with BOM"
    run "$(windows_path "$work/site/crlf.htm")"
    expect_out "crlf.htm:2:5: error:" "CRLF"
    grep -q $'\r' "$work/out" && fail "a CRLF file's source line printed with its CR"
    return 0
}

chinese_names() {
    mkdir -p "$work/网站模板/默认风格"
    printf '%s\n' "$broken" >"$work/网站模板/默认风格/列表页.htm"
    printf '%s\n' "$clean" >"$work/网站模板/首页.htm"
    # A folder with '\', then the file with '/': each printed as given.
    run "$(windows_path "$work/网站模板")"
    expect_status 1 "a Chinese folder"
    expect_out "$(windows_path "$work/网站模板")/默认风格/列表页.htm:1:5: error:" "the walked file's name"
    expect_out "共检查 2 个文件" "both files found"
    local mixed="Z:${work}/网站模板/默认风格/列表页.htm"
    run --format=json "$mixed"
    expect_out "\"file\":\"${mixed}\"" "a Chinese name with '/'"
}

fix_on_a_copy() {
    mkdir -p "$work/副本"
    # GBK with CRLF, an attribute written twice and a space in the closing
    # tag: the fixes change those and keep every other byte.
    printf '\xb1\xea\xcc\xe2\r\n<ul>{dede:arclist row="5" row="8"}<li>[field:title/]</li>{/dede:arclist }</ul>\r\n' \
        >"$work/副本/列表.htm"
    local before after
    before=$(od -An -tx1 "$work/副本/列表.htm")
    run --fix --dry-run "$(windows_path "$work/副本/列表.htm")"
    [ "$before" = "$(od -An -tx1 "$work/副本/列表.htm")" ] || fail "--dry-run wrote the file"
    expect_out "+++" "--dry-run prints a diff"
    run --fix "$(windows_path "$work/副本/列表.htm")"
    after=$(od -An -tx1 "$work/副本/列表.htm")
    [ "$before" != "$after" ] || fail "--fix did not write the file: $(cat "$work/out" "$work/err")"
    head -c 6 "$work/副本/列表.htm" | od -An -tx1 | grep -q 'b1 ea cc e2 0d 0a' || fail "--fix lost the GBK text or the CRLF"
    ls -A "$work/副本" | grep -v '^列表.htm$' && fail "--fix left a file beside the template"
    run "$(windows_path "$work/副本/列表.htm")"
    expect_status 0 "the fixed copy checks clean"
}

# Folders reached again through links: Wine cannot make junctions or
# symbolic links, but shows the host's symbolic links as plain folders, as
# Windows shows a junction; the walk knows each folder by its identity and
# checks every file once.
folder_loops() {
    mkdir -p "$work/站点/sub"
    printf '%s\n' "$broken" >"$work/站点/a.htm"
    printf '%s\n' "$broken" >"$work/站点/sub/b.htm"
    ln -s .. "$work/站点/sub/up"
    ln -s "$work/站点" "$work/站点/again"
    run --format=json "$(windows_path "$work/站点")"
    expect_status 1 "a folder with loops"
    [ "$(grep -o '"code":"D001"' "$work/out" | wc -l)" -eq 2 ] || fail "not each file once: $(head -c 600 "$work/out")"
}

# The language server through pipes, as an editor drives it: initialize,
# didOpen of a broken template, its diagnostics, shutdown and exit.
lsp_session() {
    mkdir -p "$work/模板"
    local uri="file:///Z%3A${work}/%E6%A8%A1%E6%9D%BF/list.htm"
    coproc server { "$wine" "$program" --lsp 2>"$work/err"; }
    send() {
        local body=$1
        printf 'Content-Length: %d\r\n\r\n%s' "$(LC_ALL=C; printf '%s' "$body" | wc -c)" "$body" >&"${server[1]}"
    }
    # One message's body in $body; false when none came within 60 s.
    receive() {
        local line length=
        while IFS= read -r -t 60 line <&"${server[0]}"; do
            [ "$line" = $'\r' ] && break
            case $line in
                Content-Length:*$'\r') length=${line#Content-Length: }; length=${length%$'\r'} ;;
                *) fail "a header line not ending in CR LF: $(printf '%q' "$line")" ;;
            esac
        done
        [ -n "$length" ] || return 1
        LC_ALL=C IFS= read -r -N "$length" -t 60 body <&"${server[0]}"
    }
    local text='<ul>{dede:list}<li>[field:title/]</li></ul>'
    send '{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"processId":null,"rootUri":null,"capabilities":{}}}'
    receive || { fail "no answer to initialize: $(cat "$work/err")"; return; }
    [[ $body == *'"id":1'* && $body == *'"capabilities"'* ]] || fail "initialize answered with: $body"
    send '{"jsonrpc":"2.0","method":"initialized","params":{}}'
    send '{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"'"$uri"'","languageId":"html","version":1,"text":"'"$text"'"}}}'
    local diagnostics=
    while receive; do
        if [[ $body == *'textDocument/publishDiagnostics'* ]]; then
            diagnostics=$body
            [[ $body == *'"D001"'* ]] && break
        fi
    done
    [[ $diagnostics == *'"D001"'* ]] || fail "no D001 among the diagnostics: ${diagnostics:-none}"
    [[ $diagnostics == *"$uri"* ]] || fail "the diagnostics are not for the document: $diagnostics"
    send '{"jsonrpc":"2.0","id":2,"method":"shutdown"}'
    while receive; do [[ $body == *'"id":2'* ]] && break; done
    [[ $body == *'"id":2'* && $body == *'"result":null'* ]] || fail "shutdown answered with: $body"
    send '{"jsonrpc":"2.0","method":"exit"}'
    local pid=$server_PID status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the server exited with $status after shutdown and exit"
}

case $case_name in
    exit_codes | every_format | encodings | chinese_names | fix_on_a_copy | folder_loops | lsp_session) "$case_name" ;;
    *) echo "unknown case $case_name" >&2; exit 2 ;;
esac
if [ "$failures" -ne 0 ]; then
    echo "$case_name: $failures failed" >&2
    exit 1
fi
echo "$case_name: passed"
