#!/usr/bin/env bash
# Checks that a Windows program imports only DLLs every Windows 10 and 11 has,
# so that it runs alone: not the compiler's libstdc++, libgcc or winpthread.
#   tools/check_windows_imports.sh PROGRAM.exe
set -euo pipefail
program=$1
imports=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\tDLL Name: //p')
[ -n "$imports" ] || { echo "No imports read from $program" >&2; exit 1; }
status=0
while read -r dll; do
    case ${dll,,} in
        kernel32.dll | msvcrt.dll | shell32.dll | user32.dll | advapi32.dll | ws2_32.dll | bcrypt.dll | ntdll.dll) ;;
        api-ms-win-*.dll | ucrtbase.dll) ;;
        *) echo "$program imports $dll, which Windows does not have" >&2; status=1 ;;
    esac
done <<< "$imports"
[ $status -eq 0 ] && echo "$program imports only system DLLs:" $imports
exit $status
