/*
 * Builds a text key from a group prefix and an unchecked array index of 0..5.
 */
#include "state/character_texts.h"

#include "state/texts.h"

namespace texts {

const std::string& charName(int c) {
  return get("names." + std::string(charIds[c]));
}

const std::string& ingredientName(int i) {
  return get("ingredients." + std::string(ingredientIds[i]));
}

}  // namespace texts
