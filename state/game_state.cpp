/*
 * Moves the saved records into the live state behind the doneInit guard, then raises
 * savedStateLoaded and the event on every call, copied or not. gameInProgress relies on the same
 * guard and is false while doneInit is unset.
 */
#include "state/game_state.h"

#include "engine/log.h"
#include "state/save_files.h"
#include "state/tuning.h"

void GameState::loadSaved(SaveFiles& saves) {
  saves.loadData(*this);
  if (!doneInit) {
    stamina = *saves.charData.stamina;
    progress = saves.progData.levelNum;
    isNewGame = saves.progData.isNewGame;
    haveReadTutorial = saves.progData.haveReadTutorial;
    ingredientAmt = *saves.inventoryData.ingredients;
    money = saves.inventoryData.money;
    doneInit = true;
  }
  engine::log(std::string("is new game: ") + (saves.progData.isNewGame ? "True" : "False"));
  // Set before the event, so listeners already find the flag true.
  savedStateLoaded = true;
  savedStateReady.invoke();
}

bool GameState::gameInProgress() const {
  return doneInit && !isNewGame && progress != tuning::finishedProgress;
}

bool GameState::newGameWipesAGame(const SaveFiles& saves) const {
  return gameInProgress() || saves.gameDataAtRisk();
}

void GameState::resetToNewGame() {
  stamina.assign(stamina.size(), originalStamina);
  ingredientAmt.assign(ingredientAmt.size(), originalIngredient);
  isNewGame = true;
  money = originalMoney;
  progress = originalLevel;
}
