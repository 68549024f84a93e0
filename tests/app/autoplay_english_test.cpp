// The built-in player plays a whole campaign in English, at both text sizes, while every
// text on screen is laid out in its box: none may overflow. And the language changes nothing
// of what --autoplay prints.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/autoplay.h"
#include "app/game_session.h"
#include "state/settings_file.h"
#include "tests/run_program.h"
#include "tests/text_audit.h"

namespace fs = std::filesystem;

namespace {

fs::path freshDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() /
                       ("cakecafe_english_" + name + "_" + std::to_string(std::random_device{}()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void campaignInEnglish(bool largeText) {
  const fs::path dir = freshDir(largeText ? "large" : "normal");
  if (largeText) {
    Settings settings;
    settings.largeText = true;
    std::ofstream(dir / "settings.json") << SettingsFile::toJson(settings);
  }
  SessionOptions options;
  options.dataDir = dir.string();
  options.seed = 5;
  options.language = "en";
  options.logToStderr = false;
  TextAudit audit;
  {
    GameSession session(options, SessionBackend::headless);
    long frame = 0;
    // A look every tenth of a second: every text stays up longer than that.
    session.setFrameObserver([&] {
      if (++frame % 6 == 0) audit.look();
    });
    std::ostringstream out;
    EXPECT_EQ(runAutoplay(session, out), 0) << out.str();
    EXPECT_NE(out.str().find("day 10:"), std::string::npos) << out.str();
    audit.closeFonts();
  }
  EXPECT_TRUE(audit.sawText("Festival in 1 day"));  // the last day was on screen
  for (const std::string& problem : audit.problems()) ADD_FAILURE() << problem;
  fs::remove_all(dir);
}

TEST(AutoplayEnglish, AWholeCampaignWithNoTextOutOfItsBox) {
  campaignInEnglish(false);
}
TEST(AutoplayEnglish, AWholeCampaignWithLargerText) {
  campaignInEnglish(true);
}

TEST(AutoplayEnglish, TheLanguageChangesNothingThatIsPrinted) {
  const fs::path zh = freshDir("zh"), en = freshDir("en");
  const ProgramRun chinese =
      runProgram("--headless --autoplay --seed 9 --data-dir " + zh.string(), "2>/dev/null");
  const ProgramRun english = runProgram(
      "--headless --autoplay --lang en --seed 9 --data-dir " + en.string(), "2>/dev/null");
  EXPECT_EQ(chinese.status, 0);
  EXPECT_EQ(english.status, 0);
  EXPECT_EQ(english.output, chinese.output);
  fs::remove_all(zh);
  fs::remove_all(en);
}

}  // namespace
