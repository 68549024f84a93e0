#pragma once
// The six work slots of the assignment window and the rule that keeps tomorrow playable.
#include <optional>
#include <span>

#include "state/enums.h"
#include "state/tuning.h"

constexpr int kSlotCount = 6;

// Slot order: two waiters, the chef, two resting, the explorer.
constexpr WorkPosition slotPosition(int slot) {
  switch (slot) {
    case 0:
    case 1:
      return WorkPosition::waiter;
    case 2:
      return WorkPosition::chef;
    case 3:
    case 4:
      return WorkPosition::rest;
    case 5:
      return WorkPosition::explorer;
    default:
      return WorkPosition::none;
  }
}

// Stamina a character needs today to be placed into `slot`.
constexpr int slotStaminaNeeded(int slot) {
  return tuning::staminaNeeded(slotPosition(slot));
}

// Whether a character with today's `stamina`, sitting in no slot yet, may take `slot`.
// Rest and explorer slots take anyone free, whatever the stamina.
constexpr bool canTakeSlot(int stamina, bool notInUse, int slot) {
  const int need = slotStaminaNeeded(slot);
  return notInUse && (need == 0 || stamina >= need);
}

// After today's changes (unclamped), tomorrow's chef and both waiter slots must be fillable by
// three different characters: one with the chef's need and two more with the waiter's.
bool nextDayPlayable(std::span<const int> stamina, std::span<const WorkPosition> positions);

// The slot tomorrow could not fill after today's changes, so the warning can name it: the
// chef's slot when nobody will have the chef's need, else the first waiter slot left without
// a second or third friend with the waiter's need; none when tomorrow is playable.
std::optional<int> unfillableSlotTomorrow(std::span<const int> stamina,
                                          std::span<const WorkPosition> positions);

// A character's stamina tomorrow after a day in `position`, kept within 0..the maximum as the
// end of the day keeps it.
int staminaTomorrow(int stamina, WorkPosition position);
