#pragma once
// The game's three scenes by build index, each built by its own builder.

constexpr int kMainMenuSceneIndex = 0;
// kShopSceneIndex (1) is in scenes/shop_scene.h.
constexpr int kPrepSceneIndex = 2;

void buildMainMenuScene();  // scenes/main_menu_scene.cpp
void buildPrepScene();      // scenes/prep_scene.cpp

// Registers the three builders with the engine.
void registerGameScenes();
