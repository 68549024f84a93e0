#pragma once
// The game's three scenes by build index, each built by its own builder.

constexpr int kMainMenuSceneIndex = 0;
// kShopSceneIndex (1) is in scenes/shop_scene.h.
constexpr int kPrepSceneIndex = 2;

struct GameOptions;

void buildPrepScene();  // scenes/prep_scene.cpp

// Registers the three builders with the engine; they read `options` as it is now.
void registerGameScenes(const GameOptions& options);
