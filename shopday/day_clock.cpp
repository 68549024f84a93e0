/*
 * Counts down by borrowing from digit to digit, so 03:00 becomes 02:59.
 */
#include "shopday/day_clock.h"

bool DayClock::tick() {
  if (--digits[3] >= 0) return true;
  digits[3] = 9;
  if (--digits[2] >= 0) return true;
  digits[2] = 5;
  // A tick from 00:00 borrows past zero and returns false.
  return --digits[1] >= 0;
}

std::string DayClock::text() const {
  return std::to_string(digits[0]) + std::to_string(digits[1]) + ":" + std::to_string(digits[2]) +
         std::to_string(digits[3]);
}
