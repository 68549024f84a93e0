/*
 * Builds text keys such as "lines.<id>.mid" for mood 1 and returns references to the texts found;
 * neither index is range-checked.
 */
#include "planning/prep_texts.h"

#include <array>

#include "state/character_texts.h"
#include "state/texts.h"

namespace preptexts {

const std::string& dialogLine(int c, int mood) {
  static constexpr std::array<const char*, 3> kMoods{"low", "mid", "high"};
  return texts::get("lines." + std::string(texts::charIds[c]) + "." + kMoods[mood]);
}

const std::string& endingCaption(int tiers) {
  return texts::get("ending.caption" + std::to_string(tiers));
}

}  // namespace preptexts
