#pragma once
// The shop's floor by keys and pads: while the day runs, the arrows (or the d-pad) and Tab move
// a highlight over the eight places (the line, the six tables, the kitchen) and Enter (or A)
// sends the selected waiter there, as a tap on the place would. The highlight shows once such a
// key is used and gives way to the pointer when it moves. While it reads the keys, the screens'
// focus rests.
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "state/enums.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

class DayController;
class Place;
class WaiterCommands;

class PlaceCursor : public engine::Behaviour {
 public:
  // Handed in by the shop scene's builder.
  DayController* day = nullptr;
  WaiterCommands* commands = nullptr;

  // The highlighted place, in the places' order (the line, table0 … table5, the kitchen).
  PlaceId at() const { return at_; }
  bool shown() const { return shown_; }

 protected:
  void awake() override;
  void update() override;
  void lateUpdate() override;
  void onDisable() override;

 private:
  // The floor takes the keys: the day runs, not paused, no window over it.
  bool inCharge() const;
  std::vector<Place*> places() const;
  // The place's tap area on the canvas.
  engine::Rect canvasRect(const Place& place) const;
  void move(engine::Vec2 direction);

  PlaceId at_ = PlaceId::waitLine;
  bool shown_ = false;
  bool suspending_ = false;  // this cursor holds the screens' focus back
  engine::Object* ring_ = nullptr;
  engine::RectTransform* ringRect_ = nullptr;
};
