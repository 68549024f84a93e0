#pragma once
// The work-assignment window that opens before every shop day: the player places the six
// characters into two waiter, one chef, two rest and one explorer slot, by tapping a slot and
// picking a friend, by dragging a friend's card onto a slot, or by repeating yesterday's plan
// in one tap where today's stamina still allows it. Every slot card and friend card shows
// today's stamina and tomorrow's after the chosen work. Start refuses an assignment that would
// leave tomorrow unplayable, naming the slot tomorrow could not fill; else it commits the
// day's roles, remembers the plan, creates the two waiters and starts the day.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/templates.h"
#include "planning/day_plan.h"
#include "state/enums.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

class GameState;
class DayController;

class AssignmentWindow : public engine::Behaviour {
 public:
  DayController* day = nullptr;    // the day it opens
  engine::Template messageWindow;  // the confirmation dialog

 private:
  GameState* gm = nullptr;  // the day's, on the first frame

 public:
  // Designer-set
  engine::Button* bStartGame = nullptr;
  std::array<engine::Button*, 6> bPositions{};   // one per slot
  std::array<engine::Button*, 7> bNeedAssign{};  // the six characters, then nobody
  engine::Button* bAssignBack = nullptr;
  engine::Button* bConfirm = nullptr;
  std::array<engine::Image*, 6> iPositions{};      // picture on each slot
  std::array<engine::Label*, 6> tIngredientNum{};  // by eIngredient
  engine::Label* tTotalIncome = nullptr;
  engine::Label* tNextGoal = nullptr;
  engine::Object* goInfo = nullptr;              // info about the viewed character
  std::array<engine::Label*, 6> tIndiStamina{};  // by eChar, on the assignment panel
  engine::Label* tHint = nullptr;                // shown instead of goInfo while nobody is viewed
  engine::Label* tName = nullptr;
  engine::Label* tStamina = nullptr;
  engine::Label* tIngredientName = nullptr;
  engine::Image* iCharHead = nullptr;
  std::array<engine::Image*, 6> iCake{};  // by eChar; only the viewed one is shown
  engine::Image* iIngredient = nullptr;
  std::array<std::string, 6> stringName;     // character names, by eChar
  std::array<std::string, 6> stringIngName;  // ingredient names, by character
  std::vector<std::string> spriteCake;       // not read: the panel uses iCake
  std::array<std::string, 6> spriteIngre;    // ingredient pictures, by character

 private:
  bool willStartGame = false;  // not read
  bool nextRoundPlayable = false;
  eChar curViewChar = eChar::none;

 public:
  std::array<std::string, 7> spriteChars;  // character pictures by eChar; 6: an empty slot
  engine::Object* assignPanel = nullptr;

  // Stamina in sight, and the quicker ways to plan.
  std::array<engine::Object*, 6> slotCards{};      // where a friend's card may be dropped
  std::array<engine::Label*, 6> tSlotStamina{};    // the occupant's today→tomorrow, by slot
  std::array<engine::Label*, 6> tFriendStamina{};  // today, or today→tomorrow once placed; eChar
  std::array<engine::Object*, 6> friendTags{};     // the slot a friend holds; child label "text"
  std::array<std::string, 6> slotTitles;           // by slot, for the tags and the messages
  engine::Button* bYesterday = nullptr;            // repeats yesterday's plan
  engine::Label* tYesterday = nullptr;             // whether it still fits, or which slot not
  engine::Object* guide = nullptr;                 // shown instead while there is no plan
  engine::Label* tDragHint = nullptr;              // how to drag; why the last drop was refused
  engine::Color hintColour, refusedColour;

 private:
  std::array<bool, 7> charSufficientStamina{true, true, true, true, true, true, true};  // not read
  std::array<bool, 6> charNotInUse{true, true, true, true, true, true};
  int curSelectedPos = 0;
  std::array<eChar, 6> charsAtPosition{eChar::none, eChar::none, eChar::none,
                                       eChar::none, eChar::none, eChar::none};
  std::optional<DayPlan> yesterday;  // offered when it is yesterday's

 public:
  // Per character: may it be placed into slot curSelectedPos?
  std::array<bool, 6> CheckCharAvailability() const;
  void InitAssignInfo(int _posIdx);
  void OnCharSelect(eChar _who);
  void OnPositionClick(int _positionIdx);
  void OnConfirmClick();
  void OnAssignBackClick();
  void OnStartGameClick();
  void CheckNextTurnPlayability();
  void DisplayConfirmMessage();

  // Places `_who` into `_slot` as a confirmed pick does: the slot's occupant is freed, and a
  // friend moved from another slot leaves it empty. eChar::none empties the slot.
  void PlaceChar(eChar _who, int _slot);
  // A friend's card dropped on a slot: placed when their stamina allows the slot.
  bool OnFriendDrop(eChar _who, int _slot);
  // The slot whose card holds the canvas point, if any.
  std::optional<int> SlotAt(engine::Vec2 _canvas) const;
  void OnYesterdayClick();
  // Yesterday's slots that today's stamina cannot fill again.
  std::vector<int> YesterdayBlockedSlots() const;

  // Read-only views for tests and the autoplay player.
  bool NextRoundPlayable() const { return nextRoundPlayable; }
  eChar CurViewChar() const { return curViewChar; }
  eChar CharAtPosition(int _posIdx) const { return charsAtPosition.at(_posIdx); }
  int CurSelectedPos() const { return curSelectedPos; }

 protected:
  void start() override;

 private:
  void InitUI();
  void InitBtn();
  void InitIncome();
  void InitCharData();
  void InitAssignPanel();
  void InitYesterday();
  void RefreshStamina();
  int SlotOf(eChar _who) const;  // -1 when the friend holds no slot
  // Commits the assignment and starts the day; also the named action "StartGame".
  void StartGame();
};
