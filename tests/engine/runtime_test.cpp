/*
 * Steps a Runtime frame by frame and checks the order of a frame's phases, the time it counts, how
 * long input lasts and what the time scale governs. Small behaviours record traces or counters
 * from their hooks and routines, and the tests compare these after a known number of frames. Each
 * test makes its Runtime before its first object. The exact counts rest on frames of 1/60 s.
 */
#include "engine/runtime.h"

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/nav_grid.h"
#include "engine/object.h"
#include "engine/path_agent.h"
#include "engine/ui_button.h"
#include "engine/ui_rect.h"
#include "probe.h"

using namespace engine;
using enginetest::frames;
using enginetest::Trace;

namespace {

// Writes every phase of a frame it takes part in.
class Phases : public Behaviour {
 public:
  explicit Phases(Trace& t) : trace(t) {}
  Trace& trace;
  Task routine() {
    while (true) {
      // Waiting before the push keeps "routine" out of the frame that starts it.
      co_await nextFrame();
      trace.push_back("routine");
    }
  }

 protected:
  void start() override {
    trace.push_back("start");
    startRoutine(routine());
  }
  void update() override { trace.push_back("update"); }
  void lateUpdate() override { trace.push_back("late"); }
  void advance(float) override { trace.push_back("advance"); }
};

TEST(Runtime, OneFrameRunsItsPhasesInOrder) {
  Trace trace;
  Runtime rt;
  Object& o = createObject("o");
  o.add<Phases>(trace);
  rt.setInputHook([&](InputState&) { trace.push_back("input"); });
  frames(rt, 2);
  // The first frame has "start" but no "routine", because the wait only began there. In the second
  // frame the routine resumes between update and lateUpdate, and start does not run again.
  EXPECT_EQ(trace, (Trace{"input", "start", "update", "late", "advance", "input", "update",
                          "routine", "late", "advance"}));
}

TEST(Runtime, HeadlessFramesAreOneSixtiethAndRealFramesAreClamped) {
  Runtime rt;
  rt.frame();
  EXPECT_FLOAT_EQ(engine::time().deltaTime(), 1.0f / 60);
  // Without a second argument the longest step is 0.1 s, so 0.5 counts as 0.1; a negative step
  // counts as 0.
  rt.step(0.5);
  EXPECT_FLOAT_EQ(engine::time().unscaledDeltaTime(), 0.1f);
  rt.step(-1);
  EXPECT_FLOAT_EQ(engine::time().unscaledDeltaTime(), 0.0f);
  // A caller that steps seldom on purpose (a resting page) counts its whole gap, up to its own
  // longest step.
  rt.step(0.3, 0.5);
  EXPECT_FLOAT_EQ(engine::time().unscaledDeltaTime(), 0.3f);
  rt.step(2, 0.5);
  EXPECT_FLOAT_EQ(engine::time().unscaledDeltaTime(), 0.5f);
  // One frame() and four step() calls; the step clamped to zero time still counts as a frame.
  EXPECT_EQ(engine::time().frameCount(), 5);
}

TEST(Runtime, InputWrittenBetweenFramesIsSeenByTheNextFrameOnly) {
  Runtime rt;
  struct Reader : Behaviour {
    std::vector<bool> pressed, held;
    void update() override {
      pressed.push_back(engine::input().primaryPressed() && engine::input().keyPressed(Key::num1));
      held.push_back(engine::input().keyHeld(Key::num1));
    }
  };
  auto& r = createObject("r").add<Reader>();
  frames(rt, 1);
  // The test sets these once and never resets them, so the false in the third frame shows that the
  // runtime drops the edges itself.
  rt.inputState().primaryPressed = true;
  rt.inputState().pressed.set(static_cast<size_t>(Key::num1));
  rt.inputState().held.set(static_cast<size_t>(Key::num1));
  frames(rt, 2);
  // Edges last one frame; what is held stays held.
  EXPECT_EQ(r.pressed, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(r.held, (std::vector<bool>{false, true, true}));
}

// Everything that runs on game time, and everything that must not stop with it.
struct Clockwork : Behaviour {
  int seconds = 0, frameWaits = 0, untilTests = 0, timerCalls = 0, updates = 0;
  Task countSeconds() {
    while (true) {
      co_await engine::seconds(0.5f);
      ++seconds;
    }
  }
  Task countFrames() {
    while (true) {
      co_await nextFrame();
      ++frameWaits;
    }
  }
  Task countUntil() {
    // The condition never holds, so the wait goes on and untilTests counts one test per frame.
    co_await until([this] {
      ++untilTests;
      return false;
    });
  }
  void start() override {
    startRoutine(countSeconds());
    startRoutine(countFrames());
    startRoutine(countUntil());
    repeat([this] { ++timerCalls; }, 0.5f, 0.5f);
  }
  void update() override { ++updates; }
};

TEST(Runtime, TimeScaleZeroHaltsGameTimeButNotFramesAndBackToOneEverythingGoesOn) {
  Runtime rt;
  Object& world = createObject("world");
  auto& grid = world.add<NavGrid>();
  grid.width = grid.height = 20;
  // Every cell is walkable, so nothing bends the path, and at speed 1 the target at x = 15 stays
  // out of reach for the whole test.
  grid.build([](Vec2) { return true; });
  Object& walker = createObject("walker");
  auto& agent = walker.add<PathAgent>();
  agent.speed = 1;
  agent.destination = {15, 0, 0};
  auto& anim = walker.add<Animator>();
  anim.states.push_back({"walk", {}, AnimationClip{"walk", 10, false, {}, {}}});
  auto& clock = walker.add<Clockwork>();
  Object& ui = createObject("button");
  ui.add<RectTransform>().size = {200, 100};
  auto& button = ui.add<Button>();
  int clicks = 0;
  button.onClick.add([&] { ++clicks; });

  frames(rt, 60);  // one second
  // The waits begin in frame 1, so the first 0.5 s ends in frame 31 and the second would end in
  // frame 61, just past these 60 frames.
  EXPECT_EQ(clock.seconds, 1);
  EXPECT_EQ(clock.timerCalls, 1);
  Vec3 before = walker.worldPosition();
  float animBefore = anim.stateTime();
  EXPECT_NEAR(before.x, 1.0f, 1e-3);  // agents move from their first frame

  engine::time().setTimeScale(0);
  int frameWaitsBefore = clock.frameWaits, untilBefore = clock.untilTests,
      updatesBefore = clock.updates;
  frames(rt, 120);
  // Press and release go into separate frames while time stands still, and together they must make
  // exactly one click.
  rt.inputState().pointer = {960, 540};
  rt.inputState().primaryPressed = rt.inputState().primaryHeld = true;
  frames(rt, 1);
  rt.inputState().primaryHeld = false;
  rt.inputState().primaryReleased = true;
  frames(rt, 1);
  EXPECT_EQ(clock.seconds, 1);
  EXPECT_EQ(clock.timerCalls, 1);
  EXPECT_EQ(walker.worldPosition(), before);
  EXPECT_EQ(anim.stateTime(), animBefore);
  // 122 is the 120 idle frames plus the press frame and the release frame.
  EXPECT_EQ(clock.frameWaits, frameWaitsBefore + 122);
  EXPECT_EQ(clock.untilTests, untilBefore + 122);
  EXPECT_EQ(clock.updates, updatesBefore + 122);
  EXPECT_EQ(clicks, 1);

  engine::time().setTimeScale(1);
  frames(rt, 60);
  // Counting only frames with game time, these are 61 to 120: waits end at 61 and 91, giving 3,
  // and the next would end at 121.
  EXPECT_EQ(clock.seconds, 3);
  EXPECT_EQ(clock.timerCalls, 3);
  EXPECT_NEAR(walker.worldPosition().x, before.x + 1, 1e-3);
  EXPECT_NEAR(anim.stateTime(), animBefore + 1, 1e-3);
}

TEST(Runtime, TimeScaleStretchesSecondsWaits) {
  Runtime rt;
  auto& clock = createObject("c").add<Clockwork>();
  // This frame runs start, so the waits begin before the scale changes. The 60 frames at half
  // scale then add 0.5 s of game time, enough for one wait and one timer call.
  frames(rt, 1);
  engine::time().setTimeScale(0.5f);
  frames(rt, 60);
  EXPECT_EQ(clock.seconds, 1);
  EXPECT_EQ(clock.timerCalls, 1);
}

}  // namespace
