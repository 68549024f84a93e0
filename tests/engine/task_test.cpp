#include "engine/task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "probe.h"

using namespace engine;
using enginetest::frames;
using enginetest::Trace;

namespace {

// Runs routines given by the test and records steps.
class Host : public Behaviour {
 public:
  std::vector<std::string> steps;
  Task waitSeconds(std::string tag, float s) {
    steps.push_back(tag + ">");
    co_await seconds(s);
    steps.push_back(tag + "@" + std::to_string(engine::time().frameCount()));
  }
  Task waitFrames(std::string tag, int n) {
    for (int i = 0; i < n; ++i) {
      co_await nextFrame();
      steps.push_back(tag + std::to_string(i));
    }
  }
  Task waitUntil(std::string tag, const bool& flag, int& tests) {
    co_await until([&] {
      ++tests;
      return flag;
    });
    steps.push_back(tag + "@" + std::to_string(engine::time().frameCount()));
  }
  Task sumFrames(std::string tag, float& sum, float total) {
    co_await addFrameTimes(sum, total);
    steps.push_back(tag + "@" + std::to_string(engine::time().frameCount()));
  }
  Task inner() {
    steps.push_back("inner>");
    co_await seconds(0.5f);
    steps.push_back("inner<");
  }
  Task outer() {
    steps.push_back("outer>");
    co_await inner();
    steps.push_back("outer<");
  }
};

struct TaskTest : ::testing::Test {
  Runtime rt;
  Host& host = createObject("host").add<Host>();
};

TEST_F(TaskTest, StartingRunsToTheFirstWaitAtOnce) {
  host.startRoutine(host.waitSeconds("a", 1));
  EXPECT_EQ(host.steps, (std::vector<std::string>{"a>"}));
}

TEST_F(TaskTest, SecondsCountScaledGameTimeFromTheNextFrame) {
  struct Case {
    float seconds;
    int frames;  // frames after the one in which the wait began
  };
  for (Case c : {Case{0, 1}, Case{0.01f, 1}, Case{1.0f / 60, 1}, Case{0.5f, 30}, Case{1.0f, 60},
                 Case{3.0f, 180}}) {
    Runtime local;
    Host& h = createObject("h").add<Host>();
    frames(local, 1);
    std::int64_t began = engine::time().frameCount();
    h.startRoutine(h.waitSeconds("w", c.seconds));
    frames(local, c.frames + 2);
    ASSERT_EQ(h.steps.size(), 2u) << c.seconds;
    EXPECT_EQ(h.steps[1], "w@" + std::to_string(began + c.frames)) << c.seconds;
  }
}

TEST_F(TaskTest, WaitersResumeInTheOrderTheyBeganWaiting) {
  // b waits longer per step but began first each time it waits again; the queue order decides
  // among routines resuming in the same frame.
  host.startRoutine(host.waitFrames("a", 3));
  host.startRoutine(host.waitFrames("b", 3));
  host.startRoutine(host.waitSeconds("c", 0));
  frames(rt, 3);
  EXPECT_EQ(host.steps,
            (std::vector<std::string>{"c>", "a0", "b0", "c@1", "a1", "b1", "a2", "b2"}));
}

TEST_F(TaskTest, ARoutineThatWaitsAgainGoesToTheBack) {
  Trace order;
  struct Two : Behaviour {
    Trace* out;
    Task first() {
      co_await nextFrame();
      out->push_back("first-1");
      co_await nextFrame();
      out->push_back("first-2");
    }
    Task second() {
      co_await seconds(1.0f / 60);
      out->push_back("second");
    }
  };
  auto& two = createObject("two").add<Two>();
  two.out = &order;
  two.startRoutine(two.first());
  frames(rt, 1);  // first waits again, now behind second below
  two.startRoutine(two.second());
  frames(rt, 2);
  EXPECT_EQ(order, (Trace{"first-1", "first-2", "second"}));
}

TEST_F(TaskTest, ConditionsAreTestedOncePerFrameAndNeverInTheFrameTheWaitBegan) {
  bool flag = true;
  int tests = 0;
  frames(rt, 1);
  host.startRoutine(host.waitUntil("u", flag, tests));
  EXPECT_EQ(tests, 0);
  frames(rt, 1);
  EXPECT_EQ(tests, 1);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"u@2"}));

  flag = false;
  tests = 0;
  host.steps.clear();
  host.startRoutine(host.waitUntil("v", flag, tests));
  frames(rt, 5);
  EXPECT_EQ(tests, 5);
  flag = true;
  frames(rt, 1);
  EXPECT_EQ(tests, 6);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"v@8"}));
}

// The sum grows by each frame's scaled time from the frame after the wait began, holds while
// time stands still, and the routine resumes in the frame that brings it to the total.
TEST_F(TaskTest, AddFrameTimesSumsScaledFrameTimesUpToTheTotal) {
  float sum = 0;
  frames(rt, 1);
  host.startRoutine(host.sumFrames("s", sum, 0.5f));
  EXPECT_EQ(sum, 0);
  frames(rt, 10);
  EXPECT_NEAR(sum, 10.0f / 60, 1e-5);
  engine::time().setTimeScale(0);
  frames(rt, 100);
  EXPECT_NEAR(sum, 10.0f / 60, 1e-5);
  EXPECT_TRUE(host.steps.empty());
  engine::time().setTimeScale(1);
  frames(rt, 19);  // 29 frames of time so far
  EXPECT_TRUE(host.steps.empty()) << sum;
  frames(rt, 1);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"s@131"}));
  EXPECT_GE(sum, 0.5f);
}

TEST_F(TaskTest, AwaitingAnotherTaskRunsItInside) {
  host.startRoutine(host.outer());
  EXPECT_EQ(host.steps, (std::vector<std::string>{"outer>", "inner>"}));
  frames(rt, 30);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"outer>", "inner>", "inner<", "outer<"}));
}

TEST_F(TaskTest, StoppingTheOuterRoutineStopsTheNestedOne) {
  Routine r = host.startRoutine(host.outer());
  EXPECT_TRUE(r.running());
  r.stop();
  EXPECT_FALSE(r.running());
  frames(rt, 40);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"outer>", "inner>"}));
}

TEST_F(TaskTest, AFinishedRoutineIsNoLongerRunning) {
  Routine r = host.startRoutine(host.waitFrames("f", 1));
  frames(rt, 1);
  EXPECT_FALSE(r.running());
}

// Cleanup in a guard runs when a routine is stopped half-way.
TEST_F(TaskTest, StoppedRoutinesDestroyTheirLocals) {
  struct Guard {
    int* count;
    ~Guard() { ++*count; }
  };
  struct Guarded : Behaviour {
    int cleaned = 0;
    Task run() {
      Guard g{&cleaned};
      co_await seconds(10);
    }
  };
  auto& b = createObject("g").add<Guarded>();
  b.startRoutine(b.run());
  frames(rt, 1);
  b.stopAll();
  EXPECT_EQ(b.cleaned, 0);  // the frame goes at the next point where no routine runs
  frames(rt, 1);
  EXPECT_EQ(b.cleaned, 1);
}

}  // namespace
