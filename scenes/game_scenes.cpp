#include "scenes/game_scenes.h"

#include "engine/scene.h"
#include "scenes/shop_scene.h"

void registerGameScenes() {
  engine::registerScene(kMainMenuSceneIndex, buildMainMenuScene);
  engine::registerScene(kShopSceneIndex, buildShopScene);
  engine::registerScene(kPrepSceneIndex, buildPrepScene);
}
