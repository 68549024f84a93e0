  ; The size Windows shows in its list of installed programs, in KB.
  !include "FileFunc.nsh"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\CakeCafe" "EstimatedSize" "$0"
  ; A shortcut on the desktop when the player wants one (none in a silent install).
  MessageBox MB_YESNO|MB_ICONQUESTION "$(CakeCafeDesktopShortcut)" /SD IDNO IDNO cakecafe_no_desktop
    CreateShortCut "$DESKTOP\Cake Café.lnk" "$INSTDIR\cakecafe.exe"
  cakecafe_no_desktop:
