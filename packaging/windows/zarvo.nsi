; The installer of Zarvo for 64-bit Windows, made by scripts/windows-package:
;   makensis -DVERSION=<x.y.z> -DSTAGE=<the package folder> -DOUTFILE=<setup.exe> zarvo.nsi
; Installs the package folder under Program Files, adds a Start-menu entry
; and an uninstaller, and records the data folder in the registry,
; HKEY_LOCAL_MACHINE\Software\Quillor "ZarvoPath", where the program reads it.
Unicode true
; A 64-bit installer for the 64-bit program (and for wine64 alone).
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define PRODUCT "Zarvo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarvo"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
BrandingText "Quillor"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\zarvo.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Bulgarian"

Function .onInit
    ; The 64-bit registry, which the 64-bit program reads.
    SetRegView 64
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section "Zarvo"
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    WriteRegStr HKLM "Software\Quillor" "ZarvoPath" "$INSTDIR\data"

    ; For every user: the program is installed for the machine.
    SetShellVarContext all
    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Zarvo.lnk" "$INSTDIR\zarvo.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Премахване на Zarvo.lnk" "$INSTDIR\uninstall.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Quillor"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zarvo.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}\Zarvo.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\Премахване на Zarvo.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"

    ; The installed files; the user's own settings (HKEY_CURRENT_USER) stay.
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\imageformats"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\translations"
    RMDir /r "$INSTDIR\fonts"
    RMDir /r "$INSTDIR\data"
    Delete "$INSTDIR\*.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\qt.conf"
    Delete "$INSTDIR\README.txt"
    RMDir "$INSTDIR"

    DeleteRegValue HKLM "Software\Quillor" "ZarvoPath"
    DeleteRegKey /ifempty HKLM "Software\Quillor"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
