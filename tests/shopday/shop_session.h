#pragma once
// The scene session as the shop-day tests start it: a game in progress (the second day unless
// a test says otherwise), the day begun the way the work assignment's Start begins it.
#include "engine/animator.h"
#include "engine/path_agent.h"
#include "engine/sprite.h"
#include "engine/ui_label.h"
#include "screens/shop_hud.h"
#include "shopday/figure_animation.h"
#include "shopday/overlay_tile.h"
#include "tests/scene_session.h"

// Where a figure of a pair walks to, and how close it comes.
inline engine::Object* destinationOf(const Customer& figure) {
  return figure.object().get<engine::DestinationSetter>()->target;
}
inline float closeEnough(const Customer& figure) {
  return figure.object().get<engine::PathAgent>()->endReachedDistance;
}
// The figure's walking picture.
inline engine::SpriteRenderer& walkingPicture(const Customer& figure) {
  return *figure.object().get<FigureAnimation>()->charGFX->get<engine::SpriteRenderer>();
}

class ShopSession : public SceneSession {
 public:
  // `debug` gives the HUD its debug buttons (the tests use them to end a day at once).
  explicit ShopSession(const SavedGame& saved = secondDay(),
                       SessionBackend backend = SessionBackend::none, bool debug = true)
      : SceneSession({.debug = debug, .backend = backend, .seed = 7, .saved = saved}) {}

  // Main menu → Continue → the shop, until the work-assignment window is open.
  void enterShop() {
    ASSERT_TRUE(run("wait-for bContinue 5\ntap bContinue\nwait-for wInitWnd 10"));
  }
  void enterShopAsNewGame() { ASSERT_TRUE(newGameToAssignment()); }
  void startDay(const std::array<ePosition, 6>& positions = kDefaultPositions) {
    startDayDirectly(positions);
  }

  // Waiter `j` takes the front customer of the line and seats it at table `t`, by keys and taps.
  void seat(int j, int t) {
    const std::string key = "key " + std::to_string(j + 1) + "\n";
    ASSERT_TRUE(until([&] { return !line().empty(); }, 10));
    ASSERT_TRUE(run(key + "tap waitLine"));
    ASSERT_TRUE(until([&] { return waiter(j).isBringingCustomerToTable; }, 15));
    ASSERT_TRUE(run(key + "tap table" + std::to_string(t)));
    ASSERT_TRUE(until([&] { return table(t).taken(); }, 15));
  }
  // Waiter `j` is sent to the kitchen and comes away with a dish.
  void pickUp(int j) {
    ASSERT_TRUE(run("key " + std::to_string(j + 1) + "\ntap kitchen"));
    ASSERT_TRUE(until([&] { return waiter(j).isCarryingFood; }, 15));
  }
  // Table `t`'s dish is cooked, and waiter `j` fetches it.
  void fetchDish(int j, int t) {
    ASSERT_TRUE(until([&] { return kitchen().ready(t); }, 30));
    pickUp(j);
  }
};
