// The main menu, the shop and the preparation screen in English, for looking at (docs/ keeps
// them).
#include <gtest/gtest.h>

#include "state/settings_file.h"
#include "state/texts.h"
#include "tests/flow/day_session.h"
#include "tests/screenshots.h"

namespace {

// The game started again in English, as chosen in the options.
[[nodiscard]] testing::AssertionResult inEnglish(SceneSession& s) {
  Settings settings;
  settings.language = "en";
  s.write(SettingsFile::fileName, SettingsFile::toJson(settings));
  s.restart();
  if (texts::language() != Language::en)
    return testing::AssertionFailure() << "the game did not start in English";
  return testing::AssertionSuccess();
}

TEST(EnglishScreenshot, MainMenu) {
  DaySession s(
      {.debug = false, .backend = SessionBackend::headless, .seed = 11, .saved = secondDay()});
  ASSERT_TRUE(inEnglish(s));
  ASSERT_TRUE(s.run("wait-text bContinue \"Continue\" 5\nwait 1"));
  ASSERT_TRUE(shoot(s, "menu_en.png"));
}

TEST(EnglishScreenshot, ShopDay) {
  DaySession s(
      {.debug = false, .backend = SessionBackend::headless, .seed = 11, .saved = secondDay()});
  ASSERT_TRUE(inEnglish(s));
  ASSERT_TRUE(s.continueToAssignment());
  ASSERT_TRUE(s.startDay());
  // The first pair led to a table while the line fills.
  ASSERT_TRUE(s.until([&] { return !s.line().empty(); }, 10));
  ASSERT_TRUE(s.run("key 1\ntap waitLine\nwait 6"));
  ASSERT_TRUE(shoot(s, "shop_en.png"));
}

TEST(EnglishScreenshot, PreparationScreen) {
  DaySession s({.debug = true,
                .backend = SessionBackend::headless,
                .seed = 11,
                .saved = SavedGame{.levelNum = 8,
                                   .money = 1500,
                                   .stamina = {5, 1, 6, 3, 4, 2},
                                   .ingredients = {3, 3, 1, 2, 2, 3}}});
  ASSERT_TRUE(inEnglish(s));
  ASSERT_TRUE(s.enterPrep());
  ASSERT_TRUE(s.run("tap bChar4\nwait 0.3"));
  ASSERT_TRUE(shoot(s, "prep_en.png"));
}

}  // namespace
