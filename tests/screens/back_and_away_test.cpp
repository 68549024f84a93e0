// Esc (the back key) and looking away, through the real scenes: Esc closes what is open, pauses
// a running day, and on the main menu asks whether to quit; a day pauses when the window loses
// the focus or the app goes to the background; the desktop menu's Quit ends the run.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "planning/assignment_window.h"
#include "shopday/day_controller.h"
#include "tests/flow/day_session.h"

namespace {

// The scale must be exactly 0; a day that is merely slowed does not count as paused.
bool paused() {
  return engine::time().timeScale() == 0.0f;
}

// Raises the one-shot signal straight in the input state, as no script key or tap stands for
// losing the window. The frames that follow let the session take it in.
void lookAway(DaySession& s, bool background) {
  engine::InputState& in = s.session().runtime().inputState();
  (background ? in.enteredBackground : in.wentInactive) = true;
  s.frames(2);
}

TEST(BackKey, OnTheMainMenuClosesWhatIsOpenElseAsksWhetherToQuit) {
  DaySession s;
  ASSERT_TRUE(s.run("wait-for bNewGame 5\ntap bOptions\nwait 0.1"));
  ASSERT_TRUE(DaySession::shown("bOptionsBack"));
  ASSERT_TRUE(s.run("key escape\nwait 0.1"));
  EXPECT_FALSE(DaySession::shown("bOptionsBack"));
  EXPECT_FALSE(DaySession::shown("wConfirm")) << "one key closes one thing";

  ASSERT_TRUE(s.run("key escape\nwait-for wConfirm 2"));
  EXPECT_EQ(DaySession::text("wConfirm/tTitle"), "退出游戏");
  // The second Esc answers the question with no: the window closes and no quit is requested.
  ASSERT_TRUE(s.run("key escape\nwait 0.1"));
  EXPECT_FALSE(DaySession::shown("wConfirm"));
  EXPECT_FALSE(s.session().quitRequested());

  // Asks again after the refusal, so a refused question must not block the next one. The extra
  // frame lets the request reach the session.
  ASSERT_TRUE(s.run("key escape\nwait-for wConfirm 2\ntap wConfirm/bConfirm"));
  s.frames(1);
  EXPECT_TRUE(s.session().quitRequested());
}

TEST(BackKey, TheDesktopMenuQuitsAtOnce) {
  DaySession s;
  ASSERT_TRUE(s.run("wait-for bQuit 5\ntap bQuit"));
  s.frames(1);
  // No wConfirm step comes before this, unlike the way out through Esc.
  EXPECT_TRUE(s.session().quitRequested());
}

TEST(BackKey, InADayPausesAndResumesAndClosesTheLeaveQuestionFirst) {
  DaySession s({.saved = secondDay()});
  ASSERT_TRUE(s.continueToAssignment());
  ASSERT_TRUE(s.startDay());
  s.seconds(1.0);
  ASSERT_TRUE(s.run("key escape\nwait 0.1"));
  EXPECT_TRUE(paused());
  EXPECT_TRUE(DaySession::shown("pauseWnd"));

  ASSERT_TRUE(s.run("tap bBackToMain\nwait-for wConfirm 2\nkey escape\nwait 0.1"));
  EXPECT_FALSE(DaySession::shown("wConfirm"));
  EXPECT_TRUE(DaySession::shown("pauseWnd")) << "the pause window stays under the question";

  ASSERT_TRUE(s.run("key escape\nwait 0.1"));
  EXPECT_FALSE(paused());
  EXPECT_FALSE(DaySession::shown("pauseWnd"));
}

// On the work assignment one press closes the topmost thing: the pick panel as its Back does,
// the settings from the gear, the leave question over them; with nothing open it does nothing.
TEST(BackKey, OnTheAssignmentClosesOneThingAtATime) {
  DaySession s({.saved = secondDay()});
  ASSERT_TRUE(s.continueToAssignment());
  const struct {
    const char* script;
    bool panel, settings, question;  // shown afterwards
  } steps[] = {
      {"tap bPositions2\ntap bNeedAssign3", true, false, false},
      {"key escape", false, false, false},
      {"key escape", false, false, false},
      {"tap bSettings", false, true, false},
      {"key escape", false, false, false},
      {"tap bSettings\ntap bBackToMain", false, true, true},
      {"key escape", false, true, false},
      {"key escape", false, false, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.script);
    ASSERT_TRUE(s.run(std::string(step.script) + "\nwait 0.1"));
    EXPECT_EQ(DaySession::shown("assignPanel"), step.panel);
    EXPECT_EQ(DaySession::shown("pauseWnd"), step.settings);
    EXPECT_EQ(DaySession::shown("wConfirm"), step.question);
    EXPECT_TRUE(DaySession::shown("wInitWnd"));
  }
  EXPECT_EQ(engine::findObjectOfType<AssignmentWindow>()->charAtPosition(2), Character::none)
      << "viewing is not placing";
  EXPECT_FALSE(paused());
}

TEST(LookingAway, ARunningDayPausesWhenTheWindowLosesFocusOrGoesToTheBackground) {
  // Each signal gets a fresh session, so a pause left by the first cannot pass for one caused by
  // the second.
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "background" : "focus lost");
    DaySession s({.saved = secondDay()});
    ASSERT_TRUE(s.continueToAssignment());
    lookAway(s, background);
    EXPECT_FALSE(paused()) << "before the day starts there is nothing to pause";
    ASSERT_TRUE(s.startDay());
    s.seconds(1.0);
    lookAway(s, background);
    EXPECT_TRUE(paused());
    EXPECT_TRUE(DaySession::shown("pauseWnd"));
    // Three seconds of running would change the countdown text, so an equal text shows that the
    // day's clock stood still and not only that a window appeared.
    const std::string clock = DaySession::text("tCountdown");
    s.seconds(3.0);
    EXPECT_EQ(DaySession::text("tCountdown"), clock);
    // A second signal must not toggle the pause off, as a second Esc does.
    lookAway(s, background);
    EXPECT_TRUE(DaySession::shown("pauseWnd")) << "looking away again changes nothing";
    ASSERT_TRUE(s.run("tap bResume\nwait 0.1"));
    EXPECT_FALSE(paused());
  }
}

}  // namespace
