#pragma once
// Screens rendered for looking at. The pictures go to $CAKECAFE_SHOTS when set (docs/ is
// refreshed that way), else to the temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/scene_session.h"

inline std::filesystem::path shotDir() {
  if (const char* dir = std::getenv("CAKECAFE_SHOTS")) return dir;
  return std::filesystem::temp_directory_path();
}

// Saves the session's screen as `name` in the shot folder; fails when no picture is written or
// it is too small to be a drawn screen rather than an empty canvas.
[[nodiscard]] inline testing::AssertionResult shoot(SceneSession& s, const std::string& name) {
  const std::filesystem::path path = shotDir() / name;
  if (!s.session().screenshot(path.string()))
    return testing::AssertionFailure() << "no screenshot saved as " << path;
  const auto bytes = std::filesystem::file_size(path);
  if (bytes <= 100'000u)
    return testing::AssertionFailure() << path << " holds only " << bytes << " bytes";
  return testing::AssertionSuccess();
}
