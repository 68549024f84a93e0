/*
 * Registers the four scene builders around one shared GameCore, which stays empty until the main
 * menu is first built, so that scene has to load before the others.
 */
#include "scenes/game_scenes.h"

#include "engine/scene.h"
#include "scenes/game_options.h"
#include "scenes/main_menu_scene.h"
#include "scenes/persistent_core.h"
#include "scenes/shop_scene.h"

std::shared_ptr<GameCore> registerGameScenes(const GameOptions& options) {
  auto core = std::make_shared<GameCore>();
  engine::registerScene(kMainMenuSceneIndex, [options, core] {
    // Fills the shared object in place, so the other builders see it, and only once, or a return
    // to the menu would make another GameManager.
    if (!core->state) *core = buildPersistentCore(options.audioFolder);
    buildMainMenuScene(options, *core);
  });
  engine::registerScene(kShopSceneIndex, [options, core] { buildShopScene(options, *core); });
  engine::registerScene(kPrepSceneIndex, [core] { buildPrepScene(*core); });
  engine::registerScene(kAlbumSceneIndex, [core] { buildAlbumScene(*core); });
  return core;
}
