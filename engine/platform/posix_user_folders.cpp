/*
 * Builds the user's data and cache paths from the environment, without creating or checking them.
 */
#include <cstdlib>

#include "engine/user_folders.h"

namespace engine {

namespace {
// $VARIABLE/cakecafe, else $HOME/fallback/cakecafe (the XDG base directory rules).
std::string xdgFolder(const char* variable, const char* fallback) {
  const char* set = std::getenv(variable);
  // A variable set to an empty string counts as unset; otherwise the path would start at the root.
  if (set && *set) return std::string(set) + "/cakecafe";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/" + fallback + "/cakecafe";
}
}  // namespace

std::string userDataFolder() {
  return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string userCacheFolder() {
  return xdgFolder("XDG_CACHE_HOME", ".cache");
}

}  // namespace engine
