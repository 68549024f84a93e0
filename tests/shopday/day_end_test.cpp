// The countdown, the end of the day and what it writes, and a whole day played as a player.
#include <gtest/gtest.h>

#include "app/autoplay_waiters.h"
#include "engine/ui_label.h"
#include "engine/ui_rect.h"
#include "tests/core_parts.h"
#include "tests/shopday/shop_session.h"
#include "widgets/ui_kit.h"

namespace {
constexpr auto W = WorkPosition::waiter, C = WorkPosition::chef, E = WorkPosition::explorer,
               R = WorkPosition::rest, N = WorkPosition::none;
}

// A start time of 01:00 shows 00:59 after 1 s and 00:00 after 60 s, and ends the day after
// 61 s with the display left at 00:00 under the closing-time banner.
TEST(DayEnd, OneMinuteLastsSixtyOneSeconds) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  s.level().clock.digits = {0, 1, 0, 0};
  ASSERT_TRUE(s.startDay());
  const double start = s.gameTime();
  const auto at = [&](double t) {
    return s.until([&] { return s.gameTime() - start >= t; }, 120, "time reached");
  };
  struct Step {
    double t;
    const char* shown;
    bool completed;
  };
  for (const Step& step :
       {Step{0.98, "01:00", false}, Step{1.02, "00:59", false}, Step{10.02, "00:50", false},
        Step{59.98, "00:01", false}, Step{60.02, "00:00", false}, Step{60.98, "00:00", false},
        Step{61.02, "00:00", true}}) {
    SCOPED_TRACE("t = " + std::to_string(step.t));
    ASSERT_TRUE(at(step.t));
    if (!step.completed) {
      EXPECT_EQ(s.level().clock.text(), step.shown);
    }
    if (step.t >= 1) {
      EXPECT_EQ(s.hud().countdownLabel->text, step.shown);
    }
    EXPECT_EQ(s.level().levelCompleted, step.completed);
  }
  EXPECT_FALSE(s.level().levelStarted);
  EXPECT_NE(engine::findObject("closingBanner"), nullptr);
  EXPECT_EQ(theState().progress, secondDay().levelNum + 1);
}

// The end of the day writes stamina (kept within 0..6), the explorer's ingredient, the money
// and the next day into the three files, exactly.
TEST(DayEnd, RecordsTheDayIntoTheThreeFiles) {
  struct Case {
    const char* name;
    std::array<WorkPosition, 6> positions;
    std::array<int, 6> stamina, ingredients;  // before
    std::string staminaAfter, ingredientsAfter;
  };
  const Case cases[] = {
      {"clamped at both ends",
       {W, W, C, R, R, E},
       {1, 6, 5, 5, 6, 0},
       {1, 2, 3, 4, 5, 6},
       "[0,4,2,6,6,1]",
       "[1,2,3,4,5,7]"},
      {"first character explores",
       {E, W, W, C, R, R},
       {6, 2, 3, 3, 4, 3},
       {0, 0, 0, 0, 0, 0},
       "[6,0,1,0,6,6]",
       "[1,0,0,0,0,0]"},
      {"nobody explores, one unplaced",
       {W, W, C, R, R, N},
       {2, 3, 3, 0, 1, 4},
       {9, 9, 9, 9, 9, 9},
       "[0,1,0,3,4,4]",
       "[9,9,9,9,9,9]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SavedGame game = secondDay();
    game.levelNum = 3;
    game.stamina = c.stamina;
    game.ingredients = c.ingredients;
    ShopSession s(game);
    ASSERT_TRUE(s.enterShop());
    ASSERT_TRUE(s.startDay(c.positions));
    s.seconds(2.0);
    ASSERT_TRUE(s.run("tap bComplete"));
    EXPECT_EQ(s.read("/chars.json"), R"({"stamina":)" + c.staminaAfter + "}");
    EXPECT_EQ(s.read("/inventory.json"),
              R"({"money":50,"ingredients":)" + c.ingredientsAfter + "}");
    EXPECT_EQ(s.read("/progress.json"),
              R"({"levelNum":4,"isNewGame":false,"haveReadTutorial":true})");
    // The summary, after the closing-time banner, shows the stock already grown.
    ASSERT_TRUE(s.run("wait-for wSummary 5\nwait 0.1"));
    for (int i = 0; i < kIngredientCount; ++i)
      EXPECT_EQ(SceneSession::text("wSummary/tIngredientTotal" + std::to_string(i)),
                std::to_string(theState().ingredientAmt[i]));
  }
}

// Abandoning the day writes no file and moves nothing.
TEST(DayEnd, EndingHalfWaySavesNothing) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.until([&] { return s.line().size() == 1; }, 5));
  ASSERT_TRUE(s.run("key 1\ntap waitLine"));
  ASSERT_TRUE(s.until([&] { return s.waiter(0).isBringingCustomerToTable; }, 15));
  ASSERT_TRUE(s.run("tap table1"));
  ASSERT_TRUE(s.until([&] { return s.table(1).taken(); }, 15));
  const SavedGame before = secondDay();
  const auto stamps =
      std::array{s.stamp("/chars.json"), s.stamp("/inventory.json"), s.stamp("/progress.json")};
  const int progress = theState().progress;
  const int money = theState().money;

  ASSERT_TRUE(s.run("tap bFail\nwait-for wSummary 2"));
  s.seconds(25.0);  // the cooking that was under way never finishes
  EXPECT_FALSE(s.kitchen().ready(1));
  EXPECT_FALSE(s.level().levelStarted);
  EXPECT_FALSE(s.level().levelCompleted);
  EXPECT_EQ(s.read("/chars.json"), before.charsJson());
  EXPECT_EQ(s.read("/inventory.json"), before.inventoryJson());
  EXPECT_EQ(s.read("/progress.json"), before.progressJson());
  EXPECT_EQ(stamps, (std::array{s.stamp("/chars.json"), s.stamp("/inventory.json"),
                                s.stamp("/progress.json")}));
  EXPECT_EQ(theState().progress, progress);
  EXPECT_EQ(theState().money, money);
  EXPECT_EQ(theState().stamina, (std::vector<int>{6, 6, 6, 6, 6, 6}));
}

// A first game on an empty data directory, played as a player: select a waiter, lead a
// customer to a table, fetch the dish, serve it, see one customer served, let the day run out,
// and find the three files as the day left them.
TEST(DayEnd, AWholeFirstDayPlayedThroughTapsAndKeys) {
  SceneSession s({.seed = 7});  // no save files: a first start
  ASSERT_TRUE(s.newGameToAssignment());
  ASSERT_TRUE(s.startDayDirectly());
  ASSERT_TRUE(s.run(R"(
    wait 4
    key 1
    tap waitLine
    wait 4
    tap table0
    wait 24
    tap kitchen
    wait 5
    tap table0
    wait 12
    wait-text customerNum 1 1
    wait-text tCurTurnMoney 10 1
    wait-for wSummary 200
  )"));
  EXPECT_EQ(s.level().numOfCustomersServed, 1);
  EXPECT_EQ(s.read("/chars.json"), R"({"stamina":[4,4,3,6,6,6]})");
  EXPECT_EQ(s.read("/inventory.json"), R"({"money":10,"ingredients":[0,0,0,0,0,1]})");
  EXPECT_EQ(s.read("/progress.json"),
            R"({"levelNum":2,"isNewGame":false,"haveReadTutorial":true})");
}

// At time-up the floor stops: nobody walks or walks in place, the kitchen finishes nothing,
// nobody finishes a meal, nobody comes in, and no sound of the day plays under the closing-time
// banner or the summary after it.
TEST(DayEnd, TheFloorStandsStillUnderTheBannerAndTheSummary) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  s.level().clock.digits = {0, 0, 4, 0};  // 40 s: dishes cook 20 s, so one is on the stove
  ASSERT_TRUE(s.startDay());
  // Keep both waiters busy until the time is up: pairs led, dishes fetched and carried.
  while (!s.level().levelCompleted) {
    const FloorView view = lookAtFloor(s.level());
    for (int w = 0; w < 2; ++w) {
      if (const auto place = nextTask(view, w)) {
        ASSERT_TRUE(s.run("key " + std::to_string(w + 1) + "\ntap " + placeName(*place)));
      }
    }
    s.frames(6);
  }
  ASSERT_NE(engine::findObject("closingBanner"), nullptr);
  ASSERT_EQ(engine::findObject("wSummary"), nullptr);
  const auto agents = engine::findObjectsOfType<engine::PathAgent>();
  ASSERT_GT(agents.size(), 4u);
  std::vector<engine::Vec3> at;
  for (auto* a : agents) at.push_back(a->object().worldPosition());
  const int served = s.level().numOfCustomersServed;
  const auto ready = s.kitchen().readyDishes();
  s.session().recordedAudio()->clearCalls();

  s.seconds(30);
  ASSERT_NE(engine::findObject("wSummary"), nullptr);
  for (size_t i = 0; i < agents.size(); ++i) {
    EXPECT_LT((agents[i]->object().worldPosition() - at[i]).length(), 1e-5f)
        << agents[i]->object().name() << " moved after time-up";
    auto* anim = agents[i]->object().get<FigureAnimation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->charAnimator->getBool("isMoving")) << agents[i]->object().name();
  }
  EXPECT_EQ(s.level().numOfCustomersServed, served);
  EXPECT_EQ(s.kitchen().readyDishes(), ready);
  EXPECT_EQ(engine::findObjectsOfType<engine::PathAgent>().size(), agents.size());
  for (const auto& call : s.session().recordedAudio()->calls())
    EXPECT_NE(call.what, "playEffect") << call.path << " played after time-up";
}

// The last ten seconds tick once each, and the day ends with its closing jingle, once.
TEST(DayEnd, TheLastTenSecondsTickAndTheDayClosesWithAJingle) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  s.level().clock.digits = {0, 0, 1, 5};
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.until([&] { return s.level().levelCompleted; }, 30));
  EXPECT_EQ(effectsPlayed(s, "tick"), 10);
  EXPECT_EQ(effectsPlayed(s, "closing"), 1);
}

// A day that ends with a dish in hand: the number the waiter carries goes under the summary's
// backdrop, like every other picture of the day.
TEST(DayEnd, TheSummaryCoversTheNumberOfADishInHand) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.seat(0, 2));
  ASSERT_TRUE(s.fetchDish(0, 2));
  const engine::Label& badge = *s.waiter(0).tableNumLabel;
  ASSERT_TRUE(SceneSession::shown(&badge.object()));
  ASSERT_TRUE(s.run("tap bComplete\nwait-for wSummary 5\nwait 0.2"));

  const engine::Rect box = badge.object().get<engine::RectTransform>()->drawRect();
  std::optional<size_t> badgeAt, backdropAt;
  const auto& items = s.session().runtime().buildFrame().items;
  for (size_t i = 0; i < items.size(); ++i) {
    if (const auto* t = std::get_if<engine::DrawText>(&items[i]);
        t && t->text == badge.text && t->box == box)
      badgeAt = i;
    if (const auto* shape = std::get_if<engine::DrawShape>(&items[i]);
        shape && !backdropAt && shape->fill == ui::palette::backdrop)
      backdropAt = i;
  }
  ASSERT_TRUE(badgeAt && backdropAt);
  EXPECT_LT(*badgeAt, *backdropAt);
}
