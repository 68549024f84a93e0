#pragma once
// The game's three scenes by build index, each built by its own builder.
#include <memory>

constexpr int kMainMenuSceneIndex = 0;
// kShopSceneIndex (1) is in scenes/shop_scene.h.
constexpr int kPrepSceneIndex = 2;

struct GameCore;
struct GameOptions;

void buildPrepScene(const GameCore& core);  // scenes/prep_scene.cpp

// Registers the three builders with the engine; they read `options` as it is now. The core
// they share is built with the first main menu; the caller may keep it to look at the game.
std::shared_ptr<GameCore> registerGameScenes(const GameOptions& options);
