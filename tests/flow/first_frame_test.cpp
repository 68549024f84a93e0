// The first picture of the shop scene, drawn frame by frame from the main menu: a new game
// opens on the intro with nothing of the shop behind it showing through, a game in progress on
// the shop with its HUD filled in.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "scenes/shop_scene.h"
#include "state/texts.h"
#include "state/tuning.h"
#include "tests/flow/day_session.h"

namespace {

std::vector<std::string> picturesOf(const engine::DrawList& frame) {
  std::vector<std::string> out;
  for (const auto& item : frame.items)
    if (const auto* p = std::get_if<engine::DrawPicture>(&item)) out.push_back(p->picture);
  return out;
}
std::vector<std::string> textsOf(const engine::DrawList& frame) {
  std::vector<std::string> out;
  for (const auto& item : frame.items)
    if (const auto* t = std::get_if<engine::DrawText>(&item)) out.push_back(t->text);
  return out;
}
bool holds(const std::vector<std::string>& list, const std::string& what) {
  return std::find(list.begin(), list.end(), what) != list.end();
}

// The first frame the shop scene draws after `entry` is played at the main menu, with whether
// the HUD and the intro were shown in it.
struct FirstFrame {
  engine::DrawList drawn;
  bool hudShown = false;
  bool introShown = false;
};
[[nodiscard]] testing::AssertionResult firstShopFrame(DaySession& s, const std::string& entry,
                                                      FirstFrame& out) {
  s.session().setRenderEveryFrame(true);
  // The scene a frame draws is the one loaded when the frame before it ended.
  int drawing = engine::activeScene();
  std::optional<FirstFrame> first;
  s.session().setFrameObserver([&] {
    if (!first && drawing == kShopSceneIndex) {
      first = FirstFrame{s.session().runtime().lastFrame(), DaySession::shown("cInGame"),
                         DaySession::shown("IntroManager")};
    }
    drawing = engine::activeScene();
  });
  testing::AssertionResult r = s.run(entry);
  if (r) r = s.until([&] { return first.has_value(); }, 5, "frame of the shop scene");
  s.session().setFrameObserver(nullptr);
  if (r) out = *first;
  return r;
}

TEST(FirstFrame, ANewGameOpensOnTheIntroWithNothingOfTheShopShowing) {
  DaySession s;
  FirstFrame f;
  ASSERT_TRUE(firstShopFrame(s, "wait-for bNewGame 5\ntap bNewGame", f));
  EXPECT_TRUE(f.introShown);
  EXPECT_FALSE(f.hudShown);
  const auto pictures = picturesOf(f.drawn);
  EXPECT_TRUE(holds(pictures, "intro/bg.svg")) << "the story's page";
  for (const char* hud : {"ui/clock.svg", "ui/calendar.svg", "ui/settings.svg"})
    EXPECT_FALSE(holds(pictures, hud)) << hud << " of the HUD drawn";
  // The story is typed from its first character: none of it stands there yet.
  EXPECT_FALSE(holds(textsOf(f.drawn), texts::get("intro.story")));
  EXPECT_FALSE(holds(textsOf(f.drawn), "03:00"));
}

TEST(FirstFrame, AGameInProgressOpensOnTheShopWithItsHudFilledIn) {
  DaySession s;
  s.load(R"({"levelNum":3,"isNewGame":false,"haveReadTutorial":true})",
         R"({"stamina":[6,6,6,6,6,6]})", R"({"money":0,"ingredients":[0,0,0,0,0,0]})");
  FirstFrame f;
  ASSERT_TRUE(firstShopFrame(s, "wait-for bContinue 5\ntap bContinue", f));
  EXPECT_FALSE(f.introShown);
  EXPECT_TRUE(f.hudShown);
  const auto pictures = picturesOf(f.drawn);
  EXPECT_FALSE(holds(pictures, "intro/bg.svg"));
  EXPECT_TRUE(holds(pictures, "ui/calendar.svg"));
  const auto shownTexts = textsOf(f.drawn);
  EXPECT_TRUE(holds(shownTexts, texts::count("hud.daysLeft", tuning::lastDay - 3)))
      << "the calendar counts the days from the first frame";
  EXPECT_TRUE(holds(shownTexts, "03:00"));
}

}  // namespace
