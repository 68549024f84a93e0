#pragma once
// The scene session as the shop-day tests start it: a game in progress (the second day unless
// a test says otherwise), the day begun the way the work assignment's Start begins it.
#include <filesystem>
#include <string_view>

#include "app/autoplay_waiters.h"
#include "engine/animator.h"
#include "engine/path_agent.h"
#include "engine/sprite.h"
#include "engine/ui_label.h"
#include "screens/shop_hud.h"
#include "shopday/figure_animation.h"
#include "shopday/overlay_tile.h"
#include "tests/scene_session.h"

// Times the effect `sound` (its file's name: "closing", "tick") was played since the recorded
// calls were last cleared; by name, not by a part of the path, which may hold any word.
inline int effectsPlayed(SceneSession& s, std::string_view sound) {
  int n = 0;
  for (const auto& call : s.session().recordedAudio()->calls())
    n += call.what == "playEffect" && std::filesystem::path(call.path).stem() == sound;
  return n;
}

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
  [[nodiscard]] testing::AssertionResult enterShop() {
    return run("wait-for bContinue 5\ntap bContinue\nwait-for wInitWnd 10");
  }
  [[nodiscard]] testing::AssertionResult enterShopAsNewGame() { return newGameToAssignment(); }
  [[nodiscard]] testing::AssertionResult startDay(
      const std::array<WorkPosition, 6>& positions = kDefaultPositions) {
    return startDayDirectly(positions);
  }

  // Waiter `j` takes the front customer of the line and seats it at table `t`, by keys and taps.
  [[nodiscard]] testing::AssertionResult seat(int j, int t) {
    const std::string key = "key " + std::to_string(j + 1) + "\n";
    const std::string who = "waiter " + std::to_string(j) + " ";
    const std::string table = "table" + std::to_string(t);
    if (auto r = inShop(); !r) return r;
    if (auto r = until([&] { return !line().empty(); }, 10, "customer in the line"); !r) return r;
    if (auto r = run(key + "tap waitLine"); !r) return r;
    if (auto r = until([&] { return waiter(j).isBringingCustomerToTable; }, 15,
                       who + "leading a customer");
        !r)
      return r;
    if (auto r = run(key + "tap " + table); !r) return r;
    return until([&] { return this->table(t).taken(); }, 15, table + " taken");
  }
  // Sends each idle waiter to its next place by key and tap, as an attentive player would.
  [[nodiscard]] testing::AssertionResult steer() {
    const FloorView view = lookAtFloor(level());
    for (int w = 0; w < 2; ++w) {
      const auto place = nextTask(view, w);
      if (!place) continue;
      if (auto r = run("key " + std::to_string(w + 1) + "\ntap " + placeName(*place)); !r) return r;
    }
    return testing::AssertionSuccess();
  }
  // Waiter `j` is sent to the kitchen and comes away with a dish.
  [[nodiscard]] testing::AssertionResult pickUp(int j) {
    if (auto r = inShop(); !r) return r;
    if (auto r = run("key " + std::to_string(j + 1) + "\ntap kitchen"); !r) return r;
    return until([&] { return waiter(j).isCarryingFood; }, 15,
                 "dish carried by waiter " + std::to_string(j));
  }
  // Table `t`'s dish is cooked, and waiter `j` fetches it.
  [[nodiscard]] testing::AssertionResult fetchDish(int j, int t) {
    if (auto r = inShop(); !r) return r;
    if (auto r = until([&] { return kitchen().ready(t); }, 30,
                       "dish ready for table" + std::to_string(t));
        !r)
      return r;
    return pickUp(j);
  }
};
