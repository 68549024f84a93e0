// The shop day's HUD through the real scene: the waiter tabs, the days-left line, the pause
// window with its volumes and the way back to the main menu, and the debug buttons.
#include "screens/shop_hud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "audio/audio_manager.h"
#include "engine/engine.h"
#include "shopday/day_controller.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "tests/core_parts.h"
#include "tests/flow/day_session.h"

namespace {

constexpr const char* kChars = R"({"stamina":[6,6,6,6,6,6]})";
// The debug button test reads these back from the summary: 50 as the total income and the last 6
// as tIngredientTotal5, whose index counts from 0.
constexpr const char* kInventory = R"({"money":50,"ingredients":[1,2,3,4,5,6]})";
// Both start in the middle, so a slider moved to either side gives a value clearly different from
// the saved one.
constexpr const char* kVolumes = R"({"musicVol":0.5,"SFXVol":0.5})";

// progressOn(2) gives a game on day 2. The tutorial is marked as read because an unread one would
// open over the shop day.
std::string progressOn(int levelNum) {
  return R"({"levelNum":)" + std::to_string(levelNum) +
         R"(,"isNewGame":false,"haveReadTutorial":true})";
}

// A day in progress on day 2 with me and ora waiting, started from the assignment window.
struct RunningDay {
  // The volume file is written before load() so that the session starts with it. GoogleTest's
  // ASSERT macros cannot be used in a constructor, so the outcome is kept in started, and a test
  // has to assert it before using the day.
  explicit RunningDay(DaySession::Options options = {}) : s(options) {
    s.write("/vol.json", kVolumes);
    s.load(progressOn(2), kChars, kInventory);
    started = s.continueToAssignment();
    // Runs only if the assignment window was reached, so started keeps the message of the first
    // step that failed.
    if (started) started = s.startDay();
  }
  DaySession s;
  testing::AssertionResult started = testing::AssertionFailure() << "not started";
};

// Goes through any(), which also finds objects that are switched off, and reads the object's own
// flag. A missing object counts as not active.
bool active(const std::string& path) {
  engine::Object* o = DaySession::any(path);
  return o && o->activeSelf();
}
// A pause is a time scale of exactly 0. The scale belongs to the engine and not to the shop scene,
// so leaving the day has to set it back as well.
bool paused() {
  return engine::time().timeScale() == 0.0f;
}

// The line counts 10 minus the day: day 1 gives 9 and day 9 gives 1. Day 10 would give 0 and has a
// text of its own.
TEST(ShopHud, DaysLeftUntilTheFestival) {
  struct Case {
    int progress;
    const char* text;
  };
  // (A saved counter past the end never reaches the HUD: the load falls back to day 1.)
  const Case cases[] = {
      {1, "距离蛋糕节还有9天"}, {9, "距离蛋糕节还有1天"}, {10, "明天就是蛋糕节啦！"}};
  DaySession s;
  for (const Case& c : cases) {
    s.load(progressOn(c.progress), kChars, kInventory);
    ASSERT_TRUE(s.continueToAssignment());
    EXPECT_EQ(DaySession::text("tCurTurn"), c.text) << "progress " << c.progress;
    // Makes sure that the saved day was really loaded, and that the text does not come from a
    // fallback to day 1.
    EXPECT_EQ(theState().progress, c.progress);
  }
}

TEST(ShopHud, TabsAndKeysSwapTheSteeredWaiter) {
  RunningDay d;
  ASSERT_TRUE(d.started);
  Waiter* w0 = d.s.level().waiter[0];
  Waiter* w1 = d.s.level().waiter[1];
  // Both compact tabs at the start, nobody steered.
  EXPECT_TRUE(active("waiterTabs0") && active("waiterTabs1"));
  // -1 stands for no waiter; otherwise this is an index into waiter[], so "key 1" gives 0.
  EXPECT_EQ(d.s.player().activeWaiterIdx, -1);

  struct Step {
    const char* input;
    int steered;
  };
  // The steps run in order on the same day, each starting from the state the one before it left.
  // Reordering them changes what they test: the second "key 1", for example, has to find waiter 0
  // already steered.
  const Step steps[] = {
      {"key 1", 0},
      {"key 1", 0},  // already steered: nothing changes
      {"tap waiterTabs1", 1},
      {"key 2", 1},
      {"tap waiterTabs0/nameTag", 0},  // the name pill belongs to the tab
      {"key 2", 1},
  };
  for (const Step& st : steps) {
    ASSERT_TRUE(d.s.run(st.input));
    // From the first step on, one of the two waiters is always steered, so this one flag settles
    // everything below: the steered waiter has the full tab and the indicator, the other one the
    // compact tab.
    const bool w0on = st.steered == 0;
    EXPECT_EQ(d.s.player().activeWaiterIdx, st.steered) << st.input;
    EXPECT_EQ(active("waiterTabsFull0"), w0on) << st.input;
    EXPECT_EQ(active("waiterTabs0"), !w0on) << st.input;
    EXPECT_EQ(active("waiterTabsFull1"), !w0on) << st.input;
    EXPECT_EQ(active("waiterTabs1"), w0on) << st.input;
    EXPECT_EQ(w0->activeIndicator->activeSelf(), w0on) << st.input;
    EXPECT_EQ(w1->activeIndicator->activeSelf(), !w0on) << st.input;
  }
  EXPECT_EQ(DaySession::text("waiterTabsFull0/tWaiterName"), "莓莓");
  EXPECT_EQ(DaySession::text("waiterTabsFull1/tWaiterName"), "小橘");
  EXPECT_EQ(DaySession::text("waiterTabsFull0/tWaiterStatus"), "空闲中");
}

TEST(ShopHud, PauseFreezesTheDayUntilResume) {
  RunningDay d;
  ASSERT_TRUE(d.started);
  d.s.seconds(2.0);
  ASSERT_TRUE(d.s.run("tap bSettings"));
  EXPECT_TRUE(paused());
  EXPECT_TRUE(DaySession::shown("pauseWnd"));
  EXPECT_FALSE(d.s.player().enabled());
  // Taken after the pause began, so any later difference means that the clock ran on while paused.
  const std::string clock = DaySession::text("tCountdown");
  const auto customers = d.s.level().pairs().size();
  d.s.seconds(8.0);
  EXPECT_EQ(DaySession::text("tCountdown"), clock);
  EXPECT_EQ(d.s.level().pairs().size(), customers);

  ASSERT_TRUE(d.s.run("tap bResume"));
  EXPECT_FALSE(paused());
  EXPECT_FALSE(DaySession::shown("pauseWnd"));
  EXPECT_TRUE(d.s.player().enabled());
  // Time for the countdown's text to change; without this check a clock that never runs again
  // would go unnoticed.
  d.s.seconds(2.0);
  EXPECT_NE(DaySession::text("tCountdown"), clock);
}

TEST(ShopHud, AWaiterKeyWhilePausedDoesNothing) {
  RunningDay d;
  ASSERT_TRUE(d.started);
  ASSERT_TRUE(d.s.run("tap bSettings\nkey 1\nkey 2\nwait 0.2"));
  EXPECT_EQ(d.s.player().activeWaiterIdx, -1);
  EXPECT_FALSE(active("waiterTabsFull0") || active("waiterTabsFull1"));
  // The same kind of key works after Resume, which shows that the -1 above came from the pause and
  // not from keys that fail to reach the game.
  ASSERT_TRUE(d.s.run("tap bResume\nkey 2"));
  EXPECT_EQ(d.s.player().activeWaiterIdx, 1);
}

TEST(ShopHud, AVolumeChangeWhilePausedIsAppliedAndSavedAtOnce) {
  RunningDay d;
  ASSERT_TRUE(d.started);
  struct Case {
    const char* slider;
    const char* key;  // in the volume file
    // A pointer to the AudioManager field that should follow the slider, so that one loop can
    // check both volumes.
    float AudioManager::*held;
    engine::AudioGroup group;
    const char* fraction;  // where on the slider the press lands
  };
  // The music goes first and is not touched again, so its value has to survive two saves of the
  // effects volume. The effects are then moved from near the top down to zero.
  const Case cases[] = {
      {"musicSlider", "musicVol", &AudioManager::musVol, engine::AudioGroup::music, "0.9"},
      {"sfxSlider", "SFXVol", &AudioManager::sfxVol, engine::AudioGroup::effects, "0.9"},
      {"sfxSlider", "SFXVol", &AudioManager::sfxVol, engine::AudioGroup::effects, "0"},
  };
  ASSERT_TRUE(d.s.run("tap bSettings"));
  for (const Case& c : cases) {
    const std::string what = std::string(c.slider) + " at " + c.fraction;
    ASSERT_TRUE(d.s.run(std::string("tap pauseWnd/") + c.slider + " " + c.fraction + " 0.5"));
    const float v = DaySession::any(c.slider)->get<engine::Slider>()->value();
    // Compared as a string, since == on two char pointers would compare addresses. At the left end
    // the value must be exactly 0, not merely small.
    if (std::string(c.fraction) == "0") {
      EXPECT_EQ(v, 0.0f) << what;
    } else {
      EXPECT_GT(v, 0.7f) << what;
    }
    EXPECT_FLOAT_EQ(theAudio().*c.held, v) << what;
    // The mixer takes decibels; the bottom of the slider is silence.
    const float gain = d.s.session().recordedAudio()->gain(c.group);
    // For 0 the logarithm is minus infinity, and the difference of two infinities is not a number,
    // so silence is checked by kind and sign and not with a tolerance.
    if (v > 0) {
      EXPECT_NEAR(gain, 20 * std::log10(v), 1e-3f) << what;
    } else {
      EXPECT_TRUE(std::isinf(gain) && gain < 0) << what << " gain " << gain;
    }
    const auto file = nlohmann::json::parse(d.s.read("/vol.json"));
    // Read while the pause window is still open, so the save cannot have waited for Resume.
    EXPECT_FLOAT_EQ(file.at(c.key).get<float>(), v) << what;
  }
  // The sound-effect changes left the music's saved value alone.
  const float music = DaySession::any("musicSlider")->get<engine::Slider>()->value();
  ASSERT_TRUE(d.s.run("tap bResume"));
  EXPECT_FLOAT_EQ(theAudio().musVol, music);
  EXPECT_FLOAT_EQ(nlohmann::json::parse(d.s.read("/vol.json")).at("musicVol").get<float>(), music);
}

TEST(ShopHud, BackToMainAsksThenLeavesWithTimeRunningAndSavesNothing) {
  RunningDay d;
  ASSERT_TRUE(d.started);
  // Four seconds of play and an added customer give the day some progress that leaving could
  // wrongly save.
  ASSERT_TRUE(d.s.run("key 1\nwait 4\ntap bAddCustomer\ntap bSettings\ntap bBackToMain"));
  ASSERT_TRUE(DaySession::shown("wConfirm"));
  EXPECT_EQ(DaySession::text("wConfirm/tTitle"), "真的要离开吗？");

  // cancel keeps the day paused.
  ASSERT_TRUE(d.s.run("tap wConfirm/bCancel\nwait 0.1"));
  EXPECT_FALSE(DaySession::shown("wConfirm"));
  EXPECT_TRUE(paused());
  EXPECT_TRUE(DaySession::shown("pauseWnd"));

  // The files are read after the cancel and before the confirmed exit, so the comparison below
  // covers the exit alone.
  const std::string names[] = {"/progress.json", "/chars.json", "/inventory.json", "/vol.json"};
  std::vector<std::string> before;
  for (const auto& n : names) before.push_back(d.s.read(n));
  ASSERT_TRUE(d.s.run("tap bBackToMain\ntap wConfirm/bConfirm\nwait-for bContinue 5"));
  EXPECT_EQ(engine::activeScene(), 0);
  // If the scale stayed at 0, the menu would come up with its time standing still.
  EXPECT_FALSE(paused());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(d.s.read(names[i]), before[i]) << names[i];
}

TEST(ShopHud, DebugButtonsCountEndAndAbortTheDay) {
  RunningDay d;
  ASSERT_TRUE(d.started);
  ASSERT_TRUE(d.s.run("tap bAddCustomer\ntap bAddCustomer"));
  // Two added customers bring in 20, so 10 each.
  EXPECT_EQ(DaySession::text("customerNum"), "2");
  EXPECT_EQ(DaySession::text("tCurTurnMoney"), "20");

  // Aborting shows the summary of the day so far and writes nothing.
  const std::string progress = d.s.read("/progress.json");
  const auto stamp = d.s.stamp("/inventory.json");
  ASSERT_TRUE(d.s.run("tap bFail\nwait-for wSummary 5\nwait 0.1"));
  EXPECT_EQ(DaySession::text("tIncomeCurTurn"), "20");
  // The 20 earned are shown but not added: the total is 50 and not 70. The ingredient total below
  // likewise stays at 6 in spite of the (+1).
  EXPECT_EQ(DaySession::text("tIncomeTotal"), "50") << "money as before the day";
  EXPECT_EQ(DaySession::text("tIngredientEarned5"), "(+1)");
  EXPECT_EQ(DaySession::text("tIngredientTotal5"), "6") << "totals as before the day";
  EXPECT_EQ(d.s.read("/progress.json"), progress);
  EXPECT_EQ(d.s.stamp("/inventory.json"), stamp);
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with one
// spanning x 0 to 10 and the other 10 to 20, 10 < 10 is false.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The debug buttons and the HUD's own widgets cover none of the shop's places (the line, the
// tables, the kitchen) and none of each other.
TEST(ShopHud, HudWidgetsLeaveThePlacesFree) {
  RunningDay d;
  ASSERT_TRUE(d.started);
  // Brings the layouts up to date first, because the test compares final screen positions.
  d.s.session().runtime().arrangeLayouts();
  // The three debug buttons are in the list, so the test needs a session with debug inputs, which
  // RunningDay's default options give.
  const char* widgets[] = {"countdown", "served", "money",        "daysLeft",    "bSettings",
                           "bComplete", "bFail",  "bAddCustomer", "waiterTabs0", "waiterTabs1"};
  const char* places[] = {"waitLine", "table0", "table1", "table2",
                          "table3",   "table4", "table5", "kitchen"};
  std::vector<std::pair<std::string, engine::Rect>> rects;
  for (const char* w : widgets) {
    auto r = engine::screenRectOf(*DaySession::any(w));
    ASSERT_TRUE(r) << w;
    for (const char* p : places) {
      auto pr = engine::screenRectOf(*DaySession::any(p));
      ASSERT_TRUE(pr) << p;
      EXPECT_FALSE(overlap(*r, *pr)) << w << " covers " << p;
    }
    // rects holds only the widgets already handled, and this one is added afterwards, so each pair
    // is compared once and no widget is compared with itself.
    for (const auto& [other, o] : rects) EXPECT_FALSE(overlap(*r, o)) << w << " and " << other;
    rects.emplace_back(w, *r);
  }
}

TEST(ShopHud, DebugButtonsExistOnlyWithDebugInputs) {
  for (bool debug : {true, false}) {
    RunningDay d({.debug = debug});
    ASSERT_TRUE(d.started);
    // any() would find a button that is merely hidden, so a null here means that it was not built
    // at all.
    for (const char* name : {"bComplete", "bFail", "bAddCustomer"})
      EXPECT_EQ(DaySession::any(name) != nullptr, debug) << name << " debug " << debug;
    EXPECT_EQ(d.s.hud().completeButton != nullptr, debug);
  }
}

}  // namespace
