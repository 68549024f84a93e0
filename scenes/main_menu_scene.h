#pragma once
// The main menu scene (build index 0).

struct GameCore;
struct GameOptions;

// Builds scene 0: the main menu (screens/main_menu_layout.h), handed the game's state.
void buildMainMenuScene(const GameOptions& options, const GameCore& core);
