#include "engine/path_agent.h"

#include <gtest/gtest.h>

#include "engine/nav_grid.h"
#include "engine/object.h"
#include "engine/personal_space.h"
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

// Two walkers with a room each, and the closest they came over a walk of at most 10 s.
struct TwoWalkers : PathAgentTest {
  Object& other = createObject("customer");
  Object& otherMarker = createObject("customerTarget");
  PathAgent* otherAgent = nullptr;
  float closest = 1e9f;
  TwoWalkers() {
    waiter.add<PersonalSpace>().radius = 0.2f;
    otherAgent = &other.add<PathAgent>();
    otherAgent->speed = 3;
    otherAgent->endReachedDistance = 0.1f;
    other.add<DestinationSetter>().target = &otherMarker;
    other.add<PersonalSpace>().radius = 0.2f;
  }
  // Fails at the first frame either walker stands off the walkable floor.
  [[nodiscard]] testing::AssertionResult walk() {
    for (int f = 0; f < 600 && !(agent->reachedEndOfPath() && otherAgent->reachedEndOfPath());
         ++f) {
      frames(rt, 1);
      closest = std::min(closest, (waiter.worldPosition() - other.worldPosition()).length());
      for (const Object* o : {&waiter, &other})
        if (!grid->walkableAt(o->worldPosition().xy()))
          return testing::AssertionFailure() << o->name() << " off the floor at frame " << f;
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(TwoWalkers, HeadOnTheyPassSideBySide) {
  waiter.position = {0.5f, 2, 0};
  marker.position = {3.5f, 2, 0};
  other.position = {3.5f, 2.05f, 0};
  otherMarker.position = {0.5f, 2, 0};
  ASSERT_TRUE(walk());
  EXPECT_TRUE(agent->reachedEndOfPath());
  EXPECT_TRUE(otherAgent->reachedEndOfPath());
  EXPECT_GE(closest, 0.4f - 1e-4f);
  EXPECT_LT(closest, 0.45f);  // they did meet
}

TEST_F(TwoWalkers, OneStandingInTheGapStepsAsideAndGoesBack) {
  // The only way to the right half is the gap above the wall; the other stands in it.
  other.position = {4.5f, 5.5f, 0};
  otherMarker.position = other.position;
  frames(rt, 5);
  marker.position = {8, 1, 0};
  ASSERT_TRUE(walk());
  EXPECT_TRUE(agent->reachedEndOfPath());
  EXPECT_GE(closest, 0.4f - 1e-4f);
  for (int f = 0; f < 300; ++f) frames(rt, 1);
  EXPECT_LT((other.worldPosition() - otherMarker.worldPosition()).length(), 0.15f);
}

TEST_F(TwoWalkers, ABodyThatCannotMoveIsWaitedForAtItsRoom) {
  // A seated figure: a room without an agent, in the gap.
  Object& seated = createObject("sitBackGFX");
  seated.position = {4.5f, 5.5f, 0};
  auto& room = seated.add<PersonalSpace>();
  other.setActive(false);
  marker.position = {8, 1, 0};
  for (int f = 0; f < 300; ++f) {
    frames(rt, 1);
    ASSERT_GE((waiter.worldPosition() - seated.worldPosition()).length(), 0.4f - 1e-4f) << f;
  }
  EXPECT_FALSE(agent->reachedEndOfPath());
  EXPECT_GT(agent->waitingFor(), 1.0f);
  EXPECT_EQ(agent->velocity(), (Vec3{}));

  room.setEnabled(false);  // it got up and left
  for (int f = 0; f < 600 && !agent->reachedEndOfPath(); ++f) frames(rt, 1);
  EXPECT_TRUE(agent->reachedEndOfPath());
  EXPECT_EQ(agent->waitingFor(), 0);
}

}  // namespace
