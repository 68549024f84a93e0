#pragma once
// The names the player reads for the six friends and their ingredients, in eChar order
// (character i brings ingredient i). Shared by every screen that names them.
#include <array>
#include <string_view>

#include "state/enums.h"

namespace texts {

inline constexpr std::array<std::string_view, kCharCount> charNames{
    "莓莓",  // me: the owner, strawberry pink
    "小橘",  // ora: tangerine orange
    "薄荷",  // pem: mint green
    "麦麦",  // tuv: biscuit brown
    "可可",  // nisa: cocoa plum
    "布丁",  // kado: butter yellow
};

inline constexpr std::array<std::string_view, kIngredientCount> ingredientNames{
    "装饰", "糖果", "冰淇淋", "曲奇", "巧克力", "奶油",
};

// File-name ids of the characters' pictures ("chars/me_head.svg").
inline constexpr std::array<std::string_view, kCharCount> charIds{"me",  "ora",  "pem",
                                                                  "tuv", "nisa", "kado"};
// File-name ids of the ingredient pictures ("ingredients/ice_cream.svg").
inline constexpr std::array<std::string_view, kIngredientCount> ingredientIds{
    "decor", "candy", "ice_cream", "cookie", "chocolate", "cream"};

}  // namespace texts
