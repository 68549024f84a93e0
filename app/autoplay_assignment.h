#pragma once
// How the built-in player places the six friends before a day: every placement the slots
// allow is tried, those that would leave tomorrow unplayable are dropped, and the one that
// wastes the least stamina and brings the scarcest ingredient wins.
#include <array>
#include <span>

#include "state/enums.h"

// The character in each of the six slots (two waiters, chef, two resting, explorer).
using SlotAssignment = std::array<Character, 6>;

// `lastDay`: no next day follows, so the next-day rule does not apply. Returns false in `found`
// when no placement is allowed at all (stamina too low for the chef and both waiters).
SlotAssignment chooseAssignment(std::span<const int> stamina, std::span<const int> ingredients,
                                bool lastDay, bool& found);
