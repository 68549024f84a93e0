#include "screens/main_menu.h"

#include "audio/audio_manager.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "engine/ui_rect.h"
#include "screens/confirm_dialog.h"
#include "state/game_state.h"
#include "state/save_files.h"
#include "state/texts.h"

namespace {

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

void MainMenu::start() {
  gm = GameState::gm;
  am = engine::findObjectOfType<AudioManager>();
  data = engine::findObjectOfType<SaveFiles>();

  bNewGame->onClick.add([this] { OnNewGameClick(); });
  bContinue->onClick.add([this] { OnContinueClick(); });
  bOptions->onClick.add([this] { OnOptionsClick(); });
  bCredit->onClick.add([this] { OnCreditClick(); });
  bOptionsBack->onClick.add([this] { OnOptionsBack(); });
  bCreditBack->onClick.add([this] { OnCreditBack(); });
  bTutorial->onClick.add([this] { OnTutorialClick(); });

  tVersion->setText(texts::format("menu.version", {{"version", version}}));
  publish("StartNewGame", [this] { StartNewGame(); });

  if (gm->savedStateLoaded)
    ShowSavedState();
  else
    savedStateSubscription_ = gm->savedStateReady.add([this] { ShowSavedState(); });
}

MainMenu::~MainMenu() {
  if (savedStateSubscription_ >= 0 && GameState::gm)
    GameState::gm->savedStateReady.remove(savedStateSubscription_);
}

void MainMenu::ShowSavedState() {
  if (!gm->GameInProgress()) return;
  if (auto* panel = buttonPanel ? buttonPanel->get<engine::RectTransform>() : nullptr)
    panel->setSize(kPanelWidthWithContinue, kPanelHeightWithContinue);
  show(bContinue, true);
}

void MainMenu::update() {
  using engine::Key;
  if (debugKeys && engine::input().keyHeld(Key::o) && engine::input().keyPressed(Key::x)) {
    GameState::gm->LoadScene(kPreparationScene);
  }
}

void MainMenu::OnNewGameClick() {
  if (gm->GameInProgress()) {
    engine::Object& dialog = engine::instantiate(gm->pMessageWnd, &object());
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
  gm->ResetData();
  show(bNewGame, false);
  show(bContinue, false);
  show(bOptions, false);
  show(tLoading, true);
  co_await engine::seconds(kLoadingPause);
  gm->LoadScene(kShopDayScene);
}

void MainMenu::OnContinueClick() {
  gm->LoadScene(kShopDayScene);
}

void MainMenu::OnOptionsClick() {
  optionsWnd->setActive(true);
  InitOptions();
}

void MainMenu::InitOptions() {
  musicSlider->setValue(SetSliderValues(musicSlider));
  sfxSlider->setValue(SetSliderValues(sfxSlider));
}

float MainMenu::SetSliderValues(engine::Slider* _slider) {
  return _slider == musicSlider ? am->musVol : am->sfxVol;
}

void MainMenu::OnOptionsBack() {
  optionsWnd->setActive(false);
}

void MainMenu::OnMusicVolChange() {
  const float v = musicSlider->value();
  am->ChangeMusicVolume(v);
  am->musVol = v;
  data = engine::findObjectOfType<SaveFiles>();
  data->volData.musicVol = v;
  SaveFiles::data->SavePrefData();
}

void MainMenu::OnSFXVolChange() {
  const float v = sfxSlider->value();
  am->ChangeSFXVolume(v);
  am->sfxVol = v;
  data = engine::findObjectOfType<SaveFiles>();
  data->volData.SFXVol = v;
  SaveFiles::data->SavePrefData();
}

void MainMenu::OnCreditClick() {
  creditWnd->setActive(true);
}

void MainMenu::OnCreditBack() {
  creditWnd->setActive(false);
}

void MainMenu::OnTutorialClick() {
  engine::instantiate(gm->pTutorial, &object());
}
