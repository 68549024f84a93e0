#pragma once
// A short sign over the floor that tells the player what a tap did: the coin of a dish paid
// for rises from its table, a waiter's bubble says why it stands there doing nothing. It shows,
// rises (not with reduced motion), fades out over its last part and removes itself.
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class Label;
class Panel;
class SpriteRenderer;
}  // namespace engine

// The signs, in the order of DayController::pSign.
enum class FloorSignKind {
  coin = 0,         // a dish paid for, over its table
  notReady = 1,     // the kitchen tapped with no dish ready, over the waiter
  tableTaken = 2,   // a pair led to a table that has one, over the waiter
  wrongTable = 3,   // a dish brought to another table, over the waiter
  lineEmpty = 4,    // the line tapped with nobody waiting, over the waiter
  nothingToDo = 5,  // a table reached with nothing to bring it, over the waiter
  handsFull = 6,    // the kitchen or the line reached with a dish or a pair in hand
  leadDropped = 7,  // a waiter sent for a pair given another order first, over the waiter
};
inline constexpr int kFloorSignCount = 8;

class FloorSign : public engine::Behaviour {
 public:
  float lifetime = 1.2f;  // seconds of game time shown
  float fadeFrom = 0.5f;  // share of the lifetime after which it fades
  float rise = 0;         // world units it rises over its lifetime

  float age() const { return age_; }
  // How far it has risen, in world units (stays 0 with reduced motion).
  float risen() const;

 protected:
  void start() override;
  void update() override;

 private:
  struct Part {
    engine::SpriteRenderer* sprite = nullptr;
    engine::Label* label = nullptr;
    engine::Panel* panel = nullptr;
    float alpha = 1, strokeAlpha = 1;
  };
  void collect(engine::Object& o);
  void setFade(float f);

  std::vector<Part> parts_;
  engine::Vec3 start_;
  float age_ = 0;
  bool still_ = false;  // reduced motion: shown in place
};
