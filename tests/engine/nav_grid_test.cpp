#include "engine/nav_grid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object.h"
#include "engine/personal_space.h"
#include "engine/runtime.h"
#include "walled_floor.h"

using namespace engine;

namespace {

struct NavGridTest : ::testing::Test {
  Runtime rt;
  NavGrid* grid = &enginetest::buildWalledFloor();
  // Distance from `p` to the nearest walkable node centre (all of them are connected here).
  float nearestWalkable(Vec2 p) {
    float best = 1e9f;
    for (int r = 0; r < grid->rows(); ++r)
      for (int c = 0; c < grid->columns(); ++c)
        if (grid->walkableAt(grid->nodeCenter(c, r)))
          best = std::min(best, (grid->nodeCenter(c, r) - p).length());
    return best;
  }
  // Every leg of a path from `from` stays on walkable nodes.
  void expectWalkable(Vec2 from, const std::vector<Vec2>& path) {
    Vec2 a = from;
    for (Vec2 b : path) {
      EXPECT_TRUE(grid->lineOfSight(a, b)) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
      a = b;
    }
  }
};

TEST_F(NavGridTest, PathsGoAroundObstaclesAndEndAtTheDestination) {
  struct Case {
    Vec2 from, to;
    bool throughGap;
  };
  for (const Case& c : {Case{{1, 1}, {8, 1}, true}, Case{{8.2f, 0.7f}, {1.3f, 4.1f}, true},
                        Case{{1, 1}, {3, 4}, false}}) {
    auto path = grid->findPath(c.from, c.to);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), c.to);
    expectWalkable(c.from, path);
    bool high = false;
    for (Vec2 p : path) high = high || p.y > 5;
    EXPECT_EQ(high, c.throughGap);
    if (!c.throughGap) {
      EXPECT_EQ(path.size(), 1u);  // a straight line after smoothing
    }
  }
}

TEST_F(NavGridTest, AnUnreachableDestinationGivesThePathToTheClosestReachablePoint) {
  // Inside the wall, and outside the floor.
  for (Vec2 to : {Vec2{4.5f, 1}, Vec2{12, 1}}) {
    auto path = grid->findPath({1, 1}, to);
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(grid->walkableAt(path.back()));
    EXPECT_FLOAT_EQ((path.back() - to).length(), nearestWalkable(to)) << to.x;
    expectWalkable({1, 1}, path);
  }
}

TEST_F(NavGridTest, AStartInsideAWallLeavesByTheNearestWalkableNode) {
  auto path = grid->findPath({4.4f, 1}, {8, 1});
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(grid->walkableAt(path.front()));
  EXPECT_FLOAT_EQ((path.front() - Vec2{4.4f, 1}).length(), nearestWalkable({4.4f, 1}));
  expectWalkable(path.front(), {path.begin() + 1, path.end()});
}

TEST_F(NavGridTest, DiagonalStepsDoNotCutCorners) {
  NavGrid& g = createObject("small").add<NavGrid>();
  g.width = g.height = 3;
  g.nodesPerUnit = 1;
  // Blocked: (1, 0) and (0, 1); a diagonal from (0, 0) to (1, 1) would squeeze between them.
  g.build(
      [](Vec2 p) { return !((p.x > 1 && p.x < 2 && p.y < 1) || (p.x < 1 && p.y > 1 && p.y < 2)); });
  // The corner node is cut off: the closest reachable point is where it stands.
  for (Vec2 p : g.findPath({0.5f, 0.5f}, {1.5f, 1.5f})) EXPECT_EQ(p, (Vec2{0.5f, 0.5f}));
  // Opening one side makes the detour through it.
  g.build([](Vec2 p) { return !(p.x > 1 && p.x < 2 && p.y < 1); });
  auto path = g.findPath({0.5f, 0.5f}, {1.5f, 1.5f});
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), (Vec2{1.5f, 1.5f}));
  EXPECT_TRUE(g.lineOfSight({0.5f, 0.5f}, path.front()));
}

}  // namespace

namespace {
// The agents' grid is the first made that is shown and enabled; a grid removed is never given.
TEST(NavGridActive, TheFirstShownAndEnabledGridInTheOrderMade) {
  Runtime rt;
  EXPECT_EQ(NavGrid::active(), nullptr);
  Object& first = createObject("first");
  NavGrid& a = first.add<NavGrid>();
  NavGrid& b = createObject("second").add<NavGrid>();
  EXPECT_EQ(NavGrid::active(), &a);
  first.setActive(false);
  EXPECT_EQ(NavGrid::active(), &b);
  first.setActive(true);
  a.setEnabled(false);
  EXPECT_EQ(NavGrid::active(), &b);
  b.object().remove();
  rt.frame();
  EXPECT_EQ(NavGrid::active(), nullptr);
}

// Grids and bodies belong to their runtime: a second one sees none of the first one's.
TEST(NavGridActive, ARuntimeSeesOnlyItsOwnGridsAndBodies) {
  Runtime first;
  NavGrid& grid = createObject("grid").add<NavGrid>();
  createObject("body").add<PersonalSpace>().radius = 1;
  EXPECT_FALSE(PersonalSpace::roomFree({0, 0}, 0.5f, nullptr));
  {
    Runtime second;
    EXPECT_EQ(NavGrid::active(), nullptr);
    EXPECT_TRUE(PersonalSpace::shown().empty());
    EXPECT_TRUE(PersonalSpace::roomFree({0, 0}, 0.5f, nullptr));
  }
  first.step(Runtime::fixedStep);
  EXPECT_EQ(NavGrid::active(), &grid);
  EXPECT_EQ(PersonalSpace::shown().size(), 1u);
}
}  // namespace
