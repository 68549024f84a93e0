#pragma once
// A tag under the HUD's money of the day: today's target, what the day must earn to keep the
// next cake tier on course, ticked once the day's earnings reach it. Without a target (every
// tier held, or none in reach any more) the tag stays hidden.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class Label;
class Object;
class Panel;
}  // namespace engine

class DayController;
class GameState;

class DayTargetTag : public engine::Behaviour {
 public:
  engine::Panel* plate = nullptr;
  engine::Label* label = nullptr;
  engine::Object* tick = nullptr;  // shown once the target is met
  engine::Color aheadColour, metColour;

  // Handed in by the shop scene's builder.
  DayController* day = nullptr;
  const GameState* state = nullptr;

 protected:
  void start() override;

 private:
  void showEarned(int money);
  int target_ = 0;
};

// The tag "dayTargetTag" (its words "tDayTargetTag", its tick "dayTargetTick") hanging from
// the HUD's money pill.
DayTargetTag& buildDayTargetTag(engine::Object& moneyPill);
