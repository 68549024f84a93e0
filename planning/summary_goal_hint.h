#pragma once
// A line under the day summary's numbers: how much money is still missing to the next goal,
// or that every goal is reached, so the gauge reads at a glance; after the last day, the
// festival with the cake the money built.
#include "engine/behaviour.h"

namespace engine {
class Label;
}

class GameState;

class SummaryGoalHint : public engine::Behaviour {
 public:
  engine::Label* hint = nullptr;
  const GameState* state = nullptr;  // handed in with the day

 protected:
  void start() override;
};
