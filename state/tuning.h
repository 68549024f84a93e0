#pragma once
// Every designer-set number of the game in one place: the calendar, the money, the customers,
// the kitchen and the stamina. The rules, the HUD and the texts read them from here; tune them
// with the built-in player (bench/balance_runs, docs/balance.md).
#include <array>

#include "state/enums.h"

namespace tuning {

// --- The calendar ---
constexpr int originalLevel = 1;  // the day counter of a new game
constexpr int shopDays = 10;      // shop days 1 ... 10, then the festival
constexpr int lastDay = originalLevel + shopDays - 1;
constexpr int finishedProgress = lastDay + 1;  // the day counter once the last day is done
// How long a day runs, as the countdown's mm:ss digits; the first digit stays 0.
constexpr std::array<int, 4> timeDigit{0, 3, 0, 0};
// Seconds the closing-time banner stands at time-up before the day's summary opens.
constexpr float closingTime = 1.5f;

// --- Money ---
constexpr int originalMoney = 0;
constexpr int oneCustomerEarning = 10;  // money per customer served
// Ascending; each reached goal adds a tier to the festival cake. An attentive player reaches
// all three with a margin, one who serves half as much reaches one, an idle one none.
constexpr std::array<int, 3> moneyGoals{800, 1400, 1900};

// --- Customers and the kitchen ---
constexpr int totalTableNum = 6;            // most customer pairs in the shop at once (<= 6)
constexpr float firstArrival = 3.0f;        // seconds after opening until the first pair
constexpr float arrivalPeriod = 5.0f;       // seconds between later pairs
constexpr float cookSpeed = 0.05f;          // dish progress per one-second step; 1.0 is cooked
constexpr float totalTimeCustomerEat = 10;  // seconds of game time a meal lasts

// --- Ingredients ---
constexpr int originalIngredient = 0;
constexpr int singleExploreAmt = 1;  // units one explorer brings home from a day

// --- Stamina ---
constexpr int originalStamina = 6;  // a new game's stamina, also the maximum
constexpr int waiterStaminaNeeded = 2;
constexpr int chefStaminaNeeded = 3;

// How a day's position changes a character's stamina at the end of the day.
constexpr int staminaChange(WorkPosition position) {
  switch (position) {
    case WorkPosition::waiter:
      return -2;
    case WorkPosition::chef:
      return -3;
    case WorkPosition::explorer:
      return +1;
    case WorkPosition::rest:
      return +3;
    case WorkPosition::none:
      break;
  }
  return 0;
}

// Stamina a character needs today to work in `position`; resting and exploring need none.
constexpr int staminaNeeded(WorkPosition position) {
  switch (position) {
    case WorkPosition::waiter:
      return waiterStaminaNeeded;
    case WorkPosition::chef:
      return chefStaminaNeeded;
    default:
      return 0;
  }
}

}  // namespace tuning
