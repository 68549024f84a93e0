#include "scenes/game_scenes.h"

#include "engine/scene.h"

void registerGameScenes() {
  engine::registerScene(kMainMenuSceneIndex, buildMainMenuScene);
}
