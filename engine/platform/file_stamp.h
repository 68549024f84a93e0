#pragma once
// What tells one version of a file from another without reading it: its size and modification
// time.
#include <cstdint>
#include <optional>
#include <string>

namespace engine::platform {

struct FileStamp {
  std::uintmax_t bytes = 0;
  long long modified = 0;  // the file clock's ticks
};

// Nothing when `file` is not a regular file that can be looked at.
std::optional<FileStamp> fileStamp(const std::string& file);

}  // namespace engine::platform
