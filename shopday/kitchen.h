#pragma once
// The kitchen: cooks the dish of each table where a pair was seated, shows each table's
// progress on a lamp of its own, and hands the ready dishes to the waiters who come for them,
// the lowest table first.
#include <array>
#include <optional>
#include <vector>

#include "engine/math.h"
#include "shopday/place.h"
#include "state/tuning.h"

namespace engine {
class SpriteRenderer;
}

class AudioManager;
class DecorManager;

class Kitchen : public Place {
 public:
  float cookSpeed = tuning::cookSpeed;         // progress per one-second step; 1.0 is cooked
  std::vector<engine::SpriteRenderer*> lamps;  // one per table
  std::vector<engine::Color> lampColours;      // by CookingStatus
  DecorManager* decor = nullptr;               // shows the ready dishes on the counter
  AudioManager* audio = nullptr;

  void cook(int table);
  // Table `t`'s dish is ready and waits for a waiter.
  bool ready(int t) const { return ready_[t]; }
  const std::array<bool, kTableCount>& readyDishes() const { return ready_; }
  // A waiter takes the first ready dish: the table it is for, or nothing.
  std::optional<int> takeDish();
  // Every lamp idle, as the day opens.
  void lampsIdle();

 private:
  engine::Task cookFor(int table);
  void light(int table, CookingStatus status);

  std::array<bool, kTableCount> ready_{};
};
