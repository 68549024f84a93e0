/*
 * Asks the filesystem for a file's size and modification time, giving up at the first error.
 */
#include "engine/platform/file_stamp.h"

#include <filesystem>

#include "engine/utf8_path.h"

namespace engine::platform {

namespace fs = std::filesystem;

std::optional<FileStamp> fileStamp(const std::string& file) {
  std::error_code ec;
  const fs::path path = utf8Path(file);
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const std::uintmax_t bytes = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  const fs::file_time_type modified = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  // Ticks count from the file clock's own epoch: compare them, don't read them as dates.
  return FileStamp{bytes, static_cast<long long>(modified.time_since_epoch().count())};
}

}  // namespace engine::platform
