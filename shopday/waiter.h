#pragma once
// A waiter: what it carries (a pair it leads, a dish and the dish's table number), its target
// marker, and the arrival check that runs the task of the place it was sent to.
#include "engine/behaviour.h"

namespace engine {
class DestinationSetter;
class Label;
class Object;
}  // namespace engine

class CustomerPair;
class DayController;
class FigureAnimation;
class WaiterCommands;

class Waiter : public engine::Behaviour {
 public:
  engine::Object* charGFX = nullptr;  // the figure; driven through FigureAnimation
  int charIdx = 0;                    // waiter slot, 0 or 1
  bool isBringingCustomerToTable = false;
  bool isCarryingFood = false;
  int foodIdx = 0;  // table index of the dish carried
  engine::Object* foodObj = nullptr;
  engine::Object* foodContainer = nullptr;
  engine::Label* tableNumLabel = nullptr;  // table number of the dish carried
  engine::Object* activeIndicator = nullptr;
  CustomerPair* ledPair = nullptr;   // the pair it leads to a table
  engine::Object* target = nullptr;  // its marker: where the player sent it

  // Waiter `slot` of the day: it walks to `marker` and takes its orders from `commands`.
  void joinTheDay(int slot, engine::Object& marker, DayController& day, WaiterCommands& commands);
  FigureAnimation* charAnimation() const;

 protected:
  void start() override;
  // Every frame of the day: once the waiter stands at its marker, the task of the place it was
  // sent to runs, once.
  void update() override;

 private:
  DayController* day_ = nullptr;
  WaiterCommands* commands_ = nullptr;
  engine::DestinationSetter* setter_ = nullptr;
};
