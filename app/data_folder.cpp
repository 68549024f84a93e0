/*
 * Locates the data folder from the program's own path, checks it, and hands the same string to
 * later callers.
 */
#include "app/data_folder.h"

#include <filesystem>
#include <stdexcept>

#include "engine/platform/backends.h"
#include "engine/user_folders.h"
#include "engine/utf8_path.h"

namespace fs = std::filesystem;

std::string missingDataIn(const std::string& folder) {
  // With an error code, a path that cannot be examined is reported as missing instead of throwing.
  std::error_code ec;
  if (!fs::is_directory(engine::utf8Path(folder), ec)) return "no folder " + folder;
  for (const char* part : {"art/menu/bg.svg", "audio/cafe.ogg"}) {
    if (!fs::is_regular_file(engine::utf8Path(folder) / part, ec))
      return "no " + folder + "/" + part;
  }
  return {};
}

std::string pictureCacheFolder() {
  return engine::userCacheFolder() + "/pictures";
}

const std::string& dataFolder() {
  // The static counts as set only once the lambda returns, so after a throw the next call searches
  // again.
  static const std::string found = [] {
    const std::string program = engine::programFolder();
    if (program.empty())
      throw std::runtime_error("cannot tell where the program is, so not where its data is");
    std::error_code ec;
    const fs::path relative = engine::utf8Path(program) / CAKECAFE_DATA_FROM_PROGRAM;
    fs::path folder = fs::weakly_canonical(relative, ec);
    // A path that cannot be resolved is still tried as it stands, leaving the verdict to
    // missingDataIn.
    if (ec) folder = relative;
    const std::string path = engine::utf8Text(folder);
    if (const std::string missing = missingDataIn(path); !missing.empty()) {
      throw std::runtime_error("the game's data is missing (" + missing +
                               "); reinstall the game or build it again");
    }
    return path;
  }();
  return found;
}
