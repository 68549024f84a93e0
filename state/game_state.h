#pragma once
// The game's state for the whole run: each friend's stamina and the day's work positions, the
// ingredients, the money, the day counter and the flags, with the new-game values it starts
// from. It lives on the persistent object with the save files and the audio; the save files
// copy it from and to the disk.
#include <array>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "state/enums.h"

class SaveFiles;

class GameState : public engine::Behaviour {
 public:
  // Each character's stamina, indexed by Character.
  std::vector<int> stamina = std::vector<int>(kCharCount, 0);
  // Each character's work position for the day, indexed by Character; the work-assignment window
  // fills it, the day reads it. Not saved.
  std::array<WorkPosition, kCharCount> positions{WorkPosition::none, WorkPosition::none,
                                                 WorkPosition::none, WorkPosition::none,
                                                 WorkPosition::none, WorkPosition::none};
  // Ingredient stock, indexed by Ingredient.
  std::vector<int> ingredientAmt = std::vector<int>(kIngredientCount, 0);
  int money = 0;
  int progress = 0;  // shop days completed; 11 once the last day is done
  bool isNewGame = false;
  std::array<int, 3> moneyGoals{};  // ascending; designer-set
  bool haveReadTutorial = false;

  // Original Data (new-game values; designer-set)
  int originalLevel = 0;
  int originalIngredient = 0;
  int originalMoney = 0;
  int originalStamina = 0;              // also the maximum stamina
  std::vector<std::string> cakeLayers;  // one picture per cake layer

  bool doneInit = false;  // the state has been copied from the saved records once

  // The saved state is read each time the main menu scene loads, before its first frame:
  // savedStateReady tells the menu (whose objects have woken by then), savedStateLoaded says
  // it happened for this load.
  engine::Event<> savedStateReady;
  bool savedStateLoaded = false;

  // The main menu loaded: the save files are read again, and the state is copied from them the
  // first time (later loads keep the state the game holds).
  void loadSaved(SaveFiles& saves);
  // A saved game that Continue can pick up: begun and not yet finished.
  bool gameInProgress() const;
  // Whether New game would wipe something the player should be asked about: a game in
  // progress, or saved game data that was damaged or is there without its progress.
  bool newGameWipesAGame(const SaveFiles& saves) const;
  // Back to the new-game values (the work positions and the tutorial flag stay).
  void resetToNewGame();
};
