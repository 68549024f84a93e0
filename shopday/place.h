#pragma once
// A place on the shop floor that the player taps to send the selected waiter there: the
// waiting line, a table or the kitchen. Each waiter has a spot of its own at every place, so
// the two never stand on one another.
#include <array>

#include "engine/behaviour.h"
#include "state/enums.h"

namespace engine {
class Object;
}

inline constexpr int kTableCount = 6;

class Place : public engine::Behaviour {
 public:
  PlaceId id = PlaceId::none;                    // which of the eight places this is
  std::array<engine::Object*, 2> waiterSpots{};  // where waiter 0 and waiter 1 stand to work
};
