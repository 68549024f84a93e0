/*
 * Checks that a scoped object points XCOMPOSEFILE at /dev/null for its lifetime, then restores the
 * earlier state, whether the variable was set or absent.
 */
#include "engine/platform/without_compose_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::platform {
namespace {

// Unset gives nullopt, which stays distinct from an empty value.
std::optional<std::string> composeFile() {
  const char* set = std::getenv("XCOMPOSEFILE");
  return set ? std::optional<std::string>(set) : std::nullopt;
}

// The empty table holds while SDL starts; the player's own setting, or none, comes back after.
TEST(WithoutComposeTable, EmptiesTheTableWhileHeldAndGivesThePlayersSettingBack) {
  // The loop changes the environment of the whole process, so the value found here is put back at
  // the end for later tests.
  const std::optional<std::string> before = composeFile();
  for (const std::optional<std::string>& players :
       {std::optional<std::string>(), std::optional<std::string>("/home/player/.XCompose")}) {
    if (players)
      setenv("XCOMPOSEFILE", players->c_str(), 1);
    else
      unsetenv("XCOMPOSEFILE");
    {
      const WithoutComposeTable during;
      EXPECT_EQ(composeFile(), std::optional<std::string>("/dev/null"));
    }
    EXPECT_EQ(composeFile(), players);
  }
  if (before)
    setenv("XCOMPOSEFILE", before->c_str(), 1);
  else
    unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace engine::platform
