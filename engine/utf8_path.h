#pragma once
// The game keeps every path as UTF-8 text. The standard library reads a plain string as the
// system's narrow code page, which on Windows turns a Chinese folder name into question marks;
// these two go through char8_t, which it reads as UTF-8 everywhere.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

inline std::filesystem::path utf8Path(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8Text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace engine
