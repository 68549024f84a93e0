// The options a player sets in the main menu: the language and larger text rebuild the menu
// at once and hold on the next start; reduced motion stills the intro's typing, the neon sign
// and the ending's confetti.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "planning/ending_screen.h"
#include "shopday/decor_manager.h"
#include "state/settings_file.h"
#include "state/texts.h"
#include "tests/scene_session.h"

namespace {

// Read back from the session's file rather than from currentSettings(), so a check on the result
// covers what was saved, not just what is in force.
Settings settingsOn(const SceneSession& s) {
  return SettingsFile::fromJson(s.read(SettingsFile::fileName));
}

TEST(SettingsFlow, EnglishChosenInTheOptionsRebuildsTheMenuAndHoldsOnTheNextStart) {
  SceneSession s;
  ASSERT_TRUE(
      s.run("wait-for bOptions 5\nwait-text bOptions \"设置\"\ntap bOptions\n"
            "wait-for optionsWnd 2\ntap bLangEn\nwait 0.2"));
  // Rebuilt in English with the options open again, and remembered.
  EXPECT_TRUE(
      s.run("wait-text bOptions \"Settings\" 2\nwait-for optionsWnd 2\n"
            "wait-text optionsWnd/frame/ribbon/title \"Settings\""));
  EXPECT_EQ(texts::language(), Language::en);
  EXPECT_EQ(settingsOn(s).language, "en");
  // No option is tapped after this restart before the text is checked, so the English menu has to
  // come from the start itself.
  s.restart();
  EXPECT_TRUE(s.run("wait-text bNewGame \"New game\" 2"));
  // And back: Chinese is written as the choice, so the system's language no longer decides.
  ASSERT_TRUE(s.run("tap bOptions\nwait-for optionsWnd 2\ntap bLangZh\nwait 0.2"));
  EXPECT_TRUE(s.run("wait-text bNewGame \"新游戏\" 2"));
  EXPECT_EQ(settingsOn(s).language, "zh");
}

// One button switches both ways: the first tap takes the scale from 1.0 to 1.25, the second, after
// a restart, takes it back. Labels are compared through texts::get, so the test does not depend on
// the menu's language.
TEST(SettingsFlow, LargerTextGrowsEveryTextAndHoldsOnTheNextStart) {
  SceneSession s;
  ASSERT_TRUE(s.run("wait-for bOptions 5\ntap bOptions\nwait-for optionsWnd 2"));
  EXPECT_EQ(SceneSession::text("bLargeText/face/text"), texts::get("options.off"));
  // The tap rebuilds the menu, so the script waits for the options window again before the
  // button's new label is read.
  ASSERT_TRUE(s.run("tap bLargeText\nwait 0.2\nwait-for optionsWnd 2"));
  EXPECT_FLOAT_EQ(engine::textScale(), 1.25f);
  EXPECT_EQ(SceneSession::text("bLargeText/face/text"), texts::get("options.on"));
  EXPECT_TRUE(settingsOn(s).largeText);
  s.restart();
  EXPECT_FLOAT_EQ(engine::textScale(), 1.25f);
  ASSERT_TRUE(
      s.run("wait-for bOptions 5\ntap bOptions\nwait-for optionsWnd 2\ntap bLargeText\n"
            "wait 0.2"));
  EXPECT_FLOAT_EQ(engine::textScale(), 1.0f);
  EXPECT_FALSE(settingsOn(s).largeText);
}

TEST(SettingsFlow, ReducedMotionIsSwitchedInTheOptionsAndRemembered) {
  SceneSession s;
  ASSERT_TRUE(
      s.run("wait-for bOptions 5\ntap bOptions\nwait-for optionsWnd 2\n"
            "tap bReducedMotion\nwait 0.1"));
  EXPECT_EQ(SceneSession::text("bReducedMotion/face/text"), texts::get("options.on"));
  // The setting in force and the one in the file are checked apart, as either could change without
  // the other.
  EXPECT_TRUE(currentSettings().reducedMotion);
  EXPECT_TRUE(settingsOn(s).reducedMotion);
}

// A session whose settings file asks for reduced motion.
void reduceMotion(SceneSession& s) {
  Settings settings;
  settings.reducedMotion = true;
  s.write(SettingsFile::fileName, SettingsFile::toJson(settings));
  // The file is written after the session was constructed, so it takes a new start to read it.
  s.restart();
}

TEST(SettingsFlow, ReducedMotionShowsTheStoryWholeWithoutTypingTicks) {
  SceneSession s;
  reduceMotion(s);
  ASSERT_TRUE(s.run("wait-for bNewGame 5\ntap bNewGame\nwait-for IntroManager 10\nwait 0.7"));
  EXPECT_EQ(SceneSession::text("IntroManager/introText"), texts::get("intro.story"));
  int ticks = 0;
  // Each comparison adds 1 for a call whose path contains "typing" and 0 for any other.
  for (const auto& call : s.session().recordedAudio()->calls())
    ticks += call.path.find("typing") != std::string::npos;
  EXPECT_EQ(ticks, 0);
  // The story is already whole, so two seconds are enough here, where the intro's screenshot test
  // allows 60.
  EXPECT_TRUE(s.run("wait-for IntroManager/bContinue 2"));
}

TEST(SettingsFlow, ReducedMotionKeepsTheNeonSignSteady) {
  SceneSession s(
      {.debug = true, .backend = SessionBackend::none, .seed = 11, .saved = SavedGame{}});
  reduceMotion(s);
  ASSERT_TRUE(s.continueToAssignment());
  ASSERT_TRUE(s.startDayDirectly());
  DecorManager& decor = *s.level().decor;
  // A copy, not a reference, so the later readings are compared with the colour at the start of
  // the day.
  const engine::Color first = decor.neonSignExpand->color;
  EXPECT_EQ(first, decor.neonSignColor[0]);
  // With motion on, the sign shows the other waiter's colour after one switch time and the first
  // again after two. Looking after each period catches a change that a single look after two would
  // miss.
  for (int i = 0; i < 3; ++i) {
    s.seconds(decor.signColorSwitchTime);
    EXPECT_EQ(decor.neonSignExpand->color, first);
  }
}

TEST(SettingsFlow, ReducedMotionDropsTheEndingsConfetti) {
  SavedGame finished;
  // Day 10 is the last, so a saved day 11 makes enterPrep open on the ending.
  finished.levelNum = 11;
  finished.money = moneyForLayers(3);
  SceneSession s({.debug = true, .backend = SessionBackend::none, .seed = 1, .saved = finished});
  reduceMotion(s);
  ASSERT_TRUE(s.enterPrep());
  // Checked first because an inactive object without children would say nothing about the
  // confetti: the holder is there, but no pieces were added to it.
  EXPECT_TRUE(s.ending->particles->activeInHierarchy());
  EXPECT_TRUE(s.ending->particles->children().empty());
}

}  // namespace
