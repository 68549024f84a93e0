// The preparation scene (scene 2): the preparation screen, and the ending, which the same scene
// holds, its pieces waiting hidden behind and in front of the cake. The order of the pieces is
// the drawing order.
#include "scenes/prep_scene.h"

#include "engine/engine.h"
#include "planning/ending_screen.h"
#include "planning/ending_screen_layout.h"
#include "planning/prep_screen.h"
#include "planning/prep_screen_layout.h"
#include "scenes/game_scenes.h"
#include "scenes/persistent_core.h"

PrepAndEnding buildPrepAndEnding(GameState& state) {
  engine::Object& root = engine::createObject("cPrep");
  root.add<engine::RectTransform>().stretch = true;
  PrepScreen& prep = addPrepScreen(root);
  prep.state = &state;
  EndingScreen& ending = addEndingScreen(root);
  ending.state = &state;

  buildEndingBackground(root);
  buildPrepPanels(root, prep);
  buildEndingTable(root, ending, prepCakeScale);
  buildPrepCake(root, prep);
  buildEndingFront(root, ending);
  buildPrepButtons(root, prep);
  ending.backToMainButton = prep.backToMainButton;  // the ending leaves by the same button
  buildEndingNotice(root, ending);
  return {&prep, &ending};
}

void buildPrepScene(const GameCore& core) {
  buildPrepAndEnding(*core.state).ending->saves = core.saves;
}
