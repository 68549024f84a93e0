/*
 * Sets the process's locale variables, reads systemLanguages() under two LANG values and puts the
 * environment back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/backends.h"

namespace {

// On Linux the system's languages come from the locale variables.
TEST(SystemLocale, ReadsThePreferredLanguagesFromTheLocaleVariables) {
  const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::string saved[4];
  // Tells a variable that was unset from one set to an empty string, so each is restored as it
  // was.
  bool had[4];
  for (int i = 0; i < 4; ++i) {
    const char* v = std::getenv(names[i]);
    had[i] = v != nullptr;
    if (v) saved[i] = v;
    unsetenv(names[i]);
  }
  setenv("LANG", "en_GB.UTF-8", 1);
  const auto english = engine::systemLanguages();
  setenv("LANG", "zh_CN.UTF-8", 1);
  const auto chinese = engine::systemLanguages();
  // Restoring comes before the assertions, since a failing ASSERT returns at once and would leave
  // later tests with a changed environment.
  for (int i = 0; i < 4; ++i) {
    if (had[i])
      setenv(names[i], saved[i].c_str(), 1);
    else
      unsetenv(names[i]);
  }
  ASSERT_FALSE(english.empty());
  EXPECT_EQ(english.front(), "en_GB");
  ASSERT_FALSE(chinese.empty());
  EXPECT_EQ(chinese.front(), "zh_CN");
}

}  // namespace
