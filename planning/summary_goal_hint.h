#pragma once
// A line under the day summary's numbers. After a day that had a target: what the day's result
// means for the cake (on course, what the days left now need, the tier secured, or a kind word
// when the next is out of reach). Otherwise how much money is still missing to the next goal,
// or that every goal is reached, so the gauge reads at a glance; after the last day, the
// festival with the cake the money built.
#include "engine/behaviour.h"

namespace engine {
class Label;
}

class DayController;
class GameState;

class SummaryGoalHint : public engine::Behaviour {
 public:
  engine::Label* hint = nullptr;
  const GameState* state = nullptr;    // handed in with the day
  const DayController* day = nullptr;  // the day summed up

 protected:
  void start() override;
};
