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
  engine::Button* bNewGame = nullptr;
  engine::Button* bContinue = nullptr;  // shown on the first frame when a game is in progress
  engine::Button* bOptions = nullptr;
  engine::Label* tVersion = nullptr;
  engine::Label* tLoading = nullptr;  // hidden until a new game is being started
  engine::Object* buttonPanel = nullptr;
  engine::Object* optionsWnd = nullptr;
  engine::Object* creditWnd = nullptr;
  engine::Slider* musicSlider = nullptr;
  engine::Slider* sfxSlider = nullptr;
  engine::Button* bCredit = nullptr;
  engine::Button* bOptionsBack = nullptr;
  engine::Button* bCreditBack = nullptr;
  engine::Button* bTutorial = nullptr;
  // In the options: the two languages, and the switches for larger text and reduced motion.
  engine::Button* bLangZh = nullptr;
  engine::Button* bLangEn = nullptr;
  engine::Button* bLargeText = nullptr;
  engine::Button* bReducedMotion = nullptr;
  engine::Button* bQuit = nullptr;  // desktop only; null where the system ends the app itself

  // Whether the hold-O-press-X jump exists (only with the debug inputs).
  bool debugKeys = false;
  std::string version;  // the application's version string for the version line

  // Bound to the sliders in the scene: each move applies the volume, the end of the drag
  // (`_dragEnded`) saves it too.
  void OnMusicVolChange(bool _dragEnded = false);
  void OnSFXVolChange(bool _dragEnded = false);

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  // Continue and the larger button panel when a saved game can be picked up.
  void ShowSavedState();
  int savedStateSubscription_ = -1;
  void InitOptions();
  float SetSliderValues(engine::Slider* _slider);
  void StartNewGame();
  engine::Task NewGame();
  void OnNewGameClick();
  void OnContinueClick();
  void OnOptionsClick();
  void OnCreditClick();
  void OnOptionsBack();
  void OnCreditBack();
  void OnTutorialClick();
  // The language and larger text change every screen: the menu is built anew in them, with
  // the options open again.
  void OnLanguageClick(Language language);
  void OnLargeTextClick();
  void OnReducedMotionClick();
  void ShowSwitches();
  void SaveSettingsAndRebuild();
  static bool reopenOptions_;
  void OnQuitClick();
  // Esc: the topmost of dialog, tutorial, options or credits closes; with none open, the quit
  // question.
  void OnBack();
  void AskToQuit();
  void QuitGame();
};
