  Delete "$DESKTOP\Cake Café.lnk"
  ; The player's own folders: the drawn pictures always (they are made again), the saved games
  ; and settings only when the player says so (never in a silent uninstall).
  SetShellVarContext current
  RMDir /r "$LOCALAPPDATA\CakeCafe"
  MessageBox MB_YESNO|MB_ICONQUESTION "$(CakeCafeRemoveSaves)" /SD IDNO IDNO cakecafe_keep_saves
    RMDir /r "$APPDATA\CakeCafe"
  cakecafe_keep_saves:
  ; Back to the folders of every user, where the shortcuts are, as the uninstaller began.
  UserInfo::GetAccountType
  Pop $1
  StrCmp $1 "Admin" cakecafe_all_users
  StrCmp $1 "Power" cakecafe_all_users cakecafe_context_done
  cakecafe_all_users:
    SetShellVarContext all
  cakecafe_context_done:
