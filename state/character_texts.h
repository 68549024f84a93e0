#pragma once
// The names the player reads for the six friends and their ingredients, in Character order
// (character i brings ingredient i), and the ids their pictures and texts are filed under.
// Shared by every screen that names them.
#include <array>
#include <string>
#include <string_view>

#include "state/enums.h"

namespace texts {

// The name of character c and of ingredient i, in the current language.
const std::string& charName(int c);
const std::string& ingredientName(int i);

// File-name ids of the characters' pictures ("chars/me_head.svg").
inline constexpr std::array<std::string_view, kCharCount> charIds{"me",  "ora",  "pem",
                                                                  "tuv", "nisa", "kado"};
// File-name ids of the ingredient pictures ("ingredients/ice_cream.svg").
inline constexpr std::array<std::string_view, kIngredientCount> ingredientIds{
    "decor", "candy", "ice_cream", "cookie", "chocolate", "cream"};

}  // namespace texts
