#include "rules/assignment_rules.h"

#include <algorithm>
#include <cstddef>

#include "state/tuning.h"

std::optional<int> unfillableSlotTomorrow(std::span<const int> stamina,
                                          std::span<const WorkPosition> positions) {
  int chefOk = 0;    // enough to cook
  int waiterOk = 0;  // enough to wait tables, cooks included
  for (std::size_t i = 0; i < stamina.size() && i < positions.size(); ++i) {
    const int next = stamina[i] + tuning::staminaChange(positions[i]);
    if (next >= tuning::chefStaminaNeeded) ++chefOk;
    if (next >= tuning::waiterStaminaNeeded) ++waiterOk;
  }
  constexpr int kChefSlot = 2, kFirstWaiterSlot = 0;
  if (chefOk == 0) return kChefSlot;
  // The chef takes one of them; the two waiters need two more.
  if (waiterOk < 3) return kFirstWaiterSlot + (waiterOk - 1);
  return std::nullopt;
}

bool nextDayPlayable(std::span<const int> stamina, std::span<const WorkPosition> positions) {
  return !unfillableSlotTomorrow(stamina, positions);
}

int staminaTomorrow(int stamina, WorkPosition position) {
  return std::clamp(stamina + tuning::staminaChange(position), 0, tuning::originalStamina);
}
