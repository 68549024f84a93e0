/*
 * Connects the shop day to its heads-up display. On waking it subscribes to the day's events,
 * which then drive the waiter tabs, clock, customer count and money; clicks go the other way, to
 * the day and the waiter commands. The buttons are wired only when the day's opened event runs
 * initCanvas. Pausing stops the global time scale and disables the commands together, and resuming
 * has to restore both. Leaving for the main menu goes through a confirmation dialog that finds its
 * action by a published name.
 */
#include "screens/shop_hud.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/audio_manager.h"
#include "engine/engine.h"
#include "screens/confirm_dialog.h"
#include "screens/tutorial.h"
#include "screens/volume_control.h"
#include "shopday/day_controller.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "state/game_state.h"
#include "state/settings_file.h"
#include "state/texts.h"
#include "state/tuning.h"
#include "widgets/input_glyphs.h"
#include "widgets/ui_kit.h"

namespace {
constexpr int kMainMenuScene = 0;
}  // namespace

// The subscribed callback captures this, so it must be withdrawn before the HUD is gone. An id of
// -1 means awake never subscribed, and without a current runtime the call is skipped.
ShopHud::~ShopHud() {
  if (inactiveSubscription_ >= 0 && engine::Runtime::hasCurrent())
    engine::offAppInactive(inactiveSubscription_);
}

void ShopHud::awake() {
  // The leave dialog is given this same string in onBackToMainClick; change one and the other must
  // follow.
  publish("GoToMain", [this] { goToMain(); });
  inactiveSubscription_ = engine::onAppInactive([this] { pauseWhileAway(); });
  // On waking, not on the first frame: shown after the intro, the HUD hears the day open at once.
  listenToTheDay();
}

// One press undoes one layer, front to back: dialog, tutorial, pause window, and only then does it
// pause. With the leave dialog open over the pause window, the first press cancels the dialog and
// the next one resumes the day.
void ShopHud::update() {
  const engine::Input& in = engine::input();
  if (!in.actionPressed(engine::Action::back) && !in.actionPressed(engine::Action::pause)) return;
  if (ConfirmDialog* dialog = engine::findObjectOfType<ConfirmDialog>()) {
    dialog->cancel();
  } else if (Tutorial* tutorial = engine::findObjectOfType<Tutorial>()) {
    tutorial->close();
  } else if (pauseWnd && pauseWnd->activeSelf()) {
    onResumeClick();
  } else if (dayRunning()) {
    onSettingsClick();
  }
}

bool ShopHud::dayRunning() const {
  return day && commands && pauseWnd && day->dayUnderway();
}

void ShopHud::pauseWhileAway() {
  // An open window is left alone, so losing focus twice pauses only once.
  if (dayRunning() && !pauseWnd->activeSelf()) onSettingsClick();
}

// The HUD and the day are built and removed with the shop scene, so the HUD never hears the
// day once either is gone.
void ShopHud::listenToTheDay() {
  if (!day) return;
  DayEvents& e = day->events;
  e.opened.add([this] { initCanvas(); });
  e.waiterChosen.add([this](int s, Character c) { showWaiterTab(s, c); });
  // Slots are 0 and 1, so a single flag is enough to tell which tab is expanded.
  e.waiterSelected.add([this](int s) { updateTabStatus(s == 0); });
  e.waiterCarries.add([this](int s, Carrying what) { updateWaiterTabDisplay(s, what); });
  e.clockTicked.add([this] { updateTimeDisplay(); });
  e.customerServed.add([this](int n, int m) { showServed(n, m); });
  e.nobodySelected.add([this] { askToPickAWaiter(); });
}

void ShopHud::askToPickAWaiter() {
  // A repeated tap restarts the hint from zero. The stopped routine may leave the cards enlarged,
  // but the new one sets their scale again in its first pass.
  hintRoutine_.stop();
  hintRoutine_ = startRoutine(pulseTheCards());
}

engine::Task ShopHud::pulseTheCards() {
  // The keys (or a pad's buttons) that pick the waiters, as the player plays now.
  const engine::Input& in = engine::input();
  if (auto* line = pickAWaiterHint->getInChildren<engine::Label>())
    line->setText(texts::format(
        "hud.pickAWaiter",
        {{"first", glyphs::forAction(engine::Action::choose1, in.device(), in.bindings())},
         {"second", glyphs::forAction(engine::Action::choose2, in.device(), in.bindings())}}));
  pickAWaiterHint->setActive(true);
  constexpr float pulse = 0.6f, shown = 1.8f;  // seconds
  float t = 0;
  while (t < shown) {
    // Half a sine wave: at t = 0.3 the cards reach 1.12 times their size, and by 0.6 they are back
    // to 1 while the line stays until 1.8. The setting is read each frame, so turning motion off
    // takes effect mid-pulse.
    const float grow = !currentSettings().reducedMotion && t < pulse
                           ? 0.12f * std::sin(t / pulse * std::numbers::pi_v<float>)
                           : 0;
    // The object's scale, not the rect's drawing scale, which the card's button sets itself.
    for (engine::Object* tab : waiterTabs) tab->scale = {1 + grow, 1 + grow, 1};
    co_await engine::nextFrame();
    t += engine::time().deltaTime();
  }
  // Needed when one long frame carries t from inside the pulse past 1.8: the loop then ends with
  // the cards still enlarged.
  for (engine::Object* tab : waiterTabs) tab->scale = {1, 1, 1};
  pickAWaiterHint->setActive(false);
}

// Handlers are added, not replaced, so a second call would make each click act twice.
void ShopHud::initCanvas() {
  customerNum->setText("0");

  if (completeButton) completeButton->onClick.add([this] { onCompleteClick(); });
  if (failButton) failButton->onClick.add([this] { onFailClick(); });
  if (addCustomerButton) addCustomerButton->onClick.add([this] { onAddCustomerClick(); });
  settingsButton->onClick.add([this] { onSettingsClick(); });
  resumeButton->onClick.add([this] { onResumeClick(); });
  backToMainButton->onClick.add([this] { onBackToMainClick(); });
  waiterTabs[0]->get<engine::Button>()->onClick.add([this] { onWaiterTabClick(0); });
  waiterTabs[1]->get<engine::Button>()->onClick.add([this] { onWaiterTabClick(1); });
  for (int i = 0; i < 2; ++i)
    if (auto* own = waiterTabsFull[i]->get<engine::Button>())
      own->onClick.add([this, i] { onWaiterTabClick(i); });

  initUI();
  initPauseMenu();
}

void ShopHud::initUI() {
  curTurnMoneyLabel->setText("0");
  engine::log("gm progress: " + std::to_string(state->progress));
  // A counter past the last day (a hand-edited save) still reads 0, never a negative count.
  const int daysLeft = std::max(0, tuning::lastDay - state->progress);
  curTurnLabel->setText(texts::count("hud.daysLeft", daysLeft));
  for (std::size_t i = 0; i < waiterTabsFull.size(); ++i)
    waiterStatusLabels[i]->setText(stringStatus[idx(Carrying::none)]);
  // Shows the time at once instead of waiting for the first tick.
  updateTimeDisplay();
}

void ShopHud::initPauseMenu() {
  musicSlider->setValue(setSliderValues(musicSlider));
  sfxSlider->setValue(setSliderValues(sfxSlider));
}

// Chosen by pointer: whatever isn't the music slider gets the effects volume.
float ShopHud::setSliderValues(engine::Slider* slider) const {
  return slider == musicSlider ? audio->musVol : audio->sfxVol;
}

void ShopHud::updateTimeDisplay() {
  countdownLabel->setText(day->clock.text());
}

void ShopHud::updateWaiterTabDisplay(int charIdx, Carrying targetState) {
  const int s = idx(targetState);
  waiterStatusActiveImages[charIdx]->picture = spriteStatus[s];
  waiterStatusInactiveImages[charIdx]->picture = spriteStatus[s];
  waiterStatusLabels[charIdx]->setText(stringStatus[s]);
}

void ShopHud::showWaiterTab(int slot, Character who) {
  const int c = idx(who);
  if (auto* full = waiterTabsFull[slot]->get<engine::Image>()) full->picture = spriteIDs[c];
  if (auto* compact = waiterTabs[slot]->get<engine::Image>()) compact->picture = spriteNames[c];
  if (waiterNameLabels[slot]) waiterNameLabels[slot]->setText(stringNames[c]);
  if (waiterNameTagLabels[slot]) waiterNameTagLabels[slot]->setText(stringNames[c]);
  // Only the compact tab appears here; the expanded one waits until a waiter is selected.
  waiterTabs[slot]->setActive(true);
}

// Both numbers replace the old text and nothing is summed here, so the event must carry running
// totals.
void ShopHud::showServed(int customers, int money) {
  if (customerNum) customerNum->setText(std::to_string(customers));
  if (curTurnMoneyLabel) curTurnMoneyLabel->setText(std::to_string(money));
}

void ShopHud::onWaiterTabClick(int waiterIdx) {
  commands->selectWaiter(waiterIdx);
}

// Each slot shows exactly one of its two tabs. With waiter 0 active, slot 0 is expanded and slot 1
// compact.
void ShopHud::updateTabStatus(bool waiter0Active) {
  const bool w = waiter0Active;
  waiterTabs[0]->setActive(!w);
  waiterTabs[1]->setActive(w);
  waiterTabsFull[0]->setActive(w);
  waiterTabsFull[1]->setActive(!w);
}

void ShopHud::onMusicVolumeChange(bool dragEnded) {
  changeVolume(*audio, *saves, VolumeKind::music, musicSlider->value(), dragEnded);
}

void ShopHud::onEffectsVolumeChange(bool dragEnded) {
  changeVolume(*audio, *saves, VolumeKind::effects, sfxSlider->value(), dragEnded);
}

void ShopHud::onCompleteClick() {
  day->completeDay();
}
void ShopHud::onFailClick() {
  day->endDayEarly();
}
void ShopHud::onAddCustomerClick() {
  day->serveOnePair();
}

void ShopHud::onSettingsClick() {
  engine::time().setTimeScale(0);
  commands->setEnabled(false);
  showPauseWindow("hud.pauseTitle", "hud.resume");
}

// Before the day nothing is paused: the same window is the settings, closed by Back.
void ShopHud::openSettings() {
  showPauseWindow("menu.options", "options.back");
}

void ShopHud::showPauseWindow(const char* title, const char* close) {
  pauseTitle->setText(texts::get(title));
  ui::textOf(*resumeButton).setText(texts::get(close));
  pauseWnd->setActive(true);
}

void ShopHud::onResumeClick() {
  // The day supplies its own running speed, so resuming doesn't assume 1.
  engine::time().setTimeScale(day->runningTimeScale());
  commands->setEnabled(true);
  pauseWnd->setActive(false);
}

void ShopHud::onBackToMainClick() {
  engine::Object& dialog = engine::instantiate(messageWindow, &object());
  dialog.getInChildren<ConfirmDialog>()->initUI(
      texts::get("hud.leaveTitle"), texts::get("hud.leaveQuestion"), "GoToMain", &object());
}

void ShopHud::goToMain() {
  // The time scale is global and outlives the scene: never leave the menu paused.
  engine::time().setTimeScale(1);
  engine::loadScene(kMainMenuScene);
}
