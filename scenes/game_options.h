#pragma once
// Run-wide choices made on the command line that the scene builders read. The session hands
// them to the builders when it registers the scenes; nothing keeps them in a global.
#include <string>

struct GameOptions {
  // The debug inputs (the HUD's three debug buttons, O + X on the main menu, the debug panel)
  // exist only when the game runs with --debug.
  bool debugInputs = false;
  std::string version = "0.0.0";  // the application's version string, shown on the main menu
  std::string audioFolder = {};   // the folder of the game's sounds, without a trailing separator
  bool quitButton = true;  // the main menu offers Quit (a desktop; a browser or phone does not)
};
