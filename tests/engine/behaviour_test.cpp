#include "engine/behaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "engine/ui_pointer.h"
#include "engine/collider.h"
#include "engine/ui_layout.h"
#include "engine/ui_rect.h"
#include "probe.h"

using namespace engine;
using enginetest::frames;
using enginetest::Probe;
using enginetest::Trace;

namespace {

struct BehaviourTest : ::testing::Test {
  BehaviourTest() { setLogToStderr(false); }
  Trace trace;  // outlives the runtime, whose objects write to it when destroyed
  Runtime rt;
};

TEST_F(BehaviourTest, CreationWakesAtOnceAndTheFirstFrameComesBeforeTheFirstUpdate) {
  frames(rt, 1);
  createObject("a").add<Probe>(trace, "a");
  EXPECT_EQ(trace, (Trace{"a.awake", "a.enable"}));
  frames(rt, 2);
  EXPECT_EQ(trace,
            (Trace{"a.awake", "a.enable", "a.start", "a.update", "a.late", "a.update", "a.late"}));
}

TEST_F(BehaviourTest, AHiddenObjectWakesWhenFirstShown) {
  Object& parent = createObject("parent");
  parent.setActive(false);
  Object& child = createObject("child", &parent);
  child.add<Probe>(trace, "c");
  frames(rt, 3);
  EXPECT_TRUE(trace.empty());
  parent.setActive(true);
  EXPECT_EQ(trace, (Trace{"c.awake", "c.enable"}));
  frames(rt, 1);
  EXPECT_EQ(trace, (Trace{"c.awake", "c.enable", "c.start", "c.update", "c.late"}));
}

TEST_F(BehaviourTest, HidingStopsRoutinesAndCallsOnDisableShowingEnablesAgain) {
  struct Counter : Probe {
    using Probe::Probe;
    int ticks = 0;
    Task tick() {
      while (true) {
        co_await nextFrame();
        ++ticks;
      }
    }
  };
  Object& parent = createObject("p");
  Object& o = createObject("o", &parent);
  auto& c = o.add<Counter>(trace, "c");
  c.startRoutine(c.tick());
  frames(rt, 2);
  EXPECT_EQ(c.ticks, 2);
  trace.clear();
  parent.setActive(false);  // an ancestor hides it
  EXPECT_EQ(trace, (Trace{"c.disable"}));
  frames(rt, 3);
  parent.setActive(true);
  frames(rt, 3);
  EXPECT_EQ(c.ticks, 2);  // the routine ended with the hiding
  EXPECT_EQ(trace, (Trace{"c.disable", "c.enable", "c.update", "c.late", "c.update", "c.late",
                          "c.update", "c.late"}));
}

TEST_F(BehaviourTest, DisabledBehavioursGetNoUpdatesButKeepTheirRoutines) {
  struct Counter : Probe {
    using Probe::Probe;
    int ticks = 0;
    Task tick() {
      while (true) {
        co_await nextFrame();
        ++ticks;
      }
    }
  };
  auto& c = createObject("o").add<Counter>(trace, "c");
  c.startRoutine(c.tick());
  frames(rt, 1);
  trace.clear();
  c.setEnabled(false);
  frames(rt, 2);
  EXPECT_EQ(trace, (Trace{"c.disable"}));
  EXPECT_EQ(c.ticks, 3);
  c.setEnabled(true);
  frames(rt, 1);
  EXPECT_EQ(trace, (Trace{"c.disable", "c.enable", "c.update", "c.late"}));
}

TEST_F(BehaviourTest, WhatAnUpdateShowsOrHidesFollowsCreationOrderInTheSamePass) {
  // One update shows a behaviour made before it (its turn has passed) and one made after it
  // (called later in this pass), hides one between and removes the last: each is called
  // exactly once or not.
  struct Toggler : Behaviour {
    std::function<void()> once;
    int updates = 0;
    void update() override {
      ++updates;
      if (once) std::exchange(once, nullptr)();
    }
  };
  Object& before = createObject("before");
  before.add<Probe>(trace, "before");
  auto& toggler = createObject("toggler").add<Toggler>();
  Object& between = createObject("between");
  between.add<Probe>(trace, "between");
  Object& after = createObject("after");
  after.add<Probe>(trace, "after");
  Object& gone = createObject("gone");
  gone.add<Probe>(trace, "gone");
  frames(rt, 1);
  before.setActive(false);
  after.setActive(false);
  trace.clear();
  toggler.once = [&] {
    before.setActive(true);
    after.setActive(true);
    between.setActive(false);
    gone.remove();  // no hook of its own from now on; it goes at the frame's end
  };
  frames(rt, 1);
  EXPECT_EQ(toggler.updates, 2);
  EXPECT_EQ(trace, (Trace{"before.enable", "after.enable", "between.disable", "after.update",
                          "before.late", "after.late", "gone.disable", "gone.destroy"}));
}

TEST_F(BehaviourTest, RemovalEndsRoutinesAndTimersAtOnceAndDestroysAtTheEndOfTheFrame) {
  struct Victim : Probe {
    using Probe::Probe;
    int* ticks = nullptr;
    Task tick() {
      while (true) {
        co_await nextFrame();
        ++*ticks;
      }
    }
  };
  struct Remover : Behaviour {
    Object* victim = nullptr;
    Trace* trace = nullptr;
    void update() override {
      if (victim && engine::time().frameCount() == 3) {
        victim->remove();
        trace->push_back("removed");
      }
    }
  };
  Object& v = createObject("victim");
  auto& victim = v.add<Victim>(trace, "v");
  createObject("child", &v).add<Probe>(trace, "child");
  auto& remover = createObject("remover").add<Remover>();
  remover.victim = &v;
  remover.trace = &trace;
  int ticks = 0, calls = 0;
  victim.ticks = &ticks;
  victim.startRoutine(victim.tick());
  victim.repeat([&] { ++calls; }, 1.0f / 60, 1.0f / 60);
  frames(rt, 2);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(calls, 2);
  trace.clear();
  frames(rt, 1);
  // Removed during update: no routine, timer or late hook afterwards; gone at the frame's end.
  EXPECT_EQ(trace, (Trace{"v.update", "child.update", "removed", "v.disable", "child.disable",
                          "child.destroy", "v.destroy"}));
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(findObjectOfType<Victim>(), nullptr);
  EXPECT_EQ(roots().size(), 1u);
}

TEST_F(BehaviourTest, RemovedObjectsGoAtTheFrameEndInTreeOrderWhereverTheyWereMoved) {
  Object& a = createObject("a");
  a.add<Probe>(trace, "a");
  Object& b = createObject("b");
  b.add<Probe>(trace, "b");
  Object& inB = createObject("inB", &b);
  inB.add<Probe>(trace, "inB");
  Object& keeper = createObject("keeper");
  frames(rt, 1);
  trace.clear();
  b.remove();
  a.remove();              // removed later, but first in the tree
  inB.setParent(&keeper);  // moved out while removed: it goes all the same
  frames(rt, 1);
  EXPECT_EQ(trace, (Trace{"a.disable", "b.disable", "inB.disable", "a.destroy", "b.destroy",
                          "inB.destroy"}));
  EXPECT_TRUE(keeper.children().empty());
  EXPECT_EQ(roots().size(), 1u);
}

// A behaviour that looks at its object's others as it goes, after the ones before it went.
struct LooksAroundWhenDestroyed : Behaviour {
  explicit LooksAroundWhenDestroyed(Trace& t) : trace(t) {}
  ~LooksAroundWhenDestroyed() override {
    const bool found = object().get<RectTransform>() || object().get<LayoutGroup>() ||
                       object().get<PointerTarget>() || object().get<Collider2D>() ||
                       object().get<Probe>();
    trace.push_back(found ? "found one" : "none left");
  }
  Trace& trace;
};

TEST_F(BehaviourTest, ABehaviourGoingFindsNoneOfThoseThatWentBeforeIt) {
  Object& o = createObject("o");
  o.add<RectTransform>();
  o.add<Probe>(trace, "p");
  o.add<LooksAroundWhenDestroyed>(trace);
  frames(rt, 1);
  trace.clear();
  o.remove();
  frames(rt, 1);
  EXPECT_EQ(trace, (Trace{"p.disable", "p.destroy", "none left"}));
}

TEST_F(BehaviourTest, ATemplateWakesItsObjectsTogetherAfterTheBuilderReturns) {
  Template tmpl = [&](Object* parent) -> Object& {
    Object& root = createObject("root", parent);
    root.add<Probe>(trace, "root");
    trace.push_back("built root");
    Object& hidden = createObject("hidden", &root);
    hidden.setActive(false);
    hidden.add<Probe>(trace, "hidden");
    createObject("leaf", &root).add<Probe>(trace, "leaf");
    trace.push_back("built leaf");
    return root;
  };
  frames(rt, 1);
  Object& made = instantiateAt(tmpl, {2, 3, 0});
  EXPECT_EQ(trace, (Trace{"built root", "built leaf", "root.awake", "root.enable", "leaf.awake",
                          "leaf.enable"}));
  EXPECT_EQ(made.worldPosition(), (Vec3{2, 3, 0}));
  trace.clear();
  frames(rt, 1);
  EXPECT_EQ(trace, (Trace{"root.start", "leaf.start", "root.update", "leaf.update", "root.late",
                          "leaf.late"}));
}

TEST_F(BehaviourTest, CallByNameRunsOnEveryPublisherAndLogsAMissingName) {
  struct Op : Behaviour {
    int runs = 0;
    void awake() override {
      publish("GoToMain", [this] { ++runs; });
    }
  };
  Object& screen = createObject("cPrep");
  auto& a = screen.add<Op>();
  auto& b = screen.add<Op>();
  screen.add<Probe>(trace, "silent");
  screen.call("GoToMain");
  EXPECT_EQ(a.runs, 1);
  EXPECT_EQ(b.runs, 1);

  clearLog();
  screen.call("StartGame");
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_NE(logLines()[0].find("cPrep"), std::string::npos);
  EXPECT_NE(logLines()[0].find("StartGame"), std::string::npos);
  EXPECT_EQ(a.runs + b.runs, 2);
}

TEST_F(BehaviourTest, TheRepeatingTimerFiresOnScheduleWithoutDrift) {
  struct Case {
    float delay, period;
    int frames;
    std::vector<std::int64_t> expected;  // frame numbers of the calls
  };
  // Started in frame 1 at game time 1/60. A period shorter than a frame catches up within the
  // frame, so the count of calls always matches the schedule.
  for (const Case& c : {Case{3, 5, 60 * 14, {181, 481, 781}}, Case{0, 0.5f, 100, {2, 31, 61, 91}},
                        Case{0.01f, 0.01f, 4, {2, 3, 3, 4, 4, 5}}}) {
    Runtime local;
    auto& b = createObject("timer").add<Probe>(trace, "t");
    frames(local, 1);
    std::vector<std::int64_t> calls;
    b.repeat([&] { calls.push_back(engine::time().frameCount()); }, c.delay, c.period);
    frames(local, c.frames);
    EXPECT_EQ(calls, c.expected) << c.delay << " " << c.period;
  }
}

TEST_F(BehaviourTest, CancellingATimerStopsItsCalls) {
  auto& b = createObject("timer").add<Probe>(trace, "t");
  int calls = 0, others = 0;
  RepeatHandle h = b.repeat([&] { ++calls; }, 1.0f / 60, 1.0f / 60);
  b.repeat([] {}, 10, 10);  // another timer, left running
  frames(rt, 3);
  h.cancel();
  EXPECT_FALSE(h.active());
  frames(rt, 3);
  EXPECT_EQ(calls, 3);
  b.repeat([&] { ++others; }, 0, 1.0f / 60);
  b.cancelRepeats();
  frames(rt, 3);
  EXPECT_EQ(others, 0);
}

}  // namespace

// Hooks overridden in every way a behaviour may declare them: public, private, or further down
// a chain of classes. Each must run every frame, also when the object was hidden at first.
struct PublicHook : Behaviour {
  int* count;
  explicit PublicHook(int* c) : count(c) {}
  void update() override { ++*count; }
};
class PrivateHook : public Behaviour {
 public:
  explicit PrivateHook(int* c) : count(c) {}

 private:
  void lateUpdate() override { ++*count; }
  int* count;
};
struct NoHooks : Behaviour {};
struct InheritedHook : PublicHook {
  using PublicHook::PublicHook;
};
struct AdvanceHook : NoHooks {
  int* count;
  explicit AdvanceHook(int* c) : count(c) {}
  void advance(float) override { ++*count; }
};

TEST_F(BehaviourTest, EveryOverriddenHookRunsAndPassiveBehavioursDoNotHoldThemUp) {
  int publicCalls = 0, privateCalls = 0, inheritedCalls = 0, advanceCalls = 0;
  Object& hidden = createObject("hiddenAtFirst");
  hidden.setActive(false);
  hidden.add<NoHooks>();
  hidden.add<PublicHook>(&publicCalls);
  hidden.add<PrivateHook>(&privateCalls);
  hidden.add<InheritedHook>(&inheritedCalls);
  hidden.add<AdvanceHook>(&advanceCalls);
  frames(rt, 3);
  EXPECT_EQ(publicCalls + privateCalls + inheritedCalls + advanceCalls, 0);
  hidden.setActive(true);
  frames(rt, 4);  // once in each frame, the first one included
  EXPECT_EQ(publicCalls, 4);
  EXPECT_EQ(privateCalls, 4);
  EXPECT_EQ(inheritedCalls, 4);
  EXPECT_EQ(advanceCalls, 4);
}

// A behaviour whose update has nothing left to do leaves that pass for good, from start or
// from an update, while its other hooks go on; hiding and showing it again brings none back.
TEST_F(BehaviourTest, StopUpdatesEndsOnlyTheUpdatesUntilResumed) {
  struct Stopping : Behaviour {
    bool inStart = false;
    int stopAfter = 0, updates = 0, lateUpdates = 0;
    void start() override {
      if (inStart) stopUpdates();
    }
    void update() override {
      if (++updates == stopAfter) stopUpdates();
    }
    void lateUpdate() override { ++lateUpdates; }
    using Behaviour::resumeUpdates;
  };
  Object& first = createObject("first");
  auto& fromStart = first.add<Stopping>();
  fromStart.inStart = true;
  auto& fromUpdate = createObject("second").add<Stopping>();
  fromUpdate.stopAfter = 2;
  frames(rt, 5);
  first.setActive(false);
  first.setActive(true);
  frames(rt, 2);
  EXPECT_EQ(fromStart.updates, 0);
  EXPECT_EQ(fromUpdate.updates, 2);
  EXPECT_EQ(fromStart.lateUpdates, 7);
  EXPECT_EQ(fromUpdate.lateUpdates, 7);

  // Resumed, the update runs again every frame, once, and not while its object is hidden.
  fromUpdate.resumeUpdates();
  fromUpdate.resumeUpdates();
  frames(rt, 3);
  EXPECT_EQ(fromUpdate.updates, 5);
  first.setActive(false);
  fromStart.resumeUpdates();
  frames(rt, 2);
  EXPECT_EQ(fromStart.updates, 0);
  first.setActive(true);
  frames(rt, 2);
  EXPECT_EQ(fromStart.updates, 2);
}
