/*
 * Writes to a temporary file in the target's folder, then renames it into place.
 */
#include "engine/platform/file_beside.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace engine::platform {

namespace fs = std::filesystem;

bool replaceFile(const fs::path& path, const std::function<void(std::ostream&)>& write) {
  fs::path temp = path;
  // The process id keeps two programs writing the same path out of each other's temporary file.
  temp += ".tmp" + std::to_string(::getpid());
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    write(out);
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

}  // namespace engine::platform
