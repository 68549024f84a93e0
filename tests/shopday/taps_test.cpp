// The player's taps and keys on the shop floor: what a tap sends the selected waiter to, what
// it refuses, what it leaves alone, and presses that belong to the HUD.
#include <gtest/gtest.h>

#include <string>

#include "engine/nav_grid.h"
#include "engine/sprite.h"
#include "engine/ui_rect.h"
#include "shopday/overlay_tile.h"
#include "state/texts.h"
#include "tests/shopday/shop_session.h"

namespace {
engine::Vec3 targetOf(ShopSession& s, int j) {
  return s.player().waiterTargetPos[j]->worldPosition();
}

bool anyHitLog() {
  for (const auto& l : engine::logLines())
    if (l.rfind("hit layer: ", 0) == 0 || l.rfind("layer num: ", 0) == 0) return true;
  return false;
}

std::vector<OverlayTile*> highlighted(ShopSession& s) {
  return s.findAll<OverlayTile>([](OverlayTile& t) {
    return t.object().getInChildren<engine::SpriteRenderer>()->color.a > 0.5f;
  });
}
}  // namespace

// Keys 1 and 2 select a waiter; both in one frame leave waiter 2 selected.
TEST(Taps, KeysSelectAWaiter) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  EXPECT_EQ(s.player().activeWaiterIdx, -1);
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.run("key 2"));
  EXPECT_EQ(s.player().activeWaiterIdx, 1);
  EXPECT_TRUE(s.waiter(1).activeIndicator->activeSelf());
  EXPECT_FALSE(s.waiter(0).activeIndicator->activeSelf());
  ASSERT_TRUE(s.run("key 1"));
  EXPECT_EQ(s.player().activeWaiterIdx, 0);
  ASSERT_TRUE(s.run("hold 1\nhold 2\nwait 0.05\nrelease 1\nrelease 2"));
  EXPECT_EQ(s.player().activeWaiterIdx, 1);
}

// Where a tap lands decides what the selected waiter does.
TEST(Taps, WhatATapSendsTheWaiterTo) {
  struct Case {
    const char* name;
    engine::Vec2 at;  // world point tapped
    bool moves;       // the target marker moves
    engine::Vec3 to;  // where to, when it moves
    PlaceId task;     // the task afterwards
    const char* log;  // a line the tap logs, or ""
  };
  ShopSession s;
  const auto& spot = [&s](int place) { return s.place(place).waiterSpots[0]->worldPosition(); };
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.run("key 1"));
  const Case cases[] = {
      {"floor tile", {4.1f, 1.2f}, true, {4.5f, 1.5f, 0}, PlaceId::none, "layer num: 9"},
      {"table over the floor", {8.0f, 2.9f}, true, spot(2), PlaceId::table1, "layer num: 7"},
      {"waiting line", {4.0f, 4.3f}, true, spot(0), PlaceId::waitLine, "layer num: 7"},
      {"kitchen", {12.5f, 5.2f}, true, spot(7), PlaceId::kitchen, "layer num: 7"},
      {"counter, in front of the kitchen",
       {11.5f, 4.5f},
       true,
       spot(7),
       PlaceId::kitchen,
       "layer num: 7"},
      {"wall above the floor", {4.0f, 6.5f}, false, {}, PlaceId::kitchen, ""},
      {"plant over the floor", {15.5f, 3.35f}, false, {}, PlaceId::kitchen, "hit obstacle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vec3 before = targetOf(s, 0);
    engine::clearLog();
    ASSERT_TRUE(s.run("tap-world " + std::to_string(c.at.x) + " " + std::to_string(c.at.y)));
    const engine::Vec3 after = targetOf(s, 0);
    if (c.moves) {
      EXPECT_LT((after - c.to).length(), 1e-4f);
    } else {
      EXPECT_EQ(after, before);
    }
    EXPECT_EQ(s.player().taskObj[0], c.task);
    if (*c.log) {
      EXPECT_TRUE(s.logged(c.log));
    } else {
      EXPECT_FALSE(anyHitLog());
    }
    EXPECT_EQ(targetOf(s, 1), s.waiter(1).target->worldPosition());
  }
}

// Presses that are not floor taps: no waiter selected, or the press lands on a HUD widget.
// Nothing moves and nothing is logged.
TEST(Taps, PressesThatAreNotFloorTaps) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  const engine::Vec3 start0 = targetOf(s, 0), start1 = targetOf(s, 1);

  engine::clearLog();
  ASSERT_TRUE(s.run("tap-world 4.1 1.2\ntap table1\ntap waitLine"));
  EXPECT_EQ(targetOf(s, 0), start0);
  EXPECT_EQ(targetOf(s, 1), start1);
  EXPECT_FALSE(anyHitLog());
  EXPECT_TRUE(highlighted(s).empty());

  // The waiter tabs lie over the floor: pressing one selects its waiter and sends nobody.
  ASSERT_TRUE(s.run("key 1"));
  engine::clearLog();
  ASSERT_TRUE(s.run("tap waiterTabs1"));
  EXPECT_EQ(s.player().activeWaiterIdx, 1);
  ASSERT_TRUE(s.run("tap waiterTabs0"));
  EXPECT_EQ(s.player().activeWaiterIdx, 0);
  EXPECT_EQ(targetOf(s, 0), start0);
  EXPECT_EQ(targetOf(s, 1), start1);
  EXPECT_FALSE(anyHitLog());

  // The debug button over the kitchen adds a customer and does not send the waiter there.
  ASSERT_TRUE(s.run("tap bAddCustomer"));
  EXPECT_EQ(s.level().numOfCustomersServed, 1);
  EXPECT_EQ(targetOf(s, 0), start0);
  EXPECT_EQ(s.player().taskObj[0], PlaceId::none);
  EXPECT_FALSE(anyHitLog());
}

// The tapped tile is highlighted until the next press anywhere.
TEST(Taps, OnlyTheLastTappedTileIsHighlighted) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.run("key 1\ntap-world 4.1 1.2"));
  auto lit = highlighted(s);
  ASSERT_EQ(lit.size(), 1u);
  EXPECT_EQ(lit[0]->object().worldPosition(), (engine::Vec3{4.5f, 1.5f, 0}));

  ASSERT_TRUE(s.run("tap-world 10.0 1.5"));
  lit = highlighted(s);
  ASSERT_EQ(lit.size(), 1u);
  EXPECT_EQ(lit[0]->object().worldPosition(), (engine::Vec3{10.5f, 1.5f, 0}));

  for (const char* press : {"tap table4", "tap-world 8 6.5", "tap waiterTabs1"}) {
    ASSERT_TRUE(s.run("key 1\ntap-world 4.1 1.2"));
    ASSERT_EQ(highlighted(s).size(), 1u);
    ASSERT_TRUE(s.run(press));
    EXPECT_TRUE(highlighted(s).empty()) << press;
  }
}

// A tile whose centre no figure can stand on: the waiter walks to the closest point it can
// reach and stands there, not walking on the spot.
TEST(Taps, UnreachableTileLeavesTheWaiterAsCloseAsItCanGet) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  const engine::Vec3 cellCentre{0.5f, 3.5f, 0};  // under the potted plant by the door
  ASSERT_FALSE(engine::NavGrid::active()->walkableAt({cellCentre.x, cellCentre.y}));
  ASSERT_TRUE(s.run("key 1\ntap-world 0.08 3.08"));
  ASSERT_EQ(targetOf(s, 0), cellCentre);
  s.seconds(8.0);
  auto& w = s.waiter(0);
  EXPECT_LT((w.object().worldPosition() - cellCentre).length(), 0.8f);
  EXPECT_LT(w.object().get<engine::PathAgent>()->velocity().length(), 1e-4f);
  EXPECT_FALSE(w.charAnimation()->charAnimator->getBool("isMoving"));
  // Sent on from there, it walks again.
  ASSERT_TRUE(s.run("tap-world 4.1 1.2"));
  s.seconds(0.2);
  EXPECT_TRUE(w.charAnimation()->charAnimator->getBool("isMoving"));
  EXPECT_GT(w.object().get<engine::PathAgent>()->velocity().length(), 1.0f);
}

// No keys and no taps before the day runs or once it has ended.
TEST(Taps, NothingBeforeTheDayOrAfterIt) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.run("key 1"));
  EXPECT_EQ(s.player().activeWaiterIdx, -1);
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.run("key 1\ntap bComplete"));
  const engine::Vec3 before = targetOf(s, 0);
  engine::clearLog();
  ASSERT_TRUE(s.run("key 2\ntap-world 4.1 1.2"));
  EXPECT_EQ(s.player().activeWaiterIdx, 0);
  EXPECT_EQ(targetOf(s, 0), before);
  EXPECT_FALSE(anyHitLog());
}

// A tap on the floor before any waiter is picked says how to pick one: the line over the cards
// shows a moment while the cards pulse; once a waiter is picked the floor takes the taps.
TEST(Taps, TheFloorTappedBeforeAWaiterIsPickedAsksForOne) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  engine::Object& hint = *s.hud().pickAWaiterHint;
  const auto cardScale = [&] { return s.hud().waiterTabs[0]->scale.x; };
  EXPECT_FALSE(SceneSession::shown(&hint));

  ASSERT_TRUE(s.run("tap-world 8 2"));
  EXPECT_TRUE(SceneSession::shown(&hint));
  EXPECT_EQ(SceneSession::text("pickAWaiter/text"),
            texts::format("hud.pickAWaiter", {{"first", "1"}, {"second", "2"}}));
  EXPECT_TRUE(s.until([&] { return cardScale() > 1.05f; }, 0.6));
  ASSERT_TRUE(s.until([&] { return !SceneSession::shown(&hint); }, 3));
  EXPECT_EQ(cardScale(), 1.0f);

  ASSERT_TRUE(s.run("key 1\ntap-world 8 2\nwait 0.15"));
  EXPECT_FALSE(SceneSession::shown(&hint));
}
