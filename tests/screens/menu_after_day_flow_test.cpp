// The main menu reached again after a shop day, through the real scenes: what the day left
// behind (volumes, the day controller) must show, or must not act, on the menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "shopday/day_controller.h"
#include "state/game_state.h"
#include "state/save_files.h"
#include "tests/core_parts.h"
#include "tests/flow/day_session.h"

namespace {

constexpr const char* kChars = R"({"stamina":[6,6,6,6,6,6]})";
constexpr const char* kInventory = R"({"money":50,"ingredients":[1,2,3,4,5,6]})";

std::string progress(bool haveReadTutorial) {
  return std::string(R"({"levelNum":2,"isNewGame":false,"haveReadTutorial":)") +
         (haveReadTutorial ? "true" : "false") + "}";
}

float sliderValue(const std::string& path) {
  engine::Object* o = DaySession::any(path);
  auto* slider = o ? o->get<engine::Slider>() : nullptr;
  return slider ? slider->value() : -1.0f;
}

// Volumes moved in the pause window are where the menu's options open, and stay saved.
TEST(MenuAfterDay, OptionsOpenAtTheVolumesSetDuringTheShopDay) {
  DaySession s;
  s.write("/vol.json", R"({"SFXVol":0.5,"musicVol":0.5})");
  s.load(progress(true), kChars, kInventory);
  ASSERT_TRUE(s.continueToAssignment());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(
      s.run("tap bSettings\ntap pauseWnd/musicSlider 0.9 0.5\ntap pauseWnd/sfxSlider 0.2 0.5"));
  const float music = sliderValue("pauseWnd/musicSlider");
  const float sfx = sliderValue("pauseWnd/sfxSlider");
  ASSERT_GT(music, 0.7f);
  ASSERT_LT(sfx, 0.35f);

  ASSERT_TRUE(
      s.run("tap bBackToMain\ntap wConfirm/bConfirm\nwait-for bOptions 5\nwait 0.2\ntap bOptions\n"
            "wait-for optionsWnd 1"));
  EXPECT_FLOAT_EQ(sliderValue("optionsWnd/musicSlider"), music);
  EXPECT_FLOAT_EQ(sliderValue("optionsWnd/sfxSlider"), sfx);
  EXPECT_EQ(theSaves().volData.musicVol, music) << "the menu's fresh records hold them";

  // A restart opens the options at the same place: the pause window saved them.
  s.restart();
  ASSERT_TRUE(s.run("wait-for bOptions 5\nwait 0.2\ntap bOptions\nwait-for optionsWnd 1"));
  EXPECT_FLOAT_EQ(sliderValue("optionsWnd/musicSlider"), music);
  EXPECT_FLOAT_EQ(sliderValue("optionsWnd/sfxSlider"), sfx);
}

// Once the shop day is gone its day controller is too: the tutorial closed on the menu marks
// nothing as read, so the next shop day still opens it.
TEST(MenuAfterDay, TheTutorialClosedOnTheMenuAfterADayStillOnlyCloses) {
  DaySession s;
  const std::string unread = progress(false);
  s.load(unread, kChars, kInventory);
  ASSERT_TRUE(s.run("wait-for bContinue 5\ntap bContinue\nwait-for Tutorial/bClose 10"));
  ASSERT_NE(s.session().shopDay(), nullptr);
  // Back to the menu with the day's tutorial still open, as quitting the day would.
  engine::loadScene(0);
  ASSERT_TRUE(s.run("wait-for bTutorial 5"));
  EXPECT_EQ(s.session().shopDay(), nullptr);

  ASSERT_TRUE(s.run("tap bTutorial\nwait-for cMain/Tutorial 1\ntap Tutorial/bClose\nwait 0.1"));
  EXPECT_FALSE(DaySession::shown("Tutorial"));
  EXPECT_FALSE(theState().haveReadTutorial);
  EXPECT_EQ(s.read("/progress.json"), unread);

  ASSERT_TRUE(s.run("tap bContinue\nwait-for Tutorial/bClose 10"));
}

}  // namespace
