#include "engine/platform/font_note.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/platform/file_beside.h"
#include "engine/utf8_path.h"

namespace engine::platform {

namespace fs = std::filesystem;

namespace {

// What tells one version of a file from another without reading it.
struct FileStamp {
  std::uintmax_t bytes = 0;
  long long modified = 0;  // the file clock's ticks
};

std::optional<FileStamp> stampOf(const std::string& file) {
  std::error_code ec;
  const fs::path path = utf8Path(file);
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const std::uintmax_t bytes = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  const fs::file_time_type modified = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  return FileStamp{bytes, static_cast<long long>(modified.time_since_epoch().count())};
}

}  // namespace

std::string recallFont(const std::string& notePath) {
  std::ifstream in(utf8Path(notePath));
  std::string file;
  FileStamp noted;
  if (!std::getline(in, file) || !(in >> noted.bytes >> noted.modified) || file.empty()) return {};
  const std::optional<FileStamp> now = stampOf(file);
  if (!now || now->bytes != noted.bytes || now->modified != noted.modified) return {};
  return file;
}

void noteFont(const std::string& notePath, const std::string& fontFile) {
  const std::optional<FileStamp> stamp = stampOf(fontFile);
  if (!stamp || fontFile.find('\n') != std::string::npos) return;
  const fs::path note = utf8Path(notePath);
  std::error_code ec;
  fs::create_directories(note.parent_path(), ec);
  replaceFile(note, [&](std::ostream& out) {
    out << fontFile << '\n' << stamp->bytes << ' ' << stamp->modified << '\n';
  });
}

}  // namespace engine::platform
