#include "screens/shop_hud.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "engine/engine.h"
#include "screens/confirm_dialog.h"
#include "screens/tutorial.h"
#include "screens/volume_control.h"
#include "shopday/day_controller.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "state/game_state.h"
#include "state/texts.h"
#include "state/tuning.h"

namespace {
constexpr int kMainMenuScene = 0;
}  // namespace

ShopHud::~ShopHud() {
  if (inactiveSubscription_ >= 0 && engine::Runtime::hasCurrent())
    engine::offAppInactive(inactiveSubscription_);
}

void ShopHud::awake() {
  publish("GoToMain", [this] { GoToMain(); });
  inactiveSubscription_ = engine::onAppInactive([this] { PauseWhileAway(); });
}

void ShopHud::update() {
  if (!engine::input().keyPressed(engine::Key::escape)) return;
  if (ConfirmDialog* dialog = engine::findObjectOfType<ConfirmDialog>()) {
    dialog->Cancel();
  } else if (Tutorial* tutorial = engine::findObjectOfType<Tutorial>()) {
    tutorial->Close();
  } else if (pauseWnd && pauseWnd->activeSelf()) {
    OnResumeClick();
  } else if (DayRunning()) {
    OnSettingsClick();
  }
}

bool ShopHud::DayRunning() const {
  return day && commands && pauseWnd && day->DayUnderway();
}

void ShopHud::PauseWhileAway() {
  if (DayRunning() && !pauseWnd->activeSelf()) OnSettingsClick();
}

void ShopHud::start() {
  ListenToTheDay();
}

// The HUD and the day are built and removed with the shop scene, so the HUD never hears the
// day once either is gone.
void ShopHud::ListenToTheDay() {
  if (!day) return;
  DayEvents& e = day->events;
  e.opened.add([this] { InitCanvas(); });
  e.waiterChosen.add([this](int s, eChar c) { ShowWaiterTab(s, c); });
  e.waiterSelected.add([this](int s) { UpdateTabStatus(s == 0); });
  e.waiterCarries.add([this](int s, eCarrying what) { UpdateWaiterTabDisplay(s, what); });
  e.clockTicked.add([this] { UpdateTimeDisplay(); });
  e.customerServed.add([this](int n, int m) { ShowServed(n, m); });
}

void ShopHud::InitCanvas() {
  customerNum->setText("0");

  if (bComplete) bComplete->onClick.add([this] { OnCompleteClick(); });
  if (bFail) bFail->onClick.add([this] { OnFailClick(); });
  if (bAddCustomer) bAddCustomer->onClick.add([this] { OnAddCustomerClick(); });
  bSettings->onClick.add([this] { OnSettingsClick(); });
  bResume->onClick.add([this] { OnResumeClick(); });
  bBackToMain->onClick.add([this] { OnBackToMainClick(); });
  waiterTabs[0]->get<engine::Button>()->onClick.add([this] { OnWaiterTabClick(0); });
  waiterTabs[1]->get<engine::Button>()->onClick.add([this] { OnWaiterTabClick(1); });

  InitUI();
  InitPauseMenu();
}

void ShopHud::InitUI() {
  tCurTurnMoney->setText("0");
  engine::log("gm progress: " + std::to_string(state->progress));
  // A counter past the last day (a hand-edited save) still reads 0, never a negative count.
  const int daysLeft = std::max(0, tuning::lastDay - state->progress);
  tCurTurn->setText(texts::count("hud.daysLeft", daysLeft));
  for (std::size_t i = 0; i < waiterTabsFull.size(); ++i)
    tWaiterStatus[i]->setText(stringStatus[idx(eCarrying::none)]);
  UpdateTimeDisplay();
}

void ShopHud::InitPauseMenu() {
  musicSlider->setValue(SetSliderValues(musicSlider));
  sfxSlider->setValue(SetSliderValues(sfxSlider));
}

float ShopHud::SetSliderValues(engine::Slider* _slider) const {
  return _slider == musicSlider ? audio->musVol : audio->sfxVol;
}

void ShopHud::UpdateTimeDisplay() {
  tCountdown->setText(day->clock.text());
}

void ShopHud::UpdateWaiterTabDisplay(int _charIdx, eCarrying _targetState) {
  const int s = idx(_targetState);
  iWaiterStatusActive[_charIdx]->picture = spriteStatus[s];
  iWaiterStatusInactive[_charIdx]->picture = spriteStatus[s];
  tWaiterStatus[_charIdx]->setText(stringStatus[s]);
}

void ShopHud::ShowWaiterTab(int _slot, eChar _who) {
  const int c = idx(_who);
  if (auto* full = waiterTabsFull[_slot]->get<engine::Image>()) full->picture = spriteIDs[c];
  if (auto* compact = waiterTabs[_slot]->get<engine::Image>()) compact->picture = spriteNames[c];
  if (tWaiterName[_slot]) tWaiterName[_slot]->setText(stringNames[c]);
  if (tWaiterNameTag[_slot]) tWaiterNameTag[_slot]->setText(stringNames[c]);
  waiterTabs[_slot]->setActive(true);
}

void ShopHud::ShowServed(int _customers, int _money) {
  if (customerNum) customerNum->setText(std::to_string(_customers));
  if (tCurTurnMoney) tCurTurnMoney->setText(std::to_string(_money));
}

void ShopHud::OnWaiterTabClick(int _waiterIdx) {
  commands->SelectWaiter(_waiterIdx);
}

void ShopHud::UpdateTabStatus(bool _waiter0Active) {
  const bool w = _waiter0Active;
  waiterTabs[0]->setActive(!w);
  waiterTabs[1]->setActive(w);
  waiterTabsFull[0]->setActive(w);
  waiterTabsFull[1]->setActive(!w);
}

void ShopHud::OnMusicVolChange(bool _dragEnded) {
  changeVolume(*audio, *saves, VolumeKind::music, musicSlider->value(), _dragEnded);
}

void ShopHud::OnSFXVolChange(bool _dragEnded) {
  changeVolume(*audio, *saves, VolumeKind::effects, sfxSlider->value(), _dragEnded);
}

void ShopHud::OnCompleteClick() {
  day->CompleteLevel();
}
void ShopHud::OnFailClick() {
  day->EndGameHalfWay();
}
void ShopHud::OnAddCustomerClick() {
  day->ServeOneCustomer();
}

void ShopHud::OnSettingsClick() {
  engine::time().setTimeScale(0);
  commands->setEnabled(false);
  pauseWnd->setActive(true);
}

void ShopHud::OnResumeClick() {
  engine::time().setTimeScale(1);
  commands->setEnabled(true);
  pauseWnd->setActive(false);
}

void ShopHud::OnBackToMainClick() {
  engine::Object& dialog = engine::instantiate(messageWindow, &object());
  dialog.getInChildren<ConfirmDialog>()->InitUI(
      texts::get("hud.leaveTitle"), texts::get("hud.leaveQuestion"), "GoToMain", &object());
}

void ShopHud::GoToMain() {
  // The time scale is global and outlives the scene: never leave the menu paused.
  engine::time().setTimeScale(1);
  engine::loadScene(kMainMenuScene);
}
