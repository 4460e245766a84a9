; The Windows installer: zentaro.exe with its DLLs, zentaro-check.exe and
; zentaro-preview.exe, for the current user without administrator rights.
;   makensis -DVERSION=1.0 -DICON=/abs/zentaro.ico -DFILES=/abs/files.nsh
;            -DOUTFILE=/abs/zentaro-1.0-setup.exe zentaro.nsi
; tools/make_windows_installer.sh writes FILES from the deployed folder: the
; File lines for installing and the Delete lines for uninstalling, so that
; the uninstaller removes exactly what was installed, and nothing a user put
; beside it.
;
; Silent: setup.exe /S [/ADDTOPATH] [/D=folder]; uninstall.exe /S.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include WinMessages.nsh
; ZENTARO_INSTALL_FILES and ZENTARO_UNINSTALL_FILES.
!include "${FILES}"

!define APPNAME "Zentaro"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentaro"
!define ENVKEY "Environment"

Name "${APPNAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APPNAME}"
InstallDirRegKey HKCU "${UNINSTKEY}" "InstallLocation"
BrandingText "${APPNAME} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zentaro.exe"
!define MUI_FINISHPAGE_RUN_TEXT "启动 Zentaro"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${APPNAME}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "Zentaro 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "Zentaro"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "© 2026 Velmora"

Section "Zentaro（必需）" SecProgram
  SectionIn RO
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !insertmacro ZENTARO_INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\${APPNAME}"
  CreateShortcut "$SMPROGRAMS\${APPNAME}\Zentaro.lnk" "$INSTDIR\zentaro.exe"
  CreateShortcut "$SMPROGRAMS\${APPNAME}\卸载 Zentaro.lnk" "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayName" "${APPNAME}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTKEY}" "Publisher" "Zentaro"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\zentaro.exe"
  WriteRegStr HKCU "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTKEY}" "EstimatedSize" $0
SectionEnd

; Off unless chosen on the components page or given as /ADDTOPATH.
Section /o "将 zentaro-check 加入 PATH（当前用户）" SecPath
  ReadRegStr $0 HKCU "${ENVKEY}" "Path"
  ${If} "$0" == ""
    WriteRegExpandStr HKCU "${ENVKEY}" "Path" "$INSTDIR"
  ${Else}
    ; Once only, also when installing again.
    ClearErrors
    ${WordFind} ";$0;" ";$INSTDIR;" "E+1{" $1
    ${If} ${Errors}
      WriteRegExpandStr HKCU "${ENVKEY}" "Path" "$0;$INSTDIR"
    ${EndIf}
  ${EndIf}
  WriteRegDWORD HKCU "${UNINSTKEY}" "AddedToPath" 1
  ; Programs started from now on see the new PATH.
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=500
SectionEnd

LangString DESC_SecProgram ${LANG_SIMPCHINESE} "标签窗口 zentaro.exe、模板检查器 zentaro-check.exe 和预览 zentaro-preview.exe，以及开始菜单快捷方式。"
LangString DESC_SecPath ${LANG_SIMPCHINESE} "在命令提示符或 PowerShell 中直接输入 zentaro-check 即可检查模板。"
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} $(DESC_SecProgram)
  !insertmacro MUI_DESCRIPTION_TEXT ${SecPath} $(DESC_SecPath)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} "$0" "/ADDTOPATH" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecPath} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  ReadRegDWORD $0 HKCU "${UNINSTKEY}" "AddedToPath"
  ${If} $0 == 1
    ReadRegStr $1 HKCU "${ENVKEY}" "Path"
    ${If} "$1" == "$INSTDIR"
      DeleteRegValue HKCU "${ENVKEY}" "Path"
    ${Else}
      ${un.WordReplace} ";$1;" ";$INSTDIR;" ";" "+" $1
      ; Without the semicolons added around it above.
      StrCpy $1 "$1" -1 1
      WriteRegExpandStr HKCU "${ENVKEY}" "Path" "$1"
    ${EndIf}
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=500
  ${EndIf}
  Delete "$SMPROGRAMS\${APPNAME}\Zentaro.lnk"
  Delete "$SMPROGRAMS\${APPNAME}\卸载 Zentaro.lnk"
  RMDir "$SMPROGRAMS\${APPNAME}"
  !insertmacro ZENTARO_UNINSTALL_FILES
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTKEY}"
SectionEnd
