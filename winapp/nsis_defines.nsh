Target amd64-unicode
; The setup's own questions, in the player's language (the setup's pages follow it too).
LangString CakeCafeDesktopShortcut 1033 "Put a shortcut to Cake Café on the desktop?"
LangString CakeCafeDesktopShortcut 2052 "要在桌面上放一个蛋糕咖啡馆的快捷方式吗？"
LangString CakeCafeRemoveSaves 1033 "Also remove your saved games and settings of Cake Café?"
LangString CakeCafeRemoveSaves 2052 "也删除蛋糕咖啡馆的存档和设置吗？"
