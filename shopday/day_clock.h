#pragma once
// The shop day's countdown as the HUD shows it, mm:ss, one second at a time.
#include <array>
#include <string>

#include "state/tuning.h"

class DayClock {
 public:
  std::array<int, 4> digits = tuning::timeDigit;  // m m : s s; the first stays 0

  // One second off; false once the time is up, and the last display stays.
  bool tick();
  int secondsLeft() const { return digits[1] * 60 + digits[2] * 10 + digits[3]; }
  // "03:00"
  std::string text() const;
};
