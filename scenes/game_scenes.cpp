/*
 * Binds a builder to each scene index; the lambdas copy the options, so the caller's object need
 * not outlive the call.
 */
#include "scenes/game_scenes.h"

#include "engine/scene.h"
#include "scenes/game_options.h"
#include "scenes/main_menu_scene.h"
#include "scenes/shop_scene.h"

void registerGameScenes(const GameOptions& options) {
  engine::registerScene(kMainMenuSceneIndex, [options] { buildMainMenuScene(options); });
  engine::registerScene(kShopSceneIndex, [options] { buildShopScene(options); });
  engine::registerScene(kPrepSceneIndex, buildPrepScene);
}
