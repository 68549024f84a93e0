// The built-in player plays a whole campaign in English, at both text sizes, while every
// text on screen is laid out in its box: none may overflow. And the language changes nothing
// of what --autoplay prints.
#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay.h"
#include "app/game_session.h"
#include "state/settings_file.h"
#include "tests/run_program.h"
#include "tests/save_folder.h"
#include "tests/text_audit.h"

namespace {

void campaignInEnglish(bool largeText) {
  const SaveFolder dir("cakecafe_english_");
  if (largeText) {
    Settings settings;
    settings.largeText = true;
    dir.write(SettingsFile::fileName, SettingsFile::toJson(settings));
  }
  SessionOptions options;
  options.dataDir = dir.dataDir().string();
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
}

TEST(AutoplayEnglish, AWholeCampaignWithNoTextOutOfItsBox) {
  campaignInEnglish(false);
}
TEST(AutoplayEnglish, AWholeCampaignWithLargerText) {
  campaignInEnglish(true);
}

TEST(AutoplayEnglish, TheLanguageChangesNothingThatIsPrinted) {
  const SaveFolder zh("cakecafe_english_zh_"), en("cakecafe_english_en_");
  const ProgramRun chinese = runProgram(
      "--headless --autoplay --seed 9 --data-dir " + zh.dataDir().string(), "2>/dev/null");
  const ProgramRun english =
      runProgram("--headless --autoplay --lang en --seed 9 --data-dir " + en.dataDir().string(),
                 "2>/dev/null");
  EXPECT_EQ(chinese.status, 0);
  EXPECT_EQ(english.status, 0);
  EXPECT_EQ(english.output, chinese.output);
}

}  // namespace
