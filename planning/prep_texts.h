#pragma once
// What the friends say on the preparation screen, and the ending's captions, in the current
// language.
#include <string>

namespace preptexts {

// Character c's line by mood: 0 low stamina (0-1), 1 middle (2-4), 2 high (5-6).
const std::string& dialogLine(int c, int mood);

// The ending's caption by the number of cake tiers: 0 (none) to 3.
const std::string& endingCaption(int tiers);

}  // namespace preptexts
