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
  // Fill heights at the three goals and the extra height above the third, layout units.
  std::array<float, 4> goals{100, 250, 400, 100};

 private:
  int incomeCurTurn = 0;
  int incomeTotal = 0;
  int customersServed = 0;
  std::array<int, 6> ingredientEarned{};

 public:
  engine::Label* incomeCurTurnLabel = nullptr;
  engine::Label* incomeTotalLabel = nullptr;
  engine::Label* customersServedLabel = nullptr;
  engine::Label* assistLabel = nullptr;  // which assists were on, when any was
  std::array<engine::Label*, 6> ingredientEarnedLabels{};
  std::array<engine::Label*, 6> ingredientTotalLabels{};
  std::array<engine::Label*, 3> moneyGoalLabels{};
  std::array<engine::Label*, 3> goalTierLabels{};  // the tier each goal gives
  std::array<engine::Object*, 3> goalMarks{};      // a mark on each reached goal's flag
  engine::Color reachedColour, aheadColour;        // of the tier labels
  engine::Button* continueButton = nullptr;

  void initUI();
  void initNumbers();
  void initTexts();
  // A line says which assists the day was played with.
  void showAssists();
  void initGauge();
  void onContinueClick();

 protected:
  void start() override;
};
