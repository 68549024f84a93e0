/*
 * Holds the debug flag and version string process-wide; until set, they read false and "0.0.0".
 */
#include "scenes/game_options.h"

#include <utility>

namespace {
bool gDebugInputs = false;
std::string gVersion = "0.0.0";
}  // namespace

bool debugInputs() {
  return gDebugInputs;
}
void setDebugInputs(bool on) {
  gDebugInputs = on;
}

const std::string& appVersion() {
  return gVersion;
}
void setAppVersion(std::string version) {
  gVersion = std::move(version);
}
