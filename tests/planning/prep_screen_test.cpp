// The preparation screen through the real scene: its figures, the character corner's lines by
// stamina, and its two ways out.
#include "planning/prep_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "planning/ending_screen.h"
#include "planning/prep_texts.h"
#include "prep_session.h"
#include "state/texts.h"
#include "state/tuning.h"

namespace {

// A missing object yields a marker such as "<tDate not shown>", so the comparison fails with the
// object's name in it and can't be mistaken for a label whose text is empty. The object found must
// carry a Label, because the result of get is dereferenced unchecked.
std::string label(const char* name) {
  engine::Object* o = engine::findObject(name);
  if (!o) return "<" + std::string(name) + " not shown>";
  return o->get<engine::Label>()->text;
}

TEST(PrepScreen, DateReadsOneLessThanTheDayCounter) {
  const struct {
    int levelNum;
    const char* date;
  } cases[] = {{2, "第 1 天"}, {5, "第 4 天"}, {10, "第 9 天"}};
  for (auto c : cases) {
    SavedGame game;
    game.levelNum = c.levelNum;
    PrepSession s(game);
    ASSERT_TRUE(s.enterPrep());
    EXPECT_EQ(label("tDate"), c.date) << c.levelNum;
  }
}

TEST(PrepScreen, MoneyAndTheNextGoal) {
  // The cases are built from the tuning goals, so new amounts need no edit here. A goal counts as
  // reached at exactly its amount: goals[0] - 1 still shows goals[0], while goals[0] already shows
  // goals[1]. From the last goal upwards the label shows the completed text instead of a number.
  const auto& goals = tuning::moneyGoals;
  const struct {
    int money;
    std::string nextGoal;
  } cases[] = {
      {0, std::to_string(goals[0])},
      {goals[0] - 1, std::to_string(goals[0])},
      {goals[0], std::to_string(goals[1])},
      {goals[1], std::to_string(goals[2])},
      {goals[2] - 1, std::to_string(goals[2])},
      {goals[2], "已完成目标"},
      {goals[2] + 250, "已完成目标"},
  };
  for (const auto& c : cases) {
    SavedGame game;
    game.money = c.money;
    PrepSession s(game);
    ASSERT_TRUE(s.enterPrep());
    EXPECT_EQ(label("tIncome"), std::to_string(c.money));
    EXPECT_EQ(label("tNextGoal"), c.nextGoal) << c.money;
  }
}

TEST(PrepScreen, IngredientAmountsAndStaminaOutOfTheMaximum) {
  SavedGame game;
  // All six amounts differ, and so do the six stamina values below, so a label wired to the wrong
  // index can't pass by coincidence. Both rows include a zero, which must be printed as a number:
  // "0" and "0/6".
  game.ingredients = {7, 0, 3, 12, 1, 5};
  game.stamina = {0, 6, 3, 1, 5, 2};
  PrepSession s(game);
  ASSERT_TRUE(s.enterPrep());
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(label(("tIngredient" + std::to_string(i)).c_str()),
              std::to_string(game.ingredients[i]));
    EXPECT_EQ(label(("tStamina" + std::to_string(i)).c_str()),
              std::to_string(game.stamina[i]) + "/6");
  }
  // Nothing is said until a friend is tapped; the hint shows instead.
  EXPECT_EQ(label("tCharDialog"), "");
  EXPECT_TRUE(s.shown("tCharBodyHint"));
  EXPECT_FALSE(s.shown("iChar"));
  EXPECT_FALSE(s.shown("iIng"));
}

TEST(PrepScreen, TappedFriendShowsPictureCakeIngredientAndTheLineForTheirStamina) {
  // Stamina 1 says the low line, 2 to 4 the middle one, 5 and 6 the high one. (A saved 7 is
  // out of range and never reaches the screen: the load falls back to 6.)
  SavedGame game;
  game.stamina = {1, 2, 4, 5, 6, 3};
  PrepSession s(game);
  ASSERT_TRUE(s.enterPrep());
  const int line[] = {0, 1, 1, 2, 2, 1};
  std::string said;
  for (int c = 0; c < 6; ++c) {
    SCOPED_TRACE("friend " + std::to_string(c));
    // All six taps happen in one session, so each pass also proves that the previous friend's cake
    // and selection ring went off again.
    ASSERT_TRUE(s.run("tap bChar" + std::to_string(c)));
    if (line[c] >= 0) said = preptexts::dialogLine(c, line[c]);
    EXPECT_EQ(label("tCharDialog"), said);
    EXPECT_FALSE(s.shown("tCharBodyHint"));
    EXPECT_TRUE(s.shown("iChar"));
    // The picture's mood is the line's: tired, busy or eager.
    const char* mood[] = {"_portrait_tired.svg", "_portrait_busy.svg", "_portrait.svg"};
    const std::string id[] = {"me", "ora", "pem", "tuv", "nisa", "kado"};
    EXPECT_EQ(s.prep->charImage->picture,
              line[c] >= 0 ? "chars/" + id[c] + mood[line[c]] : s.prep->spriteChars[c]);
    EXPECT_TRUE(s.shown("iIng"));
    EXPECT_EQ(s.prep->viewedIngredientImage->picture, s.prep->spriteIng[c]);
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(PrepSession::shown(s.prep->friendCakes[k]), k == c) << "cake " << k;
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(s.shown("bChar" + std::to_string(k) + "/selected"), k == c) << "ring " << k;
  }
  // The friend's picture and ingredient are their own.
  EXPECT_EQ(s.prep->spriteChars[4], "chars/nisa_portrait.svg");
  // The loop compares the ingredient picture with the screen's own array, which would also pass if
  // that array were in the wrong order. These literal paths pin one entry of each array.
  EXPECT_EQ(s.prep->spriteIng[2], "ingredients/ice_cream.svg");
}

TEST(PrepScreen, TheLineUnderTheCakeSaysWhatTheNextIngredientWouldAdd) {
  // First about the ingredient held least that still adds something, then about the tapped
  // friend's own.
  SavedGame game;
  game.money = tuning::moneyGoals[1];
  // Ingredient 3 is held least, at 0, so the cookie line shows before any tap. Ingredients 1 and
  // 4, with 3 and 5 held, are the ones whose friends get the "full" line.
  game.ingredients = {1, 3, 2, 0, 5, 2};
  PrepSession s(game);
  ASSERT_TRUE(s.enterPrep());
  EXPECT_EQ(label("tNextIngredient"), texts::get("prep.next.cookie"));
  EXPECT_EQ(s.prep->nextIngredientImage->picture, "ingredients/cookie.svg");
  const std::string expected[] = {
      texts::count("prep.next.candles", 2),
      texts::format("prep.next.full", {{"ingredient", "糖果"}}),
      texts::get("prep.next.iceCream"),
      texts::get("prep.next.cookie"),
      texts::format("prep.next.full", {{"ingredient", "巧克力"}}),
      texts::get("prep.next.cream"),
  };
  for (int c = 0; c < 6; ++c) {
    ASSERT_TRUE(s.run("tap bChar" + std::to_string(c)));
    EXPECT_EQ(label("tNextIngredient"), expected[c]) << "friend " << c;
    EXPECT_EQ(s.prep->nextIngredientImage->picture, s.prep->spriteIng[c]);
  }
  // The expectations above come from the same text table the screen uses, so this literal is what
  // checks the wording itself.
  EXPECT_EQ(expected[2], "再来 1 份冰淇淋，顶层多一球冰淇淋（只放在顶层）");
}

TEST(PrepScreen, EveryFriendHasThreeDifferentLines) {
  for (int c = 0; c < 6; ++c) {
    const std::string lines[3] = {preptexts::dialogLine(c, 0), preptexts::dialogLine(c, 1),
                                  preptexts::dialogLine(c, 2)};
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(lines[k].empty());
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    // The first and last lines need their own check, since both could differ from the middle one
    // and still be equal.
    EXPECT_NE(lines[0], lines[2]);
  }
}

TEST(PrepScreen, ContinueStartsTheNextShopDay) {
  PrepSession s(SavedGame{});
  ASSERT_TRUE(s.enterPrep());
  // The short wait gives the scene change time to happen before the active scene is read.
  ASSERT_TRUE(s.run("tap bContinue\nwait 0.2"));
  EXPECT_EQ(engine::activeScene(), 1);
}

TEST(PrepScreen, BackReturnsToTheMainMenuAndKeepsTheGame) {
  SavedGame game;
  game.money = 420;
  PrepSession s(game);
  ASSERT_TRUE(s.enterPrep());
  // Both files are read once the screen is open, so anything written on the way in belongs to the
  // baseline and only the effect of going back is compared.
  const std::string progress = s.read("/progress.json"), inventory = s.read("/inventory.json");
  ASSERT_TRUE(s.run("tap bBackToMain\nwait-for bContinue 3"));
  EXPECT_EQ(engine::activeScene(), 0);
  EXPECT_EQ(s.read("/progress.json"), progress);
  EXPECT_EQ(s.read("/inventory.json"), inventory);
}

TEST(PrepScreen, BeforeTheLastDayTheEndingStaysHiddenAndInert) {
  for (int levelNum : {2, 10}) {
    SavedGame game;
    game.levelNum = levelNum;
    // With money for three layers, a lack of money can't be what keeps the ending hidden; the day
    // has to be.
    game.money = moneyForLayers(3);
    PrepSession s(game);
    ASSERT_TRUE(s.enterPrep());
    const EndingScreen& e = *s.ending;
    EXPECT_FALSE(PrepSession::shown(e.endingTextFrame));
    EXPECT_FALSE(PrepSession::shown(e.tableImage));
    EXPECT_FALSE(PrepSession::shown(e.particles));
    EXPECT_FALSE(PrepSession::shown(&e.loadingLabel->object()));
    EXPECT_EQ(e.caption->text, "");
    // Hidden objects alone would not prove the ending inert, so the log must also show that no
    // listener was added on cEnding.
    EXPECT_EQ(PrepSession::logged("added listener on cEnding"), 0);
    EXPECT_TRUE(s.shown("bContinue"));
    EXPECT_TRUE(s.shown("inventoryPanel") && s.shown("charPanel") && s.shown("prepBG") &&
                s.shown("cakeTitle"));
  }
}

}  // namespace
