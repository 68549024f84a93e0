// The figures' walking over a busy day: around the tables, the counter and the plants, never
// through them, at a walking pace.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/nav_grid.h"
#include "engine/physics.h"
#include "scenes/shop_layout.h"
#include "tests/shopday/shop_session.h"

namespace {
constexpr int kObstacleLayer = 6;
}  // namespace

TEST(Walking, NobodyWalksThroughFurnitureAndNobodyRuns) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  long checks = 0;
  float fastest = 0;
  for (int look = 0; look < 900 && !s.level().levelCompleted; ++look) {  // 90 s
    ASSERT_TRUE(s.steer());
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
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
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

// Every spot where a figure stands still lies on walkable floor, and every two of them are a
// personal distance apart: nobody's place is inside somebody else's.
TEST(Walking, StandingSpotsAreOnTheFloorAndApart) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  std::vector<std::pair<std::string, engine::Vec2>> spots;
  for (int p = 0; p < 8; ++p) {
    spots.emplace_back("waiter spot " + std::to_string(p),
                       s.place(p).waiterSpots[0]->worldPosition().xy());
    spots.emplace_back("second waiter spot " + std::to_string(p),
                       s.place(p).waiterSpots[1]->worldPosition().xy());
  }
  for (size_t k = 0; k < s.line().spots.size(); ++k) {
    const engine::Vec2 at = s.line().spots[k]->worldPosition().xy();
    spots.emplace_back("line spot " + std::to_string(k), at);
    spots.emplace_back("companion in line " + std::to_string(k),
                       at + shoplayout::followerInLineOffset.xy());
  }
  for (int t = 0; t < 6; ++t)
    for (int k = 0; k < 2; ++k)
      spots.emplace_back("table " + std::to_string(t) + " stand " + std::to_string(k),
                         s.table(t).standSpots[k]->worldPosition().xy());
  const engine::NavGrid* grid = engine::NavGrid::active();
  ASSERT_NE(grid, nullptr);
  for (const auto& [name, at] : spots) EXPECT_TRUE(grid->walkableAt(at)) << name;
  for (size_t a = 0; a < spots.size(); ++a)
    for (size_t b = a + 1; b < spots.size(); ++b)
      EXPECT_GE((spots[a].second - spots[b].second).length(), shoplayout::personalDistance)
          << spots[a].first << " and " << spots[b].first;
}

namespace {
// Where a figure's body shows on the floor: on its feet, or at the seat it sits on.
std::optional<engine::Vec2> bodyAt(const FigureAnimation& figure) {
  const auto* walking = figure.charGFX->get<engine::SpriteRenderer>();
  if (walking->enabled()) return figure.object().worldPosition().xy();
  if (const auto* customer = figure.object().get<Customer>())
    for (const engine::Object* seat : {customer->frontSeatPicture, customer->backSeatPicture})
      if (seat && seat->activeInHierarchy()) return seat->worldPosition().xy();
  return std::nullopt;
}
}  // namespace

// Over a busy day, every two figures (waiters, customers, companions, seated or on their feet)
// stay at least the personal distance apart, and the day still serves as many as before.
TEST(Walking, FiguresKeepTheirDistanceOverABusyDay) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  float closest = 1e9f;
  for (int look = 0; look < 1800 && !s.level().levelCompleted; ++look) {  // the whole day
    ASSERT_TRUE(s.steer());
    for (int f = 0; f < 6; ++f) {
      s.frames(1);
      std::vector<std::pair<const FigureAnimation*, engine::Vec2>> bodies;
      for (const auto* figure : engine::findObjectsOfType<FigureAnimation>())
        if (const auto at = bodyAt(*figure)) bodies.emplace_back(figure, *at);
      for (size_t a = 0; a < bodies.size(); ++a)
        for (size_t b = a + 1; b < bodies.size(); ++b) {
          const float d = (bodies[a].second - bodies[b].second).length();
          closest = std::min(closest, d);
          ASSERT_GE(d, shoplayout::personalDistance - 1e-3f)
              << bodies[a].first->object().name() << " at " << bodies[a].second.x << ", "
              << bodies[a].second.y << " and " << bodies[b].first->object().name() << " at "
              << bodies[b].second.x << ", " << bodies[b].second.y << ", " << s.level().clock.text()
              << " left";
        }
      for (const auto* agent : engine::findObjectsOfType<engine::PathAgent>())
        if (agent->waitingFor() > 3.0f) {
          const auto at = agent->object().worldPosition();
          ADD_FAILURE() << agent->object().name() << " waits at " << at.x << ", " << at.y << " for "
                        << agent->destination.x << ", " << agent->destination.y;
          return;
        }
    }
  }
  EXPECT_TRUE(s.level().levelCompleted);
  EXPECT_GE(s.level().numOfCustomersServed, 20);
  // The day was busy enough that figures met and had to make room.
  EXPECT_LT(closest, shoplayout::personalDistance + 0.05f);
}
