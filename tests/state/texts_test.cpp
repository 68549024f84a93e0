#include "state/texts.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/log.h"

namespace {

// The named places "{name}" of a text.
std::set<std::string> placesOf(const std::string& text) {
  std::set<std::string> out;
  // The group captures the name without its braces, so "v{version}" gives "version".
  const std::regex place(R"(\{(\w+)\})");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), place);
       it != std::sregex_iterator(); ++it)
    out.insert((*it)[1]);
  return out;
}

// Saves the language when constructed, so it must be declared before the first setLanguage. The
// destructor also runs when a failed ASSERT returns early from the test.
struct LanguageGuard {
  Language was = texts::language();
  ~LanguageGuard() { texts::setLanguage(was); }
};

// Every language has a text for every key, no text is empty, and each names only places its
// Chinese text has, so a format call fills every language (English "1 day" may leave {n} out).
TEST(Texts, EveryLanguageHasEveryKeyWithTheSamePlaces) {
  LanguageGuard guard;
  const auto zhKeys = texts::keys(Language::zh);
  ASSERT_FALSE(zhKeys.empty());
  for (Language l : texts::languages()) {
    SCOPED_TRACE(texts::code(l));
    // Comparing whole key lists also catches a key that Chinese lacks.
    EXPECT_EQ(texts::keys(l), zhKeys);
    for (const std::string& key : zhKeys) {
      // get reads the current language, so each key needs two switches: one to collect the Chinese
      // places, one to fetch the text under test.
      texts::setLanguage(Language::zh);
      const auto zhPlaces = placesOf(texts::get(key));
      texts::setLanguage(l);
      const std::string& text = texts::get(key);
      EXPECT_FALSE(text.empty()) << key;
      for (const std::string& place : placesOf(text)) EXPECT_TRUE(zhPlaces.count(place)) << key;
    }
  }
}

TEST(Texts, FormatFillsNamedPlacesAndLeavesOthers) {
  LanguageGuard guard;
  texts::setLanguage(Language::zh);
  EXPECT_EQ(texts::format("prep.day", {{"day", "3"}}), "第 3 天");
  texts::setLanguage(Language::en);
  EXPECT_EQ(texts::format("prep.day", {{"day", 7}}), "Day 7");
  EXPECT_EQ(texts::format("prep.day", {{"other", 7}}), "Day {day}");
  EXPECT_EQ(texts::get("menu.options"), "Settings");
  // None, one and more each in words of their own where the language has them.
  EXPECT_EQ(texts::count("hud.daysLeft", 0), "The festival is tomorrow!");
  EXPECT_EQ(texts::count("hud.daysLeft", 1), "Festival in 1 day");
  EXPECT_EQ(texts::count("hud.daysLeft", 9), "Festival in 9 days");
  EXPECT_EQ(texts::count("prep.next.candles", 0),
            "0 more decorations: candles on top, bunting below");
  texts::setLanguage(Language::zh);
  EXPECT_EQ(texts::count("hud.daysLeft", 0), "明天就是蛋糕节啦！");
  EXPECT_EQ(texts::count("hud.daysLeft", 1), "距离蛋糕节还有1天");
}

TEST(Texts, MissingKeyLogsAndShowsTheKey) {
  engine::clearLog();
  EXPECT_EQ(texts::get("no.such.text"), "no.such.text");
  // Calling back() on an empty log would be undefined, so the test must stop here.
  ASSERT_FALSE(engine::logLines().empty());
  EXPECT_NE(engine::logLines().back().find("no.such.text"), std::string::npos);
}

// A language code matches alone or before "_" or "-", so "zh-Hant" gives zh. "english" shows that
// merely starting with "en" is not enough.
TEST(Texts, LanguageOfCodesAndLocales) {
  const struct {
    const char* name;
    std::optional<Language> language;
  } cases[] = {
      {"en", Language::en},      {"en_GB.UTF-8", Language::en}, {"en-US", Language::en},
      {"zh", Language::zh},      {"zh_CN.UTF-8", Language::zh}, {"zh-Hant", Language::zh},
      {"fr_FR", std::nullopt},   {"C", std::nullopt},           {"", std::nullopt},
      {"english", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(texts::languageOf(c.name), c.language) << c.name;
}

}  // namespace
