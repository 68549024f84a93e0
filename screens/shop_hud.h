#pragma once
// The HUD of the shop day: the two waiter tabs, the countdown, the customers served, the day's
// money and the days left until the cake festival; the settings button pauses the day and opens
// the pause window (volumes, resume, back to the main menu). With debug inputs three buttons
// end the day, abort it or count one more customer.
//
// Its object is the parent of the tutorial, the summary and the dialogs; `initPos` is the
// parent of the work-assignment window.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/task.h"
#include "engine/templates.h"
#include "state/enums.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
class Slider;
}  // namespace engine

class AudioManager;
class DayController;
class GameState;
class SaveFiles;
class WaiterCommands;

class ShopHud : public engine::Behaviour {
 public:
  ~ShopHud() override;

  // Handed in by the shop scene's builder.
  DayController* day = nullptr;
  WaiterCommands* commands = nullptr;
  GameState* state = nullptr;
  SaveFiles* saves = nullptr;
  AudioManager* audio = nullptr;
  engine::Template messageWindow;  // the confirmation dialog

  // --- HUD Info (designer-set) ---
  // Waiter slot i: the compact tab (shown while that waiter is not the active one; carries the
  // Button that selects it) and the expanded tab (shown while it is active). The tab's picture
  // is the engine::Image on the tab object itself: tab->get<engine::Image>()->picture.
  std::array<engine::Object*, 2> waiterTabs{};
  std::array<engine::Object*, 2> waiterTabsFull{};
  engine::Object* pickAWaiterHint = nullptr;  // shown a moment when the floor is tapped too early
  std::array<engine::Label*, 2> waiterNameLabels{};     // on the expanded tab
  std::array<engine::Label*, 2> waiterNameTagLabels{};  // on the compact tab
  std::array<engine::Label*, 2> waiterStatusLabels{};   // what the waiter is doing
  std::array<std::string, 3> stringStatus;              // by Carrying: customer, food, none
  std::array<std::string, kCharCount> spriteIDs;        // expanded-tab pictures, by Character
  std::array<std::string, kCharCount> spriteNames;      // compact-tab pictures, by Character
  std::array<std::string, kCharCount> stringNames;      // display names, by Character
  std::array<engine::Image*, 2> waiterStatusInactiveImages{};  // status icon on the compact tab
  std::array<engine::Image*, 2> waiterStatusActiveImages{};    // status icon on the expanded tab
  std::array<std::string, 3> spriteStatus;                     // status icons, by Carrying
  engine::Object* initPos = nullptr;           // parent of the work-assignment window
  engine::Label* countdownLabel = nullptr;     // time left, "mm:ss"
  engine::Label* curTurnLabel = nullptr;       // days left until the cake festival
  engine::Label* curTurnMoneyLabel = nullptr;  // money earned this day

  // --- Pause Menu ---
  engine::Object* pauseWnd = nullptr;
  engine::Label* pauseTitle = nullptr;  // "Paused" in the day, "Settings" before it
  engine::Button* resumeButton = nullptr;
  engine::Button* backToMainButton = nullptr;
  engine::Slider* musicSlider = nullptr;
  engine::Slider* sfxSlider = nullptr;

  // --- for prototype use (exist only with debug inputs; null otherwise) ---
  engine::Button* completeButton = nullptr;
  engine::Button* failButton = nullptr;
  engine::Button* addCustomerButton = nullptr;

  engine::Button* settingsButton = nullptr;
  engine::Label* customerNum = nullptr;  // customers served this day

 private:
  int inactiveSubscription_ = -1;
  engine::Routine hintRoutine_;

 public:
  // Once per day, when the day controller opens the day after the intro: wires the buttons,
  // fills the labels and the volume sliders.
  void initCanvas();
  // The countdown label shows the day clock.
  void updateTimeDisplay();
  // Both tabs of waiter `charIdx` show what it carries.
  void updateWaiterTabDisplay(int charIdx, Carrying targetState);
  // The tab of waiter `waiterIdx` selects it for floor taps.
  void onWaiterTabClick(int waiterIdx);
  // Bound to the sliders in the scene: each move applies the volume, the end of the drag
  // (`dragEnded`) saves it too.
  void onMusicVolumeChange(bool dragEnded = false);
  void onEffectsVolumeChange(bool dragEnded = false);
  // The work assignment's gear: the pause window's volumes and the way back to the main menu.
  // The day has not opened, so there is no clock to stop: the window is titled as the settings,
  // and its Back returns to the assignment.
  void openSettings();

 protected:
  void awake() override;
  // Esc (or the back key) closes the open dialog or the pause window, else pauses the day.
  void update() override;

 private:
  // Listens to what the day tells.
  void listenToTheDay();
  void showWaiterTab(int slot, Character who);
  void showServed(int customers, int money);
  // The floor was tapped before a waiter was picked: the two cards pulse (they stand still with
  // reduced motion) and a line over them says how to pick one.
  void askToPickAWaiter();
  engine::Task pulseTheCards();
  void initUI();
  void initPauseMenu();
  void updateTabStatus(bool waiter0Active);
  float setSliderValues(engine::Slider* slider) const;
  void onCompleteClick();
  void onFailClick();
  void onAddCustomerClick();
  void onSettingsClick();
  // Shows the pause window under the texts `title` and `close` (its resume button).
  void showPauseWindow(const char* title, const char* close);
  void onResumeClick();
  // The day is under way: started, not over, and the pause window can open.
  bool dayRunning() const;
  // The player looked away (focus lost, minimised, backgrounded): a running day pauses.
  void pauseWhileAway();
  void onBackToMainClick();
  // Run by the leave dialog's Confirm, by name.
  void goToMain();
};
