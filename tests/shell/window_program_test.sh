#!/usr/bin/env bash
# The window program as a whole, driven with real input (xdotool) on an X
# server with a window manager (run it under run_with_window_manager.sh)
# and read as a user sees it: window titles and sizes, and the clipboard read
# by another program (xclip).
#   window_program_test.sh PATHS PROGRAM [ARGUMENT...]
# PATHS is how the program names files: posix (the Linux program) or wine
# (zentaro.exe under Wine, which sees Linux's / as Z:\).
# It starts; its main window appears with its title and size; a click on a
# tag writes the tag into the output box; 标签复制 puts the box's text on the
# clipboard with CR LF between lines; the check window (Ctrl+Shift+T) opens a
# folder with a Chinese name and checks the GBK template in it (its finding
# copied with 复制结果) and remembers it in the settings (an INI file on
# Linux, the registry on Windows); 标签大全 (F1)
# opens; Esc closes each window; closing the main window ends the program
# with exit status 0.
set -uo pipefail
paths=$1
shift
for tool in xdotool xclip iconv; do
    command -v "$tool" >/dev/null || { echo "window_program_test.sh: $tool is missing" >&2; exit 2; }
done
work=$(mktemp -d)
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

main_title='Zentaro--Powered By'
# Waits until a visible window's title matches; prints its id.
wait_for_window() {
    local pattern=$1 seconds=${2:-30} id
    for _ in $(seq 1 $((seconds * 5))); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}
wait_for_no_window() {
    local pattern=$1
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'; }
clipboard() { xclip -selection clipboard -o -target UTF8_STRING 2>/dev/null; }
# A click at a place in a window, in the window's own coordinates.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.5
}
activate() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }
# With ZENTARO_TEST_SHOTS set to a folder: a picture of a window with its
# frame, as the user sees it (ImageMagick's import), named NAME.png there.
shot() {
    [ -n "${ZENTARO_TEST_SHOTS:-}" ] || return 0
    local id=$1 name=$2 x y w h left right top bottom
    sleep 1
    # xwininfo's absolute place of the client (xdotool's is off by the frame).
    local info
    info=$(xwininfo -id "$id")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info") h=$(sed -n 's/.*Height: *//p' <<<"$info")
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    import -window root -crop "$((w + ${left:-0} + ${right:-0}))x$((h + ${top:-0} + ${bottom:-0}))+$((x - ${left:-0}))+$((y - ${top:-0}))" \
        +repage "$ZENTARO_TEST_SHOTS/$name.png"
}
# Keys typed on the keyboard (XTEST) into a window made active first.
keys_to() {
    activate "$1"
    shift
    xdotool "$@"
}

# A folder with a Chinese name holding a GBK template with one tag that
# DedeCMS would read wrongly (an attribute's quote never closed).
folder=$work/模板目录
mkdir -p "$folder"
printf '<html><body>{dede:arclist row=10 titlelen="30}[field:title/]{/dede:arclist}</body></html>\n' \
    | iconv -f UTF-8 -t GBK >"$folder/首页.htm"
case $paths in
    posix) program_folder=$folder ;;
    wine) program_folder="Z:${folder//\//\\}" ;;
    *) echo "window_program_test.sh: PATHS is posix or wine" >&2; exit 2 ;;
esac

# What the program remembers goes to a home of the test's own (Linux), or
# to the registry of the test's Wine prefix.
export HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME"
"$@" >"$work/out" 2>&1 &
program_pid=$!
main=$(wait_for_window "$main_title" 60) || { cat "$work/out" >&2; echo "FAIL: no main window" >&2; exit 1; }
# Its size is the catalogue's fixed one; the first paint may still follow.
sleep 1
# Under Wine the window manager frames the X window that Wine makes for the
# Windows window, whose border Wine takes away: the two may differ by that
# border (a pixel or two) from the Linux program's client.
size=$(size_of "$main")
if [ "$paths" = wine ]; then
    awk -F x -v w="${size%x*}" -v h="${size#*x}" 'BEGIN { exit !(w >= 664 && w <= 668 && h >= 610 && h <= 614) }' \
        || fail "the main window is $size, not about 666x612"
else
    [ "$size" = "666x612" ] || fail "the main window is $size, not 666x612"
fi

# The tag 导航结束标签 on the first page, at its place in the catalogue
# (the notebook's page below the menu bar, the output panel and the tabs),
# then a line typed by hand; 标签复制 copies the box with CR LF.
activate "$main"
click_at "$main" 590 196
click_at "$main" 300 80
keys_to "$main" key ctrl+End Return
keys_to "$main" type --delay 50 tail
sleep 0.3
click_at "$main" 587 63
copied=$(clipboard | od -An -c | tr -s ' ')
expected=$(printf '{/dede:channel}\r\ntail' | od -An -c | tr -s ' ')
# Wine's X11 clipboard hands X programs a Windows program's text with its
# CR LF mostly turned into LF: from under Wine the CR LF cannot be relied on
# (the Linux run checks it), the text can.
if [ "$paths" = wine ]; then
    copied=$(clipboard | tr -d '\r' | od -An -c | tr -s ' ')
    expected=$(printf '{/dede:channel}\ntail' | od -An -c | tr -s ' ')
fi
shot "$main" main-window
[ "$copied" = "$expected" ] || fail "标签复制 put '$(clipboard)' on the clipboard, not '{/dede:channel}' $([ "$paths" = wine ] && echo LF || echo CR LF) 'tail'"

# The check window, a folder opened through its dialog, the result copied.
keys_to "$main" key ctrl+shift+t
check=$(wait_for_window '^模板检查' 20) || fail "Ctrl+Shift+T opened no check window"
if [ -n "${check:-}" ]; then
    # Its first button opens files, the second a folder.
    keys_to "$check" key Tab space
    dialog=$(wait_for_window '^打开模板文件夹' 20) || fail "the folder dialog did not open"
    if [ -n "${dialog:-}" ]; then
        sleep 0.5
        # Pasted: typed key by key, the name field's completer takes keys.
        printf '%s' "$program_folder" | xclip -selection clipboard -i
        keys_to "$dialog" key ctrl+a ctrl+v
        sleep 0.5
        shot "$dialog" folder-dialog
        keys_to "$dialog" key Return
        wait_for_no_window '^打开模板文件夹' || fail "the folder dialog stayed open"
    fi
    wait_for_window "^模板检查 — .*模板目录" 30 >/dev/null \
        || fail "the check window's title does not name the folder: $(xdotool getwindowname "$check")"
    # 复制结果, two buttons after 打开文件夹: the finding in the GBK
    # template, as zentaro-check reports it.
    sleep 1
    shot "$check" check-window
    keys_to "$check" key Tab Tab space
    sleep 0.5
    clipboard | grep -q '首页.htm:1:46: warning: .*\[D106\]' \
        || fail "复制结果 copied '$(clipboard | head -3)', without the template's finding D106 at 1:46"
    keys_to "$check" key Escape
    wait_for_no_window '^模板检查' || fail "Esc did not close the check window"
    # The folder is remembered where the system keeps a program's settings.
    if [ "$paths" = wine ]; then
        # Exported to a file (UTF-16): reg query's console output would turn
        # Chinese into question marks.
        "$1" reg export 'HKCU\Software\zentaro\zentaro\checkWindow' "Z:${work//\//\\}\\remembered.reg" /y >/dev/null 2>&1
        remembered=$(iconv -f UTF-16 -t UTF-8 "$work/remembered.reg" 2>/dev/null | tr -d '\r')
    else
        remembered=$(cat "$XDG_CONFIG_HOME/zentaro/zentaro.conf" 2>/dev/null)
    fi
    grep -q "模板目录" <<<"$remembered" || fail "the check window's folder is not in the settings: '$remembered'"
fi

# 标签大全, closed by Esc.
keys_to "$main" key F1
reference=$(wait_for_window '^标签大全' 20) || fail "F1 opened no 标签大全"
if [ -n "${reference:-}" ]; then
    shot "$reference" reference-window
    keys_to "$reference" key Escape
    wait_for_no_window '^标签大全' || fail "Esc did not close 标签大全"
fi

# Closing the main window ends the program, successfully.
keys_to "$main" key Escape
status=
for _ in $(seq 1 100); do
    kill -0 "$program_pid" 2>/dev/null || { wait "$program_pid"; status=$?; program_pid=; break; }
    sleep 0.2
done
[ "$status" = 0 ] || fail "closing the main window left the program ${status:+with exit status }${status:-running}"

[ "$failures" -eq 0 ] && echo "window program: all cases passed"
exit $((failures > 0))
