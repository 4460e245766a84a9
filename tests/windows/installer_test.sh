#!/usr/bin/env bash
# The installer under Wine, in a Wine prefix of its own (a fresh Windows user):
#   installer_test.sh WINE SETUP.exe RELEASE.zip VERSION
# Silent install (/S /ADDTOPATH): every file of the zip's folder in
# %LOCALAPPDATA%\Programs\Zentaro, the Start-menu shortcuts, the uninstall
# entry under installed programs, the folder on the user's PATH; the
# installed programs start; silent uninstall then leaves no file, shortcut,
# registry entry or PATH entry behind. A second install without /ADDTOPATH
# leaves PATH alone, and one with a PATH of the user's own keeps it.
set -uo pipefail
wine=$1 setup=$2 zip=$3 version=$4
wineserver=$(dirname "$wine")/wineserver
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
cleanup() { "$wineserver" -k 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$wine" wineboot --init >/dev/null 2>&1
user_dir=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}
[ -d "$user_dir" ] || user_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/ | grep -v Public | head -1)
install_dir=$user_dir/AppData/Local/Programs/Zentaro
menu_dir="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zentaro"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentaro'
reg_value() { "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^  /, ""); print }'; }

run_setup() {
    "$wine" "$setup" /S "$@" >/dev/null 2>&1 || fail "setup.exe $* exited with $?"
    "$wineserver" -w
}
run_uninstall() {
    # The uninstaller copies itself to %TEMP% and returns at once; the copy
    # does the work.
    "$wine" "$install_dir/uninstall.exe" /S >/dev/null 2>&1 || fail "uninstall.exe /S exited with $?"
    "$wineserver" -w
}

run_setup /ADDTOPATH
unzip -q "$zip" -d "$work/zip"
expected=$( (cd "$work/zip"/* && find . -type f; echo ./uninstall.exe) | sort)
actual=$( (cd "$install_dir" 2>/dev/null && find . -type f) | sort)
[ "$actual" = "$expected" ] || fail "installed files differ from the zip's: $(diff <(echo "$expected") <(echo "$actual") | tr '\n' ' ')"
for link in "Zentaro.lnk" "卸载 Zentaro.lnk"; do
    [ -f "$menu_dir/$link" ] || fail "no Start-menu shortcut $link"
done
[ "$(reg_value "$uninstall_key" DisplayVersion)" = "$version" ] || fail "the uninstall entry does not name version $version"
reg_value "$uninstall_key" QuietUninstallString | grep -q 'uninstall.exe" /S' || fail "no silent uninstall command registered"
path=$(reg_value 'HKCU\Environment' Path)
grep -q 'AppData\\Local\\Programs\\Zentaro$' <<<"$path" || fail "PATH is '$path', without the install folder"
# GUI programs write to the console they were started from, too.
for program in zentaro zentaro-check; do
    out=$("$wine" "$install_dir/$program.exe" --version 2>/dev/null | tr -d '\r')
    [ "$out" = "$program $version" ] || fail "installed $program.exe --version printed '$out'"
done

run_uninstall
[ ! -e "$install_dir" ] || fail "the install folder is left: $(cd "$install_dir" && find . | tr '\n' ' ')"
[ ! -e "$menu_dir" ] || fail "the Start-menu folder is left"
"$wine" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry is left"
path=$(reg_value 'HKCU\Environment' Path)
[ -z "$path" ] || fail "PATH still holds '$path'"

# A PATH of the user's own: the folder is added after it and taken out
# again; without /ADDTOPATH it stays as it was.
"$wine" reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\tools' /f >/dev/null 2>&1
run_setup /ADDTOPATH
grep -q '^C:\\tools;.*\\AppData\\Local\\Programs\\Zentaro$' <<<"$(reg_value 'HKCU\Environment' Path)" \
    || fail "PATH is '$(reg_value 'HKCU\Environment' Path)', not the user's with the install folder after it"
run_uninstall
[ "$(reg_value 'HKCU\Environment' Path)" = 'C:\tools' ] || fail "uninstall left PATH as '$(reg_value 'HKCU\Environment' Path)'"
run_setup
[ -f "$install_dir/zentaro.exe" ] || fail "the install without /ADDTOPATH put no zentaro.exe"
[ "$(reg_value 'HKCU\Environment' Path)" = 'C:\tools' ] || fail "install without /ADDTOPATH changed PATH"
run_uninstall
[ "$(reg_value 'HKCU\Environment' Path)" = 'C:\tools' ] || fail "uninstall changed a PATH it had not touched"
[ ! -e "$install_dir" ] || fail "the install folder is left after the last uninstall"

[ "$failures" -eq 0 ] && echo "installer: all cases passed"
exit $((failures > 0))
