#pragma once
// The shop's decoration: the neon sign in the waiters' colours, the cars passing the window,
// the chef's menu board, the finished orders on the counter and the display cakes.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "state/enums.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

class DecorManager : public engine::Behaviour {
 public:
  std::vector<engine::Color> neonSignColor;      // by Character
  std::vector<engine::Color> neonSignHaloColor;  // by Character
  engine::SpriteRenderer* neonSignExpand = nullptr;
  engine::SpriteRenderer* neonSignHalo = nullptr;
  float signColorSwitchTime = 1.0f;  // seconds each waiter's colours stay on the sign
  engine::Object* window = nullptr;  // its Animator has "isRedCar" and "isBlackCar"
  engine::SpriteRenderer* menuBoardInfo = nullptr;
  std::vector<std::string> menuBoardContent;          // pictures by Character
  std::vector<engine::SpriteRenderer*> counterFood;   // one per table index
  std::vector<engine::SpriteRenderer*> counterPlate;  // one per table index
  std::vector<engine::Object*> counterNumber;         // the waiting dish's number, per table
  std::vector<engine::Object*> readyMarks;            // number and tick on each kitchen light
  std::vector<std::string> spriteCake;                // pictures by Character
  std::vector<engine::SpriteRenderer*> displayCake;

  // The sign flashes the two waiters' colours while the day runs.
  void setNeonSignColor(Character waiter0, Character waiter1);
  void setMenuSignContent(Character chef);
  // The counter empty, the display cakes of the chef's and the explorer's dishes.
  void initCounterFood(Character chef, Character explorer);
  // Shows or hides the ready dish of table `tableIdx`: on the counter with its number, and its
  // number with a tick on the kitchen light.
  void updateCounterFoodDisplay(int tableIdx, bool turnOn);
  // The day is over: the sign stops flashing after its current colour.
  void dayOver() { flashing_ = false; }

 protected:
  void start() override;

 private:
  engine::Task showCar();
  engine::Task flashNeonSign(Character waiter0, Character waiter1);

  bool flashing_ = false;
};
