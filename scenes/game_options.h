#pragma once
// Run-wide choices made on the command line that the scene builders read.
#include <string>

// The debug inputs (the HUD's three debug buttons, O + X on the main menu, the DebugPanel element)
// exist only when the game runs with --debug.
bool debugInputs();
void setDebugInputs(bool on);

// The application's version string, shown on the main menu ("0.1.0").
const std::string& appVersion();
void setAppVersion(std::string version);
