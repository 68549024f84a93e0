#include "planning/assignment_rules.h"

#include <cstddef>

#include "state/stamina_rules.h"

bool nextDayPlayable(std::span<const int> stamina, std::span<const ePosition> positions) {
  int chefOk = 0;
  int waiterOnly = 0;  // reach 2 but not 3
  for (std::size_t i = 0; i < stamina.size() && i < positions.size(); ++i) {
    const int next = stamina[i] + staminaChange(positions[i]);
    if (next >= 3) {
      ++chefOk;
    } else if (next >= 2) {
      ++waiterOnly;
    }
  }
  if (chefOk >= 3) return true;
  if (chefOk == 2) return waiterOnly >= 1;
  if (chefOk == 1) return waiterOnly >= 2;
  return false;
}
