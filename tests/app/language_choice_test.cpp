#include "app/language_choice.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageChoice, CommandLineThenSettingsThenSystemThenChinese) {
  const struct {
    const char* commandLine;
    const char* settings;
    std::vector<std::string> system;
    Language expected;
  } cases[] = {
      {"", "", {}, Language::zh},
      {"", "", {"en_GB"}, Language::en},
      {"", "", {"fr_FR", "de", "en_US"}, Language::en},  // the first the game speaks
      {"", "", {"fr_FR", "zh_TW", "en"}, Language::zh},
      {"", "", {"fr_FR"}, Language::zh},
      {"", "zh", {"en_GB"}, Language::zh},  // a choice made in the settings outranks the system
      {"", "en", {"zh_CN"}, Language::en},
      {"en", "zh", {"zh_CN"}, Language::en},  // the command line outranks both
      {"zh", "en", {"en_GB"}, Language::zh},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chooseLanguage(c.commandLine, c.settings, c.system), c.expected)
        << c.commandLine << "|" << c.settings << "|" << c.system.size();
}

}  // namespace
