#pragma once
// The game state manager: the one owner of the game state for the whole run. It lives on the
// main menu's persistent object with the save-file manager and the audio manager, copies the
// state from the saved records, switches scenes and starts each scene's music.
#include <array>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/templates.h"
#include "state/enums.h"
#include "state/records.h"

class AudioManager;
class SaveFiles;

// The two volumes the player sets with the sliders.
enum class VolumeKind { music, effects };

class GameState : public engine::Behaviour {
 public:
  // The single instance: the first one woken. A second one removes its own object.
  static GameState* gm;

  ~GameState() override;

  AudioManager* am = nullptr;  // the audio manager beside it, taken when the main menu loads

 private:
  SaveFiles* data = nullptr;  // looked up on each main menu load

 public:
  // Game Data
  // Each character's stamina, indexed by eChar; after a load the very array of the character
  // record (shared with it and with the day controller, never copied).
  SharedInts stamina = makeSharedInts(kCharCount, 0);
  // Each character's work position for the day, indexed by eChar; the work-assignment window
  // fills it, the day controller reads it. Not saved.
  std::array<ePosition, kCharCount> positions{ePosition::none, ePosition::none, ePosition::none,
                                              ePosition::none, ePosition::none, ePosition::none};
  // Ingredient stock, indexed by eIngredient; after a load the very array of the inventory record.
  SharedInts ingredientAmt = makeSharedInts(kIngredientCount, 0);
  int money = 0;
  int progress = 0;  // shop days completed; 11 once the last day is done
  bool isNewGame = false;
  std::array<int, 3> moneyGoals{};  // ascending; designer-set
  bool haveReadTutorial = false;

  // Templates of the windows that screens of every scene create.
  engine::Template pMessageWnd;
  engine::Template pTutorial;

  // Original Data (new-game values; designer-set)
  int originalLevel = 0;
  int originalIngredient = 0;
  int originalMoney = 0;
  int originalStamina = 0;              // also the maximum stamina
  std::vector<std::string> cakeLayers;  // one picture per cake layer

  bool doneInit = false;  // the state has been copied from the records; false during a copy

  // The saved state is loaded each time the main menu scene loads, before its first frame:
  // savedStateReady tells the menu (whose objects have woken by then), savedStateLoaded says
  // it happened for this load.
  engine::Event<> savedStateReady;
  bool savedStateLoaded = false;
  // A saved game that Continue can pick up: begun and not yet finished.
  bool GameInProgress() const;
  // Whether New game would wipe something the player should be asked about: a game in
  // progress, or saved game data that was damaged or is there without its progress.
  bool NewGameWipesAGame() const;

  // Copies the state from the records again (the shop day does, when it starts).
  void LoadData();
  // New game: the state back to the new-game values, then saved.
  void ResetData();
  // The one way a volume slider changes a volume: the mixer hears it at once, the audio
  // manager and the volume record keep it, and with `save` (the drag ended) the volume file
  // is written. What is left unsaved is written when the game quits or goes to the background.
  void ChangeVolume(VolumeKind _kind, float _value, bool _save);
  // Replaces the current scene with the scene of that build index.
  void LoadScene(int _sceneIdx);
  // The number of money goals reached, 0..3; a goal equal to the money counts as reached.
  int CakeLayer() const;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  void InitData();
  void InitButton();
  void WriteData();
  void OnSceneLoaded(int buildIndex);

  int sceneLoadedSubscription_ = -1;  // id of the scene-loaded handler while enabled
  int leavingSubscription_ = -1;      // id of the quit and background handler while enabled
};
