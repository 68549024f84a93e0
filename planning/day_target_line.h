#pragma once
// The line on the work-assignment window that names today's target: what the day must earn to
// keep the next cake tier on course in the days left, or a kind word when no further tier can
// be reached.
#include "engine/behaviour.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

class GameState;

class DayTargetLine : public engine::Behaviour {
 public:
  engine::Label* line = nullptr;
  const GameState* state = nullptr;  // handed in with the day

 protected:
  void start() override;
};

// The line "dayTarget" (its words "tDayTarget") between the friends and the window's foot.
DayTargetLine& buildDayTargetLine(engine::Object& window, engine::Object& frame);
