#include "planning/cake_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(CakeRules, CakeStandsOnTheMarkerOfItsTierCount) {
  // With no cake the empty stand takes the three-tier place.
  const int expected[] = {2, 0, 1, 2};
  for (int layers = 0; layers <= 3; ++layers)
    EXPECT_EQ(cakeTierMarker(layers), expected[layers]) << layers;
}

TEST(CakeRules, DecorationAmountIsTheStockCappedAtThree) {
  const struct {
    int stock, amount;
  } cases[] = {{-2, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {40, 3}};
  for (auto c : cases) EXPECT_EQ(decorationAmount(c.stock), c.amount) << c.stock;
}

TEST(CakeRules, DecorationsShownPerIngredientTierAndAmount) {
  // Objects shown from the front of the list for amounts 1, 2 and 3, on tiers 1 (top),
  // 2 (middle) and 3 (bottom).
  struct Case {
    eIngredient ingredient;
    int top[3], middle[3], bottom[3];
  };
  const Case cases[] = {
      {eIngredient::decor, {1, 1, 2}, {0, 0, 1}, {1, 1, 2}},
      {eIngredient::candy, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
      {eIngredient::iceCream, {1, 2, 3}, {0, 0, 0}, {0, 0, 0}},
      {eIngredient::cookie, {1, 2, 3}, {0, 0, 0}, {0, 0, 0}},
      {eIngredient::chocolate, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
      {eIngredient::cream, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ingredientName(c.ingredient));
    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(shownDecorations(1, c.ingredient, n), c.top[n - 1]) << "top, n " << n;
      EXPECT_EQ(shownDecorations(2, c.ingredient, n), c.middle[n - 1]) << "middle, n " << n;
      EXPECT_EQ(shownDecorations(3, c.ingredient, n), c.bottom[n - 1]) << "bottom, n " << n;
    }
    // No tier 0 or 4, and nothing for no amount.
    EXPECT_EQ(shownDecorations(0, c.ingredient, 3), 0);
    EXPECT_EQ(shownDecorations(4, c.ingredient, 3), 0);
    EXPECT_EQ(shownDecorations(1, c.ingredient, 0), 0);
  }
}

}  // namespace
