#pragma once
// How the built-in player steers its two waiters: what the floor looks like to it, and where
// a waiter that has nothing to do should go next.
#include <array>
#include <optional>
#include <string>

#include "state/enums.h"

class DayController;

struct FloorView {
  struct Waiter {
    bool carryingFood = false;
    int foodIdx = 0;  // table index of the dish carried
    bool leadingCustomer = false;
    bool walking = false;             // sent to a place and not arrived yet
    PlaceId heading = PlaceId::none;  // the place it was sent to
  };
  std::array<Waiter, 2> waiters;
  std::array<bool, 6> tableTaken{};
  std::array<bool, 6> orderReady{};
  int lineLength = 0;
};

// The shop floor of the running day as the player sees it; a waiter counts as walking until it
// has done the task at the place it was sent to.
FloorView lookAtFloor(const DayController& day);

// The name of a place's object, as taps address it ("waitLine", "table0", "kitchen").
std::string placeName(PlaceId place);

// The place to send waiter `w` to, or nothing while it should stay. Waiter 0 prefers seating
// guests, waiter 1 fetching dishes, so the two share the work without walking the same way.
std::optional<PlaceId> nextTask(const FloorView& floor, int w);

// PlaceId value of table index t.
constexpr PlaceId tablePlace(int t) {
  return static_cast<PlaceId>(t + 1);
}
