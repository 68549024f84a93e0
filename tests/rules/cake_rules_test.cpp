#include "rules/cake_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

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
    Ingredient ingredient;
    int top[3], middle[3], bottom[3];
  };
  const Case cases[] = {
      {Ingredient::decor, {1, 1, 2}, {0, 0, 1}, {1, 1, 2}},
      {Ingredient::candy, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
      {Ingredient::iceCream, {1, 2, 3}, {0, 0, 0}, {0, 0, 0}},
      {Ingredient::cookie, {1, 2, 3}, {0, 0, 0}, {0, 0, 0}},
      {Ingredient::chocolate, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
      {Ingredient::cream, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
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

// Decorations shown on a full three-tier cake for an amount of the ingredient.
int shownOnTheCake(Ingredient ingredient, int amount) {
  int n = 0;
  for (int tier = 1; tier <= kCakeTierCount; ++tier)
    n += shownDecorations(tier, ingredient, decorationAmount(amount));
  return n;
}

TEST(CakeRules, TheNextIngredientStepIsTheFirstAmountThatShowsMore) {
  // The line under the cake promises what the cake then shows: `more` units add decorations,
  // fewer add none, and a full ingredient adds nothing however much comes.
  using Effect = IngredientStep::Effect;
  for (int i = 0; i < kIngredientCount; ++i) {
    const auto ingredient = static_cast<Ingredient>(i);
    for (int amount = 0; amount <= 5; ++amount) {
      SCOPED_TRACE(std::string(ingredientName(ingredient)) + " " + std::to_string(amount));
      const IngredientStep step = nextIngredientStep(ingredient, amount);
      const int now = shownOnTheCake(ingredient, amount);
      if (step.effect == Effect::full) {
        EXPECT_EQ(step.more, 0);
        EXPECT_EQ(shownOnTheCake(ingredient, amount + 10), now);
        continue;
      }
      ASSERT_GE(step.more, 1);
      for (int k = 1; k < step.more; ++k) EXPECT_EQ(shownOnTheCake(ingredient, amount + k), now);
      const int added = shownOnTheCake(ingredient, amount + step.more) - now;
      const bool topOnly = ingredient == Ingredient::iceCream || ingredient == Ingredient::cookie;
      EXPECT_EQ(step.effect == Effect::topOnly, topOnly);
      if (step.effect == Effect::everyTier || step.effect == Effect::topOnly)
        EXPECT_EQ(added, step.effect == Effect::everyTier ? 3 : 1);
      else
        EXPECT_GT(added, 0);
    }
  }
}

TEST(CakeRules, TheSuggestedIngredientIsTheLeastHeldThatStillAddsSomething) {
  const struct {
    std::array<int, 6> amounts;
    std::optional<Ingredient> suggested;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0}, Ingredient::decor},
      {{2, 1, 3, 1, 2, 2}, Ingredient::candy},  // the first of two held least
      {{3, 3, 5, 2, 3, 3}, Ingredient::cookie},
      {{4, 3, 3, 3, 3, 3}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ingredientToSuggest(c.amounts), c.suggested);
}

}  // namespace
