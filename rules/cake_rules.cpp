/*
 * Pure functions that turn the number of tiers and the ingredient stocks into what the cake shows.
 * The stock meets the same cap of three throughout, so shownDecorations, nextIngredientStep and
 * ingredientToSuggest agree on when an ingredient is full. No state is kept between calls.
 */
#include "rules/cake_rules.h"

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

int shownDecorations(int tier, Ingredient ingredient, int n) {
  if (tier < 1 || tier > kCakeTierCount || n < 1) return 0;
  n = std::min(n, kMaxDecorationAmount);
  switch (ingredient) {
    case Ingredient::candy:
    case Ingredient::chocolate:
    case Ingredient::cream:
      return n;
    case Ingredient::iceCream:
    case Ingredient::cookie:
      return tier == 1 ? n : 0;
    case Ingredient::decor:
      if (tier == 2) return n == 3 ? 1 : 0;
      return n == 3 ? 2 : 1;
    case Ingredient::none:
      return 0;
  }
  // Reached only by a value that no case above names.
  return 0;
}

IngredientStep nextIngredientStep(Ingredient ingredient, int amount) {
  using Effect = IngredientStep::Effect;
  if (amount >= kMaxDecorationAmount || ingredient == Ingredient::none) return {Effect::full, 0};
  switch (ingredient) {
    case Ingredient::iceCream:
    case Ingredient::cookie:
      return {Effect::topOnly, 1};
    case Ingredient::decor:
      // One and two decor look the same; the third adds the candles and the bunting.
      if (amount <= 0) return {Effect::sprinkles, 1};
      // Skips the second unit, which changes nothing visible: holding 1 gives 3 - 1 = 2 more,
      // holding 2 gives 1.
      return {Effect::candles, kMaxDecorationAmount - amount};
    default:
      return {Effect::everyTier, 1};
  }
}

std::optional<Ingredient> ingredientToSuggest(std::span<const int> amounts) {
  std::optional<Ingredient> best;
  for (int i = 0; i < static_cast<int>(amounts.size()) && i < kIngredientCount; ++i) {
    if (amounts[i] >= kMaxDecorationAmount) continue;
    // The strict comparison keeps the earlier ingredient on a tie: amounts 3, 1, 2, 1 pass over
    // the full first one and give index 1.
    if (!best || amounts[i] < amounts[idx(*best)]) best = static_cast<Ingredient>(i);
  }
  return best;
}
