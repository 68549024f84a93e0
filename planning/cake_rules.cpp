/*
 * Turns a cake's layers and ingredient amounts into a marker index and the number of decorations
 * to show on a tier.
 */
#include "planning/cake_rules.h"

#include <algorithm>

int cakeTierMarker(int layers) {
  switch (layers) {
    case 1:
      return 0;
    case 2:
      return 1;
    default:
      return 2;
  }
}

int decorationAmount(int ingredientAmt) {
  return std::clamp(ingredientAmt, 0, kMaxDecorationAmount);
}

int shownDecorations(int tier, eIngredient ingredient, int n) {
  if (tier < 1 || tier > kCakeTierCount || n < 1) return 0;
  n = std::min(n, kMaxDecorationAmount);
  switch (ingredient) {
    case eIngredient::candy:
    case eIngredient::chocolate:
    case eIngredient::cream:
      return n;
    case eIngredient::iceCream:
    case eIngredient::cookie:
      return tier == 1 ? n : 0;
    case eIngredient::decor:
      // Tier 2 shows nothing until n reaches 3, while the other tiers already show 1 for an n of 1
      // or 2.
      if (tier == 2) return n == 3 ? 1 : 0;
      return n == 3 ? 2 : 1;
    case eIngredient::none:
      return 0;
  }
  return 0;
}
