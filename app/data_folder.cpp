/*
 * Finds the read-only data relative to the executable and names the per-user picture cache. One
 * picture and one sound are probed to judge whether the data is there.
 */
#include "app/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/platform/backends.h"

namespace fs = std::filesystem;

std::string missingDataIn(const std::string& folder) {
  // With an error code, a failed lookup counts as missing instead of throwing.
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return "no folder " + folder;
  for (const char* part : {"art/menu/bg.svg", "audio/cafe.ogg"}) {
    if (!fs::is_regular_file(fs::path(folder) / part, ec)) return "no " + folder + "/" + part;
  }
  return {};
}

std::string pictureCacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // An empty variable counts as unset; without HOME too, the cache lands under the current
  // directory.
  if (xdg && *xdg) return std::string(xdg) + "/cakecafe/pictures";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.cache/cakecafe/pictures";
}

const std::string& dataFolder() {
  // Runs once and is kept; if it throws, the next call searches again.
  static const std::string found = [] {
    const std::string program = engine::programFolder();
    if (program.empty())
      throw std::runtime_error("cannot tell where the program is, so not where its data is");
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(fs::path(program) / CAKECAFE_DATA_FROM_PROGRAM, ec);
    if (ec) folder = fs::path(program) / CAKECAFE_DATA_FROM_PROGRAM;
    const std::string path = folder.string();
    if (const std::string missing = missingDataIn(path); !missing.empty()) {
      throw std::runtime_error("the game's data is missing (" + missing +
                               "); reinstall the game or build it again");
    }
    return path;
  }();
  return found;
}
