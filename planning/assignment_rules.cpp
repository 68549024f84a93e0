#include "planning/assignment_rules.h"

#include <cstddef>

#include "state/tuning.h"

bool nextDayPlayable(std::span<const int> stamina, std::span<const ePosition> positions) {
  int chefOk = 0;
  int waiterOnly = 0;  // enough to wait tables but not to cook
  for (std::size_t i = 0; i < stamina.size() && i < positions.size(); ++i) {
    const int next = stamina[i] + tuning::staminaChange(positions[i]);
    if (next >= tuning::chefStaminaNeeded) {
      ++chefOk;
    } else if (next >= tuning::waiterStaminaNeeded) {
      ++waiterOnly;
    }
  }
  if (chefOk >= 3) return true;
  if (chefOk == 2) return waiterOnly >= 1;
  if (chefOk == 1) return waiterOnly >= 2;
  return false;
}
