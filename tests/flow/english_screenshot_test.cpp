// The main menu, the shop and the preparation screen in English, for looking at (docs/ keeps
// them). The pictures go to $CAKECAFE_SHOTS when set, else to the temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "state/settings_file.h"
#include "state/texts.h"
#include "tests/flow/day_session.h"

namespace fs = std::filesystem;

namespace {

fs::path shotDir() {
  if (const char* dir = std::getenv("CAKECAFE_SHOTS")) return dir;
  return fs::temp_directory_path();
}

void shoot(SceneSession& s, const char* name) {
  const fs::path path = shotDir() / name;
  ASSERT_TRUE(s.session().screenshot(path.string()));
  EXPECT_GT(fs::file_size(path), 100'000u) << path;  // a drawn screen, not an empty canvas
}

// The game started again in English, as chosen in the options.
void inEnglish(SceneSession& s) {
  Settings settings;
  settings.language = "en";
  s.write(SettingsFile::fileName, SettingsFile::toJson(settings));
  s.restart();
  ASSERT_EQ(texts::language(), Language::en);
}

TEST(EnglishScreenshot, MainMenu) {
  DaySession s(
      {.debug = false, .backend = SessionBackend::headless, .seed = 11, .saved = secondDay()});
  inEnglish(s);
  ASSERT_TRUE(s.run("wait-text bContinue \"Continue\" 5\nwait 1"));
  shoot(s, "menu_en.png");
}

TEST(EnglishScreenshot, ShopDay) {
  DaySession s(
      {.debug = false, .backend = SessionBackend::headless, .seed = 11, .saved = secondDay()});
  inEnglish(s);
  ASSERT_TRUE(s.continueToAssignment());
  ASSERT_TRUE(s.startDay());
  // The first pair led to a table while the line fills.
  ASSERT_TRUE(s.until([&] { return !s.line().empty(); }, 10));
  ASSERT_TRUE(s.run("key 1\ntap waitLine\nwait 6"));
  shoot(s, "shop_en.png");
}

TEST(EnglishScreenshot, PreparationScreen) {
  DaySession s({.debug = true,
                .backend = SessionBackend::headless,
                .seed = 11,
                .saved = SavedGame{.levelNum = 8,
                                   .money = 1500,
                                   .stamina = {5, 1, 6, 3, 4, 2},
                                   .ingredients = {3, 3, 1, 2, 2, 3}}});
  inEnglish(s);
  ASSERT_TRUE(s.enterPrep());
  ASSERT_TRUE(s.run("tap bChar4\nwait 0.3"));
  shoot(s, "prep_en.png");
}

}  // namespace
