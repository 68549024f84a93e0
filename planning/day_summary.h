#pragma once
// The window that closes a shop day: the day's income, the money held, the customers served,
// each ingredient's gain and total, and a vertical gauge of the money against the three goals,
// each goal flagged with the cake tier it gives and marked once reached. Continue goes to the
// preparation scene.
#include <array>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class Button;
class Label;
class Object;
class RectTransform;
}  // namespace engine

class GameState;
class DayController;

class DaySummary : public engine::Behaviour {
 public:
  DayController* day = nullptr;  // the day it sums up

 private:
  GameState* gm = nullptr;  // the day's, on the first frame

 public:
  // Designer-set
  engine::RectTransform* gaugeBG = nullptr;    // the gauge's background; its height tops the fill
  engine::RectTransform* gaugeMask = nullptr;  // the fill, sized from the money
  std::vector<engine::Object*> gaugeGoals;     // not read
  // Fill heights at the three goals and the extra height above the third, layout units.
  std::array<float, 4> goals{100, 250, 400, 100};

 private:
  int incomeCurTurn = 0;
  int incomeTotal = 0;
  int customersServed = 0;
  std::array<int, 6> ingredientEarned{};
  std::vector<float> goalPercent;  // not read

 public:
  engine::Label* tIncomeCurTurn = nullptr;
  engine::Label* tIncomeTotal = nullptr;
  engine::Label* tCustomersServed = nullptr;
  std::array<engine::Label*, 6> tIngredientEarned{};
  std::array<engine::Label*, 6> tIngredientTotal{};
  std::array<engine::Label*, 3> tMoneyGoals{};
  std::array<engine::Label*, 3> tGoalTiers{};  // the tier each goal gives
  std::array<engine::Object*, 3> goalMarks{};  // a mark on each reached goal's flag
  engine::Color reachedColour, aheadColour;    // of the tier labels
  engine::Button* bContinue = nullptr;

  void InitUI();
  void InitNumbers();
  void InitTexts();
  void InitGauge();
  void OnContinueClick();

 protected:
  void start() override;
};
