// The signs over the floor, through a real day: the coin of a dish paid for rising from its
// table (in place with reduced motion), and a waiter's bubble when the kitchen has no dish
// ready, the table led to is taken, or the dish carried belongs to another table.
#include <gtest/gtest.h>

#include "engine/ui_label.h"
#include "shopday/floor_sign.h"
#include "state/settings_file.h"
#include "state/texts.h"
#include "tests/shopday/shop_session.h"

namespace {
// The live sign `name` over `o`, or null.
FloorSign* signOver(engine::Object& o, const std::string& name) {
  for (const auto& c : o.children())
    if (!c->removed() && c->name() == name) return c->get<FloorSign>();
  return nullptr;
}

int signsOver(engine::Object& o) {
  int n = 0;
  for (const auto& c : o.children())
    if (!c->removed() && c->get<FloorSign>()) ++n;
  return n;
}

// Waiter 1 seats a pair at table `t`, picks its dish up and serves it; returns when it is set
// down (the meal then lasts its time before the coin).
[[nodiscard]] testing::AssertionResult serve(ShopSession& s, int t) {
  if (auto r = s.seat(0, t); !r) return r;
  if (auto r = s.fetchDish(0, t); !r) return r;
  if (auto r = s.run("tap table" + std::to_string(t)); !r) return r;
  return s.until([&] { return !s.waiter(0).isCarryingFood; }, 15, "dish set down");
}

struct ReducedMotion {
  explicit ReducedMotion(bool on) : was(currentSettings().reducedMotion) {
    currentSettings().reducedMotion = on;
  }
  ~ReducedMotion() { currentSettings().reducedMotion = was; }
  bool was;
};
}  // namespace

// The coin shows only once the pair has eaten and paid, with the day's earning, rises and
// fades, and is gone a moment later; with reduced motion it shows and fades in place.
TEST(FloorSigns, CoinRisesFromTheTableServed) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    ShopSession s;
    ASSERT_TRUE(s.enterShop());
    ReducedMotion motion(reduced);  // after the session has read the settings file
    ASSERT_TRUE(s.startDay());
    ASSERT_TRUE(serve(s, 2));
    engine::Object& table = s.table(2).object();
    ASSERT_TRUE(s.until([&] { return s.level().numOfCustomersServed == 1; }, 12));
    EXPECT_EQ(signsOver(table), 1);
    FloorSign* coin = signOver(table, "coinSign");
    ASSERT_NE(coin, nullptr);
    auto* earned = coin->object().child("tEarned")->get<engine::Label>();
    EXPECT_EQ(earned->text, "+" + std::to_string(s.level().oneCustomerEarning));
    for (int t : {0, 1, 3, 4, 5}) EXPECT_EQ(signsOver(s.table(t).object()), 0) << t;

    s.seconds(1.0);
    ASSERT_NE(signOver(table, "coinSign"), nullptr);
    if (reduced)
      EXPECT_FLOAT_EQ(coin->risen(), 0.0f);
    else
      EXPECT_GT(coin->risen(), 0.5f);
    EXPECT_LT(earned->color.a, 1.0f);  // fading out
    s.seconds(1.0);
    EXPECT_EQ(signOver(table, "coinSign"), nullptr);
  }
}

// The kitchen tapped with nothing ready: a "not ready" bubble over that waiter only; with a
// dish ready the waiter takes it and no bubble shows.
TEST(FloorSigns, NotReadyOnlyWhenTheKitchenHasNoDish) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.seat(0, 1));
  ASSERT_TRUE(s.run("key 2\ntap kitchen"));
  ASSERT_TRUE(s.until([&] { return signOver(s.waiter(1).object(), "notReadySign"); }, 15));
  EXPECT_EQ(signsOver(s.waiter(1).object()), 1);
  EXPECT_EQ(signsOver(s.waiter(0).object()), 0);
  EXPECT_EQ(signOver(s.waiter(1).object(), "notReadySign")
                ->object()
                .child("tWord")
                ->get<engine::Label>()
                ->text,
            texts::get("shop.sign.notReady"));
  s.seconds(2.5);
  EXPECT_EQ(signsOver(s.waiter(1).object()), 0);  // gone again

  ASSERT_TRUE(s.fetchDish(0, 1));
  s.seconds(0.3);
  EXPECT_EQ(signsOver(s.waiter(0).object()), 0);
}

// A tap that leads a waiter to nothing it can do there still answers, over the waiter: the
// line with nobody waiting, a table with nothing to bring it, the kitchen with hands full; and
// so does a new order given to a waiter on its way to fetch a pair, which stays in line.
TEST(FloorSigns, EveryPlaceAnswersAWaiterWithNothingToDoThere) {
  struct Case {
    const char* why;
    bool pairsCome;
    const char* leadFirst;  // taps that put a pair in the waiter's hands first, or ""
    const char* tap;
    const char* sign;
  };
  const Case cases[] = {
      {"nobody in the line", false, "", "key 1\ntap waitLine", "lineEmptySign"},
      {"nothing for the table", false, "", "key 1\ntap table3", "nothingToDoSign"},
      {"a pair in hand at the kitchen", true, "key 1\ntap waitLine", "key 1\ntap kitchen",
       "handsFullSign"},
      {"sent elsewhere on the way to the line", true, "", "key 1\ntap waitLine\ntap table3",
       "leadDroppedSign"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ShopSession s;
    ASSERT_TRUE(s.enterShop());
    if (!c.pairsCome) s.level().totalTableNum = 0;
    ASSERT_TRUE(s.startDay());
    if (c.pairsCome) {
      ASSERT_TRUE(s.until([&] { return !s.line().empty(); }, 10));
    }
    if (*c.leadFirst) {
      ASSERT_TRUE(s.run(c.leadFirst));
      ASSERT_TRUE(s.until([&] { return s.waiter(0).isBringingCustomerToTable; }, 15));
    }
    ASSERT_TRUE(s.run(c.tap));
    ASSERT_TRUE(s.until([&] { return signOver(s.waiter(0).object(), c.sign) != nullptr; }, 15));
    EXPECT_EQ(signsOver(s.waiter(0).object()), 1);
  }
}

// A pair led to a table that has one gets a sign of its own; led on to a free table it sits
// down without one.
TEST(FloorSigns, TableTakenWhenLeadingAPairToAnOccupiedTable) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.seat(0, 3));
  ASSERT_TRUE(s.until([&] { return !s.line().empty(); }, 10));
  ASSERT_TRUE(s.run("key 2\ntap waitLine"));
  ASSERT_TRUE(s.until([&] { return s.waiter(1).isBringingCustomerToTable; }, 15));
  ASSERT_TRUE(s.run("tap table3"));
  ASSERT_TRUE(s.until([&] { return signOver(s.waiter(1).object(), "tableTakenSign"); }, 15));
  EXPECT_TRUE(s.waiter(1).isBringingCustomerToTable);
  EXPECT_EQ(signsOver(s.waiter(1).object()), 1);

  ASSERT_TRUE(s.run("tap table4"));
  ASSERT_TRUE(s.until([&] { return s.table(4).taken(); }, 15));
  s.seconds(2.0);
  EXPECT_EQ(signsOver(s.waiter(1).object()), 0);
}

// A dish brought to another table gets a sign of its own and stays on the tray; at its own
// table it is served without one.
TEST(FloorSigns, WrongTableWhenTheDishIsForAnother) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.seat(0, 0));
  ASSERT_TRUE(s.seat(0, 5));
  ASSERT_TRUE(s.fetchDish(0, 0));
  ASSERT_TRUE(s.run("tap table5"));
  ASSERT_TRUE(s.until([&] { return signOver(s.waiter(0).object(), "wrongTableSign"); }, 15));
  EXPECT_TRUE(s.waiter(0).isCarryingFood);
  EXPECT_EQ(signsOver(s.waiter(0).object()), 1);

  ASSERT_TRUE(s.run("tap table0"));
  ASSERT_TRUE(s.until([&] { return !s.waiter(0).isCarryingFood; }, 15));
  s.seconds(2.0);
  EXPECT_EQ(signsOver(s.waiter(0).object()), 0);
}

// A ready dish is told by more than the light's colour: its light carries the table's number
// with a tick and the dish waits on the counter over its number, for that table only and
// until a waiter takes it.
TEST(FloorSigns, ReadyDishCarriesItsTableNumber) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  DecorManager& decor = *s.level().decor;
  auto marked = [&](int t) {
    return decor.readyMarks[t]->activeInHierarchy() && decor.counterNumber[t]->activeInHierarchy();
  };
  auto unmarked = [&](int t) {
    return !decor.readyMarks[t]->activeInHierarchy() &&
           !decor.counterNumber[t]->activeInHierarchy();
  };
  for (int t = 0; t < 6; ++t) EXPECT_TRUE(unmarked(t)) << t;
  ASSERT_TRUE(s.seat(0, 4));
  s.seconds(5.0);
  EXPECT_TRUE(unmarked(4));  // still cooking: colour only
  ASSERT_TRUE(s.until([&] { return s.kitchen().ready(4); }, 30));
  EXPECT_TRUE(marked(4));
  EXPECT_EQ(decor.readyMarks[4]->child("readyNumber")->get<engine::SpriteRenderer>()->picture,
            "shop/table_num_5.svg");
  EXPECT_EQ(decor.counterNumber[4]->child("number")->get<engine::SpriteRenderer>()->picture,
            "shop/table_num_5.svg");
  for (int t : {0, 1, 2, 3, 5}) EXPECT_TRUE(unmarked(t)) << t;

  ASSERT_TRUE(s.pickUp(0));
  EXPECT_TRUE(unmarked(4));
}

// A tap that sends a waiter answers with its own sound instead of the click; a tap that
// sends nobody (no waiter selected) clicks.
TEST(FloorSigns, ATapThatSendsAWaiterSoundsUnlikeOneThatDoesNothing) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  auto* audio = s.session().recordedAudio();
  const auto count = [&](const char* sound) {
    int n = 0;
    for (const auto& call : audio->calls())
      n += call.what == "playEffect" && call.path.find(sound) != std::string::npos;
    return n;
  };
  struct Case {
    const char* script;
    int clicks, sends;
  };
  const Case cases[] = {
      {"tap table2\nwait 0.2", 1, 0},         // nobody selected: the tap does nothing
      {"key 1\ntap table2\nwait 0.2", 0, 1},  // a waiter sent to a table
      {"tap kitchen\nwait 0.2", 0, 1},        // and on to the kitchen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    audio->clearCalls();
    ASSERT_TRUE(s.run(c.script));
    EXPECT_EQ(count("click"), c.clicks);
    EXPECT_EQ(count("send"), c.sends);
  }
}
