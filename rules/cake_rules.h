#pragma once
// The rules of the festival cake: where it stands for its number of tiers, and how many
// decorations of an ingredient's list a tier shows for the amount held.
#include <optional>
#include <span>

#include "state/enums.h"

// Tiers are numbered from the top: 1 top, 2 middle, 3 bottom.
constexpr int kCakeTierCount = 3;
// Decorations per ingredient and tier are capped at this amount.
constexpr int kMaxDecorationAmount = 3;

// Index of the tier marker the cake root is moved to for `layers` tiers (0..3): with no cake
// the empty stand takes the three-tier place.
int cakeTierMarker(int layers);

// The amount a tier decorates with for an ingredient stock: nothing for 0 (or less), the
// stock itself from 1 to 3, and 3 above.
int decorationAmount(int ingredientAmt);

// How many objects of the decoration list of `ingredient` on `tier` show, counted from
// object 0, for an amount `n` of 1..3. Ice cream and cookie decorate the top tier only; decor
// shows a topping on the top and bottom tiers (a second at 3) and one on the middle tier at 3.
int shownDecorations(int tier, Ingredient ingredient, int n);

// What more of an ingredient would add to the cake, for the line under it: `more` units of
// the ingredient bring `effect`. Three of an ingredient decorate a tier fully.
struct IngredientStep {
  enum class Effect {
    everyTier,  // one more piece on every tier (candy, chocolate, cream)
    topOnly,    // one more piece on the top tier (ice cream, cookie)
    sprinkles,  // the first decor: sprinkles on the top and bottom tiers
    candles,    // the third decor: candles on top, bunting below, sprinkles between
    full,       // nothing more shows
  };
  Effect effect;
  int more;  // units still needed for it; 0 when full
};
IngredientStep nextIngredientStep(Ingredient ingredient, int amount);

// The ingredient the line speaks of before a friend is tapped: the one held least among
// those that would still add something (the first in Ingredient order on a tie); none when
// every ingredient is full.
std::optional<Ingredient> ingredientToSuggest(std::span<const int> amounts);
