#pragma once
// The main menu's layout: the canvas "cMain" with the café picture, the title, the buttons, the
// options and credits windows and, with the debug inputs on, the debug panel.
#include <string>

class MainMenu;

struct MainMenuLook {
  bool debugInputs = false;  // the debug panel and O + X
  bool quitButton = true;    // a desktop offers Quit; a browser page has nothing to quit to
  std::string version;       // shown in the corner
};

// Builds the menu and returns its behaviour; the scene builder hands it the game's state.
MainMenu& buildMainMenu(const MainMenuLook& look);
