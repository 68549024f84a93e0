// The intro of a new game through the real scenes: typed over its background with one typing
// tick per character, Continue after the text and the café opening, Skip at any moment.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "screens/intro_sequence.h"
#include "shopday/day_controller.h"
#include "tests/flow/day_session.h"

namespace {

// Code points of a UTF-8 text that are not line feeds, and the line feeds.
struct Characters {
  int typed = 0, lineFeeds = 0;
};
Characters countCharacters(const std::string& s) {
  Characters c;
  for (unsigned char b : s) {
    if ((b & 0xc0) == 0x80) continue;  // continuation byte
    if (b == '\n') {
      ++c.lineFeeds;
    } else {
      ++c.typed;
    }
  }
  return c;
}

int typingTicks(DaySession& s) {
  int n = 0;
  for (const auto& call : s.session().recordedAudio()->calls())
    if (call.what == "playEffect" && call.path.find("typing") != std::string::npos) ++n;
  return n;
}

bool hudShown() {
  engine::Object* hud = DaySession::any("cInGame");
  return hud && hud->activeSelf();
}

const char* kToIntro = "wait-for bNewGame 5\ntap bNewGame\nwait-for IntroManager 10\n";

TEST(IntroFlow, TypesTheStoryWithATickPerCharacterThenContinuePlaysTheOpening) {
  DaySession s;
  ASSERT_TRUE(s.run(kToIntro));
  EXPECT_FALSE(hudShown()) << "the HUD waits behind the intro";
  s.session().recordedAudio()->clearCalls();

  // Part-way through, the text is incomplete and Continue is not offered yet.
  s.seconds(2.0);
  const std::string partial = DaySession::text("IntroManager/introText");
  EXPECT_FALSE(partial.empty());
  EXPECT_FALSE(DaySession::shown("IntroManager/bContinue"));

  ASSERT_TRUE(s.run("wait-for IntroManager/bContinue 60"));
  const std::string full = DaySession::text("IntroManager/introText");
  EXPECT_EQ(full.rfind(partial, 0), 0u) << "typing only appends";
  const Characters chars = countCharacters(full);
  EXPECT_GE(chars.lineFeeds, 3) << "a story of a few lines";
  EXPECT_NE(full.find("十天"), std::string::npos) << "the festival is ten days away";
  EXPECT_EQ(typingTicks(s), chars.typed) << "one tick per character, none for line feeds";

  // Continue takes the page away and plays the opening; only its end lets the day go on.
  ASSERT_TRUE(s.run("tap IntroManager/bContinue\nwait 1"));
  EXPECT_FALSE(DaySession::any("introBG")->activeSelf());
  EXPECT_TRUE(DaySession::shown("IntroManager"));
  EXPECT_TRUE(DaySession::any("IntroManager")->get<engine::Animator>()->enabled());
  EXPECT_FALSE(s.level().introFinished);
  EXPECT_FALSE(DaySession::shown("Tutorial"));

  ASSERT_TRUE(s.run("wait-for Tutorial 10"));
  EXPECT_TRUE(s.level().introFinished);
  EXPECT_FALSE(DaySession::any("IntroManager")->activeSelf());
  EXPECT_TRUE(hudShown());
}

TEST(IntroFlow, SkipWhileTypingEndsTheIntroAtOnce) {
  DaySession s;
  ASSERT_TRUE(s.run(kToIntro));
  s.seconds(1.0);
  ASSERT_TRUE(s.run("tap IntroManager/bSkip"));
  s.frames(2);
  EXPECT_TRUE(s.level().introFinished);
  EXPECT_FALSE(DaySession::any("IntroManager")->activeSelf());
  EXPECT_TRUE(hudShown());
  ASSERT_TRUE(s.run("wait-for Tutorial 5"));

  // The rest of the story is never typed.
  const std::string atSkip = DaySession::text("IntroManager/introText");
  const int ticks = typingTicks(s);
  s.seconds(3.0);
  EXPECT_EQ(DaySession::text("IntroManager/introText"), atSkip);
  EXPECT_EQ(typingTicks(s), ticks);
  EXPECT_FALSE(DaySession::any("IntroManager/bContinue")->activeSelf());
}

TEST(IntroFlow, SkipDuringTheOpeningEndsItToo) {
  DaySession s;
  ASSERT_TRUE(s.run(std::string(kToIntro) +
                    "wait-for IntroManager/bContinue 60\ntap IntroManager/bContinue\nwait 0.5\n"
                    "tap IntroManager/bSkip\nwait-for Tutorial 2"));
  EXPECT_FALSE(DaySession::any("IntroManager")->activeSelf());
}

TEST(IntroFlow, OnlyANewGameHasTheIntro) {
  DaySession s;
  s.load(R"({"levelNum":2,"isNewGame":false,"haveReadTutorial":true})",
         R"({"stamina":[6,6,6,6,6,6]})", R"({"money":0,"ingredients":[0,0,0,0,0,0]})");
  ASSERT_TRUE(s.run("wait-for bContinue 5\ntap bContinue\nwait-for wInitWnd 10"));
  EXPECT_FALSE(DaySession::any("IntroManager")->activeSelf());
  EXPECT_EQ(typingTicks(s), 0);
}

}  // namespace
