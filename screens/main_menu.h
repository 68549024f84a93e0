#pragma once
// The main menu (scene 0): version line, New game (confirmed when a game is in progress),
// Continue, Options with the two volume sliders, Credits and Tutorial, and on the desktop Quit;
// with debug inputs on, holding O and pressing X jumps to the preparation scene. Esc (or the
// back key) closes the open dialog or window, else asks whether to quit.
#include <string>

#include "engine/behaviour.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_label.h"
#include "engine/ui_slider.h"
#include "state/texts.h"

class AudioManager;
class GameState;
class SaveFiles;

class AssistsPage;
class ControlsPage;

class MainMenu : public engine::Behaviour {
 public:
  ~MainMenu() override;

  // Handed in by the scene's builder.
  GameState* state = nullptr;
  SaveFiles* saves = nullptr;
  AudioManager* audio = nullptr;
  engine::Template messageWindow;  // the confirmation dialog
  engine::Template tutorialWindow;

  // Designer-set widgets of the scene.
  engine::Button* newGameButton = nullptr;
  engine::Button* continueButton = nullptr;  // shown on the first frame when a game is in progress
  engine::Button* optionsButton = nullptr;
  engine::Label* versionLabel = nullptr;
  engine::Label* loadingLabel = nullptr;  // hidden until a new game is being started
  engine::Object* buttonPanel = nullptr;
  engine::Object* optionsWnd = nullptr;
  engine::Object* creditWnd = nullptr;
  engine::Slider* musicSlider = nullptr;
  engine::Slider* sfxSlider = nullptr;
  engine::Button* creditButton = nullptr;
  engine::Button* optionsBackButton = nullptr;
  engine::Button* creditBackButton = nullptr;
  engine::Button* tutorialButton = nullptr;
  // In the options: the two languages, and the switches for larger text and reduced motion.
  engine::Button* langZhButton = nullptr;
  engine::Button* langEnButton = nullptr;
  engine::Button* largeTextButton = nullptr;
  engine::Button* reducedMotionButton = nullptr;
  engine::Button* quitButton = nullptr;  // desktop only; null where the system ends the app itself
  // Settings' pages of their own: the keys, and the assists.
  engine::Button* controlsButton = nullptr;
  engine::Button* assistsButton = nullptr;
  ControlsPage* controlsPage = nullptr;
  AssistsPage* assistsPage = nullptr;

  // Whether the hold-O-press-X jump exists (only with the debug inputs).
  bool debugKeys = false;
  std::string version;  // the application's version string for the version line

  // Bound to the sliders in the scene: each move applies the volume, the end of the drag
  // (`dragEnded`) saves it too.
  void onMusicVolumeChange(bool dragEnded = false);
  void onEffectsVolumeChange(bool dragEnded = false);

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  // Continue and the larger button panel when a saved game can be picked up.
  void showSavedState();
  int savedStateSubscription_ = -1;
  void initOptions();
  float setSliderValues(engine::Slider* slider);
  void startNewGame();
  engine::Task newGame();
  void onNewGameClick();
  void onContinueClick();
  void onOptionsClick();
  void onCreditClick();
  void onOptionsBack();
  void onCreditBack();
  void onTutorialClick();
  // The language and larger text change every screen: the menu is built anew in them, with
  // the options open again.
  void onLanguageClick(Language language);
  void onLargeTextClick();
  void onReducedMotionClick();
  void showSwitches();
  void saveSettingsAndRebuild();
  static bool reopenOptions_;
  void onQuitClick();
  // Esc: the topmost of dialog, tutorial, options or credits closes; with none open, the quit
  // question.
  void onBack();
  void askToQuit();
  void quitGame();
};
