#pragma once
// The game's scenes by build index, each built by its own builder: the three of the game and
// the album of finished festivals.
#include <memory>

constexpr int kMainMenuSceneIndex = 0;
// kShopSceneIndex (1) is in scenes/shop_scene.h.
constexpr int kPrepSceneIndex = 2;
constexpr int kAlbumSceneIndex = 3;

struct GameCore;
struct GameOptions;

void buildPrepScene(const GameCore& core);   // scenes/prep_scene.cpp
void buildAlbumScene(const GameCore& core);  // scenes/album_scene.cpp

// Registers the builders with the engine; they read `options` as it is now. The core
// they share is built with the first main menu; the caller may keep it to look at the game.
std::shared_ptr<GameCore> registerGameScenes(const GameOptions& options);
