#include "screens/main_menu.h"

#include "audio/audio_manager.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "engine/templates.h"
#include "engine/ui_rect.h"
#include "screens/confirm_dialog.h"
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
    ShowSavedState();
  else
    savedStateSubscription_ = state->savedStateReady.add([this] { ShowSavedState(); });
}

MainMenu::~MainMenu() {
  if (savedStateSubscription_ >= 0) state->savedStateReady.remove(savedStateSubscription_);
}

void MainMenu::start() {
  bNewGame->onClick.add([this] { OnNewGameClick(); });
  bContinue->onClick.add([this] { OnContinueClick(); });
  bOptions->onClick.add([this] { OnOptionsClick(); });
  bCredit->onClick.add([this] { OnCreditClick(); });
  bOptionsBack->onClick.add([this] { OnOptionsBack(); });
  bCreditBack->onClick.add([this] { OnCreditBack(); });
  bTutorial->onClick.add([this] { OnTutorialClick(); });
  bLangZh->onClick.add([this] { OnLanguageClick(Language::zh); });
  bLangEn->onClick.add([this] { OnLanguageClick(Language::en); });
  bLargeText->onClick.add([this] { OnLargeTextClick(); });
  bReducedMotion->onClick.add([this] { OnReducedMotionClick(); });
  if (reopenOptions_) {
    reopenOptions_ = false;
    OnOptionsClick();
  }
  if (bQuit) bQuit->onClick.add([this] { OnQuitClick(); });

  tVersion->setText(texts::format("menu.version", {{"version", version}}));
  publish("StartNewGame", [this] { StartNewGame(); });
  publish("QuitGame", [this] { QuitGame(); });
}

void MainMenu::ShowSavedState() {
  if (!state->GameInProgress()) return;
  if (auto* panel = buttonPanel ? buttonPanel->get<engine::RectTransform>() : nullptr)
    panel->setSize(kPanelWidthWithContinue, kPanelHeightWithContinue);
  show(bContinue, true);
}

void MainMenu::update() {
  using engine::Key;
  if (debugKeys && engine::input().keyHeld(Key::o) && engine::input().keyPressed(Key::x)) {
    engine::loadScene(kPreparationScene);
  }
  if (engine::input().keyPressed(Key::escape)) OnBack();
}

void MainMenu::OnBack() {
  if (ConfirmDialog* dialog = engine::findObjectOfType<ConfirmDialog>()) {
    dialog->Cancel();
  } else if (Tutorial* tutorial = engine::findObjectOfType<Tutorial>()) {
    tutorial->Close();
  } else if (optionsWnd && optionsWnd->activeSelf()) {
    OnOptionsBack();
  } else if (creditWnd && creditWnd->activeSelf()) {
    OnCreditBack();
  } else {
    AskToQuit();
  }
}

void MainMenu::AskToQuit() {
  engine::Object& dialog = engine::instantiate(messageWindow, &object());
  if (ConfirmDialog* confirm = dialog.get<ConfirmDialog>()) {
    confirm->InitUI(texts::get("menu.quitTitle"), texts::get("menu.quitQuestion"), "QuitGame",
                    &object());
  }
}

void MainMenu::OnQuitClick() {
  QuitGame();
}

void MainMenu::QuitGame() {
  // The run's leaving handlers write what is not saved yet.
  engine::Runtime::current().requestQuit();
}

void MainMenu::OnNewGameClick() {
  if (state->NewGameWipesAGame(*saves)) {
    engine::Object& dialog = engine::instantiate(messageWindow, &object());
    if (ConfirmDialog* confirm = dialog.get<ConfirmDialog>()) {
      confirm->InitUI(texts::get("menu.newGameTitle"), texts::get("menu.newGameQuestion"),
                      "StartNewGame", &object());
    }
    return;
  }
  startRoutine(NewGame());
}

void MainMenu::StartNewGame() {
  startRoutine(NewGame());
}

engine::Task MainMenu::NewGame() {
  state->resetToNewGame();
  saves->SaveGame(*state);
  show(bNewGame, false);
  show(bContinue, false);
  show(bOptions, false);
  show(tLoading, true);
  co_await engine::seconds(kLoadingPause);
  engine::loadScene(kShopDayScene);
}

void MainMenu::OnContinueClick() {
  engine::loadScene(kShopDayScene);
}

void MainMenu::OnOptionsClick() {
  optionsWnd->setActive(true);
  InitOptions();
}

void MainMenu::InitOptions() {
  ShowSwitches();
  musicSlider->setValue(SetSliderValues(musicSlider));
  sfxSlider->setValue(SetSliderValues(sfxSlider));
}

float MainMenu::SetSliderValues(engine::Slider* _slider) {
  return _slider == musicSlider ? audio->musVol : audio->sfxVol;
}

void MainMenu::OnOptionsBack() {
  optionsWnd->setActive(false);
}

void MainMenu::OnMusicVolChange(bool _dragEnded) {
  changeVolume(*audio, *saves, VolumeKind::music, musicSlider->value(), _dragEnded);
}

void MainMenu::OnSFXVolChange(bool _dragEnded) {
  changeVolume(*audio, *saves, VolumeKind::effects, sfxSlider->value(), _dragEnded);
}

bool MainMenu::reopenOptions_ = false;

void MainMenu::ShowSwitches() {
  const Settings& s = currentSettings();
  for (auto [button, on] : {std::pair{bLargeText, s.largeText}, {bReducedMotion, s.reducedMotion}})
    button->object()
        .find("face/text")
        ->get<engine::Label>()
        ->setText(texts::get(on ? "options.on" : "options.off"));
}

void MainMenu::OnLanguageClick(Language language) {
  if (language == texts::language()) return;
  texts::setLanguage(language);
  currentSettings().language = texts::code(language);
  SaveSettingsAndRebuild();
}

void MainMenu::OnLargeTextClick() {
  currentSettings().largeText = !currentSettings().largeText;
  engine::setTextScale(textScaleOf(currentSettings()));
  SaveSettingsAndRebuild();
}

void MainMenu::OnReducedMotionClick() {
  currentSettings().reducedMotion = !currentSettings().reducedMotion;
  SettingsFile::write(engine::storage(), currentSettings());
  ShowSwitches();
}

void MainMenu::SaveSettingsAndRebuild() {
  SettingsFile::write(engine::storage(), currentSettings());
  reopenOptions_ = true;
  engine::loadScene(kMainMenuScene);
}

void MainMenu::OnCreditClick() {
  creditWnd->setActive(true);
}

void MainMenu::OnCreditBack() {
  creditWnd->setActive(false);
}

void MainMenu::OnTutorialClick() {
  engine::instantiate(tutorialWindow, &object());
}
