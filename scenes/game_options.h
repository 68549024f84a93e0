#pragma once
// Run-wide choices made on the command line that the scene builders read.

// The debug inputs (the HUD's three debug buttons, O + X on the main menu, the TEST element)
// exist only when the game runs with --debug.
bool debugInputs();
void setDebugInputs(bool on);
