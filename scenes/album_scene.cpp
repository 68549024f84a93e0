// The album scene: a finished festival's ending picture, drawn from its record as the ending
// drew it, under the album's card and buttons.
#include "engine/engine.h"
#include "planning/album_screen.h"
#include "planning/album_screen_layout.h"
#include "planning/ending_screen.h"
#include "planning/prep_screen.h"
#include "scenes/game_scenes.h"
#include "scenes/persistent_core.h"
#include "scenes/prep_scene.h"
#include "state/game_state.h"
#include "state/record_keeper.h"
#include "state/tuning.h"

namespace {

// The festival as its last day left it: the state the ending drew. With none finished, an
// empty festival table.
void showFestival(GameState& shown, const RecordKeeper& records) {
  shown.progress = tuning::finishedProgress;
  shown.moneyGoals = tuning::moneyGoals;
  shown.originalStamina = tuning::originalStamina;
  shown.stamina.assign(kCharCount, tuning::originalStamina);
  shown.ingredientAmt.assign(kIngredientCount, 0);
  const auto& festivals = records.records.festivals;
  if (festivals.empty()) return;
  const FestivalRecord& f = festivals[records.albumPage];
  shown.money = f.money;
  shown.moneyGoals = f.goals;
  shown.ingredientAmt.assign(f.ingredients.begin(), f.ingredients.end());
}

}  // namespace

void buildAlbumScene(const GameCore& core) {
  RecordKeeper& records = *core.records;
  const int count = static_cast<int>(records.records.festivals.size());
  if (records.albumPage < 0 || records.albumPage >= count) records.albumPage = 0;
  // Its own state, apart from the game's: the scene's objects go with it.
  GameState& shown = engine::createObject("albumFestival").add<GameState>();
  showFestival(shown, records);
  const PrepAndEnding screens = buildPrepAndEnding(shown);
  screens.ending->playedAgain = true;

  AlbumScreen& album = buildAlbumScreen(screens.prep->object());
  album.records = &records;
  album.ending = screens.ending;
  album.prep = screens.prep;
  album.albumScene = kAlbumSceneIndex;
  album.mainMenuScene = kMainMenuSceneIndex;
}
