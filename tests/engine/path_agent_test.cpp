#include "engine/path_agent.h"

#include <gtest/gtest.h>

#include "engine/nav_grid.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "probe.h"
#include "walled_floor.h"

using namespace engine;
using enginetest::frames;

namespace {

// A waiter on the walled floor of the grid tests, following a marker.
struct PathAgentTest : ::testing::Test {
  Runtime rt;
  NavGrid* grid = &enginetest::buildWalledFloor();
  Object& waiter = createObject("waiter");
  Object& marker = createObject("waiterTargetPos0");
  PathAgent* agent = nullptr;
  PathAgentTest() {
    waiter.position = {1, 1, 0};
    agent = &waiter.add<PathAgent>();
    agent->speed = 4;
    agent->endReachedDistance = 0.2f;
    waiter.add<DestinationSetter>().target = &marker;
  }
};

TEST_F(PathAgentTest, WalksAroundTheWallToAMovingTargetAndStopsWithinItsDistance) {
  marker.position = {8, 1, 0};
  bool everInWall = false;
  int frame = 0;
  for (; frame < 600 && !agent->reachedEndOfPath(); ++frame) {
    if (frame == 60) marker.position = {8, 3, 0};  // the target moves while the agent walks
    frames(rt, 1);
    everInWall = everInWall || !grid->walkableAt(waiter.worldPosition().xy());
  }
  EXPECT_TRUE(agent->reachedEndOfPath());
  EXPECT_FALSE(everInWall);
  float d = (waiter.worldPosition() - marker.worldPosition()).length();
  EXPECT_LE(d, agent->endReachedDistance + 1e-3f);
  EXPECT_GT(d, agent->endReachedDistance - 0.05f);  // it stops at the distance, not on the marker
  frames(rt, 1);
  EXPECT_EQ(agent->velocity(), (Vec3{}));
  EXPECT_TRUE(agent->reachedEndOfPath());

  // Moving the target again lowers the flag until the new end is reached.
  marker.position = {8, 0.5f, 0};
  frames(rt, 1);
  EXPECT_FALSE(agent->reachedEndOfPath());
  EXPECT_LT(agent->velocity().y, 0);
  EXPECT_NEAR(agent->velocity().length(), agent->speed, 1e-3f);
}

TEST_F(PathAgentTest, AnUnreachableTargetLeadsToTheClosestPointNeverIntoTheWall) {
  marker.position = {4.5f, 1, 0};  // inside the wall
  for (int i = 0; i < 300; ++i) {
    frames(rt, 1);
    ASSERT_TRUE(grid->walkableAt(waiter.worldPosition().xy())) << i;
  }
  EXPECT_TRUE(agent->reachedEndOfPath());
  EXPECT_LT(waiter.worldPosition().x, 4);
  EXPECT_GT(waiter.worldPosition().x, 3.2f);
  EXPECT_EQ(agent->velocity(), (Vec3{}));
}

}  // namespace
