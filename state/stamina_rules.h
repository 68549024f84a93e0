#pragma once
// How a day's position changes a character's stamina. The end of a day applies it (clamped);
// the work assignment predicts it for the next-day rule.
#include "state/enums.h"

constexpr int staminaChange(ePosition position) {
  switch (position) {
    case ePosition::waiter:
      return -2;
    case ePosition::chef:
      return -3;
    case ePosition::explorer:
      return +1;
    case ePosition::rest:
      return +3;
    case ePosition::none:
      break;
  }
  return 0;
}
