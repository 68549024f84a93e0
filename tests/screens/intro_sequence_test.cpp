// The intro's typing: its timing, one typing tick per character that is not a line feed, and
// Continue one second after the last character.
#include "screens/intro_sequence.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "screens/intro_sequence_layout.h"
#include "shopday/day_controller.h"
#include "tests/state/core_world.h"

namespace {

struct IntroWorld {
  CoreWorld world;
  IntroSequence* intro = nullptr;
  DayController* day = nullptr;  // only its flag is read

  // The intro of the shop scene with its text replaced by `text`, shown as the day shows it.
  explicit IntroWorld(const std::string& text) {
    world.boot();
    engine::Object& root = engine::createObject("canvas");
    root.add<engine::RectTransform>().stretch = true;
    // Only its flag is used here: disabled before its first frame, it runs no day.
    day = &root.add<DayController>();
    day->setEnabled(false);
    intro = &buildIntroSequence(root);
    intro->day = day;
    intro->audio = world.core.audio;
    intro->introText->text = text;
    world.audio().clearCalls();
    intro->object().setActive(true);
  }
  bool continueShown() const { return intro->continueButton->object().activeSelf(); }
  int ticks() {
    int n = 0;
    for (const auto& c : world.audio().calls())
      n += c.what == "playEffect" && c.path.find("typing") != std::string::npos;
    return n;
  }
};

TEST(IntroSequence, TypingTakesItsTimeAndTicksOncePerCharacter) {
  struct Case {
    const char* text;
    double seconds;  // until Continue: 0.6 + 0.05 a character + 0.2 a line feed + 1
    int ticks;
  };
  const Case cases[] = {
      {"", 1.6, 0},
      {"ab", 1.7, 2},
      {"a\n", 0.6 + 0.1 + 0.2 + 1.0, 1},       // a closing line feed waits too
      {"蛋糕\n节", 0.6 + 0.2 + 0.2 + 1.0, 3},  // a Chinese character is one character
      {"a\rb", 0.6 + 0.15 + 1.0, 3},           // only the line feed is a line break
  };
  for (const Case& c : cases) {
    IntroWorld w(c.text);
    EXPECT_EQ(w.intro->introText->text, c.text) << "nothing typed before the first frame";
    w.world.step();  // first frame: the typing starts
    EXPECT_EQ(w.intro->introText->text, "");
    const double start = engine::time().gameTime();
    int frames = 0;
    while (!w.continueShown() && frames < 600) {
      w.world.step();
      ++frames;
    }
    const double took = engine::time().gameTime() - start;
    EXPECT_NEAR(took, c.seconds, 1.5 / 60) << '"' << c.text << '"';
    EXPECT_EQ(w.intro->introText->text, c.text);
    EXPECT_EQ(w.ticks(), c.ticks) << '"' << c.text << '"';
  }
}

TEST(IntroSequence, ContinueWaitsASecondAfterTheLastCharacter) {
  IntroWorld w("ab");
  w.world.step(1 + 36 + 6);  // the first frame, 0.6 s, two characters
  EXPECT_EQ(w.intro->introText->text, "ab");
  w.world.step(55);
  EXPECT_FALSE(w.continueShown());
  w.world.step(10);
  EXPECT_TRUE(w.continueShown());
}

TEST(IntroSequence, SkipSetsTheFlagAtOnce) {
  IntroWorld w("abc");
  w.world.step();
  ASSERT_TRUE(w.world.tap("bSkip"));
  EXPECT_TRUE(w.day->introFinished);
}

TEST(IntroSequence, ContinuePlaysTheOpeningWhichEndsTheIntroByItself) {
  IntroWorld v("");
  v.world.step(100);
  ASSERT_TRUE(v.continueShown());
  ASSERT_TRUE(v.world.tap("bContinue"));
  EXPECT_FALSE(v.intro->introBG->activeSelf());
  EXPECT_FALSE(v.day->introFinished);
  v.world.step(6 * 60);
  EXPECT_TRUE(v.day->introFinished);
}

}  // namespace
