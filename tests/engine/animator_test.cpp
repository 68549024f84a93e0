#include "engine/animator.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "probe.h"

using namespace engine;
using enginetest::frames;

namespace {

// The shop window: a car drives across while "isRedCar" holds, and ends its clip by calling
// an operation that clears the parameter.
struct AnimatorTest : ::testing::Test {
  Runtime rt;
  Object& window = createObject("window");
  Object& car = createObject("redCar", &window);
  SpriteRenderer& carSprite = car.add<SpriteRenderer>();
  Animator& anim = window.add<Animator>();
  int ends = 0;
  AnimatorTest() {
    AnimationClip drive{"drive", 1.0f, false, {}, {{1.0f, "SetRedCarFalse"}}};
    AnimTrack move{"redCar", AnimProperty::position, {{0, {0, 0, 0}}, {1, {10, 0, 0}}}, {}, {}};
    AnimTrack fade{
        "redCar", AnimProperty::alpha, {}, {{0, {1, 1, 1, 0}}, {0.5f, {1, 1, 1, 1}}}, {}};
    AnimTrack show{"redCar", AnimProperty::active, {{0, {1, 0, 0}}}, {}, {}};
    drive.tracks = {move, fade, show};
    AnimationClip idle{"idle",
                       1.0f,
                       true,
                       {AnimTrack{"redCar", AnimProperty::active, {{0, {0, 0, 0}}}, {}, {}}},
                       {}};
    anim.states = {{"redCar", {{"isRedCar", true}}, drive}, {"idle", {}, idle}};
    struct Decor : Behaviour {
      Animator* anim;
      int* ends;
      void awake() override {
        publish("SetRedCarFalse", [this] {
          ++*ends;
          anim->setBool("isRedCar", false);
        });
      }
    };
    auto& d = window.add<Decor>();
    d.anim = &anim;
    d.ends = &ends;
  }
};

TEST_F(AnimatorTest, TheFirstMatchingStatePlaysAndItsEndEventCallsByName) {
  frames(rt, 1);
  EXPECT_EQ(anim.currentState(), "idle");
  EXPECT_FALSE(car.activeSelf());
  // The switch is picked up by the next animation step, which already plays that frame's
  // time, as enabling an animator does: after k frames the clip stands at k / 60 s.
  anim.setBool("isRedCar", true);
  frames(rt, 20);
  EXPECT_EQ(anim.currentState(), "redCar");
  EXPECT_TRUE(car.activeSelf());
  EXPECT_NEAR(anim.stateTime(), 20.0f / 60, 1e-4);
  EXPECT_NEAR(car.position.x, 20.0f / 60 * 10, 1e-3);
  EXPECT_NEAR(carSprite.color.a, (20.0f / 60) / 0.5f, 1e-3);
  frames(rt, 39);
  EXPECT_EQ(ends, 0);
  frames(rt, 1);  // frame 60: exactly 1 s of clip time, its end
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(car.position.x, 10, 1e-4);
  EXPECT_EQ(anim.currentState(), "redCar");  // the cleared parameter is read on the next step
  frames(rt, 2);
  EXPECT_EQ(anim.currentState(), "idle");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(car.activeSelf());
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStillAndEnablingRestartsIt) {
  anim.setBool("isRedCar", true);
  frames(rt, 20);
  anim.setEnabled(false);
  float x = car.position.x;
  frames(rt, 20);
  EXPECT_EQ(car.position.x, x);
  anim.setEnabled(true);
  frames(rt, 1);
  EXPECT_NEAR(car.position.x, 10.0f / 60, 1e-4);
}

TEST_F(AnimatorTest, AParameterByPlaceIsTheParameterByName) {
  const int red = anim.paramIndex("isRedCar");  // made, reading false: the pick stays
  EXPECT_FALSE(anim.getBool(red));
  frames(rt, 1);
  EXPECT_EQ(anim.currentState(), "idle");
  anim.setBool(red, true);
  EXPECT_TRUE(anim.getBool("isRedCar"));
  EXPECT_EQ(anim.paramIndex("isRedCar"), red);
  frames(rt, 1);
  EXPECT_EQ(anim.currentState(), "redCar");
  anim.setBool("isRedCar", false);
  EXPECT_FALSE(anim.getBool(red));
}

TEST_F(AnimatorTest, AStillLoopingClipKeepsItsTimeWithinOneLap) {
  frames(rt, 150);  // idle holds the car hidden all through: only its time moves
  EXPECT_EQ(anim.currentState(), "idle");
  EXPECT_NEAR(anim.stateTime(), 0.5f, 1e-3);
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsEveryLap) {
  int laps = 0;
  struct Counter : Behaviour {
    int* laps;
    void awake() override {
      publish("Lap", [this] { ++*laps; });
    }
  };
  window.add<Counter>().laps = &laps;
  anim.states[1].clip.events = {{0.5f, "Lap"}};
  frames(rt, 60 * 3);
  EXPECT_EQ(laps, 3);
}

}  // namespace

namespace {

// A figure whose body picture the walking clip steps through; the body is swapped for a new
// one while the clip plays, as a template rebuilt under the same name would be.
TEST(AnimatorTargets, ATrackFollowsItsTargetWhenTheObjectUnderThatNameIsReplaced) {
  Runtime rt;
  Object& figure = createObject("waiter");
  Object* body = &createObject("charGFX", &figure);
  body->add<SpriteRenderer>();
  auto& anim = figure.add<Animator>();
  AnimationClip walk{"walk", 1.0f, true, {}, {}};
  walk.tracks.push_back(
      {"charGFX", AnimProperty::picture, {}, {}, {{0, "walk1.svg"}, {0.5f, "walk2.svg"}}});
  anim.states = {{"walk", {}, walk}};
  frames(rt, 10);
  EXPECT_EQ(body->get<SpriteRenderer>()->picture, "walk1.svg");

  body->remove();
  frames(rt, 1);
  body = &createObject("charGFX", &figure);
  auto& fresh = body->add<SpriteRenderer>();
  frames(rt, 30);  // past half a second
  EXPECT_EQ(fresh.picture, "walk2.svg");

  // A picture added to the target later is driven from then on as well.
  Object& shadow = createObject("shadow", &figure);
  AnimationClip pulse{"pulse", 1.0f, true, {}, {}};
  pulse.tracks.push_back({"shadow", AnimProperty::picture, {}, {}, {{0, "shadow.svg"}}});
  anim.states = {{"pulse", {}, pulse}};
  frames(rt, 2);
  auto& late = shadow.add<SpriteRenderer>();
  frames(rt, 2);
  EXPECT_EQ(late.picture, "shadow.svg");

  // States set anew with the tree unchanged: going back to a state drives its new target.
  auto& bodySprite = *body->get<SpriteRenderer>();
  pulse.tracks[0].pictures = {{0, "pulse.svg"}};
  AnimationClip stand{"stand", 1.0f, true, {}, {}};
  stand.tracks.push_back({"shadow", AnimProperty::picture, {}, {}, {{0, "stand.svg"}}});
  anim.states = {{"pulse", {{"isStanding", false}}, pulse}, {"stand", {}, stand}};
  anim.setBool("isStanding", true);
  frames(rt, 2);
  EXPECT_EQ(late.picture, "stand.svg");
  anim.states[0].clip.tracks[0].target = "charGFX";
  anim.setBool("isStanding", false);
  frames(rt, 2);
  EXPECT_EQ(bodySprite.picture, "pulse.svg");
}

}  // namespace
