#pragma once
// The work-assignment window that opens before every shop day: the player places the six
// characters into two waiter, one chef, two rest and one explorer slot, by tapping a slot and
// picking a friend, by dragging a friend's card onto a slot, or by repeating yesterday's plan
// in one tap where today's stamina still allows it. Every slot card and friend card shows
// today's stamina and tomorrow's after the chosen work, and the line beside yesterday's plan
// follows every change. Start refuses an assignment that would leave tomorrow unplayable,
// naming the slot tomorrow could not fill; else it commits the day's roles, remembers the
// plan, creates the two waiters and starts the day. The gear opens the HUD's settings, and
// Esc closes the pick panel as its Back does.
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
  engine::Button* startGameButton = nullptr;
  std::array<engine::Button*, 6> positionButtons{};  // one per slot
  std::array<engine::Button*, 7> pickButtons{};      // the six characters, then nobody
  engine::Button* assignBackButton = nullptr;
  engine::Button* confirmButton = nullptr;
  engine::Button* settingsButton = nullptr;             // the gear, over the HUD's own
  std::array<engine::Image*, 6> positionImages{};       // picture on each slot
  std::array<engine::Label*, 6> ingredientNumLabels{};  // by Ingredient
  engine::Label* totalIncomeLabel = nullptr;
  engine::Label* nextGoalLabel = nullptr;
  engine::Object* infoPanel = nullptr;                 // info about the viewed character
  std::array<engine::Label*, 6> panelStaminaLabels{};  // by Character, on the assignment panel
  engine::Label* hintLabel = nullptr;  // shown instead of infoPanel while nobody is viewed
  engine::Label* nameLabel = nullptr;
  engine::Label* viewedStaminaLabel = nullptr;
  engine::Label* ingredientNameLabel = nullptr;
  engine::Image* charHeadImage = nullptr;
  std::array<engine::Image*, 6> cakeImages{};  // by Character; only the viewed one is shown
  engine::Image* ingredientImage = nullptr;
  std::array<std::string, 6> stringName;     // character names, by Character
  std::array<std::string, 6> stringIngName;  // ingredient names, by character
  std::array<std::string, 6> spriteIngre;    // ingredient pictures, by character

 private:
  bool nextRoundPlayable_ = false;
  Character curViewChar_ = Character::none;

 public:
  std::array<std::string, 7> spriteChars;  // character pictures by Character; 6: an empty slot
  engine::Object* assignPanel = nullptr;

  // Stamina in sight, and the quicker ways to plan.
  std::array<engine::Object*, 6> slotCards{};         // where a friend's card may be dropped
  std::array<engine::Label*, 6> slotStaminaLabels{};  // the occupant's today→tomorrow, by slot
  std::array<engine::Label*, 6>
      friendStaminaLabels{};                    // today, or today→tomorrow once placed; Character
  std::array<engine::Object*, 6> friendTags{};  // the slot a friend holds; child label "text"
  std::array<std::string, 6> slotTitles;        // by slot, for the cards and the tags
  std::array<std::string, 6> slotNames;         // by slot, as a sentence says it
  engine::Button* yesterdayButton = nullptr;    // repeats yesterday's plan; off when it is in
  engine::Label* yesterdayLabel = nullptr;      // whether it still fits, or which open slot not
  engine::Object* guide = nullptr;              // shown instead while there is no plan
  engine::Label* dragHintLabel = nullptr;       // how to drag; why the last drop was refused
  engine::Color hintColour, refusedColour;

 private:
  std::array<bool, 6> charNotInUse{true, true, true, true, true, true};
  int curSelectedPos_ = 0;
  std::array<Character, 6> charsAtPosition{Character::none, Character::none, Character::none,
                                           Character::none, Character::none, Character::none};
  std::optional<DayPlan> yesterday;  // offered when it is yesterday's

 public:
  // Per character: may it be placed into slot curSelectedPos_?
  std::array<bool, 6> checkCharAvailability() const;
  void initAssignInfo(int posIdx);
  void onCharSelect(Character who);
  void onPositionClick(int positionIdx);
  void onConfirmClick();
  void onAssignBackClick();
  // After a friend is placed, keys go on to the next empty slot, or to Start when none is left.
  void focusNextEmptySlot();
  void onSettingsClick();
  void onStartGameClick();
  void checkNextTurnPlayability();
  void displayConfirmMessage();

  // Places `who` into `slot` as a confirmed pick does: the slot's occupant is freed, and a
  // friend moved from another slot leaves it empty. Character::none empties the slot.
  void placeChar(Character who, int slot);
  // A friend's card dropped on a slot: placed when their stamina allows the slot.
  bool onFriendDrop(Character who, int slot);
  // The slot whose card holds the canvas point, if any.
  std::optional<int> slotAt(engine::Vec2 canvas) const;
  // Fills every slot yesterday's plan can fill again; the player's picks in the others stay,
  // unless the plan takes that friend elsewhere.
  void onYesterdayClick();
  // Yesterday's slots that today's stamina cannot fill again.
  std::vector<int> yesterdayBlockedSlots() const;

  // Read-only views for tests and the autoplay player.
  bool nextRoundPlayable() const { return nextRoundPlayable_; }
  Character curViewChar() const { return curViewChar_; }
  Character charAtPosition(int posIdx) const { return charsAtPosition.at(posIdx); }
  int curSelectedPos() const { return curSelectedPos_; }

 protected:
  void start() override;
  // Esc (or the back key) closes the pick panel; with the panel closed the HUD has the key.
  void update() override;

 private:
  void initUI();
  void initBtn();
  void initIncome();
  void initCharData();
  void initAssignPanel();
  void initYesterday();
  // The line and the button of yesterday's plan, for the assignment as it is now.
  void showYesterday();
  // The assignment after a tap on yesterday's plan.
  std::array<Character, 6> withYesterdaysPlan() const;
  void refreshStamina();
  int slotOf(Character who) const;  // -1 when the friend holds no slot
  // Commits the assignment and starts the day; also the named action "startGame".
  void startGame();
};
