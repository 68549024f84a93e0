/*
 * Runs the main menu: start() ties each button to a handler, and the handlers show or hide
 * windows, change settings or load another scene. Continue appears once the saved state is known,
 * which may be before or after awake(). Confirm dialogs answer through the names published in
 * start(), so the strings must match. A change of language or text size reloads this scene, and a
 * static flag carries the wish to reopen the options across.
 */
#include "screens/main_menu.h"

#include "audio/audio_manager.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "engine/templates.h"
#include "engine/ui_rect.h"
#include "screens/assists_page.h"
#include "screens/confirm_dialog.h"
#include "screens/controls_page.h"
#include "screens/tutorial.h"
#include "screens/volume_control.h"
#include "state/game_state.h"
#include "state/save_files.h"
#include "state/settings_file.h"
#include "state/texts.h"

namespace {

constexpr int kMainMenuScene = 0;
constexpr int kShopDayScene = 1;
constexpr int kPreparationScene = 2;
// The button panel grows to make room for Continue.
constexpr float kPanelWidthWithContinue = 580;
// Three buttons of 110, two gaps of 24 and padding of 36 above and below: 330 + 48 + 72 = 450. It
// must follow the sizes in buildButtonPanel(), whose 316 is the same sum for two buttons.
constexpr float kPanelHeightWithContinue = 450;
constexpr float kLoadingPause = 1.0f;  // seconds between the reset and the shop day

void show(engine::Behaviour* widget, bool on) {
  if (widget) widget->object().setActive(on);
}

}  // namespace

void MainMenu::awake() {
  // The saved state is loaded as the scene loads, after every object woke and before the
  // first frame: Continue is in place from the very first frame.
  if (!state) return;
  if (state->savedStateLoaded)
    showSavedState();
  else
    savedStateSubscription_ = state->savedStateReady.add([this] {
      // Heard once: the state outlives this menu, and at the end of the run it may go first.
      state->savedStateReady.remove(savedStateSubscription_);
      savedStateSubscription_ = -1;
      showSavedState();
    });
}

MainMenu::~MainMenu() {
  // -1 means not subscribed, or already heard; `state` is then left alone, as it may be null or
  // already gone.
  if (savedStateSubscription_ >= 0) state->savedStateReady.remove(savedStateSubscription_);
}

void MainMenu::start() {
  newGameButton->onClick.add([this] { onNewGameClick(); });
  continueButton->onClick.add([this] { onContinueClick(); });
  optionsButton->onClick.add([this] { onOptionsClick(); });
  creditButton->onClick.add([this] { onCreditClick(); });
  optionsBackButton->onClick.add([this] { onOptionsBack(); });
  controlsButton->onClick.add([this] { controlsPage->open(); });
  assistsButton->onClick.add([this] { assistsPage->open(); });
  creditBackButton->onClick.add([this] { onCreditBack(); });
  tutorialButton->onClick.add([this] { onTutorialClick(); });
  langZhButton->onClick.add([this] { onLanguageClick(Language::zh); });
  langEnButton->onClick.add([this] { onLanguageClick(Language::en); });
  largeTextButton->onClick.add([this] { onLargeTextClick(); });
  reducedMotionButton->onClick.add([this] { onReducedMotionClick(); });
  // Cleared as it is used, so the next ordinary visit to the menu starts with the options closed.
  if (reopenOptions_) {
    reopenOptions_ = false;
    onOptionsClick();
  }
  if (quitButton) quitButton->onClick.add([this] { onQuitClick(); });

  versionLabel->setText(texts::format("menu.version", {{"version", version}}));
  publish("StartNewGame", [this] { startNewGame(); });
  publish("QuitGame", [this] { quitGame(); });
}

// Without a game in progress the panel keeps its built size and Continue stays hidden.
void MainMenu::showSavedState() {
  if (!state->gameInProgress()) return;
  if (auto* panel = buttonPanel ? buttonPanel->get<engine::RectTransform>() : nullptr)
    panel->setSize(kPanelWidthWithContinue, kPanelHeightWithContinue);
  show(continueButton, true);
}

void MainMenu::update() {
  using engine::Key;
  if (debugKeys && engine::input().keyHeld(Key::o) && engine::input().keyPressed(Key::x)) {
    engine::loadScene(kPreparationScene);
  }
  if (engine::input().actionPressed(engine::Action::back)) onBack();
}

// The order runs from the topmost down. The Controls and Assists pages lie over the options
// window, which stays active beneath them, so they must be asked first or Esc would close the
// options under an open page. The quit question is itself a ConfirmDialog, so a second Esc cancels
// it.
void MainMenu::onBack() {
  if (ConfirmDialog* dialog = engine::findObjectOfType<ConfirmDialog>()) {
    dialog->cancel();
  } else if (Tutorial* tutorial = engine::findObjectOfType<Tutorial>()) {
    tutorial->close();
  } else if (controlsPage && controlsPage->isOpen()) {
    controlsPage->back();
  } else if (assistsPage && assistsPage->isOpen()) {
    assistsPage->close();
  } else if (optionsWnd && optionsWnd->activeSelf()) {
    onOptionsBack();
  } else if (creditWnd && creditWnd->activeSelf()) {
    onCreditBack();
  } else {
    askToQuit();
  }
}

void MainMenu::askToQuit() {
  engine::Object& dialog = engine::instantiate(messageWindow, &object());
  if (ConfirmDialog* confirm = dialog.get<ConfirmDialog>()) {
    confirm->initUI(texts::get("menu.quitTitle"), texts::get("menu.quitQuestion"), "QuitGame",
                    &object());
  }
}

// The Quit button leaves at once; only Esc goes through the question.
void MainMenu::onQuitClick() {
  quitGame();
}

void MainMenu::quitGame() {
  // The run's leaving handlers write what is not saved yet.
  engine::Runtime::current().requestQuit();
}

void MainMenu::onNewGameClick() {
  // When a game would be lost, nothing is reset yet: the dialog gets the name "StartNewGame", and
  // newGame() runs only through that.
  if (state->newGameWipesAGame(*saves)) {
    engine::Object& dialog = engine::instantiate(messageWindow, &object());
    if (ConfirmDialog* confirm = dialog.get<ConfirmDialog>()) {
      confirm->initUI(texts::get("menu.newGameTitle"), texts::get("menu.newGameQuestion"),
                      "StartNewGame", &object());
    }
    return;
  }
  startRoutine(newGame());
}

void MainMenu::startNewGame() {
  startRoutine(newGame());
}

engine::Task MainMenu::newGame() {
  // The reset comes before the save, so the file holds the new game before the pause begins; the
  // other way round would write the old one again.
  state->resetToNewGame();
  saves->saveGame(*state);
  // Hidden so that none of the three can be pressed during the pause, which would start a second
  // load or reset.
  show(newGameButton, false);
  show(continueButton, false);
  show(optionsButton, false);
  show(loadingLabel, true);
  co_await engine::seconds(kLoadingPause);
  engine::loadScene(kShopDayScene);
}

void MainMenu::onContinueClick() {
  engine::loadScene(kShopDayScene);
}

void MainMenu::onOptionsClick() {
  optionsWnd->setActive(true);
  initOptions();
}

void MainMenu::initOptions() {
  showSwitches();
  musicSlider->setValue(setSliderValues(musicSlider));
  sfxSlider->setValue(setSliderValues(sfxSlider));
}

// Only reads: the music slider gets the music volume, any other pointer the effects volume.
float MainMenu::setSliderValues(engine::Slider* slider) {
  return slider == musicSlider ? audio->musVol : audio->sfxVol;
}

void MainMenu::onOptionsBack() {
  optionsWnd->setActive(false);
}

void MainMenu::onMusicVolumeChange(bool dragEnded) {
  changeVolume(*audio, *saves, VolumeKind::music, musicSlider->value(), dragEnded);
}

void MainMenu::onEffectsVolumeChange(bool dragEnded) {
  changeVolume(*audio, *saves, VolumeKind::effects, sfxSlider->value(), dragEnded);
}

// Static because the reload replaces this menu object; a plain member would be lost with it.
bool MainMenu::reopenOptions_ = false;

void MainMenu::showSwitches() {
  const Settings& s = currentSettings();
  // Each switch must carry a Label at the child path face/text, where On or Off is written.
  for (auto [button, on] :
       {std::pair{largeTextButton, s.largeText}, {reducedMotionButton, s.reducedMotion}})
    button->object()
        .find("face/text")
        ->get<engine::Label>()
        ->setText(texts::get(on ? "options.on" : "options.off"));
}

void MainMenu::onLanguageClick(Language language) {
  // Choosing the language already in use would only cost a write and a reload.
  if (language == texts::language()) return;
  texts::setLanguage(language);
  currentSettings().language = texts::code(language);
  saveSettingsAndRebuild();
}

void MainMenu::onLargeTextClick() {
  currentSettings().largeText = !currentSettings().largeText;
  // Set before the rebuild, so that the new menu's widgets are made at the new scale.
  engine::setTextScale(textScaleOf(currentSettings()));
  saveSettingsAndRebuild();
}

// Needs no rebuild: the setting is written and the switch texts refreshed in the open window.
void MainMenu::onReducedMotionClick() {
  currentSettings().reducedMotion = !currentSettings().reducedMotion;
  SettingsFile::write(engine::storage(), currentSettings());
  showSwitches();
}

void MainMenu::saveSettingsAndRebuild() {
  SettingsFile::write(engine::storage(), currentSettings());
  // Must be set before the load, since the new menu reads it in its start().
  reopenOptions_ = true;
  engine::loadScene(kMainMenuScene);
}

void MainMenu::onCreditClick() {
  creditWnd->setActive(true);
}

void MainMenu::onCreditBack() {
  creditWnd->setActive(false);
}

void MainMenu::onTutorialClick() {
  engine::instantiate(tutorialWindow, &object());
}
