// The figures' walking over a busy day: around the tables, the counter and the plants, never
// through them, at a walking pace.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/autoplay_waiters.h"
#include "engine/physics.h"
#include "tests/shopday/shop_session.h"

namespace {
constexpr int kObstacleLayer = 6;

// Sends each idle waiter to its next place by key and tap, as an attentive player would.
void steer(ShopSession& s) {
  const FloorView view = lookAtFloor();
  for (int w = 0; w < 2; ++w)
    if (const auto place = nextTask(view, w))
      s.run("key " + std::to_string(w + 1) + "\ntap " + placeName(*place));
}
}  // namespace

TEST(Walking, NobodyWalksThroughFurnitureAndNobodyRuns) {
  ShopSession s;
  s.enterShop();
  s.startDay();
  long checks = 0;
  float fastest = 0;
  for (int look = 0; look < 900 && !s.level().levelCompleted; ++look) {  // 90 s
    steer(s);
    for (int f = 0; f < 6; ++f) {
      s.frames(1);
      for (auto* agent : engine::findObjectsOfType<engine::PathAgent>()) {
        const engine::Vec3 at = agent->object().worldPosition();
        for (const auto& hit : engine::overlapPointAll({at.x, at.y}))
          ASSERT_NE(hit.layer, kObstacleLayer)
              << agent->object().name() << " inside " << hit.object->name() << " at " << at.x
              << ", " << at.y;
        fastest = std::max(fastest, agent->velocity().length());
        ++checks;
      }
    }
  }
  EXPECT_GT(s.level().numOfCustomersServed, 5);
  EXPECT_GT(checks, 50'000);
  // Brisk for the waiters, never a sprint: under four cells a second.
  EXPECT_LT(fastest, 4.0f);
  EXPECT_GT(fastest, 2.0f);
}

// A walking waiter steps through its two walking pictures, front or back as it goes, and
// stands in its standing picture once it has arrived; carrying a dish it shows the tray.
TEST(Walking, WalkingCycleAndStandingPose) {
  ShopSession s;
  s.enterShop();
  s.startDay();
  auto& w = s.waiter(0);
  const auto* body = w.charAnimation()->charGFX->get<engine::SpriteRenderer>();
  ASSERT_TRUE(s.run("key 1\ntap-world 4.1 1.2"));  // down and left, the front view
  std::set<std::string> seen;
  for (int f = 0; f < 90; ++f) {
    s.frames(1);
    seen.insert(body->picture);
  }
  EXPECT_TRUE(seen.count("chars/me_front_walk1.svg")) << *seen.begin();
  EXPECT_TRUE(seen.count("chars/me_front_walk2.svg"));
  s.seconds(4.0);
  EXPECT_EQ(body->picture, "chars/me_front_stand.svg");

  ASSERT_TRUE(s.run("tap-world 3.6 3.3"));  // up and left, the back view
  seen.clear();
  for (int f = 0; f < 30; ++f) {
    s.frames(1);
    seen.insert(body->picture);
  }
  EXPECT_TRUE(seen.count("chars/me_back_walk1.svg") || seen.count("chars/me_back_walk2.svg"));
  s.seconds(3.0);
  EXPECT_EQ(body->picture, "chars/me_back_stand.svg");
}
