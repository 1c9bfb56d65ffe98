; The Windows installer, gimblet-1.94-setup.exe (64-bit): the editor, the
; batch tool, the resource file beside them, the manuals, a Start-menu entry,
; file associations and an uninstaller that takes away everything this
; installed. Per-user options (%APPDATA%\gimblet) are the user's and stay.
; Built by scripts/package-windows.sh: makensis -DSTAGE=folder -DICON=file -DOUT=file.
Target amd64-unicode  ; a 64-bit installer: it runs where gimblet.exe does

!define VERSION "1.94"
!define PROGID "Gimblet.Mesh"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Gimblet"
!define APP_KEY "Software\Classes\Applications\gimblet.exe"

Name "Gimblet ${VERSION}"
OutFile "${OUT}"
InstallDir "$PROGRAMFILES64\Gimblet"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
Icon "${ICON}"
UninstallIcon "${ICON}"
ShowInstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The classic formats open with Gimblet; the exchange formats only offer it.
!macro OWN_TYPE EXT
  WriteRegStr HKLM "Software\Classes\${EXT}" "" "${PROGID}"
  WriteRegStr HKLM "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKLM "${APP_KEY}\SupportedTypes" "${EXT}" ""
!macroend
!macro OFFER_TYPE EXT
  WriteRegStr HKLM "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKLM "${APP_KEY}\SupportedTypes" "${EXT}" ""
!macroend
; Undoes either; the type's default is cleared only while it is still ours.
!macro FORGET_TYPE EXT
  DeleteRegValue HKLM "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKLM "Software\Classes\${EXT}\OpenWithProgids"
  ReadRegStr $0 HKLM "Software\Classes\${EXT}" ""
  StrCmp $0 "${PROGID}" 0 +2
    DeleteRegValue HKLM "Software\Classes\${EXT}" ""
  DeleteRegKey /ifempty HKLM "Software\Classes\${EXT}"
!macroend

Section "Gimblet"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${STAGE}/gimblet.exe"
  File "${STAGE}/gimblet-tool.exe"
  File "${STAGE}/gim_194.prf"
  File "${STAGE}/gimblet.txt"
  File "${STAGE}/gimblet-tool.txt"
  File "${STAGE}/README.txt"
  File "${STAGE}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Started from the user's documents, where file dialogs open and typed names land.
  SetOutPath "$DOCUMENTS"
  CreateShortCut "$SMPROGRAMS\Gimblet.lnk" "$INSTDIR\gimblet.exe" "" "$INSTDIR\gimblet.exe" 0

  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "Gimblet mesh"
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\gimblet.exe",0'
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\gimblet.exe" "%1"'
  WriteRegStr HKLM "${APP_KEY}" "FriendlyAppName" "Gimblet"
  WriteRegStr HKLM "${APP_KEY}\shell\open\command" "" '"$INSTDIR\gimblet.exe" "%1"'
  !insertmacro OWN_TYPE ".3d"
  !insertmacro OWN_TYPE ".nff"
  !insertmacro OWN_TYPE ".geo"
  !insertmacro OWN_TYPE ".plg"
  !insertmacro OFFER_TYPE ".obj"
  !insertmacro OFFER_TYPE ".stl"
  !insertmacro OFFER_TYPE ".ply"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Gimblet ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Gimblet developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\gimblet.exe",0'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; Tell Explorer the associations changed (SHCNE_ASSOCCHANGED).
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Gimblet.lnk"
  !insertmacro FORGET_TYPE ".3d"
  !insertmacro FORGET_TYPE ".nff"
  !insertmacro FORGET_TYPE ".geo"
  !insertmacro FORGET_TYPE ".plg"
  !insertmacro FORGET_TYPE ".obj"
  !insertmacro FORGET_TYPE ".stl"
  !insertmacro FORGET_TYPE ".ply"
  DeleteRegKey HKLM "Software\Classes\${PROGID}"
  DeleteRegKey HKLM "${APP_KEY}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Delete "$INSTDIR\gimblet.exe"
  Delete "$INSTDIR\gimblet-tool.exe"
  Delete "$INSTDIR\gim_194.prf"
  Delete "$INSTDIR\gimblet.txt"
  Delete "$INSTDIR\gimblet-tool.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
