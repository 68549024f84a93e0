#pragma once
// The main menu scene (build index 0).

namespace mainmenu {

constexpr int buildIndex = 0;

// The size of the button panel while Continue is hidden (the state manager makes it 580 x 450
// when it shows Continue).
constexpr float panelWidth = 580, panelHeight = 316;

}  // namespace mainmenu

struct GameCore;
struct GameOptions;

// Builds scene 0: the menu canvas with MainMenu, its windows, and, with the debug inputs on,
// the debug panel.
void buildMainMenuScene(const GameOptions& options, const GameCore& core);
