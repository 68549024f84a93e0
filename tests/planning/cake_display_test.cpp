// The festival cake on the preparation screen, through the real scene: tiers, the stand and
// the empty-stand card, where the cake root stands, and every decoration list's shown objects
// for the ingredient amounts held.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/engine.h"
#include "planning/prep_screen.h"
#include "prep_session.h"
#include "state/enums.h"

namespace {

using List = PrepScreen::DecorList;

// How many objects from the front of a list are shown for a decoration amount n (0..3):
// index [tier 0 top, 1 middle, 2 bottom][ingredient][n].
constexpr int kExpected[3][6][4] = {
    // decor, candy, ice cream, cookie, chocolate, cream
    {{0, 1, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}},
    {{0, 0, 0, 1}, {0, 1, 2, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 2, 3}, {0, 1, 2, 3}},
    {{0, 1, 1, 2}, {0, 1, 2, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 2, 3}, {0, 1, 2, 3}},
};

// The lists by [tier][ingredient]; ice cream and cookie below the top are the lists the
// screen never shows.
std::array<std::array<const List*, 6>, 3> lists(const PrepScreen& p) {
  return {{{&p.decorTop, &p.candyTop, &p.icTop, &p.cookieTop, &p.chocoTop, &p.creamTop},
           {&p.decorMid, &p.candyMid, &p.icMid, &p.cookieMid, &p.chocoMid, &p.creamMid},
           {&p.decorBot, &p.candyBot, &p.icBot, &p.cookieBot, &p.chocoBot, &p.creamBot}}};
}

// The shown objects of a list must be a run from its front.
int shownFromFront(const List& list, std::string& why) {
  int n = 0;
  while (n < static_cast<int>(list.size()) && list[n]->activeSelf()) ++n;
  for (std::size_t k = n; k < list.size(); ++k)
    if (list[k]->activeSelf()) why = "object " + std::to_string(k) + " shown after a hidden one";
  return n;
}

void expectCake(PrepSession& s, int layers, const std::array<int, 6>& amounts) {
  const PrepScreen& p = *s.prep;
  for (int t = 0; t < 3; ++t)
    EXPECT_EQ(p.plainCake[t]->activeSelf(), t < layers) << "tier " << t + 1;
  EXPECT_EQ(PrepSession::shown(p.cakeStand), layers > 0);
  EXPECT_EQ(PrepSession::shown(p.noCake), layers == 0);
  if (layers == 0) {
    EXPECT_TRUE(PrepSession::shown(&p.noCake->getInChildren<engine::Label>()->object()));
  }

  const int marker[] = {2, 0, 1, 2};
  auto* root = p.cakeParentTransform->get<engine::RectTransform>();
  EXPECT_EQ(root->pos, p.cakeTierPos[marker[layers]]->get<engine::RectTransform>()->pos);

  const auto all = lists(p);
  for (int t = 0; t < 3; ++t)
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE("tier " + std::to_string(t + 1) + ", " +
                   ingredientName(static_cast<Ingredient>(i)));
      const int n = amounts[i] > 3 ? 3 : amounts[i];
      const int expected = t < layers ? kExpected[t][i][n] : 0;
      std::string why;
      EXPECT_EQ(shownFromFront(*all[t][i], why), expected);
      EXPECT_EQ(why, "");
      // The scene holds enough objects for the most a list can show.
      EXPECT_GE(static_cast<int>(all[t][i]->size()), kExpected[t][i][3]);
    }
}

TEST(CakeDisplay, TiersAndDecorationsForEveryAmountAndTierCount) {
  for (int layers = 0; layers <= 3; ++layers)
    for (int amount : {0, 1, 2, 3, 5}) {
      SCOPED_TRACE("tiers " + std::to_string(layers) + ", every ingredient " +
                   std::to_string(amount));
      SavedGame game;
      game.money = moneyForLayers(layers);
      game.ingredients.fill(amount);
      PrepSession s(game);
      ASSERT_TRUE(s.enterPrep());
      expectCake(s, layers, game.ingredients);
    }
}

TEST(CakeDisplay, EachIngredientDecoratesByItsOwnAmount) {
  const std::array<int, 6> mixes[] = {{3, 2, 0, 5, 1, 2}, {2, 0, 3, 1, 5, 0}, {1, 5, 1, 0, 0, 3}};
  for (const auto& mix : mixes) {
    SCOPED_TRACE(SavedGame::ints(mix));
    SavedGame game;
    game.money = moneyForLayers(3) + 55;
    game.ingredients = mix;
    PrepSession s(game);
    ASSERT_TRUE(s.enterPrep());
    expectCake(s, 3, mix);
  }
}

}  // namespace
