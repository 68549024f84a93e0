/*
 * Writes a two-line note, the font's path and then its size and modification time, and on a later
 * call gives the path back only if a fresh stamp of that file matches both numbers.
 */
#include "engine/platform/font_note.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/file_beside.h"
#include "engine/platform/file_stamp.h"
#include "engine/utf8_path.h"

namespace engine::platform {

namespace fs = std::filesystem;

std::string recallFont(const std::string& notePath) {
  std::ifstream in(utf8Path(notePath));
  std::string file;
  FileStamp noted;
  if (!std::getline(in, file) || !(in >> noted.bytes >> noted.modified) || file.empty()) return {};
  const std::optional<FileStamp> now = fileStamp(file);
  if (!now || now->bytes != noted.bytes || now->modified != noted.modified) return {};
  return file;
}

void noteFont(const std::string& notePath, const std::string& fontFile) {
  const std::optional<FileStamp> stamp = fileStamp(fontFile);
  // The path is read back with getline, so one holding a line break would be cut short and is not
  // noted.
  if (!stamp || fontFile.find('\n') != std::string::npos) return;
  const fs::path note = utf8Path(notePath);
  std::error_code ec;
  fs::create_directories(note.parent_path(), ec);
  replaceFile(note, [&](std::ostream& out) {
    out << fontFile << '\n' << stamp->bytes << ' ' << stamp->modified << '\n';
  });
}

}  // namespace engine::platform
