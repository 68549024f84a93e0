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
  std::array<engine::Label*, 2> tWaiterName{};            // on the expanded tab
  std::array<engine::Label*, 2> tWaiterNameTag{};         // on the compact tab
  std::array<engine::Label*, 2> tWaiterStatus{};          // what the waiter is doing
  std::array<std::string, 3> stringStatus;                // by eCarrying: customer, food, none
  std::array<std::string, kCharCount> spriteIDs;          // expanded-tab pictures, by eChar
  std::array<std::string, kCharCount> spriteNames;        // compact-tab pictures, by eChar
  std::array<std::string, kCharCount> stringNames;        // display names, by eChar
  std::array<engine::Image*, 2> iWaiterStatusInactive{};  // status icon on the compact tab
  std::array<engine::Image*, 2> iWaiterStatusActive{};    // status icon on the expanded tab
  std::array<std::string, 3> spriteStatus;                // status icons, by eCarrying
  engine::Object* initPos = nullptr;                      // parent of the work-assignment window
  eChar activeChar = eChar::none;                         // not driven
  engine::Label* tCountdown = nullptr;                    // time left, "mm:ss"
  engine::Label* tCurTurn = nullptr;                      // days left until the cake festival
  engine::Label* tCurTurnMoney = nullptr;                 // money earned this day

  // --- Pause Menu ---
  engine::Object* pauseWnd = nullptr;
  engine::Button* bResume = nullptr;
  engine::Button* bBackToMain = nullptr;
  engine::Slider* musicSlider = nullptr;
  engine::Slider* sfxSlider = nullptr;

  // --- for prototype use (exist only with debug inputs; null otherwise) ---
  engine::Button* bComplete = nullptr;
  engine::Button* bFail = nullptr;
  engine::Button* bAddCustomer = nullptr;

  engine::Button* bSettings = nullptr;
  engine::Label* customerNum = nullptr;          // customers served this day
  std::vector<engine::Label*> tKitchenStatus;    // not driven
  std::vector<std::string> stringKitchenStatus;  // not driven

 private:
  int inactiveSubscription_ = -1;

 public:
  // Once per day, when the day controller opens the day after the intro: wires the buttons,
  // fills the labels and the volume sliders.
  void InitCanvas();
  // The countdown label shows the day clock.
  void UpdateTimeDisplay();
  // Both tabs of waiter `_charIdx` show what it carries.
  void UpdateWaiterTabDisplay(int _charIdx, eCarrying _targetState);
  // The tab of waiter `_waiterIdx` selects it for floor taps.
  void OnWaiterTabClick(int _waiterIdx);
  // Bound to the sliders in the scene: each move applies the volume, the end of the drag
  // (`_dragEnded`) saves it too.
  void OnMusicVolChange(bool _dragEnded = false);
  void OnSFXVolChange(bool _dragEnded = false);

 protected:
  void awake() override;
  void start() override;
  // Esc (or the back key) closes the open dialog or the pause window, else pauses the day.
  void update() override;

 private:
  // Listens to what the day tells.
  void ListenToTheDay();
  void ShowWaiterTab(int _slot, eChar _who);
  void ShowServed(int _customers, int _money);
  void InitUI();
  void InitPauseMenu();
  void UpdateTabStatus(bool _waiter0Active);
  float SetSliderValues(engine::Slider* _slider) const;
  void OnCompleteClick();
  void OnFailClick();
  void OnAddCustomerClick();
  void OnSettingsClick();
  void OnResumeClick();
  // The day is under way: started, not over, and the pause window can open.
  bool DayRunning() const;
  // The player looked away (focus lost, minimised, backgrounded): a running day pauses.
  void PauseWhileAway();
  void OnBackToMainClick();
  // Run by the leave dialog's Confirm, by name.
  void GoToMain();
};
