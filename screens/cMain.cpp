/*
 * Runs a title menu: start() looks up the shared managers and wires the buttons, whose handlers
 * load scenes, open and close windows or start a new game. A new game goes either straight to
 * NewGame() or first through a dialog that is given the published name StartNewGame; both ways end
 * in the same reset, pause and scene load.
 */
#include "screens/cMain.h"

#include "audio/AudioManager.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "screens/wConfirm.h"
#include "state/GameManager.h"
#include "state/PlayerData.h"

namespace {

constexpr int kShopDayScene = 1;
constexpr int kPreparationScene = 2;
constexpr int kFinishedProgress = 11;
constexpr float kLoadingPause = 1.0f;  // seconds between the reset and the shop day

void show(engine::Behaviour* widget, bool on) {
  if (widget) widget->object().setActive(on);
}

}  // namespace

void cMain::start() {
  gm = GameManager::gm;
  am = engine::findObjectOfType<AudioManager>();
  data = engine::findObjectOfType<PlayerData>();

  bNewGame->onClick.add([this] { OnNewGameClick(); });
  bContinue->onClick.add([this] { OnContinueClick(); });
  bOptions->onClick.add([this] { OnOptionsClick(); });
  bCredit->onClick.add([this] { OnCreditClick(); });
  bOptionsBack->onClick.add([this] { OnOptionsBack(); });
  bCreditBack->onClick.add([this] { OnCreditBack(); });
  bTutorial->onClick.add([this] { OnTutorialClick(); });

  tVersion->setText(std::string("版本号：v") + CAKECAFE_VERSION);
  // The name must match the string OnNewGameClick() hands to the dialog, or confirming finds no
  // operation.
  publish("StartNewGame", [this] { StartNewGame(); });
}

void cMain::update() {
  using engine::Key;
  // O has to be held while X is pressed, and debugKeys must be on.
  if (debugKeys && engine::input().keyHeld(Key::o) && engine::input().keyPressed(Key::x)) {
    GameManager::gm->LoadScene(kPreparationScene);
  }
}

void cMain::OnNewGameClick() {
  // Asks only when there is a game to lose: a game still marked new, or progress at 11, starts at
  // once.
  if (!data->progData.isNewGame && gm->progress != kFinishedProgress) {
    engine::Object& dialog = engine::instantiate(gm->pMessageWnd, &object());
    if (wConfirm* confirm = dialog.get<wConfirm>()) {
      confirm->InitUI("新游戏", "将会抹去旧数据。确认开启新游戏？", "StartNewGame", &object());
    }
    return;
  }
  startRoutine(NewGame());
}

void cMain::StartNewGame() {
  startRoutine(NewGame());
}

engine::Task cMain::NewGame() {
  gm->ResetData();
  // Hidden before the pause, so a second press cannot start another NewGame() during it.
  show(bNewGame, false);
  show(bContinue, false);
  show(bOptions, false);
  show(tLoading, true);
  co_await engine::seconds(kLoadingPause);
  gm->LoadScene(kShopDayScene);
}

void cMain::OnContinueClick() {
  gm->LoadScene(kShopDayScene);
}

void cMain::OnOptionsClick() {
  optionsWnd->setActive(true);
  InitOptions();
}

void cMain::InitOptions() {
  musicSlider->setValue(SetSliderValues(musicSlider));
  sfxSlider->setValue(SetSliderValues(sfxSlider));
}

float cMain::SetSliderValues(engine::Slider* _slider) {
  // A slider other than the music one gets the effects volume.
  return _slider == musicSlider ? am->musVol : am->sfxVol;
}

void cMain::OnOptionsBack() {
  optionsWnd->setActive(false);
}

void cMain::OnMusicVolChange() {
  const float v = musicSlider->value();
  // The new volume goes three ways: to the audio manager's ChangeMusicVolume(), to musVol, which
  // InitOptions() reads back, and to the volume data before the save.
  am->ChangeMusicVolume(v);
  am->musVol = v;
  data = engine::findObjectOfType<PlayerData>();
  data->volData.musicVol = v;
  PlayerData::data->SavePrefData();
}

void cMain::OnSFXVolChange() {
  const float v = sfxSlider->value();
  am->ChangeSFXVolume(v);
  am->sfxVol = v;
  data = engine::findObjectOfType<PlayerData>();
  data->volData.SFXVol = v;
  PlayerData::data->SavePrefData();
}

void cMain::OnCreditClick() {
  creditWnd->setActive(true);
}

void cMain::OnCreditBack() {
  creditWnd->setActive(false);
}

void cMain::OnTutorialClick() {
  engine::instantiate(gm->pTutorial, &object());
}
