#pragma once
// The badges on the day summary's income card: today's target, ticked when the day met it or
// saying how much it missed it by, and a sticker when the day beat the best day ever. A day
// without a target (or left early, recording nothing) shows no target badge.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class Label;
class Object;
class Panel;
}  // namespace engine

class DayController;
class GameState;
class RecordKeeper;

class SummaryBadges : public engine::Behaviour {
 public:
  engine::Panel* targetTag = nullptr;
  engine::Label* targetLabel = nullptr;
  engine::Object* targetTick = nullptr;  // on a met target
  engine::Object* bestDaySticker = nullptr;
  engine::Color metColour, missedColour;

  // Handed in with the day.
  const DayController* day = nullptr;
  const GameState* state = nullptr;
  const RecordKeeper* records = nullptr;

 protected:
  void start() override;
};

// The badges "summaryTarget" (words "tSummaryTarget", tick "summaryTargetTick") and
// "bestDaySticker" (words "tBestDay") on the income card of the summary `window`.
SummaryBadges& buildSummaryBadges(engine::Object& window, engine::Object& incomeCard);
